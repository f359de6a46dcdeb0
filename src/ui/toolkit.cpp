#include "ui/toolkit.h"

#include "ui/window.h"

namespace ui {

Toolkit::Toolkit(Clock& clock, MessageBoxes& messageBoxes) : clock_(clock), messageBoxes_(messageBoxes) {}

Toolkit::~Toolkit() = default;

bool Toolkit::showMessage(const Message& message, QWidget* owner)
{
    ++openMessages_;
    const bool yes = messageBoxes_.show(message, owner);
    --openMessages_;
    sweepLater();
    return yes;
}

void Toolkit::retire(std::unique_ptr<Window> window)
{
    --openWindows_;
    retired_.push_back(std::move(window));
    sweepLater();
}

void Toolkit::sweepLater()
{
    QMetaObject::invokeMethod(
        &sweeper_, [this] { sweep(); }, Qt::QueuedConnection);
}

// Only a message box runs the event loop from inside a handler. With none open, a call that comes from the
// event loop has no handler beneath it.
void Toolkit::sweep()
{
    if (openMessages_ > 0 || retired_.empty())
        return;
    retired_.clear();
    if (openWindows_ == 0)
        lastWindowClosed.fire();
}

} // namespace ui
