#pragma once

#include "game/component.h"

namespace game {

// The seconds left in a timed solo round. In any other round all of this does nothing.
class Countdown : Component {
public:
    Countdown(const Services& app, GameLayout& view);

    void start();
    void stop();
    void pause();
    void resume();

    ui::Event<> tenSecondsLeft;
    ui::Event<> timeUp;

private:
    void tick();
    void show(const QColor& colour);

    int seconds_ = 0;
};

} // namespace game
