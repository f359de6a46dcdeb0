/*
 * Connects the menu commands that open other windows, close the game or hide the menu bar. Most
 * pop-up items have no action of their own: they fire the clicked event of their twin on the bar,
 * so whatever handles the bar item, here or in another class, serves both.
 */
#include "game/menus.h"

#include "game/web_page.h"
#include "platform/addresses.h"

namespace game {

Menus::Menus(Stage& stage) : Component(stage.app, stage.view), height_(stage.height)
{
    menus_.mnuReBoot.clicked.connect([this] { leaveFor(&Navigator::showSplash); });
    menus_.mnuMenuBack.clicked.connect([this] { leaveFor(&Navigator::showPlayerMenu); });
    menus_.mnuMenuExit.clicked.connect([this] { window_.close(); });
    menus_.mnuNames.clicked.connect([this] { app_.windows.showNamesEditor(); });
    menus_.mnuMenuColors.clicked.connect([this] { app_.windows.showDesigner(); });
    menus_.mnuHelpAyuda.clicked.connect([this] { showHelp(); });
    menus_.mnuHelpAbout.clicked.connect([this] { app_.windows.showAbout(window_); });
    menus_.Pop1.clicked.connect([this] { toggleMenuBar(); });
    view_.imgFondo.mouseDown.connect([this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            menus_.mnuPop.popUp();
    });
    connectTwins();
}

void Menus::connectTwins()
{
    // The captured reference leads to a member of the layout, not to a local, so it outlives this
    // call. Handlers connected to the bar item later are reached as well.
    const auto twin = [](ui::MenuItem& popUpItem, ui::MenuItem& barItem) {
        popUpItem.clicked.connect([&barItem] { barItem.clicked.fire(); });
    };
    twin(menus_.Pop2, menus_.mnuMenuNew);
    twin(menus_.Pop3, menus_.mnuReBoot);
    twin(menus_.Pop4, menus_.mnuMenuBack);
    twin(menus_.Pop5, menus_.mnuSounds);
    twin(menus_.Pop6, menus_.mnuMenuAuto);
    twin(menus_.Pop7, menus_.mnuMenuTime);
    twin(menus_.Pop8, menus_.mnuNames);
    twin(menus_.Pop0, menus_.mnuPlayed);
    twin(menus_.Pop9, menus_.mnuMenuColors);
    twin(menus_.Pop11, menus_.mnuHelpAbout);
    twin(menus_.Pop10, menus_.mnuMenuExit);
}

void Menus::toggleMenuBar()
{
    // Taken from what the window shows now: a visible bar sets the flag, and the next line then
    // hides it. The choice is saved at once.
    state_.OcultarMenus = window_.showsMenuBar();
    height_.showMenuBar(!state_.OcultarMenus);
    app_.settings.ConfSave();
}

// Taking the Navigator method as a parameter gives both commands the same order: the game window
// closes before the next one is shown.
void Menus::leaveFor(void (Navigator::*showNext)())
{
    window_.close();
    (app_.windows.*showNext)();
}

void Menus::showHelp()
{
    openWebPage(app_.desktop, window_, platform::helpAddress(),
                "Se requiere una conexión a Internet, intente más tarde.");
}

} // namespace game
