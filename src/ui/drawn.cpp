#include "ui/drawn.h"

#include "ui/canvas.h"
#include "ui/surface.h"

namespace ui {

Drawn::Drawn(Surface& surface, bool hidden) : Control(surface.window()), surface_(surface), visible_(!hidden)
{
    surface.drawn_.push_back(this);
}

QRect Drawn::placeInWindow() const
{
    return area().translated(surface_.placeInWindow().topLeft());
}

// Smoothed edges and slanted letters reach a little beyond the area.
QRect Drawn::paintedArea() const
{
    return area().adjusted(-2, -2, 2, 2);
}

void Drawn::invalidate()
{
    if (visible_)
        surface_.qt().update(paintedArea());
}

void Tile::showBorderWhilePressed()
{
    mouseDown.connect([this](Qt::MouseButton) { setBorder(true); });
    mouseUp.connect([this] { setBorder(false); });
}

void Tile::paintBorder(Canvas& canvas) const
{
    // Two pixels wide, so that it also shows on a tile that has an outline in front of it.
    if (border_)
        canvas.outline(area(), Qt::black, 2);
}

} // namespace ui
