/*
 * Checks that readPictureFile loads BMP, GIF and JPEG pictures, and gives a null image once any of
 * their pixel data is gone. The fixture writes a red picture in each format to a temporary folder.
 * The tests then cut bytes off the end, rewrite header fields or offer something that is no such
 * picture, and look at whether the result is null.
 */
#include "platform/picture_file.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

namespace test {
namespace {

using platform::readPictureFile;

struct PictureFile : testing::Test {
    PictureFile()
    {
        writePicture(folder.filePath("a.bmp"), Qt::red);
        writePicture(folder.filePath("a.jpg"), Qt::red);
        // Qt cannot write this format: one red pixel.
        writeFile(
            folder.filePath("a.gif"),
            QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b"));
    }

    QTemporaryDir folder;
};

TEST_F(PictureFile, ThreeFormatsLoadWholeButNotTruncated)
{
    for (const char* name : {"a.bmp", "a.gif", "a.jpg"}) {
        const QString path = folder.filePath(name);
        const QImage picture = readPictureFile(path);
        ASSERT_FALSE(picture.isNull()) << name;
        // JPEG is lossy, so the red need only come close to 255.
        EXPECT_GT(picture.pixelColor(0, 0).red(), 250) << name;

        writeFile(path, readFile(path).chopped(4));
        EXPECT_TRUE(readPictureFile(path).isNull()) << name;
    }
}

TEST_F(PictureFile, OnlyThePixelDataSaysWhetherAPictureIsWhole)
{
    const QByteArray bmp = readFile(folder.filePath("a.bmp"));
    const QByteArray gif = readFile(folder.filePath("a.gif"));
    // Works on a copy, so each case starts from the good file. In a BMP header, offset 2 holds the
    // file size and offset 22 the height, where a negative height means that the top row is stored
    // first.
    const auto bmpWith = [&bmp](int field, qint32 value) {
        QByteArray bytes = bmp;
        qToLittleEndian(value, bytes.data() + field);
        return bytes;
    };
    // Two rows of four pixels: a run, then pixels spelt out that look like the end mark.
    const QByteArray runs = QByteArray::fromHex("424d 00000000 00000000 3e000000 28000000 04000000 02000000"
                                                "0100 0800 01000000 00000000 00000000 00000000 02000000"
                                                "00000000 0000ff00 00ff0000 0400 0000 0004 00010001 0001");
    // Each row is one pixel of three colour bytes plus one byte of padding. The last byte is
    // therefore no loss, and two must go before a pixel suffers.
    const QByteArray oldestBmp =
        QByteArray::fromHex("424d 00000000 00000000 1a000000 0c000000 0100 0200 0100 1800 0000ff00 0000ff00");
    // Offset 19 lies just past the 13 header bytes and the 6 of the two-colour table. The comment
    // holds 00 3b, the same two bytes that end the file.
    const QByteArray commentedGif = QByteArray(gif).insert(19, QByteArray::fromHex("21fe 02003b 00"));
    const QByteArray padding(128, '\0');

    const std::tuple<const char*, QByteArray, qsizetype> cases[] = {
        // What it is, its bytes, and how many must be cut off to lose a pixel.
        {"size too large", bmpWith(2, static_cast<qint32>(bmp.size()) + 2), 1},
        {"size 0", bmpWith(2, 0), 1},
        {"top row first", bmpWith(22, -48), 1},
        {"run-length coded", runs, 3},
        {"oldest header", oldestBmp, 2},
        {"padded", gif + padding, padding.size() + 3},
        {"commented", commentedGif, 3},
    };
    const auto loads = [this](const QByteArray& bytes) {
        // The name has no extension, so the format must be told from the content.
        writeFile(folder.filePath("tried"), bytes);
        return !readPictureFile(folder.filePath("tried")).isNull();
    };
    for (const auto& [what, bytes, cut] : cases) {
        EXPECT_TRUE(loads(bytes)) << what;
        EXPECT_FALSE(loads(bytes.chopped(cut))) << what;
    }
    // The zeros must not pass for the pixel bytes that were cut off.
    EXPECT_FALSE(loads(gif.chopped(4) + padding));
}

TEST_F(PictureFile, AnythingElseGivesNoPicture)
{
    writePicture(folder.filePath("a.png"), Qt::red);
    QFile::rename(folder.filePath("a.png"), folder.filePath("png.jpg"));
    writeFile(folder.filePath("text.gif"), "GIF8 is how this sentence begins");
    // Opening a pipe without a writer normally blocks, so a careless reader would hang here.
    mkfifo(qPrintable(folder.filePath("pipe.bmp")), 0600);
    QByteArray enormous = readFile(folder.filePath("a.bmp"));
    qToLittleEndian<qint32>(30000, enormous.data() + 18);
    qToLittleEndian<qint32>(30000, enormous.data() + 22);
    writeFile(folder.filePath("enormous.bmp"), enormous);

    for (const char* name : {"png.jpg", "text.gif", "pipe.bmp", "enormous.bmp", "missing.jpg", "."})
        EXPECT_TRUE(readPictureFile(folder.filePath(name)).isNull()) << name;
}

} // namespace
} // namespace test
