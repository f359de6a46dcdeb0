#pragma once

#include "ui/drawn.h"

#include <QColor>

namespace ui {

struct ShapeStyle {
    QColor fill = Qt::transparent;
    QColor border = Qt::black;
    int borderWidth = 1;
    bool circle = false; // the largest that fits, centred in the box
    bool hidden = false;
};

// A rectangle or a circle. The mouse goes through it.
class Shape final : public Drawn {
public:
    Shape(Surface& surface, Box box, const ShapeStyle& style = {});

    void setFill(const QColor& colour) { change(style_.fill, colour); }
    void setBox(Box box) { change(area_, box.pixels()); }

    QRect area() const override { return area_; }
    void paint(Canvas& canvas) override;

private:
    QRect area_;
    ShapeStyle style_;
};

} // namespace ui
