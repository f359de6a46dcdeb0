/*
 * Checks how lists of lines are written to a file and read back: the bytes on disk, the round trip
 * of awkward values, the line ends accepted, and what happens on failure. Each test has its own
 * temporary folder, and the raw bytes go through readFile and writeFile, so that the two functions
 * under test cannot hide each other's mistakes.
 */
#include "platform/text_file.h"
#include "support/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace test {
namespace {

using platform::readTextFile;
using platform::writeTextFile;
using Status = platform::TextFile::Status;

struct TextFile : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("file.txt");
};

TEST_F(TextFile, IsWrittenInCodePage1252WithCrLfIntoAFolderMadeIfMissing)
{
    path = folder.filePath("new/file.txt");
    ASSERT_TRUE(writeTextFile(path, {"Ñoño €", "", "100%"}));
    EXPECT_EQ(readFile(path), "\xD1o\xF1o \x80\r\n\r\n100%\r\n");
}

TEST_F(TextFile, AnyValueReadsBackUnchangedAndAddsNoLine)
{
    // Among these are characters outside the code page, line ends inside a value, text that
    // already looks like an escape, and "Ã±", whose bytes C3 B1 would also be valid UTF-8 for "ñ".
    for (const QString& value :
         QStringList{"Łukasz 🙂", "a\r\nb\nc\r", "%0A\n", "Ã±", u"\x81x"_qs, u"\xFEFFx"_qs}) {
        ASSERT_TRUE(writeTextFile(path, {"ñ", value, "1"}));
        EXPECT_EQ(readTextFile(path).lines, (QStringList{"ñ", value, "1"}));
        const QByteArray bytes = readFile(path);
        EXPECT_TRUE(bytes.startsWith("\xF1\r\n") && bytes.endsWith("\r\n1\r\n") && bytes.count('\n') == 3);
    }
}

TEST_F(TextFile, ALineEndsAtCrLfCrOrLf)
{
    // An end of line closes a line and does not open another, so "\r\n" is one empty line. LF
    // followed by CR counts as two ends.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& [bytes, lines] : cases) {
        writeFile(path, bytes);
        EXPECT_EQ(readTextFile(path).lines, lines);
    }
}

TEST_F(TextFile, AFailedWriteSaysSoAndLeavesTheFileUntouched)
{
    writeFile(path, "the settings as they were");
    bool written = true;
    {
        const FullDisk full;
        written = writeTextFile(path, {"far more than the disk has room for"});
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), "the settings as they were");
    // No half-written temporary file may stay behind either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"file.txt"});
}

TEST_F(TextFile, WhatCannotBeReadIsNotMissingAndIsNeverReplaced)
{
    EXPECT_EQ(readTextFile(path).status, Status::missing);

    QDir(folder.path()).mkdir("folder");
    mkfifo(qPrintable(folder.filePath("pipe")), 0600);
    writeFile(folder.filePath("huge"), QByteArray(1 << 20, 'x'));
    for (const auto& [name, status] : {std::pair{"folder", Status::cannotOpen},
                                       {"pipe", Status::cannotOpen},
                                       {"huge", Status::cannotRead}}) {
        // The write comes first, so the status read afterwards also shows that the old entry is
        // still in place.
        EXPECT_FALSE(writeTextFile(folder.filePath(name), {"new"})) << name;
        EXPECT_EQ(readTextFile(folder.filePath(name)).status, status) << name;
    }
}

} // namespace
} // namespace test
