#pragma once

#include "game/component.h"

namespace game {

// Sounds, automatic phrase and animated status: their check marks and the sound icon. Each change is saved.
class Switches : Component {
public:
    Switches(const Services& app, GameLayout& view);

    void set(bool state::GameState::*setting, bool on);
    void showMarks();

private:
    void CopiarMenus();
};

} // namespace game
