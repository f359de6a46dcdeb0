#include "platform/picture_file.h"

#include "platform/folders.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace platform {
namespace {

// Room for the pixels of a 64-megapixel photograph.
constexpr int mostMebibytes = 256;

// Qt's decoders fill the missing part of a truncated picture with grey or garbage and report success,
// so each format's own end is looked for first.

bool isWholeBmp(const QByteArray& bytes)
{
    return bytes.size() >= 6 && qFromLittleEndian<quint32>(bytes.constData() + 2) <= bytes.size();
}

bool isWholeGif(const QByteArray& bytes)
{
    constexpr qsizetype toleratedPadding = 16;
    return bytes.right(toleratedPadding).contains(QByteArrayView("\0;", 2));
}

bool isWholeJpeg(const QByteArray& bytes)
{
    // The segments are stepped over because one may hold a thumbnail with an end marker of its own.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes[at + 1] != '\xDA')
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    return bytes.indexOf("\xFF\xD9", at) >= 0;
}

const char* formatOfWholePicture(const QByteArray& bytes)
{
    if (bytes.startsWith("BM") && isWholeBmp(bytes))
        return "bmp";
    if (bytes.startsWith("GIF8") && isWholeGif(bytes))
        return "gif";
    if (bytes.startsWith("\xFF\xD8") && isWholeJpeg(bytes))
        return "jpeg";
    return nullptr;
}

QByteArray contentOfRegularFile(const QString& path)
{
    if (!isFullPath(path) || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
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
    QImageReader::setAllocationLimit(mostMebibytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true); // cameras store upright photographs lying down
    return reader.read();
}

} // namespace platform
