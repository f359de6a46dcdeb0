#include "app/application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt and fontconfig keep caches for the life of the process, which the leak checker would report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

// Whatever Qt would print on a player's terminal is a fault.
void failOnWarning(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    const bool isAboutHavingNoScreen = message.startsWith("This plugin does not support");
    if (!isAboutHavingNoScreen)
        ADD_FAILURE() << "Qt says: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir home;
    for (const char* folder :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toLocal8Bit());
    for (const char* setting :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE"})
        qunsetenv(setting);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    const QApplication qt(argc, argv);
    app::dressApplication();
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
