/*
 * Reads a picture file into memory, has its format told from the bytes, and only then decodes it.
 */
#include "platform/picture_file.h"

#include "platform/folders.h"
#include "platform/whole_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace platform {
namespace {

// Room for the pixels of a photograph of 8192 x 8192.
constexpr int mostMebibytes = 256;

QByteArray contentOfRegularFile(const QString& path)
{
    // Opening or reading a pipe or a device could block, so only regular files go further.
    if (!isFullPath(path) || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    // The shift turns mebibytes into bytes: 256 << 20 is 268,435,456.
    if (file.size() > qint64{mostMebibytes} << 20 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(file.size());
}

} // namespace

QImage readPictureFile(const QString& path)
{
    QByteArray bytes = contentOfRegularFile(path);
    const char* format = formatOfWholePicture(bytes);
    if (!format)
        return {};

    QBuffer buffer(&bytes);
    // This limit is static in Qt and so holds for every QImageReader in the process.
    QImageReader::setAllocationLimit(mostMebibytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true); // cameras store upright photographs lying down
    return reader.read();
}

} // namespace platform
