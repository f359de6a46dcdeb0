#pragma once

#include "game/services.h"
#include "setup/theme_selector_layout.h"

namespace setup {

// The theme arrows, the list button and the draw of both phrase dialogs.
class ThemeSelector {
public:
    ThemeSelector(const game::Services& app, ThemeSelectorLayout& view, ui::TextBox& txtWord);
    Q_DISABLE_COPY_MOVE(ThemeSelector)

    // Saves the theme chosen and shows its name.
    void BotonTema();
    // Puts an entry of that theme into the phrase box.
    void draw();
    void setVisible(bool visible);

    // "Otra frase" was pressed, or another theme chosen.
    ui::Event<> phraseWanted;

private:
    void step(int direction);
    void pick(int position);

    const game::Services& app_;
    ThemeSelectorLayout& view_;
    ui::TextBox& txtWord_;
};

} // namespace setup
