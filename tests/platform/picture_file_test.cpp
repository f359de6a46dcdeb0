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
        EXPECT_GT(picture.pixelColor(0, 0).red(), 250) << name;

        writeFile(path, readFile(path).chopped(4));
        EXPECT_TRUE(readPictureFile(path).isNull()) << name;
    }
}

TEST_F(PictureFile, AnythingElseGivesNoPicture)
{
    writePicture(folder.filePath("a.png"), Qt::red);
    QFile::rename(folder.filePath("a.png"), folder.filePath("png.jpg"));
    writeFile(folder.filePath("text.gif"), "GIF8 is how this sentence begins");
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
