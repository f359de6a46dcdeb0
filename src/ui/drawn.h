#pragma once

#include "ui/control.h"
#include "ui/twips.h"

namespace ui {

class Canvas;
class Surface;

// A control that its surface paints: it has no widget and never takes the focus.
class Drawn : public Control {
public:
    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { change(visible_, visible); }
    QRect placeInWindow() const override;

    // In logical pixels on the surface.
    virtual QRect area() const = 0;
    QRect paintedArea() const;
    virtual bool takesMouse() const { return false; }
    virtual void paint(Canvas& canvas) = 0;

protected:
    Drawn(Surface& surface, bool hidden);

    // Sets a property and repaints, unless it has that value already.
    template <class T>
    void change(T& property, const T& value)
    {
        if (property == value)
            return;
        invalidate();
        property = value;
        invalidate();
    }

private:
    void invalidate();

    Surface& surface_;
    bool visible_;
};

// A drawn control that fills a box and takes the mouse over all of it, also where it is transparent.
class Tile : public Drawn {
public:
    QRect area() const override { return area_; }
    bool takesMouse() const override { return true; }
    void setBox(Box box) { change(area_, box.pixels()); }
    void setWidth(int width)
    {
        change(area_, QRect(area_.topLeft(), QSize(toPixels(width), area_.height())));
    }
    void setTop(int top) { change(area_, QRect(QPoint(area_.left(), toPixels(top)), area_.size())); }

    void setBorder(bool border) { change(border_, border); }
    // The look of a tile used as a button: a border while a mouse button is down on it.
    void showBorderWhilePressed();

protected:
    Tile(Surface& surface, Box box, bool hidden) : Drawn(surface, hidden), area_(box.pixels()) {}

    void paintBorder(Canvas& canvas) const;

private:
    QRect area_;
    bool border_ = false;
};

} // namespace ui
