/*
 * Keeps the list of finished phrases in the game state and in the panel's text area, changing both
 * together. Opening fires an event so that others can make room.
 */
#include "game/history.h"

namespace game {

History::History(const Services& app, GameLayout& view) : Component(app, view)
{
    // The list lives in the game state, so a new window starts with the phrases already there.
    view.txtPlayed.setText(state_.Historial);
    view.txtPlayed.doubleClicked.connect([this] { offerToErase(); });
    view.menus.mnuPlayed.clicked.connect([this] { open(); });
    view.lblX.showBorderWhilePressed();
    view.lblX.clicked.connect([this] { close(); });
}

void History::add(const QString& phrase)
{
    const QString line = phrase + "\r\n";
    state_.Historial += line;
    view_.txtPlayed.append(line);
}

void History::open()
{
    view_.frmePlayed.show();
    opened.fire();
}

void History::close()
{
    view_.frmePlayed.hide();
}

void History::coverBoard()
{
    // Does not fire opened, since no list is being shown.
    view_.frmePlayer.hide();
    view_.frmePlayed.show();
}

void History::uncoverBoard()
{
    close();
    view_.frmePlayer.show();
}

void History::offerToErase()
{
    if (!window_.ask("¿Quiere borrar la lista de forma completa?"))
        return;
    state_.Historial.clear();
    view_.txtPlayed.setText({});
}

} // namespace game
