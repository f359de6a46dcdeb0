#pragma once

#include "platform/desktop.h"
#include "platform/text_file.h"
#include "state/game_state.h"

namespace state {

// The file that carries the settings from one run to the next.
class SettingsFile {
public:
    SettingsFile(GameState& state, const platform::Desktop& desktop);

    platform::TextFile read();

    // Both replace the file whole and return true, or leave it untouched. A file whose last reading failed
    // is left untouched even if it could be read by now: its settings never reached the game.
    bool ConfSave();
    bool saveLines(const QStringList& lines);

    // Sets the folder at which the designer opens.
    void ConfPictures();

private:
    GameState& state_;
    const platform::Desktop& desktop_;
    QString ArchivoConf;
    bool holdsUnreadSettings_ = false;
};

} // namespace state
