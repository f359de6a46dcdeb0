#pragma once

#include <QPainter>

namespace ui {

// Paints a widget on whole device pixels, so that at any scale lines stay sharp and neighbours meet without
// a seam. Places are in logical pixels.
class Canvas {
public:
    explicit Canvas(QWidget& widget);

    void fill(const QRect& area, const QColor& colour);
    void outline(const QRect& area, const QColor& colour, int width = 1);
    void line(QPoint from, QPoint to, const QColor& colour, int width);
    void circle(const QRect& area, const QColor& inside, const QColor& edge, int edgeWidth);

    // An image of deviceSize(area) is copied pixel for pixel.
    QSize deviceSize(const QRect& area) const;
    void image(const QRect& area, const QImage& image);

    QPainter& painter() { return painter_; }

private:
    QRect onDevice(const QRect& area) const;
    void fillOnDevice(const QRect& area, const QColor& colour);
    void stroke(const QRect& area, const QColor& colour, int width);

    QPainter painter_;
    QTransform toDevice_;
    QTransform fromDevice_;
};

} // namespace ui
