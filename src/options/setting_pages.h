#pragma once

#include "options/options_layout.h"

namespace options {

// The pages "PERSONAL", "VISUAL" and "FUNCIONAL": a check picture or a small box for each setting.
class SettingPages {
public:
    SettingPages(state::GameState& state, OptionsLayout& view);
    Q_DISABLE_COPY_MOVE(SettingPages)

    // Shows the lines of the settings file; a flag is on only where its line is exactly "1".
    void show(const QStringList& lines);
    // Takes the settings into the game state as the pages show them.
    void take();

    bool isOn(Check check) const;
    void set(Check check, bool on);

private:
    void connectMarker(ui::Control& control, int row);
    void toggle(Check check);
    void checkStyleAndTheme();
    void followStyle();

    state::GameState& state_;
    OptionsLayout& view_;
    ui::Window& window_;
};

} // namespace options
