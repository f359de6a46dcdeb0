#include "support/game.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace test {
namespace {

// Also works when a board is already open: reachBoard then goes back through the menu to a new
// one. The reference does not outlive the window, so call this again after closing the dialog.
setup::SoloDialog& openDialog(Game& game)
{
    game.reachBoard(1);
    game.type("\n");
    return Game::opened(game.app.frmWord2);
}

TEST(SoloDialog, ShowsOnlyTheLengthOfThePhraseItThenPlays)
{
    Game game(Settings{{state::ConfTema, "6"}});
    setup::SoloDialog& dialog = openDialog(game);
    const QString phrase = dialog.view.txtWord.text();
    EXPECT_EQ(dialog.title(), "Tema: CUENTO O FÁBULA");
    EXPECT_EQ(static_cast<QLineEdit&>(dialog.view.txtWord.qt()).displayText(), QString(phrase.size(), '?'));

    type(dialog, "\n");
    EXPECT_EQ(game.view().lblTheme.caption(), "CUENTO O FÁBULA");
    EXPECT_EQ(game.state.UltimaFrase, game.state.NumFrase);
    // A phrase can hold a run of blanks that pads it to the next row; simplified() folds it into
    // one blank, as a player would type it.
    game.answer(phrase.simplified());
    EXPECT_EQ(game.status(), "¡SALVADO!");
}

TEST(SoloDialog, TheArrowsWalkARingAndEveryStopIsSaved)
{
    // 2.5 is in range but is no theme number, so the walk starts at position 0: left wraps to 25,
    // right wraps back to 0, right again gives 1 and left 0.
    Game game(Settings{{state::ConfTema, "2.5"}});
    setup::ThemeSelectorLayout& selector = openDialog(game).view.theme;
    EXPECT_EQ(selector.lblTheme.caption(), "????");
    const std::tuple<ui::Button*, const char*, const char*> steps[] = {
        {&selector.cmdIzq, "DINOSAURIO", "25"},
        {&selector.cmdDer, "????", "0"},
        {&selector.cmdDer, "COMIDA MEXICANA", "1"},
        {&selector.cmdIzq, "????", "0"},
    };
    for (const auto& [arrow, name, line] : steps) {
        click(*arrow);
        EXPECT_EQ(game.state.Tema, name);
        EXPECT_EQ(game.saved(state::ConfTema), line);
    }

    pressCloseBox(Game::opened(game.app.frmWord2));
    game.press(Qt::Key_S, Qt::ControlModifier); // a save, after a theme has been drawn
    EXPECT_EQ(openDialog(game).title(), "Tema: ????");
}

TEST(SoloDialog, TheSameThemeTwiceSwitchesTheAutomaticPhraseOnForGood)
{
    // Even empty Settings write a file, with the lines of a default state, whereas Game() leaves
    // no file.
    Game game(Settings{});
    game.startSoloRound();
    EXPECT_FALSE(game.state.FraseAutomatica);
    game.startSoloRound();
    EXPECT_TRUE(game.view().menus.mnuMenuAuto.isChecked());

    // openDialog passes through the menu to a new board, so the switch has to outlast the board it
    // was set on. The click must then lead to a running round with no list open.
    click(openDialog(game).view.theme.cmdList);
    game.wait(300ms);
    EXPECT_TRUE(game.state.roundRuns() && game.window().takesInput());
    EXPECT_FALSE(game.app.frmList.window());
}

TEST(ThemeList, AnyKeyThatMovesMakesTheFirstSelection)
{
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Up, 0}, {Qt::Key_Home, 0}, {Qt::Key_PageUp, 0}, {Qt::Key_End, 25},
    };
    Game game;
    setup::SoloDialog& dialog = openDialog(game);
    for (const auto& [key, row] : cases) {
        click(dialog.view.theme.cmdList);
        setup::ThemeList& list = Game::opened(game.app.frmList);
        // Each opening starts with no row selected. End lands on 25 because row 0, the random
        // theme, comes before the 25 themes.
        EXPECT_EQ(list.view.List2.selectedRow(), ui::ListBox::noRow);
        press(list, key);
        EXPECT_EQ(list.view.List2.selectedRow(), row) << key;
        pressCloseBox(list);
    }
}

TEST(ThemeList, APickIsDrawnFromAndSaved)
{
    Game game;
    setup::SoloDialog& dialog = openDialog(game);
    click(dialog.view.theme.cmdList);
    setup::ThemeList& list = Game::opened(game.app.frmList);
    EXPECT_EQ(static_cast<QListWidget&>(list.view.List2.qt()).verticalScrollBar()->maximum(), 0);
    // Nothing is selected yet, so this Enter must leave the list open. The double click in List1
    // only selects row 7, and the Enter after it makes the pick.
    type(list, "\n");
    doubleClickRow(list.view.List1, 7);
    ASSERT_TRUE(game.app.frmList.window());

    type(list, "\n");
    EXPECT_EQ(dialog.title(), "Tema: INVENTO IMPORTANTE (1)");
    EXPECT_EQ(game.state.Palabra[0], "LA RUEDA");
    EXPECT_EQ(game.saved(state::ConfTema), "7");

    click(dialog.view.theme.cmdList);
    doubleClickRow(Game::opened(game.app.frmList).view.List2, 0);
    // In List2 a double click picks and closes in one go; the dialog can take input again only
    // once the list above it is gone.
    EXPECT_TRUE(game.state.TemaAlAzar && dialog.takesInput());
}

} // namespace
} // namespace test
