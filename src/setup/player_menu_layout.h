/*
 * Lays out the window that asks for the number of players. The struct is an aggregate: it is given
 * the surface, and its default initialisers build the controls on it in declaration order, so
 * window has to stay first.
 */
#pragma once

#include "game/look.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace setup {

struct PlayerMenuLayout {
    static ui::WindowStyle frame() { return {"Tarvolin Quessa", 5190, 2415, ui::Border::minimizable}; }

    static ui::LabelStyle tile(const QString& text, QColor back, double points = 45)
    {
        return {text, game::rounded(points), colour::white, back, ui::Align::centre};
    }

    // clang-format off
    ui::Surface& window;
    ui::Label lblMenu{window, {240, 120, 4695, 495},
        {.text = "¿Cuántos jugadores jugarán?", .font = game::rounded(15.75), .align = ui::Align::centre}};
    // The four choices start 1200 apart and are 1095 wide, which leaves gaps of 105.
    ui::Label cmdOption1{window, {240, 600, 1095, 1095}, tile("1", colour::houseRed)};
    ui::Label cmdOption2{window, {1440, 600, 1095, 1095}, tile("2", colour::houseBlue)};
    ui::Label lblMask{window, {2640, 600, 1095, 1095}, tile("+", colour::houseBlue)};
    // Has the same box as lblMask and starts hidden.
    ui::TextBox cmdOption3{window, {2640, 600, 1095, 1095},
        {.font = game::rounded(45), .fore = colour::white, .back = colour::houseGreen,
         .align = ui::Align::centre, .maxLength = 1, .hidden = true}};
    // Declared ahead of cmdOption5, whose initialiser uses imgGear1.
    ui::Picture imgGear1 = ui::Picture::embedded("gear");
    ui::Picture imgGear2 = ui::Picture::embedded("gear-lit");
    ui::Image cmdOption5{window, {3840, 600, 1095, 1095}, {imgGear1}};
    ui::Label lblLeyend{window, {240, 1800, 4695, 375}, tile("BIENVENIDOS", colour::houseBlue, 15)};
    // clang-format on
};

} // namespace setup
