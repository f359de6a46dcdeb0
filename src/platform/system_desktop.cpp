/*
 * Implements Desktop on the real system, mostly by handing each request to Qt, the font lookup or
 * the sound player.
 */
#include "platform/system_desktop.h"

#include "platform/fonts.h"

#include <QDesktopServices>
#include <QStandardPaths>

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

bool reachesOut(const ifaddrs& card)
{
    // An interface can be listed without an address, so the pointer is tested first.
    const int family = card.ifa_addr ? card.ifa_addr->sa_family : AF_UNSPEC;
    // Masking both flags and comparing with IFF_UP asks two things at once: the interface is up,
    // and it is not the loopback. Nothing is sent, so a local network without internet access
    // counts too.
    return (card.ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP && (family == AF_INET || family == AF_INET6);
}

} // namespace

void SystemDesktop::playSound(const QByteArray& wave)
{
    player_.play(wave);
}

void SystemDesktop::openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

// Asked of the system directly: Qt Network would bring nine more libraries for this one question.
bool SystemDesktop::isNetworkAlive() const
{
    ifaddrs* cards = nullptr;
    if (getifaddrs(&cards) != 0)
        return false;
    bool alive = false;
    for (const ifaddrs* card = cards; card && !alive; card = card->ifa_next)
        alive = reachesOut(*card);
    freeifaddrs(cards);
    return alive;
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

// Only Windows builds the path from userName; elsewhere Qt gives the pictures folder of the
// account running the game, whatever name is passed.
QString SystemDesktop::picturesFolder([[maybe_unused]] const QString& userName) const
{
#ifdef Q_OS_WIN
    return "C:\\Users\\" + userName + "\\Pictures";
#else
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
#endif
}

} // namespace platform
