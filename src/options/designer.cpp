/*
 * Applies each choice of background and letter style to the preview and to the game window
 * together. Pictures arrive through browser_.picked, while the style is repainted on each tick of
 * a timer. Choices enter the shared state as they are made, so closing without saving does not
 * undo them.
 */
#include "options/designer.h"

#include "game/game_window.h"

namespace options {

Designer::Designer(const game::Services& app, game::GameWindow& game)
    : Window(app.toolkit, DesignerLayout::frame()), app_(app), game_(game)
{
    placeBeside(game, {-720, -480});
    browser_.picked.connect([this](const ui::Picture& picture) { showBackground(picture); });
    connectRemoveButton();
    view.cmdSize.toggled.connect([this] { realSizeToggled(); });
    view.tmrStyle.ticked.connect([this] { applyStyle(); });
    view.cmdOk.clicked.connect([this] { save(); });
    closed.connect([this] {
        // The last change may be younger than the last tick of its timer.
        browser_.finishPick();
        applyStyle();
        game_.activate();
    });
}

void Designer::load()
{
    styles_.load();
    view.Image1.setPicture(game_.view.imgFondo.picture());
    view.cmdSize.setChecked(app_.state.TamanoReal);
    view.txtDireccion.setFocus();
    view.tmrStyle.start();
    // Paints at once instead of waiting for the first tick.
    applyStyle();
    if (!browser_.Pictures())
        tell("Hubo un problema al cargar el diseño de esta ventana.", ui::Icon::critical);
}

void Designer::connectRemoveButton()
{
    ui::Label& cmdNormal = view.cmdNormal;
    cmdNormal.showBorderWhilePressed();
    cmdNormal.clicked.connect([this] {
        // A pick still waiting on its timer would otherwise bring a picture back after the
        // removal.
        browser_.finishPick();
        app_.state.FondoJuego.clear();
        showBackground({});
    });
    cmdNormal.mouseMoved.connect([&cmdNormal] { cmdNormal.setBack(colour::red); });

    // The red set under the mouse lasts until the mouse moves over one of the controls below.
    const auto rest = [&cmdNormal] { cmdNormal.setBack(colour::transparent); };
    for (ui::Control* other : std::initializer_list<ui::Control*>{
             &view.window, &view.Image1, &view.txtDireccion, &view.cmdGo, &view.cmdSize, &view.Dir1,
             &view.File1, &view.cmdOpaco, &view.cmdLetter, &view.cmdWhite, &view.cmdOk})
        other->mouseMoved.connect(rest);
    for (ui::Label& cell : view.Label)
        cell.mouseMoved.connect(rest);
}

void Designer::showBackground(const ui::Picture& picture)
{
    view.Image1.setPicture(picture);
    game_.view.imgFondo.setPicture(picture);
}

void Designer::realSizeToggled()
{
    // A checked box means real size, so TamanoReal becomes true and stretching is turned off.
    const bool stretch = !view.cmdSize.isChecked();
    app_.state.TamanoReal = !stretch;
    game_.view.imgFondo.setStretch(stretch);
    view.Image1.setStretch(stretch);
    // A stretched picture fills its box, so both boxes are given their full size; at real size
    // they are left as they are.
    if (stretch) {
        game_.view.imgFondo.setBox({0, 0, game_.width(), 6885});
        view.Image1.setBox({0, 0, width(), height()});
    }
}

void Designer::applyStyle()
{
    styles_.paintPreview();
    game_.stage.board.AplicarEstilo();
}

void Designer::save()
{
    // A file selected a moment ago must reach the state before the state is written.
    browser_.finishPick();
    // A failure is reported, but the window closes all the same.
    if (!app_.settings.ConfSave())
        tell("El diseño no se guardó, para ver la causa vealo en Ayuda.", ui::Icon::critical);
    close();
}

} // namespace options
