/*
 * Counts a timed round down on tmrOver and fires an event at ten seconds and at zero. A count of
 * zero means no countdown, which keeps resume() from starting the timer.
 */
#include "game/countdown.h"

#include "state/points.h"

namespace game {

Countdown::Countdown(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrOver.ticked.connect([this] { tick(); });
}

void Countdown::start()
{
    seconds_ = state::secondsAllowed(state_);
    show(colour::white);
    resume();
}

void Countdown::stop()
{
    seconds_ = 0;
    pause();
    view_.lblTime.hide();
}

void Countdown::pause()
{
    view_.tmrOver.stop();
}

void Countdown::resume()
{
    if (seconds_ > 0)
        view_.tmrOver.start();
}

void Countdown::tick()
{
    constexpr int warningSeconds = 10;
    --seconds_;
    show(seconds_ > warningSeconds ? colour::white : colour::red);
    if (seconds_ == warningSeconds) {
        tenSecondsLeft.fire();
    } else if (seconds_ == 0) {
        // Stopping comes before the event, so that a listener can call start() without having it
        // undone.
        stop();
        timeUp.fire();
    }
}

void Countdown::show(const QColor& colour)
{
    view_.lblTime.setCaption(QString::number(seconds_));
    view_.lblTime.setFore(colour);
    view_.lblTime.setVisible(seconds_ > 0);
}

} // namespace game
