#pragma once

#include <QFont>

namespace ui {

struct Font {
    const char* family = "Arial";
    double points = 9.75;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont resolve() const;
};

// The largest size of the font, down to `smallest` pixels, at which the text is at most `width` wide.
QFont shrunkToFit(QFont font, const QString& text, int width, int smallest);

} // namespace ui
