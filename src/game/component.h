#pragma once

#include "game/game_layout.h"
#include "game/services.h"

namespace game {

// What each of the small classes that make up the game window works on.
class Component {
public:
    Component(const Services& app, GameLayout& view)
        : app_(app), state_(app.state), view_(view), window_(view.window.window())
    {
    }
    Q_DISABLE_COPY_MOVE(Component)

protected:
    ~Component() = default;

    const Services& app_;
    state::GameState& state_;
    GameLayout& view_;
    ui::Window& window_;
};

} // namespace game
