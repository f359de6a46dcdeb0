/*
 * Turns the raw Qt events of a widget into the events of a control. An event filter feeds them to
 * filter(): mouse events go on to press() and release(), which share the pressed control, and what
 * is neither mouse, tooltip nor focus goes to intercept(). Changes of visibility, enabling or
 * focus end in settleFocus(), so that the window can put the focus back on its bare surface.
 */
#include "ui/widget.h"

#include "ui/surface.h"
#include "ui/window.h"

#include <QAbstractScrollArea>
#include <QToolTip>

namespace ui {

Widget::Widget(Surface& parent, Box box, std::unique_ptr<QWidget> widget)
    : Widget(parent.window(), parent.qt(), box, std::move(widget))
{
}

Widget::Widget(Window& window, QWidget& parent, Box box, std::unique_ptr<QWidget> widget)
    : Control(window), box_(box), widget_(std::move(widget))
{
    // setParent() hides a widget, hence the show() further down.
    widget_->setParent(&parent);
    widget_->setGeometry(box.pixels());
    // Otherwise a mouse event that the Qt widget ignores would go on to its parent as well.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    widget_->setMouseTracking(true);
    widget_->show();
    filter_.watch(*widget_);
    // A scroll area gets its mouse events through its viewport.
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget_.get())) {
        scrollArea->viewport()->setMouseTracking(true);
        scrollArea->viewport()->setAttribute(Qt::WA_NoMousePropagation);
        filter_.watch(*scrollArea->viewport());
    }
}

void Widget::setVisible(bool visible)
{
    widget_->setVisible(visible);
    window().settleFocus();
}

QRect Widget::placeInWindow() const
{
    return {widget_->mapTo(widget_->window(), QPoint()), widget_->size()};
}

void Widget::setEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
    window().settleFocus();
}

void Widget::setBox(Box box)
{
    box_ = box;
    widget_->setGeometry(box.pixels());
}

// The window's own notion, which does not change when another window becomes the active one.
bool Widget::hasFocus() const
{
    return widget_->window()->focusWidget() == widget_.get();
}

void Widget::setFocus()
{
    // isVisibleTo() can hold before the window is on the screen, so load() can already place the
    // focus.
    if (!window().takesInput() || !widget_->isEnabled() || !widget_->isVisibleTo(widget_->window()))
        return;
    widget_->setFocus();
    window().settleFocus();
}

bool Widget::filter(QEvent& event)
{
    if (!window().isOpen())
        return false;

    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return isEnabled() && routeMouse(static_cast<QMouseEvent&>(event));
    case QEvent::ToolTip:
        showTooltip(static_cast<QHelpEvent&>(event));
        return true;
    case QEvent::FocusIn:
        window().settleFocus();
        return false;
    default:
        return intercept(event);
    }
}

bool Widget::routeMouse(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonRelease) {
        release(event);
    } else if (event.type() == QEvent::MouseMove) {
        // A pop-up menu opened by the press has swallowed the release.
        if (event.buttons() == Qt::NoButton)
            pressed_ = nullptr;
        (pressed_ ? *pressed_ : controlAt(event.pos())).mouseMoved.fire();
    } else {
        return press(event);
    }
    return false;
}

bool Widget::press(const QMouseEvent& event)
{
    // The press may have moved the focus, which Qt announces only in the active window.
    window().settleFocus();
    Control& target = controlAt(event.pos());
    const bool isLeft = event.button() == Qt::LeftButton;
    // A double click needs a handler and an earlier click on the same control; without them the
    // second press counts as a plain one, and its release clicks again.
    const bool isDoubleClick = event.type() == QEvent::MouseButtonDblClick && isLeft
                               && &target == lastClicked_ && target.doubleClicked.isConnected();
    pressed_ = &target;
    releaseClicks_ = isLeft && !isDoubleClick;
    if (isDoubleClick)
        target.doubleClicked.fire();
    else
        target.mouseDown.fire(event.button());
    return isDoubleClick;
}

void Widget::release(const QMouseEvent& event)
{
    // Cleared before any handler runs. A release whose press was not seen here ends at the check
    // below.
    Control* target = std::exchange(pressed_, nullptr);
    if (!target)
        return;
    target->mouseUp.fire();
    // Worked out after mouseUp, whose handler may have moved controls, opened a dialog or closed
    // the window. Letting go elsewhere still fires mouseUp but no click.
    const bool stillOverIt = widget_->rect().contains(event.pos()) && &controlAt(event.pos()) == target;
    if (releaseClicks_ && stillOverIt && window().takesInput()) {
        lastClicked_ = target;
        fireClick(*target);
    }
}

void Widget::showTooltip(const QHelpEvent& event)
{
    const Control& target = controlAt(event.pos());
    // The tip goes away once the mouse leaves the rectangle of this one control, even inside the
    // same widget.
    QToolTip::showText(event.globalPos(), target.tooltip(), widget_->window(), target.placeInWindow());
}

bool isEnterPress(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace ui
