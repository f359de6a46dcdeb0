/*
 * Covers the options window from its menu button to the settings file, in two kinds of section:
 * pages with check pictures and text boxes, and a raw list of the file's lines. Tests open a
 * section, change controls, save and then compare the file or start a game with it. They hold the
 * window to three promises: dependent settings stay consistent, text that makes no sense still
 * gives a playable game, and a file that could not be read is not overwritten. Guards for a full
 * disk or an unreadable file are kept to the steps they should affect.
 */
#include "support/game.h"

namespace test {
namespace {

using options::OptionsLayout;

// Goes through the menu each time and opens a new window, so a view from an earlier call must not
// be used after its window has closed.
OptionsLayout& openOptions(Game& game, state::Section section)
{
    game.reachMenu();
    click(Game::opened(game.app.frmMenu).view.cmdOption5);
    OptionsLayout& view = Game::opened(game.app.frmOptions).view;
    clickRow(view.lstOptions, section);
    return view;
}

void retype(ui::TextBox& box, const QString& text)
{
    click(box);
    press(box.window(), Qt::Key_A, Qt::ControlModifier);
    // Empties the box before pasting, so that an empty text really leaves it empty.
    press(box.window(), Qt::Key_Backspace);
    paste(box.window(), text);
}

bool isOn(OptionsLayout& view, options::Check check)
{
    // A check has no state of its own to ask for here; it counts as on when it shows the same
    // picture as imgCheck1.
    return view.imgChk[check].picture() == view.imgCheck1;
}

TEST(Options, WithoutAFileTheLayoutsValuesAreSaved)
{
    Game game;
    click(openOptions(game, state::funcional).lblSave);
    // Unlike a first start on the board, which leaves them empty, this fills in style 1, theme 1
    // and the name JUGADOR.
    EXPECT_EQ(game.savedLines().join(','), ",,1,0,0,0,0,1,0,0,1,0,0,0,JUGADOR,0");
    EXPECT_TRUE(Game::opened(game.app.frmMenu).takesInput());
}

TEST(Options, EveryControlIsSavedAndFoundAgain)
{
    Game game(
        Settings{{state::ConfFondo, "/a.jpg"}, {state::ConfEstilo, "0"}, {state::ConfOcultarMenus, "1"}});
    OptionsLayout& view = openOptions(game, state::personal);
    retype(view.txtName, "Ana");
    // Follows the order of the enum, which has to bring points before survival and timed before
    // hardTimed, since a mode cannot be switched on without its base. Each check is clicked on the
    // page that holds it.
    for (int check = options::points; check <= options::hardTimed; ++check) {
        clickRow(view.lstOptions, OptionsLayout::rows[OptionsLayout::rowOfCheck[check]].page);
        click(view.imgChk[check]);
    }
    clickRow(view.lstOptions, state::funcional);
    retype(view.txtTheme, "12");
    click(view.lblSave);
    const QString everythingOn = "/a.jpg,,0,1,1,1,1,1,1,1,12,1,1,2,Ana,1";
    EXPECT_EQ(game.savedLines().join(','), everythingOn);

    // Wipes the values in memory, so the second save can only repeat what was loaded from the
    // file.
    game.state = {};
    click(openOptions(game, state::visual).lblSave);
    EXPECT_EQ(game.savedLines().join(','), everythingOn);
}

TEST(Options, AModeNeedsTheSettingItDependsOn)
{
    Game game(Settings{});
    OptionsLayout& view = openOptions(game, state::personal);
    for (const auto& [base, mode] :
         {std::pair{options::points, options::survival}, {options::timed, options::hardTimed}}) {
        // Without its base the mode refuses the click, and it does not switch the base on by
        // itself either.
        click(view.imgChk[mode]);
        EXPECT_FALSE(isOn(view, mode) || isOn(view, base));
        click(view.imgChk[base]);
        click(view.imgChk[mode]);
        EXPECT_TRUE(isOn(view, mode));
        // Switching the base off takes the mode with it, so a mode without its base cannot be
        // saved.
        click(view.imgChk[base]);
        EXPECT_FALSE(isOn(view, mode));
    }
}

TEST(Options, AStyleFixesAndLocksItsTwoPictures)
{
    Game game(Settings{});
    OptionsLayout& view = openOptions(game, state::visual);
    // There is no style 7: the box is set back to 4 with one message, and style 4 fixes both
    // pictures off.
    for (const auto& [style, opaque, white] :
         {std::tuple{"2", true, false}, {"3", true, true}, {"7", false, false}}) {
        retype(view.txtStyle, style);
        // The click is refused with an apology in all three passes, hence the three messages
        // counted below, and the picture keeps the value the style gave it.
        click(view.imgChk[options::opaque]);
        EXPECT_EQ(isOn(view, options::opaque), opaque);
        EXPECT_EQ(isOn(view, options::whiteLetters), white);
    }
    EXPECT_EQ(view.txtStyle.text(), "4");
    EXPECT_EQ(game.boxes.shown.count("No existen más estilos en los diseños."), 1);
    EXPECT_EQ(game.boxes.shown.filter("Lo siento").size(), 3);
}

TEST(Options, AnyTextInTheThemeBoxEndsInAPlayableTheme)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"7", 0, "INVENTO IMPORTANTE (1)"},
        {"1E999", 1, "DINOSAURIO"},
        {"26x", 1, "DINOSAURIO"},
        {"-3a", 0, "????"},
        {"", 0, "????"},
    };
    for (const auto& [text, messages, theme] : cases) {
        SCOPED_TRACE(text);
        Game game(Settings{});
        game.startSoloRound(); // on "????"
        OptionsLayout& view = openOptions(game, state::funcional);
        retype(view.txtTheme, text);
        click(view.lblSave);
        EXPECT_EQ(game.boxes.shown, QStringList(messages, "No existen más temas para jugar."));
        game.startSoloRound();
        EXPECT_EQ(game.view().lblTheme.caption(), theme);
        // A caption alone would not prove the theme usable; the round must also have started.
        EXPECT_TRUE(game.state.roundRuns());
    }
}

TEST(Options, AFailedSaveIsReportedAndLosesNothing)
{
    for (const state::Section section : {state::personal, state::rawLines}) {
        Game game(Settings{{state::ConfUsuario, "Ana"}});
        const QStringList before = game.savedLines();
        OptionsLayout& view = openOptions(game, section);
        {
            // The disk is full only during the save. The comparison that follows reads the file in
            // normal conditions and must find the old lines whole.
            const FullDisk full;
            click(view.lblSave);
        }
        EXPECT_THAT(game.boxes.shown, ElementsAre("No se pudo guardar, intente más tarde."));
        EXPECT_EQ(game.savedLines(), before);
        EXPECT_FALSE(game.app.frmOptions.window());
    }
}

TEST(Options, SurvivalGetsItsPointsEvenIfItCouldNotBeSaved)
{
    Game game;
    OptionsLayout& view = openOptions(game, state::personal);
    click(view.imgChk[options::points]);
    click(view.imgChk[options::survival]);
    {
        const FullDisk full;
        click(view.lblSave);
        // Stays inside the guard because a first start writes the settings file, which would hide
        // that nothing was saved. Points and survival then come from memory alone.
        game.reachBoard(1);
    }
    EXPECT_THAT(game.savedLines(), IsEmpty());
    EXPECT_TRUE(game.view().lblScore.isVisible());
    EXPECT_EQ(game.view().lblScore.caption(), "1000");
}

TEST(Options, AFileThatCannotBeReadIsAnnouncedAndLeftAlone)
{
    Game game;
    writeFile(game.desktop.settingsFile(), QByteArray(1 << 20, 'x'));
    click(openOptions(game, state::rawLines).lblSave);
    // One message for the failed load and one for the refused save.
    ASSERT_EQ(game.boxes.shown.size(), 2);
    EXPECT_TRUE(game.boxes.shown[0].startsWith("Hubo una falla al cargar la configuración"));
    EXPECT_EQ(readFile(game.desktop.settingsFile()).size(), 1 << 20);
}

TEST(Options, AFileThatBecameReadableOnlyAfterTheLoadIsLeftAlone)
{
    for (const state::Section section : {state::personal, state::rawLines}) {
        Game game(Settings{{state::ConfUsuario, "Ana"}});
        std::optional<Unreadable> unreadable(game.desktop.settingsFile());
        OptionsLayout& view = openOptions(game, section);
        // The file is readable again when the save comes, but the window was filled without it.
        // Saving now would replace the name with values that are not the player's, so it is
        // refused.
        unreadable.reset();
        click(view.lblSave);
        EXPECT_THAT(game.boxes.shown, ElementsAre("No se pudo guardar, intente más tarde."));
        EXPECT_EQ(game.saved(state::ConfUsuario), "Ana");
    }
}

TEST(RawLines, AFlagEditedToZeroReachesTheGame)
{
    Game game(Settings{{state::ConfSonidos, "1"}, {state::ConfOcultarMenus, "1"}});
    game.reachBoard(1);
    OptionsLayout& view = openOptions(game, state::rawLines);
    for (const int line : {state::ConfSonidos, state::ConfOcultarMenus}) {
        // List rows and settings lines share their numbering. Moving to the next line must keep
        // the edit made in the one before.
        clickRow(view.List2, line);
        retype(view.txtChange, "0");
    }
    // Enter in the edit box saves, just as the save label does.
    type(view.txtChange.window(), "\n");
    click(openOptions(game, state::visual).lblSave); // must not bring the old values back
    game.reachBoard(1);
    EXPECT_FALSE(game.state.Sonidos);
    EXPECT_TRUE(game.window().showsMenuBar());
}

TEST(RawLines, OpenOnTheCurrentLine)
{
    Game game(Settings{{state::ConfUsuario, "Ana"}});
    OptionsLayout& first = openOptions(game, state::rawLines);
    clickRow(first.List1, state::ConfUsuario);
    pressCloseBox(first.window.window());

    // The 0 key in the menu opens the options as well. Both the section and the line chosen before
    // the window was closed are still selected.
    type(Game::opened(game.app.frmMenu), "0");
    OptionsLayout& view = Game::opened(game.app.frmOptions).view;
    EXPECT_EQ(view.List1.selectedRow(), state::ConfUsuario);
    EXPECT_EQ(view.List2.selectedRow(), state::ConfUsuario);
    EXPECT_EQ(view.txtChange.text(), "Ana");
}

TEST(RawLines, UndoStaysWithinItsLine)
{
    Game game(Settings{{state::ConfLetraOpaca, "1"}});
    OptionsLayout& view = openOptions(game, state::rawLines);
    clickRow(view.List1, state::ConfLetraOpaca);
    retype(view.txtChange, "0");
    clickRow(view.List1, state::ConfSonidos);
    click(view.txtChange);
    // Undo with nothing typed must not bring back the text of the line edited before; after typing
    // 7 it returns to this line's own "0".
    for (const char* typed : {"", "7"}) {
        type(view.txtChange.window(), typed);
        press(view.txtChange.window(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view.List1.item(state::ConfSonidos), "0");
    }
    EXPECT_EQ(view.List1.item(state::ConfLetraOpaca), "0");
}

TEST(RawLines, AFileKeepsItsLengthAndOnlyCaptionedLinesCanBeEdited)
{
    // An empty file, one shorter than the sixteen known lines and one longer. None may grow or
    // shrink by being saved.
    for (const int length : {0, 10, 20}) {
        Game game;
        QStringList lines(length, "1");
        ASSERT_TRUE(platform::writeTextFile(game.desktop.settingsFile(), lines));
        OptionsLayout& view = openOptions(game, state::rawLines);
        clickRow(view.List2, 3);
        // Aims at a row that cannot be edited: 18 lies past the captioned lines of the long file,
        // 12 past the end of the short ones. The click is ignored, so the text typed next still
        // goes to row 3.
        length > 16 ? clickRow(view.List1, 18) : clickRow(view.List2, 12);
        retype(view.txtChange, "ñ");
        click(view.lblSave);
        // The empty file has no row 3 either, so nothing is edited and it stays empty.
        if (length > 0)
            lines[3] = "ñ";
        EXPECT_EQ(game.savedLines(), lines);
    }
}

} // namespace
} // namespace test
