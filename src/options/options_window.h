#pragma once

#include "game/services.h"
#include "options/line_editor.h"
#include "options/setting_pages.h"

namespace options {

// Edits the settings file before a game, either setting by setting or line by line.
class OptionsWindow final : public ui::Window {
public:
    OptionsWindow(const game::Services& app, ui::Window& opener);

    OptionsLayout view{surface()};

private:
    void load() override;
    void readFile();
    void showSection();
    void restSaveLabel();

    // The page shown decides what is saved; edits on the other kind of page are dropped.
    void save();
    bool AltSave1();
    bool AltSave2();

    const game::Services& app_;
    SettingPages pages_{app_.state, view};
    LineEditor editor_{app_.state, view};
};

} // namespace options
