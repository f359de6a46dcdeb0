/*
 * Tests the dialog that renames and reorders the players, opened with Ctrl+J from the board. Each
 * test edits rows as a player would, then compares the names held in the game's state, the bar or
 * the saved settings.
 */
#include "support/game.h"

namespace test {
namespace {

setup::NamesEditor& openEditor(Game& game)
{
    game.press(Qt::Key_J, Qt::ControlModifier);
    return Game::opened(game.app.frmNames);
}

QStringList names(const Game& game)
{
    // Players count from 1, so the slot at index 0 is left out.
    return {game.state.NombreJugador.begin() + 1, game.state.NombreJugador.begin() + 5};
}

TEST(NamesEditor, EnterWalksTheRowsAndSavesNobodyWithoutAName)
{
    Game game;
    game.reachBoard(4);
    setup::NamesEditor& editor = openEditor(game);
    EXPECT_EQ(editor.height(), 3735);
    // Each Enter moves on a row and the fourth saves. Rows 2 and 4 are left empty and keep their
    // old names.
    type(editor, "<b>A&B\n\nEva\n\n");
    EXPECT_THAT(names(game), ElementsAre("<b>A&B", "JUGADOR 2", "Eva", "JUGADOR 4"));
    EXPECT_EQ(game.playerOnBar(), "<b>A&B");
}

TEST(NamesEditor, SwapsTwoMarkedRowsOnceSaved)
{
    Game game;
    game.reachBoard(4);
    for (const bool save : {false, true}) {
        setup::NamesEditor& editor = openEditor(game);
        // Two rows can be marked at most, so the click on row 2 has no effect.
        for (const int row : {4, 1, 2})
            click(editor.view.Check[row]);
        EXPECT_FALSE(editor.view.Check[2].isChecked());
        click(editor.view.cmdChange);
        save ? click(editor.view.cmdOk) : pressCloseBox(editor);
        EXPECT_EQ(names(game).first(), save ? "JUGADOR 4" : "JUGADOR 1");
        EXPECT_EQ(names(game).last(), save ? "JUGADOR 1" : "JUGADOR 4");
    }
}

TEST(NamesEditor, TheSoloNameIsKeptInTheSettings)
{
    Game game;
    game.reachBoard(1);
    setup::NamesEditor& editor = openEditor(game);
    EXPECT_FALSE(editor.view.cmdChange.isEnabled());
    paste(editor, "Łucía\n🙂");
    type(editor, "\n");
    game.reachBoard(1);
    EXPECT_EQ(game.playerOnBar(), "Łucía\n🙂");
    // The line break inside the name must not add a line to the file.
    EXPECT_EQ(game.savedLines().size(), 16);
    EXPECT_EQ(names(game).first(), "JUGADOR 1");
}

} // namespace
} // namespace test
