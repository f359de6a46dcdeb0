/*
 * Shows the player on turn in lblPlayer1, or a fixed caption while the turn is free. Clicks on
 * either label and each new guess in Round go through passTurn(), which leaves the turn alone
 * while it is free. The state holds the turn; the labels are only rewritten from it.
 */
#include "game/player_bar.h"

#include "state/players.h"

namespace game {

PlayerBar::PlayerBar(const Services& app, GameLayout& view) : Component(app, view)
{
    for (ui::Label* end : {&view.lblPlayer1, &view.lblPlayer2}) {
        end->clicked.connect([this] { passTurn(); });
        // Picks up names or a player count changed since the last refresh.
        end->mouseMoved.connect([this] { refresh(); });
    }
    view.lblPlayer1.doubleClicked.connect([this] { app_.windows.showNamesEditor(); });
    view.lblPlayer1.mouseDown.connect([this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            view_.menus.mnuName.popUp();
    });
    view.menus.iPlayer.clicked.connect([this] { toggleFreeTurn(); });
    showFreeTurn();
}

void PlayerBar::MostrarJugador()
{
    // The default is written back to the state, so the name is no longer empty for other readers.
    if (state_.NombreUsuario.isEmpty())
        state_.NombreUsuario = state::defaultName(1);
    view_.lblPlayer1.setCaption(state::nameAt(state_, state_.Turno));

    const int players = state_.NumJugadores;
    const QString tooltip =
        players == 1 ? " Jugando solo " : QString(" %1 Jugadores están jugando ").arg(players);
    view_.lblPlayer1.setTooltip(tooltip);
    view_.lblPlayer2.setTooltip(tooltip);
}

void PlayerBar::refresh()
{
    if (!state_.TurnoLibre)
        MostrarJugador();
}

void PlayerBar::passTurn()
{
    if (!state_.TurnoLibre)
        state::passTurn(state_);
    refresh();
}

void PlayerBar::toggleFreeTurn()
{
    state_.TurnoLibre = !state_.TurnoLibre;
    // Between them these two calls set the caption: showFreeTurn() when the turn has become free,
    // refresh() when it no longer is.
    showFreeTurn();
    refresh();
}

void PlayerBar::showFreeTurn()
{
    view_.menus.iPlayer.setChecked(state_.TurnoLibre);
    if (state_.TurnoLibre)
        view_.lblPlayer1.setCaption("Turno Libre");
}

} // namespace game
