#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace ui {

// Where timers get their ticks from. Tests hand in a clock that they move by hand.
class Clock {
public:
    // Ticks once per interval while started. Missed ticks are not made up, and a tick never interrupts
    // the previous one of the same ticker.
    class Ticker {
    public:
        virtual ~Ticker() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual bool isRunning() const = 0;
    };

    virtual ~Clock() = default;
    virtual std::unique_ptr<Ticker> makeTicker(std::chrono::milliseconds interval,
                                               std::function<void()> tick) = 0;
};

// Real time, through Qt's event loop.
class SystemClock final : public Clock {
public:
    std::unique_ptr<Ticker> makeTicker(std::chrono::milliseconds interval,
                                       std::function<void()> tick) override;
};

} // namespace ui
