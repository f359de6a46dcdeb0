/*
 * Paints a ground and the controls on it in one widget's paint event, and finds the control under
 * a point. Both walk drawn_, painting from back to front and searching from front to back, so that
 * the control found is the topmost one there.
 */
#include "ui/surface.h"

#include "ui/canvas.h"
#include "ui/drawn.h"

#include <QPaintEvent>

#include <algorithm>

namespace ui {

Surface::Surface(Window& window, QWidget& topLevel, Box box)
    : Widget(window, topLevel, box, std::make_unique<QWidget>())
{
}

Surface::Surface(Surface& parent, Box box, const FrameStyle& style)
    : Widget(parent, box, std::make_unique<QWidget>()), back_(style.back)
{
    qt().setHidden(style.hidden);
}

void Surface::setBack(const QColor& colour)
{
    // Setting the same colour again causes no repaint.
    if (std::exchange(back_, colour) != colour)
        qt().update();
}

Control& Surface::controlAt(QPoint point)
{
    const auto hit = std::find_if(drawn_.rbegin(), drawn_.rend(), [point](const Drawn* control) {
        return control->isVisible() && control->takesMouse() && control->area().contains(point);
    });
    // Where no control takes the mouse, the surface itself does.
    if (hit == drawn_.rend())
        return *this;
    return **hit;
}

bool Surface::intercept(QEvent& event)
{
    if (event.type() != QEvent::Paint)
        return false;
    paint(static_cast<QPaintEvent&>(event).region());
    return true;
}

void Surface::paint(const QRegion& region)
{
    Canvas canvas(qt());
    canvas.fill(qt().rect(), back_);
    for (Drawn* control : drawn_) {
        if (control->isVisible() && region.intersects(control->paintedArea()))
            control->paint(canvas);
    }
}

} // namespace ui
