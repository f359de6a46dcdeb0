#pragma once

#include "ui/control.h"
#include "ui/event_filter.h"
#include "ui/twips.h"

#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace ui {

class Surface;

// A control that is a Qt widget. It lies in front of everything drawn, and of the widgets built before it.
class Widget : public Control {
public:
    bool isVisible() const override { return !widget_->isHidden(); }
    void setVisible(bool visible) override;
    QRect placeInWindow() const override;

    bool isEnabled() const { return widget_->isEnabled(); }
    void setEnabled(bool enabled);

    Box box() const { return box_; }
    void setBox(Box box);
    void setWidth(int width) { setBox({box_.left, box_.top, width, box_.height}); }
    void setTop(int top) { setBox({box_.left, top, box_.width, box_.height}); }

    bool hasFocus() const;
    // Does nothing unless the control and its window can take the focus.
    void setFocus();

    QWidget& qt() const { return *widget_; }

protected:
    Widget(Surface& parent, Box box, std::unique_ptr<QWidget> widget);
    Widget(Window& window, QWidget& parent, Box box, std::unique_ptr<QWidget> widget);

    // The control under a point of this widget.
    virtual Control& controlAt(QPoint /*point*/) { return *this; }
    virtual void fireClick(Control& target) { target.clicked.fire(); }
    // Events other than the mouse's. Returns true to keep one from the Qt widget.
    virtual bool intercept(QEvent& /*event*/) { return false; }

    template <class Sender, class Signal, class Handler>
    void listen(Sender& sender, Signal signal, Handler handler)
    {
        QObject::connect(&sender, signal, &filter_, handler);
    }

private:
    bool filter(QEvent& event);
    bool routeMouse(const QMouseEvent& event);
    bool press(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void showTooltip(const QHelpEvent& event);

    Box box_;
    Control* pressed_ = nullptr; // keeps the mouse until the button is released
    Control* lastClicked_ = nullptr;
    bool releaseClicks_ = false;
    std::unique_ptr<QWidget> widget_;
    // Declared last so that it dies first: a widget being destroyed still sends events.
    EventFilter filter_{[this](QEvent& event) { return filter(event); }};
};

// Enter on either part of the keyboard.
bool isEnterPress(const QEvent& event);

} // namespace ui
