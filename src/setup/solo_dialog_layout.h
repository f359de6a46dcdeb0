/*
 * Places the controls of the solo phrase dialog, a phrase box above a row for the theme. The
 * controls are built on window, so it comes first.
 */
#pragma once

#include "setup/theme_selector_layout.h"
#include "ui/shape.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace setup {

struct SoloDialogLayout {
    static ui::WindowStyle frame() { return {"Tema: (Ninguno)", 9135, 1575}; }

    // clang-format off
    ui::Surface& window;
    ui::Shape Shape1{window, {0, 0, 9135, 975}, {.fill = colour::white}};
    ui::Label Label1{window, {120, 105, 3000, 255}, {"LA FRASE ES:", game::rounded(12)}};
    ui::TextBox txtWord{window, {120, 360, 8880, 465}, phraseBox()};

    ui::Shape Shape2{window, {0, 960, 1695, 615}, {.fill = colour::black}};
    ui::Label lblCartel2{window, {120, 1140, 1500, 255}, signboard("EL TEMA ES:")};
    // Overlaps Shape2 by 15 and ends at 1680 + 7455 = 9135, the width of the window.
    ui::Shape shpFond{window, {1680, 960, 7455, 615}, {.fill = colour::houseBlue}};
    ui::Shape shpTheme{window, {1800, 1080, 6375, 375}, {colour::white, colour::charcoal}};
    // Its last button ends at 7560 + 615 = 8175, where shpTheme ends too.
    ThemeSelectorLayout theme{window, {1800, 1080}, colour::black, " Tema "};
    ui::Button cmdOk{window, {8280, 1080, 735, 375}, okButton()};

    ui::Timer Timer2{window, std::chrono::milliseconds(300)};
    // clang-format on
};

} // namespace setup
