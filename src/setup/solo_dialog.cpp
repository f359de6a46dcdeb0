/*
 * Draws a phrase and hands it to the game window. The selector's phraseWanted leads to another
 * draw; the button, or the timer while FraseAutomatica is on, leads to confirm.
 */
#include "setup/solo_dialog.h"

#include "game/game_window.h"

namespace setup {

SoloDialog::SoloDialog(const game::Services& app, game::GameWindow& game)
    : Window(app.toolkit, SoloDialogLayout::frame()), game_(game), selector_(app, view.theme, view.txtWord)
{
    becomeDialogOf(game, {1200, 1200});
    selector_.phraseWanted.connect([this] { selector_.draw(); });
    view.cmdOk.clicked.connect([this] { confirm(); });
    view.Timer2.ticked.connect([this, &app] {
        if (app.state.FraseAutomatica)
            confirm();
    });
}

void SoloDialog::load()
{
    // Comes before draw, which copies the theme label into the state and the title.
    selector_.BotonTema();
    selector_.draw();
    view.cmdOk.setFocus();
    view.Timer2.start();
}

void SoloDialog::confirm()
{
    game_.play(view.txtWord.text());
    close();
}

} // namespace setup
