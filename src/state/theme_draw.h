#pragma once

#include "state/game_state.h"

#include <random>

namespace state {

// Seeded by whoever starts the game, so that a game can be replayed.
using Random = std::mt19937;

// NumeroTema as a whole number from 1 to 25; anything else is 0.
int themeNumber(const GameState& state);

// Where the selector stands: 0 is "????", a theme drawn anew for each phrase.
int themePosition(const GameState& state);
void selectTheme(GameState& state, const Value& position);
// Walks the ring "????", 1, ..., 25 by one step, +1 or -1.
void stepTheme(GameState& state, int step);

// Draws an entry of the selected theme, never with the index of the last one played.
QString drawPhrase(GameState& state, Random& random);

// Notes the theme of a drawn phrase that is about to be played. Returns whether the last one had it too.
bool repeatsTheme(GameState& state);

} // namespace state
