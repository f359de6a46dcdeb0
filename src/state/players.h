#pragma once

#include "state/game_state.h"

namespace state {

QString defaultName(int place);

// In solo play the first place is the user's own name, which is kept between runs.
QString& nameAt(GameState& state, int place);

void choosePlayers(GameState& state, int count);
void passTurn(GameState& state);

// Moves the player on turn to the last place of the rotation; those behind move up. It is never undone.
void RotarJugadores(GameState& state);

// Takes the player on turn, who knows the phrase, out of the rotation until the next new board.
void sitWriterOut(GameState& state);

} // namespace state
