/*
 * Plays through the dialog in which a group's phrase is typed or drawn, by clicks and keys on a
 * whole Game. The fixture brings three players to the board, and open() leads from there to the
 * dialog. The tests then read the dialog's controls, the board and the state, so they cover what
 * the dialog shows as well as the round that it starts.
 */
#include "support/game.h"

#include <QLineEdit>

namespace test {
namespace {

struct GroupDialog : testing::Test {
    GroupDialog() { game.reachBoard(3); }

    setup::GroupDialogLayout& open()
    {
        game.press(Qt::Key_F2);
        click(game.view().cmdGame);
        return dialog().view;
    }

    setup::GroupDialog& dialog() { return Game::opened(game.app.frmWord1); }

    QString shown()
    {
        setup::GroupDialogLayout& view = dialog().view;
        // displayText() gives what the player sees, so a hidden phrase comes out as question marks
        // where text() would reveal it.
        return static_cast<QLineEdit&>(view.txtWord.qt()).displayText() + '|' + view.lblR[1].caption() + '|'
               + view.lblR[2].caption();
    }

    Game game{Settings{}};
};

TEST_F(GroupDialog, TheWriterSitsOutWhereverInTheOrder)
{
    game.startGroupRound("SOL");
    EXPECT_EQ(game.view().lblTheme.caption(), "Frase de JUGADOR 1");
    for (const char* name : {"JUGADOR 2", "JUGADOR 3", "JUGADOR 2"}) {
        EXPECT_EQ(game.playerOnBar(), name);
        // The number of strikes so far is the index of the next miss, so the three passes use
        // misses 0, 1 and 2 and repeat no key.
        game.type(game.misses(8).mid(game.strikeCells().size(), 1));
    }

    game.press(Qt::Key_F2);
    click(game.view().lblPlayer2);
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 1") << "back in, and now last";
    game.startGroupRound("MAR");
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 2");
}

TEST_F(GroupDialog, OffersATypedThemeAgainButNotAMadeUpCredit)
{
    game.startGroupRound("SOL");
    setup::GroupDialogLayout& view = open();
    // The board credited the writer for want of a theme, and that credit must not come back as if
    // it had been typed.
    EXPECT_EQ(view.txtTheme.text(), "(Ninguno)");
    EXPECT_EQ(dialog().title(), "Tema: (Ninguno)");
    type(dialog(), "mar");
    click(view.txtTheme);
    // Worded like a credit, yet typed, so it must be kept. The markup must also show as plain
    // characters.
    type(dialog(), "Frase de <b>A&B\n");
    EXPECT_EQ(game.view().lblTheme.caption(), "Frase de <b>A&B");
    EXPECT_EQ(open().txtTheme.text(), "Frase de <b>A&B");
}

TEST_F(GroupDialog, ADrawnPhraseIsHiddenAndTheTypedOneComesBack)
{
    setup::GroupDialogLayout& view = open();
    type(dialog(), " la ca-sa       azul");
    // The leading blank and the hyphen are dropped, which leaves 18 characters. The first row
    // takes "LA CASA" with its seven blanks, and "AZUL" goes to the second.
    const QString typed = "la casa       azul|LA CASA       |AZUL";
    EXPECT_EQ(shown(), typed);
    EXPECT_EQ(view.lblLettersLimit.caption(), "CARACTERES: 18/42");

    click(view.Option2);
    EXPECT_EQ(shown(), QString(view.txtWord.text().size(), '?') + "||");
    click(view.Option1);
    // Undo must not bring the drawn phrase into view.
    press(dialog(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), typed);
}

TEST_F(GroupDialog, OnlyAWriterWhoHasNotSeenThePhraseMayTakePart)
{
    setup::GroupDialogLayout& view = open();
    click(view.Option2);
    click(view.Check1);
    // With Check1 ticked, a newly drawn phrase is shown too, and so counts as seen even after the
    // tick is removed.
    click(view.theme.cmdOther);
    EXPECT_FALSE(shown().contains('?'));
    click(view.Check1);
    click(view.Check2);
    EXPECT_THAT(game.boxes.shown,
                ElementsAre("No puede participar en el juego una vez que ya vio la palabra seleccionada."));
    EXPECT_FALSE(view.Check2.isChecked());

    // Another phrase, drawn unseen, clears the way for Check2, which in turn locks Check1.
    click(view.theme.cmdOther);
    click(view.Check2);
    EXPECT_FALSE(view.Check1.isEnabled());
    click(view.cmdOk);
    EXPECT_EQ(game.state.NumJugadores, 3);
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 1");

    setup::GroupDialogLayout& next = open();
    EXPECT_TRUE(next.Option2.isChecked() && next.Check2.isChecked());
    // Going to the typed phrase and back drops the choice to take part.
    click(next.Option1);
    click(next.Option2);
    EXPECT_TRUE(next.Check1.isEnabled() && !next.Check2.isChecked());
}

TEST_F(GroupDialog, TheAutomaticOkConfirmsADrawnPhraseButNeverATypedOne)
{
    game.press(Qt::Key_A, Qt::ControlModifier);
    // Switched at once, before the drawn phrase can be confirmed.
    click(open().Option1);
    // Ten seconds pass in all, far more than the 300 ms that suffice for a drawn phrase below.
    for (const QChar letter : QString("murcielago")) {
        type(dialog(), letter);
        game.wait(1s);
    }
    type(dialog(), "\n");
    EXPECT_EQ(game.state.Frase, "MURCIELAGO");

    open();
    game.wait(300ms);
    EXPECT_TRUE(game.state.roundRuns() && game.state.ModoAlAzar);
}

TEST_F(GroupDialog, OnlyAPhraseThatFitsTheKeysAndTheBoardIsPlayed)
{
    setup::GroupDialogLayout& view = open();
    type(dialog(), "\n");
    // Neither the empty field nor this paste starts a round or opens a box; the same dialog is
    // used further down.
    paste(dialog(), " SOL");
    type(dialog(), "\n");
    EXPECT_THAT(game.boxes.shown, IsEmpty());

    // A double click selects the word, so that the paste replaces it.
    doubleClick(view.txtWord);
    paste(dialog(), "straße");
    type(dialog(), "\n");
    EXPECT_EQ(game.boxes.shown.size(), 1);
    // Still three, so no round began in which the writer sits out.
    EXPECT_EQ(game.state.NumJugadores, 3);

    doubleClick(view.txtWord);
    paste(dialog(), QString(50, 'a'));
    type(dialog(), "\n");
    // The board ends at 42 cells, so eight of the 50 letters are dropped.
    EXPECT_EQ(game.board(), QString(42, '_'));
}

TEST_F(GroupDialog, ThePreviewSlidesAboutTheDialogsCentre)
{
    setup::GroupDialogLayout& view = open();
    const QRect wide = dialog().qt().geometry();
    click(view.lblVista);
    game.wait(460ms);
    // Both sides move in by 92, so the width shrinks by 184 and the centre stays.
    EXPECT_EQ(dialog().qt().geometry(), wide.adjusted(92, 0, -92, 0));
    EXPECT_FALSE(view.frmeDialog.isVisible() || view.tmrOpen.isRunning());
    click(view.lblVista);
    game.wait(460ms);
    EXPECT_EQ(dialog().qt().geometry(), wide);
}

} // namespace
} // namespace test
