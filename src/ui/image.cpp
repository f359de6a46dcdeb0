#include "ui/image.h"

#include "ui/canvas.h"

namespace ui {

Image::Image(Surface& surface, Box box, const ImageStyle& style)
    : Tile(surface, box, style.hidden), picture_(style.picture)
{
    setTooltip(style.tooltip);
}

void Image::setPicture(const Picture& picture)
{
    if (picture != picture_)
        stretched_ = {};
    change(picture_, picture);
}

QRect Image::area() const
{
    const QRect box = Tile::area();
    return stretch_ || picture_.isEmpty() ? box : QRect(box.topLeft(), picture_.size());
}

void Image::paint(Canvas& canvas)
{
    if (!picture_.isEmpty())
        canvas.image(area(), stretch_ ? stretchedTo(canvas.deviceSize(area())) : picture_.image());
    paintBorder(canvas);
}

// Scaling a photograph takes longer than a frame, so it is done once for each size.
const QImage& Image::stretchedTo(QSize deviceSize)
{
    if (stretched_.size() != deviceSize)
        stretched_ = picture_.scaledTo(deviceSize);
    return stretched_;
}

} // namespace ui
