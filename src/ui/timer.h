#pragma once

#include "ui/clock.h"
#include "ui/event.h"

namespace ui {

class Surface;
class Window;

// A window's timer. It starts off, and stops for good when the window closes.
class Timer {
public:
    Timer(Surface& surface, std::chrono::milliseconds interval);

    // A running timer keeps its beat.
    void start();
    void restart();
    void stop() { ticker_->stop(); }
    bool isRunning() const { return ticker_->isRunning(); }

    Event<> ticked;

private:
    Window& window_;
    std::unique_ptr<Clock::Ticker> ticker_;
};

} // namespace ui
