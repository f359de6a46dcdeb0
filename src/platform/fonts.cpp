#include "platform/fonts.h"

#include <QFontDatabase>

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

} // namespace

bool isFontInstalled(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

QString usableFamily(const QString& family)
{
    for (const auto& [wanted, offered] : standIns) {
        if (family == wanted && !isFontInstalled(family))
            return offered;
    }
    return family;
}

} // namespace platform
