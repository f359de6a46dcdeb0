#pragma once

#include <QStringList>

namespace platform {

struct TextFile {
    enum class Status {
        read,
        missing,
        cannotOpen, // something is there: a folder, a pipe, a file without permission
        cannotRead, // it opened, but reading failed or it is too large to be ours
    };

    Status status;
    QStringList lines{};
};

// A line ends at CR LF, CR or LF; the last one needs no end.
TextFile readTextFile(const QString& path);

// Ends every line with CR LF. Replaces the file whole and returns true, or leaves it untouched.
// What cannot be read is never replaced: nobody knows what would be lost.
[[nodiscard]] bool writeTextFile(const QString& path, const QStringList& lines);

} // namespace platform
