/*
 * Rounds logical rectangles to whole device pixels, then maps them back to logical coordinates for
 * the painter, whose own transform lands them on those pixels again. Fills, outlines, thin
 * straight lines and images take this path. Slanted or thick lines and circles are smoothed
 * instead.
 */
#include "ui/canvas.h"

#include <QWidget>

namespace ui {

Canvas::Canvas(QWidget& widget)
    : painter_(&widget), toDevice_(painter_.deviceTransform()), fromDevice_(toDevice_.inverted())
{
}

void Canvas::fill(const QRect& area, const QColor& colour)
{
    if (colour.alpha() > 0)
        fillOnDevice(onDevice(area), colour);
}

void Canvas::outline(const QRect& area, const QColor& colour, int width)
{
    stroke({area.left(), area.top(), area.width(), width}, colour, width);
    stroke({area.left(), area.bottom() + 1 - width, area.width(), width}, colour, width);
    stroke({area.left(), area.top(), width, area.height()}, colour, width);
    // right() is the last column inside: in an area 10 wide from 0 it is 9, so a 2-pixel edge
    // covers columns 8 and 9.
    stroke({area.right() + 1 - width, area.top(), width, area.height()}, colour, width);
}

void Canvas::line(QPoint from, QPoint to, const QColor& colour, int width)
{
    const QRect span = QRect::span(from, to);
    const bool thin = width <= 2;
    // The span includes both ends: from (2, 5) to (8, 5) at width 2, the stroke fills 7 columns of
    // rows 4 and 5.
    if (thin && span.height() == 1)
        return stroke({span.left(), span.top() - width / 2, span.width(), width}, colour, width);
    if (thin && span.width() == 1)
        return stroke({span.left() - width / 2, span.top(), width, span.height()}, colour, width);

    const QPointF pixelCentre = width % 2 == 1 ? QPointF(0.5, 0.5) : QPointF();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from + pixelCentre, to + pixelCentre);
    painter_.restore();
}

void Canvas::circle(const QRect& area, const QColor& inside, const QColor& edge, int edgeWidth)
{
    const qreal radius = (qMin(area.width(), area.height()) - 1) / 2.0;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(edge, edgeWidth));
    painter_.setBrush(inside);
    painter_.drawEllipse(QRectF(area).center(), radius, radius);
    painter_.restore();
}

QSize Canvas::deviceSize(const QRect& area) const
{
    return onDevice(area).size();
}

void Canvas::image(const QRect& area, const QImage& image)
{
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, image.size() != deviceSize(area));
    painter_.drawImage(fromDevice_.mapRect(QRectF(onDevice(area))), image);
}

QRect Canvas::onDevice(const QRect& area) const
{
    const QRectF exact = toDevice_.mapRect(QRectF(area));
    // Edges are rounded, not sizes, so neighbours share an edge: at 150%, the one-pixel boxes at 0
    // and 1 become device pixels 0-1 and 2. One is taken off because QRect counts its bottom right
    // corner as inside.
    return {exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1)};
}

void Canvas::fillOnDevice(const QRect& area, const QColor& colour)
{
    painter_.fillRect(fromDevice_.mapRect(QRectF(area)), colour);
}

// At 150% a one-pixel line would be one or two device pixels thick by where it lies; this makes all alike.
void Canvas::stroke(const QRect& area, const QColor& colour, int width)
{
    const int thickness = qRound(width * toDevice_.m11());
    QRect device = onDevice(area);
    device.setSize(device.size().expandedTo({thickness, thickness}));
    fillOnDevice(device, colour);
}

} // namespace ui
