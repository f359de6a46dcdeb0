#pragma once

#include "setup/phrase_preview.h"
#include "setup/theme_selector.h"

namespace setup {

// The player on turn, the writer, types a phrase for the others or has one drawn.
class GroupDialog final : public ui::Window {
public:
    GroupDialog(const game::Services& app, game::GameWindow& game);

    GroupDialogLayout view{surface()};

private:
    void load() override;

    void chooseTyped();
    void chooseDrawn();
    void drawAnother();
    void showControlsFor(bool drawn);
    void visibleToggled();
    void takingPartToggled();
    void phraseChanged();
    void showThemeInTitle(const QString& theme);

    void confirmAutomatically();
    void confirm();
    void settleTheme(const QString& writer);

    state::GameState& state_;
    game::GameWindow& game_;
    ThemeSelector selector_;
    PhrasePreview preview_{view};
    QString FraseLibre;      // the typed phrase, kept while a drawn one is in the box
    bool YaVioFrase = false; // the writer has seen the drawn phrase
};

} // namespace setup
