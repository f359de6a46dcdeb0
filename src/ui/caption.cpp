/*
 * Fits text into a box by shrinking its font, a line first for width and then for height, a
 * paragraph for height alone. A line still too wide at the smallest size is elided. Fonts must be
 * sized in pixels, since pixelSize() is -1 for one set in points and shrinking would stop at once.
 */
#include "ui/caption.h"

#include "ui/font.h"

#include <QPainter>

namespace ui {
namespace {

// A line of a settings file can be of any length; no box could show more than this.
constexpr int longestShown = 400;

QString asOneLine(const QString& text)
{
    QString line = text.left(longestShown);
    for (QChar& character : line) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator)
            character = ' ';
    }
    return line;
}

QRect inkOf(const QString& line, const QFont& font)
{
    return QFontMetrics(font).tightBoundingRect(line);
}

// Capitals are centred; the line moves only as far as a tilde or a descender needs.
int baselineIn(const QRect& box, const QString& line, const QFont& font)
{
    const QRect ink = inkOf(line, font);
    const int centred = box.top() + (box.height() + QFontMetrics(font).capHeight() + 1) / 2;
    // With a box of height 20 from 0 and capitals 9 high, the baseline is (20 + 9 + 1) / 2 = 15; a
    // descender reaching 6 below moves it up to 19 - 6 = 13. If the ink is too tall for both
    // limits, the top one wins.
    return qMax(box.top() - ink.top(), qMin(centred, box.bottom() - ink.bottom()));
}

qreal shareOfSpareWidth(Align align)
{
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

} // namespace

int Caption::naturalWidth() const
{
    return QFontMetrics(font).horizontalAdvance(asOneLine(text));
}

void Caption::paintLine(QPainter& painter, const QRect& box) const
{
    QString line = asOneLine(text);
    if (line.isEmpty())
        return;

    QFont fitted = shrunkToFit(font, line, box.width(), smallestPixelSize);
    while (fitted.pixelSize() > smallestPixelSize && inkOf(line, fitted).height() > box.height())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    const QFontMetrics metrics(fitted);
    if (metrics.horizontalAdvance(line) > box.width())
        line = metrics.elidedText(line, Qt::ElideRight, box.width());

    // A 60-pixel line in a box of 100 leaves 40 spare and starts at 0, 20 or 40 for left, centre
    // or right.
    const int spare = box.width() - metrics.horizontalAdvance(line);
    painter.setFont(fitted);
    painter.setPen(colour);
    painter.drawText(box.left() + qRound(spare * shareOfSpareWidth(align)), baselineIn(box, line, fitted),
                     line);
}

void Caption::paintParagraph(QPainter& painter, const QRect& box) const
{
    const int flags = Qt::TextWordWrap | (align == Align::centre ? Qt::AlignCenter : Qt::AlignLeft);
    QFont fitted = font;
    while (fitted.pixelSize() > smallestPixelSize
           && QFontMetrics(fitted).boundingRect(box, flags, text).height() > box.height())
        fitted.setPixelSize(fitted.pixelSize() - 1);

    painter.setFont(fitted);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace ui
