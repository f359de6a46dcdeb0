#pragma once

#include "game/component.h"

namespace game {

// Shows whose turn it is, or that the turn is free.
class PlayerBar : Component {
public:
    PlayerBar(const Services& app, GameLayout& view);

    // Shows the player on turn, unless the turn is free.
    void refresh();
    void passTurn();

private:
    void MostrarJugador();
    void toggleFreeTurn();
    void showFreeTurn();
};

} // namespace game
