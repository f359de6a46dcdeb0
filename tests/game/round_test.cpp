/*
 * Plays rounds letter by letter and checks how a guess changes the board, the strike cells, the
 * figure, the light and the sounds. Guesses arrive by typing, by clicked keys or by an input
 * method, and all must obey the same rules about case, accents and repeats. The later tests cover
 * the correction, which takes the latest miss back and is rationed by round and by run. Waits
 * matter here, since sounds follow guesses with a delay and the light falls back after a moment.
 */
#include "support/game.h"

namespace test {
namespace {

int visibleLimbs(game::FigureLayout& figure)
{
    // Adds up booleans, so the result runs from 0 to 6. prt7, prt8 and prt9 are left out because
    // they do not mark the first six misses.
    return figure.prt1.isVisible() + figure.prt2.isVisible() + figure.prt3.isVisible()
           + figure.prt4.isVisible() + figure.prt5.isVisible() + figure.prt6.isVisible();
}

TEST(Round, IsWonWhenEveryCellIsRevealed)
{
    Game game(Settings{{state::ConfSonidos, "1"}});
    game.startGroupRound("año  7a");
    EXPECT_EQ(game.board(), "___  __");
    EXPECT_EQ(game.status(), "JUGANDO...");

    // One guess uncovers both cells that hold the letter. The two spaces of the phrase stay on the
    // board, though the history later keeps only one.
    game.type("a");
    EXPECT_EQ(game.board(), "A__  _A");
    EXPECT_EQ(game.light(), colour::green);
    game.wait(400ms);
    EXPECT_EQ(game.light(), colour::houseBlue);

    game.type("ñO7");
    // The three guesses come without a pause, so the two hits are replaced by the sound of the
    // win. The one recorded "hit" belongs to the a, which had 400 ms to itself.
    game.wait(5s);
    EXPECT_EQ(game.status(), "¡SALVADO!");
    EXPECT_EQ(game.light(), colour::green);
    EXPECT_EQ(game.state.Historial, "AÑO 7A\r\n");
    EXPECT_THAT(game.desktop.played, ElementsAre("new-board", "hit", "saved"));

    game.type("x");
    EXPECT_EQ(game.strikeCells(), "");
}

TEST(Round, TheFigureGrowsWithEachMissAndTheEighthKills)
{
    Game game(Settings{{state::ConfSonidos, "1"}});
    game.startGroupRound("SOL");
    game::FigureLayout& figure = game.view().figure;
    for (int strike = 1; strike <= 7; ++strike) {
        // No digit occurs in "SOL", so each pass is a new miss.
        game.type(QString::number(strike));
        // Gives the sound of this miss time to play before the next one replaces it.
        game.wait(50ms);
        EXPECT_EQ(game.light(), colour::red);
        // The limbs are complete at six misses; the seventh shows prt9 instead.
        EXPECT_EQ(visibleLimbs(figure), std::min(strike, 6));
        EXPECT_EQ(figure.prt9.isVisible(), strike == 7);
    }
    game.type("8");
    game.wait(1s);
    EXPECT_EQ(game.status(), "¡MUERTO!");
    EXPECT_EQ(game.strikeCells(), "12345678");
    EXPECT_EQ(game.light(), colour::red);
    EXPECT_EQ(figure.prt7.caption(), "x x");
    EXPECT_TRUE(game.view().lblRe.isVisible() && !figure.prt8.isVisible());
    // Nine sounds in all: the new board at 0, six misses at 1 to 6, the warning for the seventh
    // miss and the death. Position 6 is therefore the last plain miss.
    EXPECT_EQ(game.desktop.played.mid(6), (QStringList{"miss", "warning", "death"}));
}

TEST(Round, ARepeatedLetterCostsNothing)
{
    Game game;
    game.startGroupRound("SOL");
    game.type("x");
    const QString onTurn = game.playerOnBar();
    // The repeat turns the light yellow but adds no strike and does not pass the turn.
    game.type("x");
    EXPECT_EQ(game.strikeCells(), "X");
    EXPECT_EQ(game.playerOnBar(), onTurn);
    EXPECT_EQ(game.light(), colour::yellow);
    game.wait(400ms);
    EXPECT_EQ(game.light(), colour::houseBlue);
}

TEST(Round, ANewBoardKeepsNothingOfTheLastOne)
{
    Game game;
    game.startGroupRound("MURCIELAGO");
    // One hit, the digit keys opened by #, then eight misses that end the round, so there is
    // something to clear in each place checked below.
    game.type("m#12345678");
    click(game.view().cmdGame);
    EXPECT_EQ(game.status(), "NUEVO JUEGO >>>");
    EXPECT_EQ(game.view().cmdGame.caption(), "JUGAR");
    EXPECT_EQ(game.board() + game.strikeCells(), "");
    EXPECT_EQ(visibleLimbs(game.view().figure), 0);
    EXPECT_FALSE(game.view().lblRe.isVisible() || game.view().keys.frmeNumbers.isVisible());

    game.startGroupRound("MAR");
    // Letter keys are numbered from A = 1, which makes 13 the M. The Spanish alphabet puts Ñ at 15
    // and Z at 27.
    click(game.view().keys.cmd[13]);
    // G was the ninth letter of "MURCIELAGO", while "MAR" fills only three cells.
    game.type("g"); // still written in a cell beyond the new phrase
    EXPECT_EQ(game.board(), "M__");
    EXPECT_EQ(game.strikeCells(), "G");
}

TEST(Keys, ClickedKeysGuessAndDisappear)
{
    Game game;
    game.startGroupRound("Ñ0");
    game::KeysLayout& keys = game.view().keys;
    hover(keys.cmd[1]);
    EXPECT_EQ(keys.cmd[1].back(), colour::houseRed);
    click(keys.cmd[15]);
    EXPECT_EQ(keys.cmd[1].back(), colour::lightGrey);
    EXPECT_EQ(pixelAt(game.window(), keys.cmd[15].placeInWindow().center()), game::KeysLayout::ground);
    // The key is gone, so this click guesses nothing; a repeat would have turned the light yellow.
    click(keys.cmd[15]);
    EXPECT_EQ(game.light(), colour::green);

    click(keys.cmd[game::key::showDigits]);
    // Key 37 is the zero. It completes the phrase and ends the round.
    click(keys.cmd[37]);
    EXPECT_EQ(game.board(), "Ñ0");
    click(keys.cmd[game::key::hideDigits]);
    EXPECT_TRUE(keys.frmeNumbers.isVisible()) << "the keys are dead once the round is over";
}

TEST(Keys, OnlyPlainLettersAndDigitsGuess)
{
    Game game;
    game.startGroupRound("AÑIS");
    game.type(" \náıſ?");
    compose(game.window(), "á");
    press(game.window(), Qt::Key_A, Qt::AltModifier, "a");
    press(game.window(), Qt::Key_Return, Qt::ControlModifier, "\r");
    EXPECT_EQ(game.board() + game.strikeCells(), "____");

    compose(game.window(), "ñ");
    // AltGr is a normal way to type #, so this modifier must not block it as Alt and Ctrl do.
    press(game.window(), Qt::Key_NumberSign, Qt::GroupSwitchModifier, "#");
    EXPECT_EQ(game.board(), "_Ñ__");
    EXPECT_TRUE(game.view().keys.frmeNumbers.isVisible());
}

struct Correction : testing::Test {
    void clickHint() { click(game.view().lblQuit); }

    Game game;
};

TEST_F(Correction, GivesTheMissedKeyBackOnceARound)
{
    game.startGroupRound("SOL");
    game.type("xzs");
    clickHint();
    EXPECT_THAT(game.boxes.shown, IsEmpty()) << "not after a hit";

    // Repeating a letter already found makes the correction available again, although the s itself
    // was a hit.
    game.type("s");
    hover(game.view().lblQuit);
    EXPECT_EQ(game.view().lblQuit.caption(), "<");
    game.boxes.sayYes = false;
    clickHint();
    EXPECT_EQ(game.strikeCells(), "XZ");

    game.boxes.sayYes = true;
    clickHint();
    EXPECT_EQ(game.strikeCells(), "X");
    // The z is forgotten as a guess, not just as a strike. That is why its key returns and typing
    // it again counts as a new miss instead of a repeat.
    EXPECT_EQ(game.window().round.tried(), "XS");
    EXPECT_TRUE(game.view().keys.cmd[27].isVisible());
    EXPECT_EQ(visibleLimbs(game.view().figure), 1);

    game.type("z");
    // The correction of this round is spent, so the new strike stays.
    clickHint();
    EXPECT_EQ(game.strikeCells(), "XZ");
}

TEST_F(Correction, ThereAreThreeInARun)
{
    for (int round = 1; round <= 4; ++round) {
        game.startGroupRound("SOL");
        game.type("x");
        clickHint();
    }
    const QString question = "La corrección de strikes es muy limitado, solo tienes %1 para corregir en todo "
                             "el juego. ¿Deseas usar una?";
    // Four rounds raise only three questions, counting down from 3, and the last one needs the
    // singular word. The notice about playing another round comes once.
    EXPECT_THAT(
        game.boxes.shown,
        ElementsAre(question.arg("3 oportunidades"),
                    "Has usado una de tus correcciones, para usar otra tienes que jugar otra partida.",
                    question.arg("2 oportunidades"), question.arg("1 oportunidad")));
}

} // namespace
} // namespace test
