/*
 * Books the result of a scored round and lets the label count towards it. The account changes at
 * once, while PuntosMostrados keeps the old value and follows it with each tick of tmrScore. Games
 * that are not scored are left untouched.
 */
#include "game/score.h"

#include "state/points.h"

namespace game {

Score::Score(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrScore.ticked.connect([this] { count(); });
    view.menus.mnuScore.clicked.connect([this] { erase(); });
}

void Score::setUp()
{
    if (!state::isScored(state_)) {
        constexpr int upToTheEnd = 8295;
        view_.lblTheme.setWidth(upToTheEnd);
        view_.txtTheme.setWidth(upToTheEnd);
        return;
    }
    // The exchange returns the old flag while setting it, so the starting points are given once
    // and a later call keeps the account.
    if (state_.ModoSupervivencia && !std::exchange(state_.SupervivenciaIniciada, true))
        state_.PuntosSupervivencia = state::survivalStartPoints;
    show(state::account(state_));
    view_.lblScore.show();
    view_.lnScore.show();
    view_.menus.mnuScore.setVisible(!state_.ModoSupervivencia);
}

void Score::bookWin(int cells, int strikes, bool earlyAnswer)
{
    if (!state::isScored(state_))
        return;
    if (const auto points = state::pointsForWin(cells, strikes, earlyAnswer))
        book(*points, QString("+%1").arg(*points));
    else
        apologise(3000);
}

void Score::bookLoss(int revealedCells)
{
    if (!state::isScored(state_))
        return;
    // No value means the points could not be worked out; the player then gains a gift instead of
    // losing anything.
    if (const auto points = state::pointsForLoss(revealedCells, state_.TotalLetras))
        book(-*points, QString("-%1").arg(*points));
    else
        apologise(1500);
}

void Score::book(int points, const QString& announcement)
{
    // A reference, so the assignment below changes the state itself.
    int& account = state::account(state_);
    // Keeps the old balance as the start of the count, so it must come before the change.
    state_.PuntosMostrados = account;
    // The account never drops below zero: 300 with a loss of 500 becomes 0, though the title still
    // says -500.
    account = std::max(0, account + points);
    window_.setTitle(state::modeTitle(state_) + " | " + announcement);
    view_.tmrScore.start();
}

void Score::apologise(int gift)
{
    const QString apology =
        "Hubo un problema en el cálculo de puntos, como disculpa recibe %1 puntos de regalo. "
        "Disculpa las molestias.";
    window_.tell(apology.arg(gift), ui::Icon::information);
    book(gift, QString("+%1 de regalo").arg(gift));
}

void Score::count()
{
    const int account = state::account(state_);
    const bool arrived = state_.PuntosMostrados == account;
    // The button is off while the points count, and is enabled before it is given the focus.
    view_.cmdGame.setEnabled(arrived);
    if (arrived) {
        view_.cmdGame.setFocus();
        view_.tmrScore.stop();
    } else {
        state_.PuntosMostrados = state::countedTowards(state_.PuntosMostrados, account);
    }
    show(state_.PuntosMostrados);
}

void Score::show(int points)
{
    // In survival 500 is already red and 501 still white.
    const bool runningLow = state_.ModoSupervivencia && points <= 500;
    view_.lblScore.setCaption(QString::number(points));
    view_.lblScore.setFore(runningLow ? QColor(192, 0, 0) : colour::white);
}

void Score::erase()
{
    state::account(state_) = 0;
    // Clearing both values lets a count in progress find itself arrived at its next tick.
    state_.PuntosMostrados = 0;
    show(0);
}

} // namespace game
