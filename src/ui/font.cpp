/*
 * Turns a font description into a QFont sized in pixels and shrinks fonts until a text fits.
 */
#include "ui/font.h"

#include "platform/fonts.h"

#include <QFontMetrics>

namespace ui {

QFont Font::resolve() const
{
    constexpr double pointsPerPixel = 0.75;
    QFont font(platform::usableFamily(family));
    // 9.75 points give 9.75 / 0.75 = 13 pixels.
    font.setPixelSize(qRound(points / pointsPerPixel));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Hinting across the line spaces rounded letters unevenly.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont shrunkToFit(QFont font, const QString& text, int width, int smallest)
{
    while (font.pixelSize() > smallest) {
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        if (needed <= width)
            break;
        // Scales by the overshoot: 20 pixels needing 150 where 100 are free become 13. As needed
        // exceeds width, each round shrinks the font, so the loop ends.
        font.setPixelSize(qMax(smallest, font.pixelSize() * width / needed));
    }
    return font;
}

} // namespace ui
