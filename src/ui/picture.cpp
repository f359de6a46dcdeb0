#include "ui/picture.h"

#include <QFile>
#include <QImageReader>

namespace ui {
namespace {

// Left to guess the format, Qt would load every picture plug-in first.
QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

// Kept in the formats that the painter copies without converting.
Picture::Picture(QImage image) : image_(std::move(image))
{
    image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

Picture Picture::embedded(const QString& name)
{
    const QString resource = ":/pictures/" + name;
    Picture picture{readPng(resource + ".png")};
    picture.resource_ = resource;
    return picture;
}

QImage Picture::scaledTo(QSize deviceSize) const
{
    return renditionFor(deviceSize).scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Picture::renditionFor(QSize deviceSize) const
{
    QImage best = image_;
    for (const char* suffix : {"@2x.png", "@4x.png"}) {
        const bool largeEnough = best.width() >= deviceSize.width() && best.height() >= deviceSize.height();
        if (largeEnough || resource_.isEmpty() || !QFile::exists(resource_ + suffix))
            break;
        best = readPng(resource_ + suffix);
    }
    return best;
}

} // namespace ui
