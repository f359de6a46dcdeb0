#include "app/application.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/system_desktop.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

// Qt's answer to a display that it cannot reach is to abort.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << "tarvolin: cannot open a display. Start the game from a graphical desktop.\n";
        std::_Exit(EXIT_FAILURE);
    }
    std::cerr << qPrintable(message) << '\n';
}

unsigned seedFromClock()
{
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

int main(int /*argc*/, char* argv[])
{
    const auto fonts = platform::prepareFonts();
    // The game takes no options, so Qt is shown none of the user's.
    char platformOption[] = "-platform";
    char x11[] = "xcb";
    char* arguments[] = {argv[0], platformOption, x11, nullptr};
    int argumentCount = platform::shouldPreferX11() ? 3 : 1;
    QApplication::setDesktopSettingsAware(false);
    qInstallMessageHandler(explainMissingDisplay);
    const QApplication qt(argumentCount, arguments);
    qInstallMessageHandler(nullptr);
    fonts.wait();
    app::dressApplication();

    platform::SystemDesktop desktop;
    ui::SystemClock clock;
    ui::SystemMessageBoxes messageBoxes;
    app::Application game(desktop, clock, messageBoxes, seedFromClock());
    game.toolkit.lastWindowClosed.connect([] { QApplication::exit(); });
    game.start();
    app::loadWindowIcon(); // while the window manager is busy with the first window
    return QApplication::exec();
}
