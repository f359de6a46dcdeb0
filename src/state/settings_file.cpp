/*
 * Reads and writes the settings file and remembers whether its last reading failed. While that
 * flag holds, saveLines refuses to write, so ConfSave cannot replace settings the game never saw.
 */
#include "state/settings_file.h"

#include "state/settings_lines.h"

namespace state {

using Status = platform::TextFile::Status;

SettingsFile::SettingsFile(GameState& state, const platform::Desktop& desktop)
    : state_(state), desktop_(desktop), ArchivoConf(desktop.settingsFile())
{
}

platform::TextFile SettingsFile::read()
{
    platform::TextFile file = platform::readTextFile(ArchivoConf);
    // A missing file does not count as unread, since it holds nothing to lose.
    holdsUnreadSettings_ = file.status != Status::read && file.status != Status::missing;
    return file;
}

bool SettingsFile::ConfSave()
{
    return saveLines(settingsLinesOf(state_));
}

bool SettingsFile::saveLines(const QStringList& lines)
{
    // Looks again: once the unread file is gone, saving may start afresh.
    if (holdsUnreadSettings_ && platform::readTextFile(ArchivoConf).status == Status::missing)
        holdsUnreadSettings_ = false;
    return !holdsUnreadSettings_ && platform::writeTextFile(ArchivoConf, lines);
}

void SettingsFile::ConfPictures()
{
    state_.CarpetaImagenes = desktop_.picturesFolder(state_.NombreUsuario);
}

} // namespace state
