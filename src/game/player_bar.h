#pragma once

#include "game/component.h"

namespace game {

// Shows whose turn it is, or that the turn is free.
class PlayerBar : Component {
public:
    PlayerBar(const Services& app, GameLayout& view);

    // Shows the player on turn even while the turn is free.
    void MostrarJugador();
    void refresh();
    void passTurn();

private:
    void toggleFreeTurn();
    void showFreeTurn();
};

} // namespace game
