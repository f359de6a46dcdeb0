/*
 * Holds a line as two end points and a style, and hands each new colour or pair of ends to
 * change() with the field it replaces.
 */
#pragma once

#include "ui/drawn.h"

#include <QColor>
#include <QLine>

namespace ui {

struct Ends {
    Point from;
    Point to;
};

struct LineStyle {
    QColor colour = Qt::black;
    int width = 1;
    bool hidden = false;
};

// The mouse goes through it.
class Line final : public Drawn {
public:
    Line(Surface& surface, Ends ends, const LineStyle& style = {});

    QColor colour() const { return style_.colour; }
    void setColour(const QColor& colour) { change(style_.colour, colour); }
    // Converted as in the constructor, so line_ is in pixels throughout.
    void setEnds(Ends ends) { change(line_, {ends.from.pixels(), ends.to.pixels()}); }

    QRect area() const override;
    void paint(Canvas& canvas) override;

private:
    QLine line_;
    LineStyle style_;
};

} // namespace ui
