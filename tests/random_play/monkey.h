#pragma once

#include "random_play/referee.h"

#include <random>

namespace test {

// Plays one run of the program at random: clicks, keys, pastes, answers, closings and jumps of the clock.
class Monkey {
public:
    Monkey(unsigned seed, Tally& tally);

    // Stops early if the program ends or a check fails.
    void play(int events);

private:
    int below(int bound);
    bool oneIn(int times) { return below(times) == 0; }
    template <class List>
    auto anyOf(const List& list)
    {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

    void prepareDesktop();
    QByteArray mangledSettings();
    QString oddText();

    void act();
    void actOnPopUp(QWidget& popUp);
    void useMouse(ui::Window& window);
    void useKeyboard(ui::Window& window);
    void useMenu();
    void passTime();
    QPoint targetIn(ui::Window& window);

    std::mt19937 random_;
    Tally& tally_;
    Game game_;
};

} // namespace test
