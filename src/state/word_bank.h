#pragma once

#include "state/game_state.h"

namespace state {

class SettingsFile;

// Sets the constants of the draws.
void ConfAzar(GameState& state);

// Fills NombreTema, and saves the settings so that the theme chosen is remembered.
void CargarTemas(GameState& state, SettingsFile& settings);

// Fills Palabra with the entries of theme NumeroTema. Any other position leaves it as it is.
void CargarFrases(GameState& state);

} // namespace state
