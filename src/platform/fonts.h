#pragma once

#include <QString>

namespace platform {

// True for the real family only, never for its stand-in.
bool isFontInstalled(const QString& family);

// The family itself where it is installed, otherwise a free one of similar shape and width.
QString usableFamily(const QString& family);

} // namespace platform
