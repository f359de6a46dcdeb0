#include "platform/addresses.h"

#include "platform/build_settings.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {
namespace {

// Found from the executable, so that an installed game can be moved as a whole.
QString shippedFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (programFolder.exists("trvqs-help.html"))
        return programFolder.path();
    return QDir::cleanPath(programFolder.filePath(build::dataFolderFromProgram));
}

QUrl resolved(const QString& address)
{
    return QUrl::fromLocalFile(shippedFolder() + '/').resolved(QUrl(address));
}

} // namespace

QUrl helpAddress()
{
    return resolved(build::helpAddress);
}

QUrl fontAddress()
{
    return resolved(build::fontAddress);
}

} // namespace platform
