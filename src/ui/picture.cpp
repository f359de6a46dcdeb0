#include "ui/picture.h"

#include <QFile>

namespace ui {

// Kept in the formats that the painter copies without converting.
Picture::Picture(QImage image) : image_(std::move(image))
{
    image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

Picture Picture::embedded(const QString& name)
{
    const QString resource = ":/pictures/" + name;
    Picture picture{QImage(resource + ".png", "png")};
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
        best.load(resource_ + suffix, "png");
    }
    return best;
}

} // namespace ui
