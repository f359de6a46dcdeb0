/*
 * Wraps one repeating QTimer per ticker, so ticks arrive from the Qt event loop of the thread that
 * made it.
 */
#include "ui/clock.h"

#include <QTimer>

namespace ui {
namespace {

class SystemTicker final : public Clock::Ticker {
public:
    SystemTicker(std::chrono::milliseconds interval, std::function<void()> tick)
    {
        // Qt's default coarse timers may be off by 5% of the interval.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        // The connection ends with timer_, so no tick comes after the ticker is gone.
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }

    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Clock::Ticker> SystemClock::makeTicker(std::chrono::milliseconds interval,
                                                       std::function<void()> tick)
{
    return std::make_unique<SystemTicker>(interval, std::move(tick));
}

} // namespace ui
