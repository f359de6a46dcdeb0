/*
 * Answers questions about paths and lists the contents of folders, keeping nothing between calls.
 */
#include "platform/folders.h"

#include <QDir>

namespace platform {
namespace {

constexpr QDir::SortFlags readingOrder = QDir::Name | QDir::IgnoreCase;

} // namespace

QString rootFolder()
{
#ifdef Q_OS_WIN
    return "C:\\";
#else
    return "/";
#endif
}

QString withTrailingSeparator(const QString& folder)
{
    // The root already ends in a separator, so "/" stays "/" and does not become "//".
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

bool isFullPath(const QString& path)
{
    // To Qt a path that starts with a colon is absolute too, and names an embedded resource.
    return QDir::isAbsolutePath(path) && !path.startsWith(':') && !path.contains(QChar::Null);
}

bool canBrowse(const QString& folder)
{
    if (!isFullPath(folder))
        return false;
    const QFileInfo info(folder);
    // On Unix, reading a folder gives only the names in it; reaching the entries themselves takes
    // the execute permission as well.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList wayDownTo(const QString& folder)
{
    QStringList way{folder};
    // Stops at the root, which is its own parent: "/usr/share" grows to "/usr", "/usr/share" and
    // then to "/", "/usr", "/usr/share".
    while (QFileInfo(way.first()).path() != way.first())
        way.prepend(QFileInfo(way.first()).path());
    return way;
}

QStringList folderNamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, readingOrder);
}

QStringList fileNamesIn(const QString& folder, const QStringList& patterns)
{
    return QDir(folder).entryList(patterns, QDir::Files, readingOrder);
}

} // namespace platform
