#pragma once

#include "ui/caption.h"
#include "ui/drawn.h"
#include "ui/font.h"

namespace ui {

enum class LabelFit {
    line,      // one line in the whole box
    paragraph, // as many lines as the box holds
    snug,      // one line; the label is only as wide as its text and keeps its right edge
};

struct LabelStyle {
    QString text{};
    Font font{};
    QColor fore = Qt::black;
    QColor back = Qt::transparent;
    Align align = Align::left;
    LabelFit fit = LabelFit::line;
    QString tooltip{};
    bool hidden = false;
};

class Label final : public Tile {
public:
    Label(Surface& surface, Box box, const LabelStyle& style);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { change(caption_, caption); }
    QColor fore() const { return fore_; }
    void setFore(const QColor& colour) { change(fore_, colour); }
    QColor back() const { return back_; }
    void setBack(const QColor& colour) { change(back_, colour); }

    QRect area() const override;
    void paint(Canvas& canvas) override;

private:
    Caption text() const { return {caption_, font_.resolve(), fore_, align_}; }

    QString caption_;
    Font font_;
    QColor fore_;
    QColor back_;
    Align align_;
    LabelFit fit_;
};

} // namespace ui
