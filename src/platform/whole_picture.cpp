#include "platform/whole_picture.h"

#include <QtEndian>

#include <cstdlib>

namespace platform {
namespace {

// 0 past the end, so that a walk through a truncated file just runs off it.
template <class Number>
qint64 numberAt(const QByteArray& bytes, qint64 at)
{
    return at + qint64{sizeof(Number)} <= bytes.size() ? qFromLittleEndian<Number>(bytes.constData() + at)
                                                       : 0;
}

struct BmpHeader {
    qint64 width;
    qint64 rows;
    qint64 bitsPerPixel;
    bool isRunLengthCoded = false;
};

BmpHeader bmpHeaderOf(const QByteArray& bytes)
{
    constexpr int sizeOfOldestHeader = 12;
    if (numberAt<quint32>(bytes, 14) == sizeOfOldestHeader)
        return {numberAt<quint16>(bytes, 18), numberAt<quint16>(bytes, 20), numberAt<quint16>(bytes, 24)};
    const qint64 compression = numberAt<quint32>(bytes, 30);
    return {.width = numberAt<qint32>(bytes, 18),
            .rows = std::abs(numberAt<qint32>(bytes, 22)), // negative when the top row comes first
            .bitsPerPixel = numberAt<quint16>(bytes, 28),
            .isRunLengthCoded = compression == 1 || compression == 2};
}

// Pairs of a count and a colour; a count of 0 makes the second byte a command.
bool hasAllRuns(const QByteArray& bytes, qint64 at, const BmpHeader& header)
{
    enum Command { endOfRow, endOfPicture, jump };
    qint64 row = 0;
    for (; row < header.rows && at + 2 <= bytes.size(); at += 2) {
        if (numberAt<quint8>(bytes, at) != 0)
            continue;
        switch (const qint64 command = numberAt<quint8>(bytes, at + 1)) {
        case endOfRow:
            ++row;
            break;
        case endOfPicture:
            return true;
        case jump:
            row += numberAt<quint8>(bytes, at + 3);
            at += 2;
            break;
        default: // that many pixels, spelt out in whole pairs of bytes
            at += (command * header.bitsPerPixel + 15) / 16 * 2;
        }
    }
    return row >= header.rows;
}

// The file size in the header is no guide: many programs write a wrong one.
bool isWholeBmp(const QByteArray& bytes)
{
    const BmpHeader header = bmpHeaderOf(bytes);
    const qint64 start = numberAt<quint32>(bytes, 10);
    if (header.isRunLengthCoded)
        return hasAllRuns(bytes, start, header);
    const qint64 bytesPerRow = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    return bytesPerRow > 0 && (bytes.size() - start) / bytesPerRow >= header.rows;
}

qint64 sizeOfGifPalette(qint64 flags)
{
    return (flags & 0x80) != 0 ? 6 << (flags & 7) : 0;
}

// Each block starts with its length, and an empty one is the last.
qint64 endOfGifBlocks(const QByteArray& bytes, qint64 at)
{
    while (const qint64 length = numberAt<quint8>(bytes, at))
        at += 1 + length;
    return at + 1;
}

// Only the first frame is ever shown, so what follows it does not matter.
bool isWholeGif(const QByteArray& bytes)
{
    constexpr char extension = '!';
    constexpr char frame = ',';
    qint64 at = 13 + sizeOfGifPalette(numberAt<quint8>(bytes, 10));
    while (numberAt<quint8>(bytes, at) == extension)
        at = endOfGifBlocks(bytes, at + 2);
    if (numberAt<quint8>(bytes, at) != frame)
        return false;
    at += 11 + sizeOfGifPalette(numberAt<quint8>(bytes, at + 9));
    const qint64 end = endOfGifBlocks(bytes, at);
    // The zeros that fill up an unfinished download would pass for the last block, but hold no closing mark.
    return end == bytes.size() || bytes.indexOf(';', end) >= 0;
}

bool isWholeJpeg(const QByteArray& bytes)
{
    // The segments are stepped over because one may hold a thumbnail with an end marker of its own.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes[at + 1] != '\xDA')
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    return bytes.indexOf("\xFF\xD9", at) >= 0;
}

} // namespace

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

} // namespace platform
