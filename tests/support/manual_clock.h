#pragma once

#include "ui/clock.h"

#include <vector>

namespace test {

class ManualClock final : public ui::Clock {
public:
    std::unique_ptr<Ticker> makeTicker(std::chrono::milliseconds interval,
                                       std::function<void()> tick) override;

    // Fires the ticks that come due, in order.
    void advance(std::chrono::milliseconds duration);
    // Time passes with nobody looking, as during a sound.
    void jump(std::chrono::milliseconds duration) { now_ += duration; }

private:
    class ManualTicker;

    ManualTicker* nextDue(std::chrono::milliseconds until) const;

    std::chrono::milliseconds now_{};
    std::vector<ManualTicker*> tickers_;
};

} // namespace test
