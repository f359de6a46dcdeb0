/*
 * Plays through game starts with the settings file absent, oversized, unreadable, deleted or
 * pointing at a picture that does not exist, and reads the outcome from the status light, the
 * board and the bytes on disk. The file is prepared before reachBoard, which loads it. The result
 * of that load also decides whether later saves may replace the file, so several tests load,
 * toggle a switch and then look at the disk. The last test covers the two ways to end the game.
 */
#include "support/game.h"

namespace test {
namespace {

TEST(Loading, AFirstStartSwitchesSoundsOnAndWritesTheFile)
{
    Game game;
    game.reachBoard(1);
    // Sixteen lines, each ended by CR LF. Only the eighth is "1", the sounds switch; the lines for
    // style, theme and name stay empty.
    EXPECT_EQ(readFile(game.desktop.settingsFile()),
              "\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n");
    EXPECT_EQ(game.view().lblStatus.tooltip(), " No existe archivo de guardado. ");
    EXPECT_TRUE(game.view().menus.Pop5.isChecked());

    // This load finds the file the first one wrote, so the light is blue. The empty name line
    // still yields a player name.
    game.reachBoard(1);
    EXPECT_EQ(game.view().lblStatus.back(), QColor(0, 0, 255));
    EXPECT_EQ(game.playerOnBar(), "JUGADOR 1");
}

TEST(Loading, AFileThatCannotBeReadLightsRedAndSurvivesEverySave)
{
    Game game;
    // A file of 1 MiB is refused by the loader. Ctrl+S would normally rewrite the settings, so the
    // byte comparison below shows that the refusal also holds back the save.
    const QByteArray huge(1 << 20, 'x');
    writeFile(game.desktop.settingsFile(), huge);
    game.startSoloRound();
    game.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(game.view().lblStatus.back(), colour::red);
    EXPECT_EQ(game.view().lblStatus.tooltip(), " La personalización se cargó incorrectamente. ");
    EXPECT_TRUE(readFile(game.desktop.settingsFile()) == huge);
    EXPECT_THAT(game.boxes.shown, IsEmpty());
}

TEST(Loading, SettingsThatWereNeverReadAreNotReplacedOnceTheyAreReadable)
{
    Game game(Settings{{state::ConfUsuario, "Ana"}});
    {
        // The guard ends with this block, so the file is readable again by the time the designer
        // tries to save. That save must still fail, because it would replace values the game has
        // not seen.
        const Unreadable unreadable(game.desktop.settingsFile());
        game.reachBoard(1);
    }
    game.startSoloRound();
    choose(game.view().menus.mnuMenuColors);
    click(Game::opened(game.app.frmDiseño).view.cmdOk);
    EXPECT_THAT(game.boxes.shown, ElementsAre("El diseño no se guardó, para ver la causa vealo en Ayuda."));

    // A fresh load succeeds and lifts the block: the name appears and the next toggle is written.
    game.reachBoard(1);
    EXPECT_EQ(game.playerOnBar(), "Ana");
    game.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(game.saved(state::ConfSonidos), "1");
}

TEST(Loading, AnUnreadFileThatWasDeletedIsWrittenAfresh)
{
    Game game(Settings{});
    {
        const Unreadable unreadable(game.desktop.settingsFile());
        game.reachBoard(1);
    }
    // With the file gone there are no unseen values to lose, so saving works without another load.
    // The second toggle shows that later saves pass too, not just the one that creates the file.
    QFile::remove(game.desktop.settingsFile());
    for (const char* sounds : {"1", "0"}) {
        game.press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(game.saved(state::ConfSonidos), sounds);
    }
}

TEST(Loading, AMissingPictureLeavesTheRestApplied)
{
    Game game(Settings{
        {state::ConfFondo, "/no/such.jpg"}, {state::ConfOcultarMenus, "1"}, {state::ConfUsuario, "Ana"}});
    game.reachBoard(1);
    EXPECT_EQ(game.view().lblStatus.tooltip(), " La personalización se cargó sin imágen. ");
    EXPECT_EQ(game.playerOnBar(), "Ana");
    // 5355 is the height without keyboard and menu bar; the same window with the keyboard measures
    // 6435 in the Height tests.
    EXPECT_EQ(game.window().height(), 5355);
    EXPECT_EQ(game.view().menus.Pop1.caption(), "Mostrar barra de menús");
}

TEST(Loading, PaintsTheBoardInTheSavedStyle)
{
    struct Look {
        const char* styleAndFlags; // style, opaque, white letters, white lines
        QColor cell, letter, underline, window;
    };
    const QColor none = colour::transparent, white = colour::white, black = colour::black;
    const QColor ink(0, 0, 192), paper(250, 250, 250), sky(110, 160, 255);
    // A flag counts only where the style allows it. "1110" asks for opaque cells and white
    // letters, yet style 1 keeps the cell transparent and the letter black; "0111" gets both,
    // because style 0 obeys them.
    const Look looks[] = {
        {"0000", none, black, black, paper},  {"0111", white, white, white, sky},
        {"1110", none, black, black, sky},    {"2001", {0, 0, 255}, black, white, sky},
        {"3010", black, white, black, paper}, {"4001", none, ink, ink, sky},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.styleAndFlags);
        const QString lines = look.styleAndFlags;
        Game game(Settings{{state::ConfEstilo, lines[0]},
                           {state::ConfLetraOpaca, lines[1]},
                           {state::ConfLetraBlanca, lines[2]},
                           {state::ConfLineaBlanca, lines[3]}});
        game.reachBoard(1);
        EXPECT_EQ(game.view().lblLetter[15].back(), look.cell);
        EXPECT_EQ(game.view().lblLetter[15].fore(), look.letter);
        EXPECT_EQ(game.view().lnLetter[15].colour(), look.underline);
        EXPECT_EQ(pixelAt(game.window(), {400, 250}), look.window);
    }
}

TEST(Closing, TheCloseBoxAsksAndSalirDoesNot)
{
    Game game;
    game.startGroupRound("SOL");
    choose(game.view().menus.mnuMenuColors);
    // Saying no must leave the round as it was, so the board is read before the second attempt.
    game.boxes.sayYes = false;
    pressCloseBox(game.window());
    EXPECT_EQ(game.board(), "___");
    game.boxes.sayYes = true;
    pressCloseBox(game.window());
    EXPECT_TRUE(game.ended);
    EXPECT_EQ(game.boxes.shown, QStringList(2, "¿Está seguro de cerrar el juego?"));

    Game other;
    other.reachBoard(1);
    choose(other.view().menus.Pop10);
    EXPECT_TRUE(other.ended);
    EXPECT_THAT(other.boxes.shown, IsEmpty());
}

} // namespace
} // namespace test
