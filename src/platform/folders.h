#pragma once

#include <QStringList>

namespace platform {

QString rootFolder();
QString withTrailingSeparator(const QString& folder);

// A path that means the same whatever folder the game was started from.
bool isFullPath(const QString& path);
bool canBrowse(const QString& folder);

// Full paths from the root down to the folder itself.
QStringList wayDownTo(const QString& folder);

// Both are sorted for a reader and leave hidden entries out. Patterns ignore case.
QStringList folderNamesIn(const QString& folder);
QStringList fileNamesIn(const QString& folder, const QStringList& patterns);

} // namespace platform
