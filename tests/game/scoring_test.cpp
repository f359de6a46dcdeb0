/*
 * Checks points, survival mode and the countdown on phrases whose results are known in advance. A
 * finished round shows its gain in the window title at once, while the score label counts up to it
 * over time and holds the button back. Survival carries its points from board to board until the
 * game is restarted. The countdown tests move time forward around dialogs, since most of them must
 * not stop the clock but the correction question does.
 */
#include "support/game.h"

namespace test {
namespace {

// A solo round on a phrase of the test's choosing.
void play(Game& game, const QString& phrase)
{
    // Opens a board only if there is none, so a second call starts on the same board and abandons
    // a round still running. F2 draws a phrase at random, which the next line replaces with the
    // given one.
    if (!game.app.frmTrvQs.window())
        game.reachBoard(1);
    game.press(Qt::Key_F2);
    game.window().play(phrase);
}

TEST(Score, AWinIsAnnouncedAndCountedUpWhileTheButtonWaits)
{
    Game game(Settings{{state::ConfPuntos, "1"}});
    play(game, "PERRO");
    game.type("xzpero");
    EXPECT_EQ(game.window().title(), "Tarvolin Quessa | +167");
    // The label climbs by 10 points a millisecond: 30 after 3 ms, and 167 well within the second
    // waited below.
    game.wait(3ms);
    EXPECT_EQ(game.view().lblScore.caption(), "30");
    EXPECT_FALSE(game.view().cmdGame.isEnabled());

    game.wait(1s);
    EXPECT_EQ(game.view().lblScore.caption(), "167");
    // Space presses the focused button, which shows that focus came back once the count had ended.
    game.type(" ");
    EXPECT_EQ(game.window().title(), "Tarvolin Quessa") << "the button has the focus back";

    choose(game.view().menus.mnuScore);
    EXPECT_EQ(game.view().lblScore.caption(), "0");
    EXPECT_EQ(game.state.Puntos, 0);
}

TEST(Score, AnAnswerBeforeHalfIsRevealedEarnsABonus)
{
    Game game(Settings{{state::ConfPuntos, "1"}});
    // "xg" uncovers one cell of four, less than half, so the answer earns 300 and clears the
    // strike. "xga" uncovers two, exactly half, which is too late: 200 points, and the X stays.
    for (const auto& [guesses, title, strikes] :
         {std::tuple{"xg", "Tarvolin Quessa | +300", ""}, {"xga", "Tarvolin Quessa | +200", "X"}}) {
        play(game, "GATO");
        game.type(guesses);
        game.answer("GATO");
        EXPECT_EQ(game.window().title(), title);
        EXPECT_EQ(game.strikeCells(), strikes);
    }
}

TEST(Score, SurvivalEndsAtZeroUntilTheGameIsRestarted)
{
    Game game(Settings{{state::ConfPuntos, "1"}, {state::ConfSupervivencia, "1"}});
    play(game, "SOL"); // abandoned, which costs nothing
    play(game, "SOL");
    EXPECT_FALSE(game.view().menus.mnuScore.isVisible());
    game.type("s12345678");
    EXPECT_EQ(game.window().title(), "Tarvolin Quessa | Supervivencia | -667");
    game.reachBoard(1);
    // 1000 at the start less 667 leaves 333, so the abandoned round took nothing and the points
    // outlive the board.
    EXPECT_EQ(game.view().lblScore.caption(), "333");
    EXPECT_EQ(game.view().lblScore.fore(), QColor(192, 0, 0));

    play(game, "SOL");
    game.answer("MAR");
    game.wait(1s);
    EXPECT_EQ(game.view().lblScore.caption(), "0");
    game.type("\n\n");
    EXPECT_EQ(game.boxes.shown.last(), "Reinicia el juego para volver a jugar en este modo.");
    // At zero no further phrase can be asked for; the message takes the place of the window.
    EXPECT_FALSE(game.app.frmWord2.window());

    game.press(Qt::Key_F3);
    game.wait(2s);
    game.reachBoard(1);
    EXPECT_EQ(game.view().lblScore.caption(), "1000");
}

TEST(Score, PointsThatCannotBeComputedBecomeAGift)
{
    Game game(Settings{{state::ConfPuntos, "1"}, {state::ConfContratiempo, "1"}});
    play(game, "SOL");
    // Leaves the calculation without a letter count, so that the fixed gift of 1500 has to step in
    // when the 30 seconds run out.
    game.state.TotalLetras = 0;
    game.wait(31s);
    EXPECT_EQ(game.window().title(), "Tarvolin Quessa | +Tiempo | +1500 de regalo");
    EXPECT_EQ(game.view().lblScore.caption(), "1500");
    EXPECT_EQ(game.boxes.shown.size(), 1);
}

TEST(Score, ACountThatEndsDuringTheNextRoundLeavesItsStrikesAlone)
{
    Game game(Settings{{state::ConfPuntos, "1"}});
    play(game, "SOL");
    game.type("sol");
    // Starts the next round while the label is still counting up the last one.
    play(game, "MAR");
    game.type("x");
    game.wait(1s);
    game.type("z");
    EXPECT_EQ(game.strikeCells(), "XZ");
}

TEST(Countdown, WarnsAtTenAndKillsAtZeroEvenBehindADialog)
{
    Game game(Settings{{state::ConfContratiempo, "2"}, {state::ConfSonidos, "1"}});
    play(game, "EL SOL");
    const ui::Label& lblTime = game.view().lblTime;
    EXPECT_EQ(game.window().title(), "Tarvolin Quessa | -Tiempo");
    // The stricter countdown starts at 25, so 14 seconds leave 11, one above the red range.
    game.wait(14s);
    EXPECT_EQ(lblTime.caption(), "11");
    EXPECT_EQ(lblTime.fore(), colour::white);

    game.press(Qt::Key_J, Qt::ControlModifier);
    // Brings the total to 24.999 seconds, just short of the end, with the names window open. The
    // next 100 ms cross it.
    game.wait(10999ms);
    EXPECT_EQ(lblTime.fore(), colour::red);
    EXPECT_TRUE(game.state.roundRuns());
    game.wait(100ms);
    EXPECT_EQ(game.status(), "¡MUERTO!");
    // Running out of time fills all eight strike cells with blanks, as no letters were missed.
    EXPECT_EQ(game.strikeCells(), QString(8, ' '));
    EXPECT_FALSE(lblTime.isVisible());
    EXPECT_THAT(game.desktop.played, ElementsAre("new-board", "warning", "death"));
}

TEST(Countdown, StandsStillWithTheBoardCoveredWhileACorrectionIsOffered)
{
    Game game(Settings{{state::ConfContratiempo, "1"}});
    play(game, "SOL");
    game.type("x");
    const QPoint firstCell = game.view().lblLetter[1].placeInWindow().center();
    // Runs while the question is on screen. The cells are painted over meanwhile, so the pause
    // cannot be used to study the board.
    game.boxes.meanwhile = [&] {
        game.wait(1min);
        EXPECT_EQ(pixelAt(game.window(), firstCell), colour::houseBlue);
    };
    click(game.view().lblQuit);
    game.wait(2s);
    // 30 less the 2 seconds after the question; the minute spent on it is not counted.
    EXPECT_EQ(game.view().lblTime.caption(), "28");
    EXPECT_NE(pixelAt(game.window(), firstCell), colour::houseBlue);
}

} // namespace
} // namespace test
