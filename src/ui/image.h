#pragma once

#include "ui/drawn.h"
#include "ui/picture.h"

namespace ui {

struct ImageStyle {
    Picture picture{};
    QString tooltip{};
    bool hidden = false;
};

// Shows a picture stretched to its box or, with stretching off, takes the picture's own size.
class Image final : public Tile {
public:
    Image(Surface& surface, Box box, const ImageStyle& style);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    void setStretch(bool stretch) { change(stretch_, stretch); }

    QRect area() const override;
    void paint(Canvas& canvas) override;

private:
    const QImage& stretchedTo(QSize deviceSize);

    Picture picture_;
    QImage stretched_;
    bool stretch_ = true;
};

} // namespace ui
