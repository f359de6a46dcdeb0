#pragma once

#include "ui/event.h"

#include <QRect>
#include <QString>

class QWidget;

namespace ui {

class Window;

// Anything that has a place in a window: either drawn on a surface (Drawn) or a Qt widget (Widget).
class Control {
public:
    explicit Control(Window& window) : window_(window) {}
    virtual ~Control() = default;
    Q_DISABLE_COPY_MOVE(Control)

    Window& window() const { return window_; }

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // In logical pixels from the window's top left corner.
    virtual QRect placeInWindow() const = 0;

    const QString& tooltip() const { return tooltip_; }
    void setTooltip(const QString& tooltip) { tooltip_ = tooltip; }

    Event<> mouseMoved;
    Event<Qt::MouseButton> mouseDown;
    Event<> mouseUp;
    Event<> clicked;
    // Takes the place of the second click. Left unconnected, quick presses are ordinary clicks.
    Event<> doubleClicked;

private:
    Window& window_;
    QString tooltip_;
};

} // namespace ui
