/*
 * Opens each of the program's windows on request and sets the name, theme and icon of the
 * QApplication. The constructor passes *this into services_, and each show function passes
 * services_ on, so a window can ask for the next one without knowing its class. The phrase
 * dialogs, the names editor and the designer are opened on the game window, so showGame() has to
 * come before them.
 */
#include "app/application.h"

#include "ui/picture.h"
#include "ui/theme.h"

#include <QApplication>

namespace app {

Application::Application(platform::Desktop& desktop, ui::Clock& clock, ui::MessageBoxes& messageBoxes,
                         unsigned seed)
    : toolkit(clock, messageBoxes), settings_(state, desktop),
      random_(seed), services_{state, settings_, random_, desktop, toolkit, *this}
{
}

void Application::showSplash()
{
    // The notice appears only if the house font is missing and OmitirFuente is off. With
    // OmitirFuente on, the desktop is not even asked.
    if (state.OmitirFuente || services_.desktop.hasFont(game::houseFont))
        frmInicio.show(services_);
    else
        frmFont.show(services_);
}

void Application::showPlayerMenu()
{
    frmMenu.show(services_);
}

void Application::showGame()
{
    frmTrvQs.show(services_);
    // Connected after show(), once there is a window to connect to. The designer must not outlast
    // the game window it was opened on.
    frmTrvQs.window()->closed.connect([this] { frmDiseño.close(); });
}

void Application::showOptions(ui::Window& opener)
{
    frmOptions.show(services_, opener);
}

void Application::showAbout(ui::Window& opener)
{
    frmAbout.show(services_, opener);
}

void Application::showThemeList(ui::Window& opener, std::function<void(int)> pick)
{
    frmList.show(services_, opener, std::move(pick));
}

void Application::showPhraseDialog()
{
    if (state.VariosJugadores)
        frmWord1.show(services_, *frmTrvQs.window());
    else
        frmWord2.show(services_, *frmTrvQs.window());
}

void Application::showNamesEditor()
{
    frmNames.show(services_, *frmTrvQs.window());
}

void Application::showDesigner()
{
    frmDiseño.show(services_, *frmTrvQs.window());
}

void dressApplication()
{
    QApplication::setApplicationName("Tarvolin Quessa");
    QApplication::setDesktopFileName("tarvolin");
    // The toolkit knows better: it can tell the last window from the gap between two.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyTheme(colour::houseBlue);
}

void loadWindowIcon()
{
    // Every size is copied to the display for every window. Docks take the large ones from the desktop entry.
    QIcon icon;
    // Each side names an embedded picture, so 16 loads "icon-16". A size added here needs a
    // picture of that name.
    for (const int side : {16, 20, 22, 24, 32, 40, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ui::Picture::embedded(QString("icon-%1").arg(side)).image()));
    QApplication::setWindowIcon(icon);
}

} // namespace app
