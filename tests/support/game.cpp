/*
 * Brings a fresh application to a wanted point with a player's keys and clicks, and reads the
 * board back as text. The steps build on each other, from menu to board to round, and skip what is
 * already open. Here time moves in wait() alone, which also settles the events that the passing
 * time has caused.
 */
#include "support/game.h"

namespace test {

Game::Game(unsigned seed) : app(desktop, clock, boxes, seed)
{
    app.toolkit.lastWindowClosed.connect([this] { ended = true; });
}

Game::Game(const Settings& settings) : Game()
{
    // app is already built but not started, so the file is in place before start(). Lines that are
    // not named keep the values of a default state.
    QStringList lines = state::settingsLinesOf({});
    for (const auto& [line, text] : settings)
        lines[line] = text;
    EXPECT_TRUE(platform::writeTextFile(desktop.settingsFile(), lines));
}

void Game::wait(std::chrono::milliseconds duration)
{
    clock.advance(duration);
    settle();
}

void Game::reachMenu()
{
    if (app.frmMenu.window())
        return;
    // From a board the way back is a menu item. Only without either window is the program started,
    // and the 2 s below outlast the splash.
    if (app.frmTrvQs.window())
        return choose(view().menus.mnuMenuBack);
    app.start();
    wait(2s);
}

void Game::reachBoard(int players)
{
    reachMenu();
    test::type(opened(app.frmMenu), QString::number(players));
}

void Game::startGroupRound(const QString& phrase)
{
    // An open board is kept together with its number of players; three is only the choice for a
    // new one.
    if (!app.frmTrvQs.window())
        reachBoard(3);
    press(Qt::Key_F2);
    click(view().cmdGame);
    test::type(opened(app.frmWord1), phrase + '\n');
    wait(300ms);
}

void Game::startSoloRound()
{
    if (!app.frmTrvQs.window())
        reachBoard(1);
    press(Qt::Key_F2);
    click(view().cmdGame);
    click(opened(app.frmWord2).view.cmdOk);
    wait(300ms);
}

QString Game::misses(int count) const
{
    // There are at most eight digits to give, and fewer if the phrase has some of them: with a 2
    // in the phrase, misses(3) is "014".
    return QString("01245689").removeIf([this](QChar key) { return state.Frase.contains(key); }).left(count);
}

// A revealed cell as its character, a hidden one as "_", an empty one as a space.
QString Game::board()
{
    QString cells;
    for (int cell = 1; cell <= state::cellCount; ++cell) {
        if (view().lblLetter[cell].isVisible())
            cells += view().lblLetter[cell].caption();
        else
            cells += view().lnLetter[cell].isVisible() ? '_' : ' ';
    }
    // This drops empty cells at both ends, so a position in the result is not a cell number.
    return cells.trimmed();
}

QString Game::strikeCells()
{
    QString cells;
    for (const ui::Label& cell : view().lblStrike)
        cells += cell.caption();
    return cells;
}

} // namespace test
