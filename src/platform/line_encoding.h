#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// One line of a text file, without its line end, in code page 1252.
//
// A text which that code page cannot hold, or which has a line break in it, is stored instead as the byte
// 0x81 (unassigned in the code page) followed by UTF-8 with CR, LF and "%" percent-encoded. So every text
// reads back unchanged and none can add a line.
QByteArray encodeLine(const QString& text);
QString decodeLine(const QByteArray& bytes);

} // namespace platform
