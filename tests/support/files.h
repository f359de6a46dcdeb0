#pragma once

#include "support/printing.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <csignal>
#include <sys/resource.h>

namespace test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writePicture(const QString& path, const QColor& colour, QSize size = {64, 48})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
}

// While it lives a folder stands in the file's place. Unlike permissions, this stops root too.
class Unreadable {
public:
    explicit Unreadable(const QString& path) : path_(path), content_(readFile(path))
    {
        QFile::remove(path);
        QDir().mkdir(path);
    }

    ~Unreadable()
    {
        QDir().rmdir(path_);
        writeFile(path_, content_);
    }

private:
    QString path_;
    QByteArray content_;
};

// While it lives no file can grow beyond a few bytes. Unlike permissions, this stops root too.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{10, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    rlimit before_{};
    void (*handlerBefore_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace test
