#pragma once

#include "state/game_state.h"

#include <QColor>

// The colours of the five board styles, for the board and for the designer's preview of it.

namespace game {

state::BoardStyle boardStyle(const state::GameState& state);

// What a style fixes. In the free style the player decides both.
bool hasOpaqueCells(state::BoardStyle style);
bool hasWhiteLetters(state::BoardStyle style);

// What lies behind the letter of a cell when the cell is opaque.
QColor shadeOfCell(const state::GameState& state, int cell);
// Letters and underlines, where they are not white.
QColor inkColour(const state::GameState& state);
// Blue where white letters or lines would not show on a white window.
QColor windowColour(const state::GameState& state);

} // namespace game
