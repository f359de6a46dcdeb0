/*
 * Paints its pixel box as a filled, outlined rectangle or as a circle.
 */
#include "ui/shape.h"

#include "ui/canvas.h"

namespace ui {

Shape::Shape(Surface& surface, Box box, const ShapeStyle& style)
    : Drawn(surface, style.hidden), area_(box.pixels()), style_(style)
{
}

void Shape::paint(Canvas& canvas)
{
    if (style_.circle)
        return canvas.circle(area_, style_.fill, style_.border, style_.borderWidth);
    // Filled first, so that the ground cannot cover the outline.
    canvas.fill(area_, style_.fill);
    canvas.outline(area_, style_.border, style_.borderWidth);
}

} // namespace ui
