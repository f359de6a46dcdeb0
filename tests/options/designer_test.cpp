/*
 * Works the design window beside a running round and checks the result on the board itself, mostly
 * by reading a background pixel. The fixture fills a pictures folder and starts the round; each
 * test then opens the designer and picks files, types addresses or chooses styles. Picks and
 * styles take effect after a short delay, so the helpers wait for it, and tests that skip the wait
 * examine what happens to a pending pick. Changes show at once but last beyond the next load only
 * if saved.
 */
#include "support/game.h"

namespace test {
namespace {

constexpr QColor failed{255, 128, 128};
constexpr QColor orange{255, 160, 0};
// A point on the board that no control covers, so its pixel shows the background.
constexpr QPoint bareSpot{400, 260};

struct Designer : testing::Test {
    // Lays out one good picture, one that cannot be decoded, one text file that must not be listed
    // and a subfolder whose picture has its extension in capitals.
    Designer()
    {
        QDir(pictures).mkdir("playa");
        writePicture(pictures + "/a.bmp", orange);
        writePicture(pictures + "/playa/B.BMP", Qt::cyan);
        writeFile(pictures + "/broken.jpg", "no picture");
        writeFile(pictures + "/notes.txt", "");
        game.startGroupRound("SOL");
    }

    options::DesignerLayout& open()
    {
        choose(game.view().menus.mnuMenuColors);
        return window().view;
    }

    options::Designer& window() { return Game::opened(game.app.frmDiseño); }

    void goTo(const QString& address)
    {
        // The double click opens the address for typing and the line break submits it.
        doubleClick(window().view.txtDireccion);
        paste(window(), address);
        type(window(), "\n");
    }

    void pickFile(int row)
    {
        clickRow(window().view.File1, row);
        // Covers the delay between selecting a row and loading its picture. A test that needs the
        // pick still pending must call clickRow itself.
        game.wait(100ms);
    }

    void chooseStyle(int row)
    {
        window().view.Estilo.select(row);
        game.wait(100ms);
    }

    QColor background() { return pixelAt(game.window(), bareSpot); }

    // Must stay above pictures: members are initialised in order of declaration, and the folder's
    // path comes from this game.
    Game game{Settings{}};
    QString pictures = game.desktop.picturesFolder({});
};

TEST_F(Designer, APickedPictureShowsAtOnceAndIsKeptWhenSaved)
{
    options::DesignerLayout& view = open();
    EXPECT_THAT(view.File1.items(), ElementsAre("a.bmp", "broken.jpg"));
    pickFile(0);
    EXPECT_EQ(background(), orange);
    EXPECT_TRUE(view.Image1.picture() == game.view().imgFondo.picture()) << "decoded once for both";
    // The broken file only colours the list. The background and the saved path keep the last
    // picture that worked.
    pickFile(1);
    EXPECT_EQ(view.File1.back(), failed);
    // The designer does not block the board, which still takes guesses.
    game.type("s");
    EXPECT_EQ(game.board(), "S__");

    click(view.cmdOk);
    EXPECT_EQ(game.savedLines().first(2), (QStringList{pictures + "/a.bmp", pictures + '/'}));
    game.reachBoard(1);
    EXPECT_EQ(background(), orange);
}

TEST_F(Designer, ARemovedPictureCanBePickedAgain)
{
    options::DesignerLayout& view = open();
    pickFile(0);
    click(view.cmdNormal);
    EXPECT_NE(background(), orange);
    EXPECT_EQ(game.state.FondoJuego, "");
    // Row 0 was the last row picked, and picking it again must still load the picture.
    pickFile(0);
    EXPECT_EQ(background(), orange);
}

TEST_F(Designer, AHeldKeyLoadsOnlyTheRowItEndsOn)
{
    // The list becomes a.bmp, broken.jpg, c1 to c9, so row 10 is c9, the only green one.
    for (int number = 1; number <= 9; ++number)
        writePicture(pictures + QString("/c%1.bmp").arg(number), number < 9 ? Qt::red : Qt::green);
    open();
    pickFile(0);
    for (int row = 1; row <= 10; ++row) {
        press(window(), Qt::Key_Down);
        // Shorter than the delay before a load, so each step cancels the one before. The rows
        // passed on the way, broken one included, leave the orange background alone.
        game.wait(40ms);
        EXPECT_EQ(background(), orange);
    }
    game.wait(100ms);
    EXPECT_EQ(background(), Qt::green);
}

TEST_F(Designer, WhatFollowsAPickAtOnceStillComesAfterIt)
{
    const QString picked = pictures + "/a.bmp";
    const QString typed = pictures + "/c.bmp";
    writePicture(typed, Qt::red);
    // Each action comes while the pick is still pending, paired with the path that must remain.
    // Clearing or typing an address overrides the pick; closing or saving has to complete it
    // first.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { click(window().view.cmdNormal); }, ""},
        {[&] { pressCloseBox(window()); }, picked},
        {[&] { goTo(typed); }, typed},
        {[&] { click(window().view.cmdOk); }, picked},
    };
    for (const auto& [next, path] : cases) {
        clickRow(open().File1, 0);
        next();
        // Long enough for a forgotten pending load to fire and spoil the result.
        game.wait(1s);
        EXPECT_EQ(game.state.FondoJuego, path);
    }
    EXPECT_EQ(game.saved(state::ConfFondo), picked);
}

TEST_F(Designer, TheFolderListLeadsDownAndUp)
{
    options::DesignerLayout& view = open();
    // The subfolder is the last row. Once inside it, the last row is the folder itself and the one
    // above leads back to its parent.
    doubleClickRow(view.Dir1, view.Dir1.count() - 1);
    EXPECT_EQ(view.txtDireccion.text(), pictures + "/playa");
    pickFile(0);
    EXPECT_EQ(background(), Qt::cyan);
    doubleClickRow(view.Dir1, view.Dir1.count() - 2);
    EXPECT_EQ(game.state.CarpetaFondo, pictures);
}

TEST_F(Designer, TheAddressBarTakesAFolderOrAPicture)
{
    options::DesignerLayout& view = open();
    goTo(pictures + "/a.bmp");
    EXPECT_EQ(background(), orange);
    for (const QString& address : QStringList{pictures + "/playa/B.BMP", "/no/such", "playa", ":/pictures"}) {
        // Going to a valid folder first turns the field white again, so the red that follows
        // belongs to the address under test.
        goTo(pictures + "/playa/");
        EXPECT_EQ(view.txtDireccion.back(), colour::white);
        goTo(address);
        EXPECT_EQ(view.txtDireccion.back(), failed) << address.toStdString();
    }
    EXPECT_EQ(background(), orange);

    goTo(pictures + "/playa");
    writePicture(pictures + "/playa/c.jpg", Qt::red);
    // With the address unchanged the button reads the folder again and finds the new file.
    click(view.cmdGo);
    EXPECT_THAT(view.File1.items(), ElementsAre("B.BMP", "c.jpg"));

    QDir(pictures + "/playa").removeRecursively();
    // The open folder no longer exists, so the list falls back on the root and the address is
    // marked as failed.
    click(view.cmdGo);
    EXPECT_FALSE(view.File1.items().contains("c.jpg"));
    EXPECT_EQ(game.state.CarpetaFondo, "/");
    EXPECT_EQ(view.cmdGo.tooltip(), " Ir a Esta Dirección ");
    EXPECT_EQ(view.txtDireccion.back(), failed);
}

TEST_F(Designer, WithoutAPicturesFolderItFallsBackOnTheLastOne)
{
    QDir(pictures).removeRecursively();
    for (const auto& [last, shown] :
         {std::pair<QString, QString>{"", "/"}, {"/usr/", "/usr"}, {"/no/such", "/"}}) {
        // Checked at the start of each pass, this ties the single message at the end to the last
        // case: an empty folder setting falls back on the root silently, a named folder that is
        // gone is reported.
        EXPECT_THAT(game.boxes.shown, IsEmpty());
        game.state.CarpetaFondo = last;
        EXPECT_EQ(open().Dir1.folder(), shown);
        goTo("/etc");
        EXPECT_EQ(game.state.CarpetaFondo, "/etc");
        pressCloseBox(window());
    }
    EXPECT_THAT(game.boxes.shown, ElementsAre("Hubo un problema al cargar el diseño de esta ventana."));
}

TEST_F(Designer, RealSizeStopsTheStretching)
{
    options::DesignerLayout& view = open();
    pickFile(0);
    click(view.cmdSize);
    // At its real 64 by 48 pixels the picture ends far from the point read by background().
    EXPECT_EQ(game.view().imgFondo.area().size(), QSize(64, 48));
    EXPECT_NE(background(), orange);
    click(view.cmdSize);
    EXPECT_EQ(game.view().imgFondo.area().height(), ui::toPixels(6885));
    EXPECT_EQ(background(), orange);
}

TEST_F(Designer, EachStyleSetsItsFlagsAndReachesTheBoard)
{
    options::DesignerLayout& view = open();
    // Each entry gives the row, then the style, opaque and white letter lines, then the cell
    // colour. Row and style number differ: row 4 stores style 3, row 2 stores style 4 and row 3
    // stores style 2.
    const std::tuple<int, const char*, QColor> styles[] = {
        {4, "3,1,1", colour::black}, {0, "0,1,0", colour::white},       {2, "4,0,0", colour::transparent},
        {3, "2,1,0", colour::red},   {1, "1,0,0", colour::transparent},
    };
    for (const auto& [row, lines, firstCell] : styles) {
        chooseStyle(row);
        EXPECT_EQ(state::settingsLinesOf(game.state).mid(state::ConfEstilo, 3).join(','), lines);
        EXPECT_EQ(game.view().lblLetter[1].back(), firstCell);
        EXPECT_EQ(view.Label[1].back(), firstCell);
        // Only row 0 leaves the opaque cells to the player; the other styles fix them.
        EXPECT_EQ(view.cmdOpaco.isEnabled(), row == 0);
    }
    click(view.cmdWhite);
    game.wait(100ms);
    EXPECT_EQ(background(), QColor(110, 160, 255));
}

TEST_F(Designer, TheColourfulStyleShowsThePhraseBlackOnWhiteWhateverCameBefore)
{
    click(open().cmdLetter);
    // The styles tried first leave different letter and cell colours behind, none of which may
    // shine through.
    for (const int before : {0, 2, 4}) {
        chooseStyle(before);
        chooseStyle(3);
        EXPECT_EQ(game.view().lblRe.fore(), colour::black) << before;
        EXPECT_EQ(game.view().lblRe.back(), colour::white) << before;
    }
}

TEST_F(Designer, AStyleLeftUnsavedIsGoneWithItsFlagsAtTheNextLoad)
{
    open();
    chooseStyle(4);
    pressCloseBox(window());
    // Closing without saving does not undo the style on the open board; the next load does.
    EXPECT_EQ(game.view().lblLetter[1].fore(), colour::white);
    game.reachBoard(1);
    EXPECT_EQ(game.view().lblLetter[1].fore(), colour::black);
}

TEST_F(Designer, AFailedSaveIsReported)
{
    options::DesignerLayout& view = open();
    {
        const FullDisk full;
        click(view.cmdOk);
    }
    EXPECT_THAT(game.boxes.shown, ElementsAre("El diseño no se guardó, para ver la causa vealo en Ayuda."));
    // The window closes even though the save failed, so the message is the player's only sign of
    // it.
    EXPECT_FALSE(game.app.frmDiseño.window());
}

} // namespace
} // namespace test
