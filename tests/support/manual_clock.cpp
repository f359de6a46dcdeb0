/*
 * Lets time pass only when it is told to. Tickers enter themselves in the clock's list and leave
 * it when destroyed, so the clock must outlive them. advance() takes the ticker that is due first,
 * moves the time to that moment and fires it, until none is due within the span.
 */
#include "support/manual_clock.h"

#include <algorithm>
#include <optional>

namespace test {

using std::chrono::milliseconds;

class ManualClock::ManualTicker final : public Ticker {
public:
    ManualTicker(ManualClock& clock, milliseconds interval, std::function<void()> tick)
        : clock_(clock), interval_(interval), tick_(std::move(tick))
    {
        clock_.tickers_.push_back(this);
    }

    ~ManualTicker() override { std::erase(clock_.tickers_, this); }

    void start() override { due_ = clock_.now_ + interval_; }
    void stop() override { due_.reset(); }
    bool isRunning() const override { return due_.has_value(); }

    // A stopped ticker and one inside its own tick count as never due, so a handler that advances
    // the clock cannot fire itself again.
    milliseconds due() const { return due_ && !ticking_ ? *due_ : milliseconds::max(); }

    void tick()
    {
        // Rearmed before the handler runs, so that the handler can still stop it. The interval
        // counts from now: with 10 ms and a jump of 35, one tick comes at 35 and the next is due
        // at 45.
        start();
        ticking_ = true;
        tick_();
        ticking_ = false;
    }

private:
    ManualClock& clock_;
    milliseconds interval_;
    std::function<void()> tick_;
    std::optional<milliseconds> due_;
    bool ticking_ = false;
};

std::unique_ptr<ui::Clock::Ticker> ManualClock::makeTicker(milliseconds interval, std::function<void()> tick)
{
    return std::make_unique<ManualTicker>(*this, interval, std::move(tick));
}

void ManualClock::advance(milliseconds duration)
{
    const milliseconds until = now_ + duration;
    while (ManualTicker* ticker = nextDue(until)) {
        // After a jump the due time can lie in the past, and time must not run back to it.
        now_ = std::max(now_, ticker->due());
        ticker->tick();
    }
    // A handler may itself have moved the time beyond until.
    now_ = std::max(now_, until);
}

ManualClock::ManualTicker* ManualClock::nextDue(milliseconds until) const
{
    // Of tickers due at the same time, the one made first goes first.
    const auto first = std::ranges::min_element(tickers_, {}, &ManualTicker::due);
    return first != tickers_.end() && (*first)->due() <= until ? *first : nullptr;
}

} // namespace test
