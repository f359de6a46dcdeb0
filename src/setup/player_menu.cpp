/*
 * Runs the start menu, where the number of players is chosen by mouse or by digit key. Tiles for
 * one and two players start at once, while any other number goes through the box cmdOption3, which
 * lies hidden behind lblMask until the mouse reaches it. hover() redraws the whole menu for the
 * control under the mouse. Each choice ends in Ok(), which puts the number in the state, closes
 * the menu and opens the game.
 */
#include "setup/player_menu.h"

#include "state/players.h"

namespace setup {
namespace {

// The tile is captured by reference and must outlive its handlers; here the tiles are members of
// the same window's view.
template <class Tile>
void lightWhilePressed(Tile& tile, QColor rest)
{
    tile.mouseDown.connect([&tile](Qt::MouseButton) {
        tile.setBorder(true);
        tile.setBack(colour::houseGreen);
    });
    tile.mouseUp.connect([&tile, rest] {
        tile.setBorder(false);
        tile.setBack(rest);
    });
}

} // namespace

PlayerMenu::PlayerMenu(const game::Services& app) : Window(app.toolkit, PlayerMenuLayout::frame()), app_(app)
{
    connectHovering();
    connectPressing();
    view.cmdOption1.clicked.connect([this] { Ok(1); });
    view.cmdOption2.clicked.connect([this] { Ok(2); });
    view.cmdOption3.clicked.connect([this] { startWithNumberBox(); });
    view.lblMask.clicked.connect([this] { startWithNumberBox(); });
    view.cmdOption5.clicked.connect([this] { app_.windows.showOptions(*this); });

    // takeDigit() has already put the digit in the box, so the box must not insert it too. Typing
    // 3 and then 7 leaves 7, not 37.
    view.cmdOption3.acceptsTyped = [this](QChar character) { return !takeDigit(character); };
    // Away from the box, a digit from 1 to 9 starts the game at once. 0 is excluded because it
    // opens the options, and the box may still hold an earlier number.
    handlesTyped = [this](QChar character) {
        if (takeDigit(character) && character != '0')
            startWithNumberBox();
        return true;
    };
}

void PlayerMenu::connectHovering()
{
    const auto explain = [this](ui::Control& control, const QString& legend) {
        control.mouseMoved.connect([this, &control, legend] { hover(control, legend); });
    };
    explain(view.window, "");
    explain(view.lblMenu, "BIENVENIDOS");
    explain(view.cmdOption1, "Juega Solo.");
    explain(view.cmdOption2, "Juega con 1 amigo.");
    explain(view.cmdOption5, "Configuración.");
    view.lblMask.mouseMoved.connect([this] { hoverNumberBox(); });
    view.cmdOption3.mouseMoved.connect([this] { hoverNumberBox(); });
}

void PlayerMenu::connectPressing()
{
    // These resting colours must match the ones hover() uses, or a tile would change colour after
    // a click.
    lightWhilePressed(view.cmdOption1, colour::brightRed);
    lightWhilePressed(view.cmdOption2, colour::houseBlue);
    lightWhilePressed(view.cmdOption3, colour::houseBlue);
    view.cmdOption5.showBorderWhilePressed();
    view.cmdOption5.mouseDown.connect([this](Qt::MouseButton) { view.cmdOption5.setPicture(view.imgGear2); });
    view.cmdOption5.mouseUp.connect([this] { view.cmdOption5.setPicture(view.imgGear1); });
}

// Each control is compared with the one under the mouse, so passing the window itself, which
// matches none, puts the whole menu back to rest.
void PlayerMenu::hover(const ui::Control& control, const QString& legend)
{
    view.cmdOption1.setBack(&control == &view.cmdOption1 ? colour::houseGreen : colour::brightRed);
    view.cmdOption2.setBack(&control == &view.cmdOption2 ? colour::houseGreen : colour::houseBlue);
    view.cmdOption5.setPicture(&control == &view.cmdOption5 ? view.imgGear2 : view.imgGear1);
    view.cmdOption3.setVisible(&control == &view.cmdOption3);
    view.lblMask.setVisible(&control != &view.cmdOption3);
    view.lblLeyend.setCaption(legend);
}

void PlayerMenu::hoverNumberBox()
{
    hover(view.cmdOption3, "Juega con varios amigos.");
    // The 3 is only a first suggestion; a number chosen earlier stays when the mouse returns.
    if (view.cmdOption3.text().isEmpty())
        view.cmdOption3.setText("3");
    view.cmdOption3.moveCaretToEnd();
}

// 1 to 9 go into the number box; 0 is the gear's key.
bool PlayerMenu::takeDigit(QChar character)
{
    if (character < '0' || character > '9')
        return false;
    if (character == '0')
        app_.windows.showOptions(*this);
    else
        view.cmdOption3.setText(character);
    return true;
}

void PlayerMenu::startWithNumberBox()
{
    // A number below 1 does nothing and leaves the menu open; fractions are cut off.
    if (const double players = state::leadingNumber(view.cmdOption3.text()); players >= 1)
        Ok(static_cast<int>(players));
}

void PlayerMenu::Ok(int players)
{
    state::choosePlayers(app_.state, players);
    close(); // first, or KWin would number the game's title as the second of its kind
    app_.windows.showGame();
}

} // namespace setup
