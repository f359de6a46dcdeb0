#pragma once

#include "platform/focus_watch.h"

#include <QTimer>
#include <QWidget>

namespace ui {

// While it lives, a dialog comes to the front and takes the focus whenever its opener is activated.
class FrontKeeper {
public:
    FrontKeeper(QWidget& dialog, QWindow& opener);

private:
    void openerFocusChanged(bool focused);

    // In real time, not the game's: both wait for the desktop.
    QTimer askTimer_;
    QTimer insistTimer_;
    platform::FocusWatch watch_;
};

} // namespace ui
