#pragma once

#include "game/component.h"

namespace game {

// The colour of the strike cells and the player bar, which answers each guess.
class Lights : Component {
public:
    Lights(const Services& app, GameLayout& view);

    // Short flashes: a repeat, a hit, a miss.
    void LuzAmarilla();
    void LuzVerde();
    void LuzRoja();

    // Stays on, and lights the theme bar too: the end of a round.
    void hold(const QColor& colour);
    void reset();

private:
    void lightAll(const QColor& colour);
    void flash(const QColor& colour);
    void setBack(const QColor& colour);
    void setFore(const QColor& colour);
};

} // namespace game
