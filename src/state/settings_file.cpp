#include "state/settings_file.h"

#include "state/settings_lines.h"

namespace state {

SettingsFile::SettingsFile(GameState& state, const platform::Desktop& desktop)
    : state_(state), desktop_(desktop), ArchivoConf(desktop.settingsFile())
{
}

platform::TextFile SettingsFile::read() const
{
    return platform::readTextFile(ArchivoConf);
}

bool SettingsFile::ConfSave() const
{
    return saveLines(settingsLinesOf(state_));
}

bool SettingsFile::saveLines(const QStringList& lines) const
{
    return platform::writeTextFile(ArchivoConf, lines);
}

void SettingsFile::ConfPictures()
{
    state_.CarpetaImagenes = desktop_.picturesFolder(state_.NombreUsuario);
}

} // namespace state
