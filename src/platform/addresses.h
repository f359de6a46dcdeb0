#pragma once

#include <QUrl>

namespace platform {

// Both are build settings. A relative one is looked for among the files shipped with the game.
QUrl helpAddress();
QUrl fontAddress();

} // namespace platform
