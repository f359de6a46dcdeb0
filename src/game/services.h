#pragma once

#include "game/navigator.h"
#include "platform/desktop.h"
#include "state/settings_file.h"
#include "state/theme_draw.h"
#include "ui/toolkit.h"

namespace game {

// What every window is handed in place of globals.
struct Services {
    state::GameState& state;
    state::SettingsFile& settings;
    state::Random& random;
    platform::Desktop& desktop;
    ui::Toolkit& toolkit;
    Navigator& windows;
};

} // namespace game
