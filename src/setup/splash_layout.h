#pragma once

#include "game/look.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace setup {

struct SplashLayout {
    static ui::WindowStyle frame() { return {"Tarvolin Quessa", 7815, 4455, ui::Border::none}; }

    // clang-format off
    ui::Surface& window;
    ui::Image Image1{window, {1200, 480, 1815, 1815}, {ui::Picture::embedded("splash")}};
    // A watermark that runs off the window on purpose.
    ui::Label lblFive{window, {5280, 0, 2970, 5775}, {"5", game::rounded(249.75), colour::lightGrey}};
    ui::Label lblWord{window, {1200, 2400, 5805, 495}, {"TARVOLIN QUESSA", game::rounded(21.75)}};
    ui::Shape Shape4{window, {0, 0, 7815, 4455}};

    // Two bars that grow across the window, and the square where they meet.
    ui::Frame Shape1{window, {7790, 3240, 15, 495}, {.back = {255, 0, 0}}};
    ui::Frame Shape2{window, {480, 10, 495, 15}, {.back = {0, 255, 0}}};
    ui::Frame Shape3{window, {480, 3240, 495, 495}, {.back = {0, 0, 255}, .hidden = true}};

    ui::Timer Timer2{window, std::chrono::milliseconds(30)};
    ui::Timer Timer3{window, std::chrono::milliseconds(500)};
    // clang-format on
};

} // namespace setup
