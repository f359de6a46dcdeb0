#pragma once

#include <QRect>

namespace ui {

// Layouts are measured in twips: 15 to a logical pixel, whatever density the screen claims.
constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

struct Point {
    int x;
    int y;

    constexpr QPoint pixels() const { return {toPixels(x), toPixels(y)}; }
};

struct Box {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect pixels() const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
};

} // namespace ui
