#pragma once

#include "game/services.h"
#include "options/picture_browser.h"
#include "options/style_chooser.h"

namespace options {

// Chooses the background and the letter style beside the game window, which shows every change at once and
// stays usable. Changes that are not saved here ride on the next save.
class Designer final : public ui::Window {
public:
    Designer(const game::Services& app, game::GameWindow& game);

    DesignerLayout view{surface()};

private:
    void load() override;
    void connectRemoveButton();
    void showBackground(const ui::Picture& picture);
    void realSizeToggled();
    void applyStyle();
    void save();

    const game::Services& app_;
    game::GameWindow& game_;
    PictureBrowser browser_{app_.state, view};
    StyleChooser styles_{app_.state, view};
};

} // namespace options
