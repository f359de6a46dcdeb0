/*
 * Offers to take back a strike through the quit label. Hover, press and click each ask the round
 * whether that is possible, so nothing is offered when it is not. A click covers the board and
 * stops the clock, asks the player, and puts both back.
 */
#include "game/strike_correction.h"

namespace game {

StrikeCorrection::StrikeCorrection(Stage& stage, Round& round)
    : Component(stage.app, stage.view), stage_(stage), round_(round)
{
    ui::Label& lblQuit = view_.lblQuit;
    lblQuit.mouseMoved.connect([this] { showHint(); });
    lblQuit.mouseDown.connect(
        [this](Qt::MouseButton) { view_.lblQuit.setBorder(round_.canTakeBackStrike()); });
    lblQuit.mouseUp.connect([this] { view_.lblQuit.setBorder(false); });
    lblQuit.clicked.connect([this] { offer(); });
}

void StrikeCorrection::showHint()
{
    if (!round_.canTakeBackStrike())
        return;
    view_.lblQuit.setCaption("<");
    view_.lblQuit.setTooltip(" Borrar un strike. ");
}

void StrikeCorrection::offer()
{
    if (!round_.canTakeBackStrike())
        return;
    // With the clock stopped, the board must not be there to study.
    stage_.history.coverBoard();
    stage_.countdown.pause();
    if (window_.ask(question())) {
        round_.takeBackStrike();
        // Tested after the strike is taken back, so it is the count left by then that decides on
        // the notice.
        if (state_.Correcciones == 2) {
            window_.tell("Has usado una de tus correcciones, para usar otra tienes que jugar otra partida.",
                         ui::Icon::information);
        }
    }
    // Runs after a yes and a no alike, or the board would stay covered.
    stage_.history.uncoverBoard();
    stage_.countdown.resume();
}

QString StrikeCorrection::question() const
{
    // The noun follows the count: 1 gives "1 oportunidad", 2 gives "2 oportunidades".
    return QString(
               "La corrección de strikes es muy limitado, solo tienes %1 %2 para corregir en todo el juego. "
               "¿Deseas usar una?")
        .arg(state_.Correcciones)
        .arg(state_.Correcciones == 1 ? "oportunidad" : "oportunidades");
}

} // namespace game
