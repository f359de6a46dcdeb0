/*
 * Drives the board through its menus, shortcuts, bars and pop-up, and checks that each route ends
 * in the same state. Switches are compared in three places: the menu bar item, its twin in the
 * pop-up and the line in the settings file. Other tests watch what outlives a board (players,
 * history, free turn), how the window height follows keyboard and menu bar, and when typed keys
 * count as guesses. Timed effects are reached with wait, so the lengths of those waits are part of
 * what is tested.
 */
#include "support/game.h"

#include <QApplication>

namespace test {
namespace {

TEST(Menus, EveryWayToASwitchMarksBothMenusAndSaves)
{
    Game game(Settings{});
    game.reachBoard(1);
    game::MenusLayout& menus = game.view().menus;
    // Uses the switch twice, expecting on and then off. The switch must therefore be off
    // beforehand and is off again afterwards, which lets the calls below follow one another in any
    // order.
    const auto expectToggles = [&](const std::function<void()>& use, ui::MenuItem& item, ui::MenuItem& twin,
                                   state::SettingsLine line) {
        for (const bool on : {true, false}) {
            use();
            EXPECT_EQ(item.isChecked(), on);
            EXPECT_EQ(twin.isChecked(), on);
            EXPECT_EQ(game.saved(line), on ? "1" : "0");
        }
    };
    expectToggles([&] { click(game.view().cmdVoz); }, menus.mnuSounds, menus.Pop5, state::ConfSonidos);
    expectToggles([&] { choose(menus.Pop5); }, menus.mnuSounds, menus.Pop5, state::ConfSonidos);
    expectToggles([&] { choose(menus.Pop6); }, menus.mnuMenuAuto, menus.Pop6, state::ConfFraseAuto);
    expectToggles([&] { choose(menus.Pop7); }, menus.mnuMenuTime, menus.Pop7, state::ConfAnimacion);
    // The first pass runs with the menu bar shown and the second with it hidden, because Alt flips
    // the bar at the end of each pass. Shortcuts must not depend on the bar being visible.
    for (int bar = 0; bar < 2; ++bar) {
        expectToggles([&] { game.press(Qt::Key_S, Qt::ControlModifier); }, menus.mnuSounds, menus.Pop5,
                      state::ConfSonidos);
        expectToggles([&] { game.press(Qt::Key_A, Qt::ControlModifier); }, menus.mnuMenuAuto, menus.Pop6,
                      state::ConfFraseAuto);
        game.press(Qt::Key_Alt, Qt::AltModifier);
    }
    // An extra Shift makes it a different shortcut: sounds were left off by the loop and must stay
    // off.
    game.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(game.state.Sonidos);
}

TEST(Menus, ARightClickOpensThePopUpWhoseKeysDoNotGuess)
{
    Game game;
    game.startGroupRound("SOL");
    click(game.window(), {400, 260}, Qt::RightButton);
    ASSERT_EQ(QApplication::activePopupWidget(), &game.view().menus.mnuPop.qt());
    // This key goes to the open pop-up. Only the z typed after Escape reaches the board, so the
    // strikes read "Z" and not "XZ".
    game.type("x");
    game.press(Qt::Key_Escape);
    game.type("z");
    EXPECT_EQ(game.strikeCells(), "Z");
}

TEST(Menus, GoingBackKeepsTheRunAndRestartingResetsIt)
{
    Game game;
    game.startGroupRound("SOL"); // moves the writer to the last place
    game.type("sol");
    // Going back keeps the players' turn and the history, so the next board opens on the second
    // player with "SOL" still listed.
    choose(game.view().menus.Pop9);
    game.reachBoard(3);
    EXPECT_FALSE(game.app.frmDiseño.window());
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 2");
    EXPECT_EQ(game.view().txtPlayed.text(), "SOL\n");

    game.startGroupRound("MAR");
    // Restarting drops the running round without asking, and the next board starts again from the
    // first player.
    choose(game.view().menus.Pop3);
    game.wait(2s);
    game.reachBoard(3);
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 1");
    EXPECT_FALSE(game.state.roundRuns() || game.ended);
    EXPECT_THAT(game.boxes.shown, IsEmpty());
}

TEST(Menus, HelpNeedsTheNetworkAndAboutNamesTheVersion)
{
    Game game;
    game.reachBoard(1);
    game.press(Qt::Key_F1);
    game.desktop.online = false;
    game.press(Qt::Key_F1);
    // One opened page after two presses of F1: the second, made offline, only showed the message.
    ASSERT_EQ(game.desktop.opened.size(), 1);
    EXPECT_TRUE(game.desktop.opened[0].endsWith("/trvqs-help.html"));
    EXPECT_THAT(game.boxes.shown, ElementsAre("Se requiere una conexión a Internet, intente más tarde."));

    choose(game.view().menus.Pop11);
    EXPECT_EQ(Game::opened(game.app.frmAbout).view.version.caption(), "Tarvolin Quessa: Versión 5.0");
    press(Game::opened(game.app.frmAbout), Qt::Key_Escape);
    EXPECT_TRUE(game.window().takesInput());
}

TEST(Height, FollowsTheKeyboardAndTheMenuBar)
{
    Game game(Settings{});
    game.reachBoard(2);
    const QWidget& client = game.window().surface().qt();
    EXPECT_EQ(client.geometry(), QRect(0, 20, 777, 329));
    game.startGroupRound("SOL");
    // The keyboard adds 72 pixels to the client area (329 to 401); the menu bar takes the 20 above
    // it.
    EXPECT_EQ(client.geometry(), QRect(0, 20, 777, 401));
    EXPECT_FALSE(game.view().tmrOpen.isRunning());

    game.press(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(game.saved(state::ConfOcultarMenus), "1");
    EXPECT_TRUE(game.view().cmdGame.hasFocus());
    game.startGroupRound("MAR");
    // Without the bar the area moves up to 0 but keeps its 401 pixels. The outer height of 6435 is
    // 1080 more than the 5355 without a keyboard, which makes 15 units a pixel (72 x 15 = 1080).
    EXPECT_EQ(client.geometry(), QRect(0, 0, 777, 401));
    EXPECT_EQ(game.window().height(), 6435);
    EXPECT_FALSE(game.view().tmrOpen.isRunning());
}

TEST(Height, TheKeyboardComesEvenIfAQuickGuessReplacesTheOpeningSound)
{
    Game game(Settings{{state::ConfSonidos, "1"}});
    game.reachBoard(1);
    game.window().play("SOL");
    // Guessing at once replaces the opening sound before it is heard, so only "hit" is recorded.
    // The keyboard must appear all the same and may not wait for that sound.
    game.type("s");
    game.wait(1s);
    EXPECT_THAT(game.desktop.played, ElementsAre("hit"));
    EXPECT_TRUE(game.view().keys.Frame1.isVisible());
}

TEST(History, ListsFinishedPhrasesUntilItIsErased)
{
    Game game;
    game.startGroupRound("EL   SOL");
    // A wrong answer ends the round too, and its phrase is listed with the run of spaces cut to
    // one. "MAR" is still being played and must not show up.
    game.answer("NO");
    game.startGroupRound("MAR");
    game.press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(game.view().txtPlayed.text(), "EL SOL\n");

    game.boxes.sayYes = false;
    doubleClick(game.view().txtPlayed);
    EXPECT_NE(game.state.Historial, "");
    game.boxes.sayYes = true;
    doubleClick(game.view().txtPlayed);
    // The two texts are joined so that one comparison proves both empty.
    EXPECT_EQ(game.state.Historial + game.view().txtPlayed.text(), "");

    game.press(Qt::Key_Escape);
    EXPECT_FALSE(game.view().frmePlayed.isVisible());
    game.type("m");
    EXPECT_EQ(game.board(), "M__");
}

TEST(ThemeBar, OnlyATypedPhrasesThemeCanBeEdited)
{
    Game game;
    game.startGroupRound("SOL");
    click(game.view().lblTheme);
    doubleClick(game.view().txtTheme);
    // The line break accepts the new theme and hands the keyboard back to the board, so the s
    // after it is already a guess.
    game.type("Astros\ns");
    EXPECT_EQ(game.view().lblTheme.caption(), "Astros");
    EXPECT_EQ(game.state.Tema, "Astros");
    EXPECT_EQ(game.board(), "S__");

    game.reachBoard(1);
    // The game draws the phrase of a solo round itself, and its theme cannot be opened for
    // editing.
    game.startSoloRound();
    click(game.view().lblTheme);
    EXPECT_FALSE(game.view().txtTheme.isVisible());
}

TEST(ThemeBar, TheDotsMoveOnlyWhileAnimatedAndPlaying)
{
    Game game(Settings{{state::ConfAnimacion, "1"}});
    game.startGroupRound("A");
    // The caption starts with three dots, so the first step after 500 ms wraps to none and the
    // fifth is back there.
    for (const char* status : {"JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO...", "JUGANDO"}) {
        game.wait(500ms);
        EXPECT_EQ(game.status(), status);
    }
    choose(game.view().menus.mnuMenuTime);
    game.wait(500ms);
    // Switching the animation off puts the three dots back; had it gone on, the next step would
    // show one.
    EXPECT_EQ(game.status(), "JUGANDO...");
}

TEST(PlayerBar, ClicksPassTheTurnUnlessItIsFree)
{
    Game game(Settings{});
    game.reachBoard(3);
    for (const char* name : {"JUGADOR 2", "JUGADOR 3", "JUGADOR 1"}) {
        click(game.view().lblPlayer1);
        EXPECT_EQ(game.playerOnBar(), name);
    }
    EXPECT_EQ(game.view().lblPlayer2.tooltip(), " 3 Jugadores están jugando ");

    choose(game.view().menus.iPlayer);
    // The free turn outlives the board, and neither a click nor confirming the names ends it. Only
    // choosing the menu item again does, and then the first player is on.
    game.reachBoard(3);
    click(game.view().lblPlayer2);
    game.press(Qt::Key_J, Qt::ControlModifier);
    click(Game::opened(game.app.frmNames).view.cmdOk);
    EXPECT_EQ(game.playerOnBar(), "Turno Libre");
    choose(game.view().menus.iPlayer);
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 1");

    // The double click opens the names but passes the turn just once, from the first player to the
    // second.
    doubleClick(game.view().lblPlayer1);
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 2");
    EXPECT_TRUE(game.app.frmNames.window());
}

} // namespace
} // namespace test
