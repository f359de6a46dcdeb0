#pragma once

#include <QColor>

namespace ui {

// Gives the application one fixed light look and Spanish stock texts, whatever the desktop is set to.
// Call it once, after the QApplication exists and before any window does.
void applyTheme(const QColor& accent);

} // namespace ui
