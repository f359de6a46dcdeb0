/*
 * Turns the style text in the game state into colours. Each colour function looks the style up
 * afresh, so a change of EstiloDiseno takes effect at the next painting.
 */
#include "game/board_style.h"

#include "game/look.h"
#include "state/settings_lines.h"

namespace game {

state::BoardStyle boardStyle(const state::GameState& state)
{
    return state::styleOf(state.EstiloDiseno.text());
}

bool hasOpaqueCells(state::BoardStyle style)
{
    return style == state::colorido || style == state::sombraNegra;
}

bool hasWhiteLetters(state::BoardStyle style)
{
    return style == state::sombraNegra;
}

QColor shadeOfCell(const state::GameState& state, int cell)
{
    constexpr QColor stripes[] = {{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}};
    // Cells count from 1: cell 1 takes index 0, red, and cell 6 gives 5 % 5 = 0, red again.
    if (boardStyle(state) == state::colorido)
        return stripes[(cell - 1) % std::ssize(stripes)];
    return boardStyle(state) == state::sombraNegra ? colour::black : colour::white;
}

QColor inkColour(const state::GameState& state)
{
    return boardStyle(state) == state::tintaAzul ? QColor(0, 0, 192) : colour::black;
}

QColor windowColour(const state::GameState& state)
{
    // White letters on black cells show against any window, so there only LineaBlanca turns it
    // blue.
    const bool whiteOnWindow = state.LetraBlanca && boardStyle(state) != state::sombraNegra;
    return whiteOnWindow || state.LineaBlanca ? QColor(110, 160, 255) : QColor(250, 250, 250);
}

} // namespace game
