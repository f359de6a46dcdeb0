/*
 * Passes the beats of a clock's ticker on as an event for as long as the window is open.
 */
#include "ui/timer.h"

#include "ui/toolkit.h"
#include "ui/window.h"

namespace ui {

Timer::Timer(Surface& surface, std::chrono::milliseconds interval)
    : window_(surface.window()),
      ticker_(window_.toolkit().clock().makeTicker(interval, [this] { ticked.fire(); }))
{
    window_.closed.connect([this] { stop(); });
}

void Timer::start()
{
    // Closing clears isOpen(), so restart() cannot revive it either.
    if (window_.isOpen() && !isRunning())
        ticker_->start();
}

void Timer::restart()
{
    stop();
    start();
}

} // namespace ui
