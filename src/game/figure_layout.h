/*
 * Holds the shapes, lines and pictures that draw the gallows and its victim. The wood and the
 * upper rope have fixed places and always show, while the body parts start hidden and without a
 * place until Figure gives them one. Declaration order is drawing order, so the head covers the
 * top of the trunk.
 */
#pragma once

#include "game/look.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/shape.h"

namespace game {

// The gallows and the figure on it. The parts that move get their places from Figure.
struct FigureLayout {
    static constexpr QColor wood{64, 0, 0};
    static constexpr QColor rope{192, 192, 0};
    static constexpr ui::LineStyle limb{.colour = colour::black, .width = 3, .hidden = true};
    static constexpr ui::LineStyle fright{.colour = colour::navy, .width = 2, .hidden = true};

    // clang-format off
    ui::Surface& window;

    ui::Line lnPalo1{window, {{840, 1435}, {1320, 945}}, {wood, 9}};
    ui::Line Line7{window, {{1230, 945}, {840, 1340}}, {.width = 2}};
    ui::Line Line9{window, {{840, 1520}, {1400, 960}}, {.width = 2}};
    ui::Shape Palo1{window, {720, 960, 135, 3375}, {.fill = wood, .borderWidth = 2}};
    ui::Shape Palo2{window, {720, 840, 1695, 135}, {.fill = wood, .borderWidth = 2}};
    // Ends at 1560. The head starts at 1440 while the figure stands, and at 1440 + 120 = 1560 once
    // it hangs, just where the rope stops.
    ui::Line LnSoga1{window, {{1740, 840}, {1740, 1560}}, {rope, 5}};
    // The top lies at 3960, where the legs end in the standing pose.
    ui::Shape prt8{window, {1560, 3960, 495, 385}, {.fill = {192, 64, 0}, .borderWidth = 2}}; // stool

    ui::Line prt2{window, {}, limb}; // trunk
    ui::Line prt3{window, {}, limb}; // arms
    ui::Line prt4{window, {}, limb};
    ui::Line prt5{window, {}, limb}; // legs
    ui::Line prt6{window, {}, limb};
    ui::Shape prt1{window, {}, // head
        {.fill = colour::white, .borderWidth = 3, .circle = true, .hidden = true}};
    ui::Line LnSoga2{window, {}, {rope, 7, true}}; // knot

    // The face
    ui::Label prt7{window, {},
        {.font = {"Comic Sans MS", 12, true}, .align = ui::Align::centre, .hidden = true}};
    // The mouth and the strokes keep fixed places, since they show only while the figure stands.
    ui::Image prt9{window, {1560, 1800, 480, 480},
        {.picture = ui::Picture::embedded("mouth"), .hidden = true}};
    ui::Line Line4{window, {{1560, 1680}, {1560, 1440}}, fright};
    ui::Line Line5{window, {{1620, 1380}, {1620, 1620}}, fright};
    ui::Line Line6{window, {{1680, 1560}, {1680, 1320}}, fright};
    // clang-format on
};

} // namespace game
