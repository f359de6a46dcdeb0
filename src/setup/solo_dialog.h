#pragma once

#include "setup/solo_dialog_layout.h"
#include "setup/theme_selector.h"

namespace setup {

// Draws the phrase of a solo round, of which the player sees only the length and the theme.
class SoloDialog final : public ui::Window {
public:
    SoloDialog(const game::Services& app, game::GameWindow& game);

    SoloDialogLayout view{surface()};

private:
    void load() override;
    void confirm();

    game::GameWindow& game_;
    ThemeSelector selector_;
};

} // namespace setup
