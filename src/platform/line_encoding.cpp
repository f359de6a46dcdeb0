#include "platform/line_encoding.h"

#include <optional>

namespace platform {
namespace {

constexpr char unicodeMark = '\x81';

// Code page 1252 is Latin-1 except for these 32 bytes; the five unassigned ones stand for themselves.
constexpr int firstSpecialByte = 0x80;
constexpr QStringView specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

QChar characterOf(char byte)
{
    const int special = static_cast<unsigned char>(byte) - firstSpecialByte;
    return special >= 0 && special < specials.size() ? specials[special] : QChar::fromLatin1(byte);
}

std::optional<QByteArray> inCodePage(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        const qsizetype special = specials.indexOf(character);
        const char byte = special >= 0 ? static_cast<char>(firstSpecialByte + special) : character.toLatin1();
        if (characterOf(byte) != character)
            return std::nullopt;
        bytes += byte;
    }
    return bytes;
}

} // namespace

QByteArray encodeLine(const QString& text)
{
    const auto plain = inCodePage(text);
    if (plain && !plain->startsWith(unicodeMark) && !plain->contains('\r') && !plain->contains('\n'))
        return *plain;
    return unicodeMark + text.toUtf8().replace('%', "%25").replace('\r', "%0D").replace('\n', "%0A");
}

QString decodeLine(const QByteArray& bytes)
{
    if (bytes.startsWith(unicodeMark)) {
        // Decoded behind a blank, because Qt would drop a byte order mark that began the text.
        return QString::fromUtf8(' ' + QByteArray::fromPercentEncoding(bytes.mid(1))).mid(1);
    }
    QString text;
    for (const char byte : bytes)
        text += characterOf(byte);
    return text;
}

} // namespace platform
