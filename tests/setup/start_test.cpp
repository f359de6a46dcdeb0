/*
 * Follows the way from program start to the board: splash, font notice, player menu. Time stands
 * still between waits, so the splash can be checked to the millisecond. Windows are watched
 * through the forms in game.app, where a null window() means closed, and game.ended tells whether
 * a gap between two windows was taken for the end of the program.
 */
#include "support/game.h"

namespace test {
namespace {

TEST(Start, TheSplashPlaysAndHandsOverToTheMenu)
{
    Game game;
    game.app.start();
    setup::SplashLayout& splash = Game::opened(game.app.frmInicio).view;
    // 34 ticks end at 1020 ms, the next at 1050 and six more at 1230. A further 500 ms bring the
    // menu at 1730, so at 1729 it must still be missing.
    game.wait(34 * 30ms);
    EXPECT_FALSE(splash.Shape3.isVisible());
    game.wait(30ms);
    EXPECT_EQ(splash.Shape1.back(), colour::houseBlue);
    game.wait(6 * 30ms + 499ms);
    EXPECT_FALSE(game.app.frmMenu.window());
    game.wait(1ms);
    EXPECT_TRUE(game.app.frmMenu.window() && !game.app.frmInicio.window() && !game.ended);
}

TEST(Start, WithoutTheFontANoticeComesOncePerRun)
{
    Game game;
    game.desktop.fontInstalled = false;
    game.app.start();
    game.wait(5s);
    setup::FontNoticeLayout& notice = Game::opened(game.app.frmFont).view;
    click(notice.cmd1);
    // Offline the same button shows a message box and opens no address, so two clicks leave one of
    // each.
    game.desktop.online = false;
    click(notice.cmd1);
    ASSERT_EQ(game.desktop.opened.size(), 1);
    EXPECT_EQ(QUrl(game.desktop.opened[0]).fragment(), "arial_rounded_mt_bold.ttf");
    EXPECT_EQ(game.boxes.shown.size(), 1);

    click(notice.cmd2);
    // The splash still has to finish after the notice. If the menu were not open by now,
    // reachBoard would call start() a second time.
    game.wait(2s);
    game.reachBoard(1);
    game.press(Qt::Key_F3);
    EXPECT_TRUE(game.app.frmInicio.window() && !game.app.frmFont.window());
}

TEST(PlayerMenu, EachTileStartsItsGame)
{
    Game game;
    using Layout = setup::PlayerMenuLayout;
    // The number box gives three players when it is clicked untouched. From the second tile on,
    // reachMenu comes back from the board.
    for (const auto& [tile, players] :
         {std::pair{&Layout::cmdOption1, 1}, {&Layout::cmdOption2, 2}, {&Layout::lblMask, 3}}) {
        game.reachMenu();
        click(Game::opened(game.app.frmMenu).view.*tile);
        EXPECT_EQ(game.state.NumJugadores, players);
        EXPECT_EQ(game.state.VariosJugadores, players > 1);
        EXPECT_TRUE(game.app.frmTrvQs.window() && !game.app.frmMenu.window());
    }
}

TEST(PlayerMenu, TheNumberBoxTakesADigitAndWaitsForAClick)
{
    Game game;
    game.reachMenu();
    setup::PlayerMenu& menu = Game::opened(game.app.frmMenu);
    const QPoint box = menu.view.lblMask.placeInWindow().center();
    hover(menu, box);
    EXPECT_EQ(menu.view.lblLeyend.caption(), "Juega con varios amigos.");
    // On a fresh menu a digit starts the game at once, which reachBoard relies on. After these
    // keys a digit from the player stays in the box until the click, and an x starts nothing.
    press(menu, Qt::Key_Tab);
    press(menu, Qt::Key_Backspace);
    type(menu, "x");
    click(menu, box);
    ASSERT_TRUE(game.app.frmMenu.window());

    type(menu, "0");
    pressCloseBox(Game::opened(game.app.frmOptions));
    // The box keeps a single digit: the 5 replaces the 9, so the click gives 5 players and not 95.
    type(menu, "95");
    click(menu, box);
    EXPECT_EQ(game.state.NumJugadores, 5);
}

TEST(PlayerMenu, IsGoneBeforeTheGameOpensUnderTheSameTitle)
{
    Game game;
    game.reachMenu();
    bool wentFirst = false;
    // Runs while the menu closes, when the game window must not exist yet. That moment without a
    // window must not set ended.
    Game::opened(game.app.frmMenu).closed.connect([&] { wentFirst = !game.app.frmTrvQs.window(); });
    game.reachBoard(1);
    EXPECT_TRUE(wentFirst);
    EXPECT_FALSE(game.ended);
}

} // namespace
} // namespace test
