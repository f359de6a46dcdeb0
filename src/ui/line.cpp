/*
 * Draws a straight line between two pixel points.
 */
#include "ui/line.h"

#include "ui/canvas.h"

namespace ui {

Line::Line(Surface& surface, Ends ends, const LineStyle& style)
    : Drawn(surface, style.hidden), line_(ends.from.pixels(), ends.to.pixels()), style_(style)
{
}

QRect Line::area() const
{
    // The stroke spreads to both sides of its ends: width 5 adds 2 pixels all round, width 1 adds
    // none.
    const int reach = style_.width / 2;
    return QRect::span(line_.p1(), line_.p2()).adjusted(-reach, -reach, reach, reach);
}

void Line::paint(Canvas& canvas)
{
    canvas.line(line_.p1(), line_.p2(), style_.colour, style_.width);
}

} // namespace ui
