#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace ui {

enum class Align { left, centre, right };

// Plain text that always lies inside its box: it shrinks to fit and is never read as markup or a mnemonic.
struct Caption {
    QString text;
    QFont font;
    QColor colour;
    Align align = Align::left;
    int smallestPixelSize = 7; // a text that is still too wide at this size ends in an ellipsis

    int naturalWidth() const;
    void paintLine(QPainter& painter, const QRect& box) const;
    void paintParagraph(QPainter& painter, const QRect& box) const;
};

} // namespace ui
