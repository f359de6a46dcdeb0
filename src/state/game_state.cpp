/*
 * Sets three fields and names places 1 to 9; place 0 and the other fields keep their values.
 */
#include "state/game_state.h"

#include "state/players.h"

namespace state {

void setStartValues(GameState& state)
{
    state.SupervivenciaIniciada = false;
    state.SeccionOpciones = funcional;
    state.Correcciones = 3;
    for (int place = 1; place <= mostPlayers; ++place)
        state.NombreJugador.at(place) = defaultName(place);
}

} // namespace state
