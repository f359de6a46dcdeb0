#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace platform {
namespace {

struct StandIn {
    const char* wanted;
    const char* offered;
};

// The system's own fallback is far wider than these and would not fit the fixed boxes.
constexpr StandIn standIns[] = {
    {"Arial Rounded MT Bold", "Quicksand"},
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
};

QHash<QString, QString> neededStandIns()
{
    QHash<QString, QString> needed;
    for (const auto& [wanted, offered] : standIns) {
        if (!isFontInstalled(wanted))
            needed.insert(wanted, offered);
    }
    return needed;
}

} // namespace

std::future<void> prepareFonts()
{
    return std::async(std::launch::async, [] { FcInit(); });
}

bool isFontInstalled(const QString& family)
{
    // Not hasFamily(), which runs a missing name through all of fontconfig's aliases. A family that several
    // makers supply is listed as "Family [maker]".
    return std::ranges::any_of(QFontDatabase::families(), [&](const QString& installed) {
        return installed == family || installed.startsWith(family + " [");
    });
}

QString usableFamily(const QString& family)
{
    // Asked at every paint.
    static const QHash<QString, QString> needed = neededStandIns();
    return needed.value(family, family);
}

} // namespace platform
