#pragma once

#include "game/services.h"
#include "setup/player_menu_layout.h"

namespace setup {

// Asks how many will play, and leads to the game or to the options.
class PlayerMenu final : public ui::Window {
public:
    explicit PlayerMenu(const game::Services& app);

    PlayerMenuLayout view{surface()};

private:
    void connectHovering();
    void connectPressing();
    void hover(const ui::Control& control, const QString& legend);
    void hoverNumberBox();
    bool takeDigit(QChar character);
    void startWithNumberBox();
    void Ok(int players);

    const game::Services& app_;
};

} // namespace setup
