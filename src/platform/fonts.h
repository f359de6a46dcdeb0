#pragma once

#include <QString>

#include <future>

namespace platform {

// Reads the system's font configuration, which takes as long as reaching the display, on another thread.
// Wait for the result before using any font, or the work is done twice.
std::future<void> prepareFonts();

// True for the real family only, never for its stand-in.
bool isFontInstalled(const QString& family);

// The family itself where it is installed, otherwise a free one of similar shape and width.
QString usableFamily(const QString& family);

} // namespace platform
