#pragma once

#include "ui/font.h"
#include "ui/picture.h"

#include <QColor>

// The colours and the lettering that all of the game's windows share.

namespace colour {

constexpr QColor white{255, 255, 255};
constexpr QColor black{0, 0, 0};
constexpr QColor transparent{0, 0, 0, 0};
constexpr QColor charcoal{64, 64, 64};
constexpr QColor silver{192, 192, 192};
constexpr QColor lightGrey{224, 224, 224};

constexpr QColor houseBlue{0, 80, 230};
constexpr QColor houseRed{230, 40, 40};
constexpr QColor houseGreen{20, 180, 30};
constexpr QColor brightRed{240, 40, 40};
constexpr QColor navy{0, 0, 128};

// The lights.
constexpr QColor yellow{255, 255, 0};
constexpr QColor green{0, 192, 0};
constexpr QColor red{255, 0, 0};

} // namespace colour

namespace game {

constexpr const char* houseFont = "Arial Rounded MT Bold";

constexpr ui::Font rounded(double points)
{
    return {.family = houseFont, .points = points, .bold = true};
}

} // namespace game
