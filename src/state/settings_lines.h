#pragma once

#include "state/game_state.h"

#include <QStringList>

namespace state {

// The lines of the settings file, in order. Only its place says what a line means.
enum SettingsLine {
    ConfFondo,
    ConfCarpeta,
    ConfEstilo,
    ConfLetraOpaca,
    ConfLetraBlanca,
    ConfLineaBlanca,
    ConfTamanoReal,
    ConfSonidos,
    ConfFraseAuto,
    ConfAnimacion,
    ConfTema,
    ConfPuntos,
    ConfSupervivencia,
    ConfContratiempo,
    ConfUsuario,
    ConfOcultarMenus,
};

// Anything but exactly "1" to "4" is the free style.
BoardStyle styleOf(const QString& line);
std::optional<TimeMode> timeModeOf(const QString& line);

// Only for the lines that hold a flag.
bool& flagOf(GameState& state, SettingsLine line);

// What the player is told each line is.
QStringList settingsCaptions();

QStringList settingsLinesOf(const GameState& state);

// Takes every setting but the style and the theme, on which the two readers differ. A missing line reads as
// empty, and a flag whose line is neither "1" nor "0" stays as it was.
void takeCommonSettings(GameState& state, const QStringList& lines);

// Takes every setting, as the game window does when it opens.
void ConfLoad(GameState& state, const QStringList& lines);

} // namespace state
