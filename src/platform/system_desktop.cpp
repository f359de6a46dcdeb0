#include "platform/system_desktop.h"

#include "platform/fonts.h"

#include <QDesktopServices>
#include <QNetworkInterface>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

void SystemDesktop::playSound(const QByteArray& wave)
{
    player_.play(wave);
}

void SystemDesktop::openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

bool SystemDesktop::isNetworkAlive() const
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& card) {
        return card.flags().testFlag(QNetworkInterface::IsUp)
               && !card.flags().testFlag(QNetworkInterface::IsLoopBack) && !card.addressEntries().isEmpty();
    });
}

bool SystemDesktop::hasFont(const QString& family) const
{
    return isFontInstalled(family);
}

QString SystemDesktop::settingsFile() const
{
#ifdef Q_OS_WIN
    return "C:\\Program Files\\Tarvolin5.txt";
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tarvolin5.txt";
#endif
}

QString SystemDesktop::picturesFolder([[maybe_unused]] const QString& userName) const
{
#ifdef Q_OS_WIN
    return "C:\\Users\\" + userName + "\\Pictures";
#else
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
#endif
}

} // namespace platform
