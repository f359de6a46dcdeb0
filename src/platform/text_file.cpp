/*
 * Reads and writes small text files as lists of lines, with decodeLine() and encodeLine()
 * converting each line. Both directions share one size limit, and a write first runs the reader on
 * its target to learn whether that may be replaced.
 */
#include "platform/text_file.h"

#include "platform/line_encoding.h"

#include <QDir>
#include <QSaveFile>

#include <filesystem>

namespace platform {
namespace {

using Status = TextFile::Status;

constexpr qint64 largestFile = qint64{256} * 1024;

QStringList linesOf(QByteArray bytes)
{
    // The pairs must go first: replacing lone CRs before them would turn each CR LF into two line
    // ends. "a\r\nb\r" becomes "a\nb\n" and splits into a, b and an empty piece.
    QByteArrayList pieces = bytes.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (pieces.last().isEmpty())
        pieces.removeLast();

    QStringList lines;
    for (const QByteArray& piece : pieces)
        lines += decodeLine(piece);
    return lines;
}

bool mayReplace(const QString& path)
{
    const Status status = readTextFile(path).status;
    return status == Status::read || status == Status::missing;
}

} // namespace

TextFile readTextFile(const QString& path)
{
    QFile file(path);
    // Unlike QFile::exists(), this tells "not there" from "not allowed to look".
    std::error_code ignored;
    const auto type = std::filesystem::status(file.filesystemFileName(), ignored).type();
    if (type == std::filesystem::file_type::not_found)
        return {Status::missing};
    if (type != std::filesystem::file_type::regular || !file.open(QIODevice::ReadOnly))
        return {Status::cannotOpen};

    // Asking for one byte more than the limit tells a file of exactly 262144 bytes, which is
    // accepted, from a longer one without loading it whole.
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFile::NoError || bytes.size() > largestFile)
        return {Status::cannotRead};
    return {Status::read, linesOf(bytes)};
}

bool writeTextFile(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeLine(line) + "\r\n";
    if (bytes.size() > largestFile || !mayReplace(path) || !QFileInfo(path).dir().mkpath("."))
        return false;

    QSaveFile file(path);
    // commit() alone would install a file that a failed buffered write had cut short.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
           && file.commit();
}

} // namespace platform
