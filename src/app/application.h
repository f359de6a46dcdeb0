#pragma once

#include "game/about_box.h"
#include "game/game_window.h"
#include "options/designer.h"
#include "options/options_window.h"
#include "setup/font_notice.h"
#include "setup/group_dialog.h"
#include "setup/names_editor.h"
#include "setup/player_menu.h"
#include "setup/solo_dialog.h"
#include "setup/splash.h"
#include "setup/theme_list.h"
#include "ui/form.h"

namespace app {

// One whole run of the game: its state and its windows, on the desktop, clock and message boxes handed in.
class Application final : private game::Navigator {
public:
    Application(platform::Desktop& desktop, ui::Clock& clock, ui::MessageBoxes& messageBoxes, unsigned seed);
    Q_DISABLE_COPY_MOVE(Application)

    void start() { showSplash(); }

    state::GameState state;
    ui::Toolkit toolkit;

private:
    void showSplash() override;
    void showPlayerMenu() override;
    void showGame() override;
    void showOptions(ui::Window& opener) override;
    void showAbout(ui::Window& opener) override;
    void showThemeList(ui::Window& opener, std::function<void(int)> pick) override;
    void showPhraseDialog() override;
    void showNamesEditor() override;
    void showDesigner() override;

    state::SettingsFile settings_;
    state::Random random_;
    game::Services services_;

public:
    // Declared last, so that they close while everything above is still there.
    ui::Form<setup::Splash> frmInicio;
    ui::Form<setup::FontNotice> frmFont;
    ui::Form<setup::PlayerMenu> frmMenu;
    ui::Form<options::OptionsWindow> frmOptions;
    ui::Form<game::GameWindow> frmTrvQs;
    ui::Form<setup::GroupDialog> frmWord1;
    ui::Form<setup::SoloDialog> frmWord2;
    ui::Form<setup::ThemeList> frmList;
    ui::Form<setup::NamesEditor> frmNames;
    ui::Form<options::Designer> frmDiseño;
    ui::Form<game::AboutBox> frmAbout;
};

// Gives the QApplication the game's name and look.
void dressApplication();
void loadWindowIcon();

} // namespace app
