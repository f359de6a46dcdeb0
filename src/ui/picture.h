#pragma once

#include <QImage>

namespace ui {

// Decoded pixels, shared by every copy. Two pictures are equal when one is a copy of the other.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);

    // A picture of the program's own, which also comes in sharper renditions for dense screens.
    static Picture embedded(const QString& name);

    bool isEmpty() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }
    const QImage& image() const { return image_; }
    QImage scaledTo(QSize deviceSize) const;

    bool operator==(const Picture& other) const { return image_.cacheKey() == other.image_.cacheKey(); }

private:
    QImage renditionFor(QSize deviceSize) const;

    QImage image_;
    QString resource_;
};

} // namespace ui
