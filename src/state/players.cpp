/*
 * Keeps the player names and the turn. Places count from 1, and those up to NumJugadores are in
 * the rotation.
 */
#include "state/players.h"

#include <algorithm>

namespace state {

QString defaultName(int place)
{
    return "JUGADOR " + QString::number(place);
}

QString& nameAt(GameState& state, int place)
{
    return place == 1 && !state.VariosJugadores ? state.NombreUsuario : state.NombreJugador.at(place);
}

void choosePlayers(GameState& state, int count)
{
    state.VariosJugadores = count > 1;
    state.NumJugadores = count;
    state.JugadoresElegidos = count;
    state.NumJugadoresMenosUno = count - 1;
    state.Turno = 1;
}

void passTurn(GameState& state)
{
    state.Turno = state.Turno < state.NumJugadores ? state.Turno + 1 : 1;
}

void RotarJugadores(GameState& state)
{
    auto* const places = state.NombreJugador.data();
    // Needs Turno between 1 and NumJugadores. With turn 2 of 4, A B C D becomes A C D B.
    std::rotate(places + state.Turno, places + state.Turno + 1, places + state.NumJugadores + 1);
}

void sitWriterOut(GameState& state)
{
    // Rotates while the count still includes the writer. The next player then stands at the same
    // Turno, unless the writer was last: turn 4 exceeds 3 and becomes 1.
    RotarJugadores(state);
    state.NumJugadores = state.NumJugadoresMenosUno;
    if (state.Turno > state.NumJugadores)
        state.Turno = 1;
}

} // namespace state
