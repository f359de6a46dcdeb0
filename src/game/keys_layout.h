/*
 * Gives each on-screen key its number, place, face and frame, and builds the labels and outlines
 * from them. The numbers tie it all together: the ranges must stay unbroken, because places and
 * captions are worked out from them and Keys loops over them.
 */
#pragma once

#include "game/look.h"
#include "ui/family.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/surface.h"

namespace game {

// The numbers of the on-screen keys.
namespace key {
constexpr int hideDigits = 0;
constexpr int firstLetter = 1;
// The first row holds 14 letters, A to N, so number 15 is Ñ.
constexpr int secondRow = 15;
constexpr int firstDigit = 28;
constexpr int lastDigit = 37;
constexpr int showDigits = 38;
constexpr int answer = 39;
} // namespace key

// Two rows of letters, and a row of digits that slides over the end of the first.
struct KeysLayout {
    static constexpr QColor ground{30, 30, 30};
    static constexpr QColor pink{255, 192, 192};

    // Places count from the corner of the key's own frame, so A and 1 can both be at 0, 0.
    static ui::Box box(int number)
    {
        switch (number) {
        case key::hideDigits:
            return {7200, 0, 1335, 495};
        case key::showDigits:
            return {10080, 0, 1335, 495};
        case key::answer:
            return {9360, 480, 2055, 495};
        default:
            // Tested from the highest range down, since each test has only a lower bound. Number
            // 30 gives 720 * 2 = 1440, the third digit.
            if (number >= key::firstDigit)
                return {720 * (number - key::firstDigit), 0, 735, 495};
            if (number >= key::secondRow)
                return {720 * (number - key::secondRow), 480, 735, 495};
            return {720 * (number - key::firstLetter), 0, 735, 495};
        }
    }

    static ui::LabelStyle face(const QString& text, const QString& tooltip = {}, QColor back = colour::white)
    {
        return {.text = text,
                .font = rounded(20.25),
                .back = back,
                .align = ui::Align::centre,
                .tooltip = tooltip};
    }

    static ui::LabelStyle face(int number)
    {
        switch (number) {
        case key::hideDigits:
            return face("x", " Ocultar números ", pink);
        case key::showDigits:
            return face("123", " Mostrar números ");
        case key::answer:
            return face("Escribir", " Escribir respuesta ");
        default:
            // The characters stand in key order: number 28 reads index 27, which is 1.
            return face(QString("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890").at(number - key::firstLetter));
        }
    }

    ui::Frame& frameOf(int number)
    {
        // Without the upper bound the 123 and answer keys would count as digits.
        const bool isDigit = number >= key::firstDigit && number <= key::lastDigit;
        return isDigit || number == key::hideDigits ? frmeNumbers : Frame1;
    }

    // clang-format off
    ui::Surface& window;
    // The frames come before the families, whose members are created inside them.
    ui::Frame Frame1{window, {120, 4920, 11415, 975}, {.back = ground, .hidden = true}};
    // Starts 2880 to the right of Frame1, four key steps, so 1 lies over E. The x key, at 7200 +
    // 2880 = 10080, lies exactly over 123.
    ui::Frame frmeNumbers{window, {3000, 4920, 8535, 495}, {.back = ground, .hidden = true}};
    ui::Family<ui::Label, key::hideDigits, key::answer> cmd{[this](int number) {
        return ui::Label{frameOf(number), box(number), face(number)};
    }};
    ui::Family<ui::Shape, key::hideDigits, key::answer> outlines{[this](int number) {
        return ui::Shape{frameOf(number), box(number)};
    }};
    // clang-format on
};

} // namespace game
