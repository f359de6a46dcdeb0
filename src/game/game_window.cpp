/*
 * Runs the game window from opening to closing: load() resets the round, reads the saved settings
 * and spreads them over the parts of the window, and play() starts a round on a given phrase. The
 * status light reports how the loading went.
 */
#include "game/game_window.h"

#include "platform/picture_file.h"
#include "state/points.h"
#include "state/settings_lines.h"
#include "state/word_bank.h"

namespace game {

GameWindow::GameWindow(const Services& app) : Window(app.toolkit, GameLayout::frame()), app(app) {}

void GameWindow::play(const QString& phrase)
{
    // Goes before IniciarFrase(), so that the round starts with the switch already on.
    if (app.state.ModoAlAzar && state::repeatsTheme(app.state))
        stage.switches.set(&state::GameState::FraseAutomatica, true);
    round.IniciarFrase(phrase);
}

void GameWindow::load()
{
    round.BotonNuevo();
    state::ConfAzar(app.state);
    view.tmrSusp.start();
    view.cmdGame.setFocus();

    const platform::TextFile file = app.settings.read();
    if (file.status == platform::TextFile::Status::read) {
        applySettings(file.lines);
        loadBackground();
    } else if (file.status == platform::TextFile::Status::missing) {
        // Without a saved file the sounds are turned on; a file that fails to read leaves them as
        // they are.
        if (!app.state.Sonidos)
            stage.switches.set(&state::GameState::Sonidos, true);
        showStatus(colour::white, " No existe archivo de guardado. ");
    } else {
        showStatus(colour::red, " La personalización se cargó incorrectamente. ");
    }
    stage.score.setUp();
    app.settings.ConfPictures();
}

void GameWindow::closeBoxPressed()
{
    if (ask("¿Está seguro de cerrar el juego?"))
        close();
}

void GameWindow::applySettings(const QStringList& lines)
{
    // Fills the game state first, because the calls below draw from it.
    state::ConfLoad(app.state, lines);
    setTitle(state::modeTitle(app.state));
    stage.board.AplicarEstilo();
    stage.playerBar.refresh();
    stage.switches.showMarks();
    stage.height.showMenuBar(!app.state.OcultarMenus);
    view.imgFondo.setStretch(!app.state.TamanoReal);
}

void GameWindow::loadBackground()
{
    view.imgFondo.setPicture(ui::Picture(platform::readPictureFile(app.state.FondoJuego)));
    // An empty picture is a failure only if a path was saved. With no path, the settings still
    // count as loaded correctly.
    if (view.imgFondo.picture().isEmpty() && !app.state.FondoJuego.isEmpty())
        showStatus(colour::white, " La personalización se cargó sin imágen. ");
    else
        showStatus({0, 0, 255}, " La personalización se cargó correctamente. ");
}

void GameWindow::showStatus(const QColor& light, const QString& tooltip)
{
    view.lblStatus.setBack(light);
    view.lblStatus.setTooltip(tooltip);
}

} // namespace game
