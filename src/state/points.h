#pragma once

#include "state/game_state.h"

#include <optional>

namespace state {

constexpr int survivalStartPoints = 1000;

bool isScored(const GameState& state);
// The score of the mode in play.
int& account(GameState& state);

// Both are empty when the points cannot be computed. Halves go to the even neighbour.
std::optional<int> pointsForWin(int cells, int strikes, bool earlyAnswer);
std::optional<int> pointsForLoss(int revealedCells, int cells);

// One step of the counting score: by tens, and by ones over the last fifty.
int countedTowards(int shown, int target);

// 0 when the round is not timed.
int secondsAllowed(const GameState& state);

// The game window's title, which names the modes of solo play.
QString modeTitle(const GameState& state);

} // namespace state
