/*
 * Lays out the phrase dialog: the phrase and its check boxes on top, mode and theme below, and a
 * preview panel to the right of both. Several controls share the same place, and GroupDialog shows
 * those that fit the current mode. The panel fills the strip from 9120 to 11895, which
 * PhrasePreview uncovers or cuts off by changing the window's width. Members are built in the
 * order of declaration, so window and frmeDialog must stay ahead of the controls placed on them.
 */
#pragma once

#include "setup/theme_selector_layout.h"
#include "ui/family.h"
#include "ui/image.h"
#include "ui/line.h"
#include "ui/shape.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace setup {

struct GroupDialogLayout {
    // Serves as prompt, as title text and as the mark for "no theme", so a player who types
    // exactly this is treated as having given none.
    static constexpr const char* noTheme = "(Ninguno)";

    static ui::WindowStyle frame() { return {"Tema: (Ninguno)", 11895, 2175}; }

    static ui::ButtonStyle choice(const QString& text, double points, const QString& tooltip)
    {
        return {.text = text, .font = game::rounded(points), .tooltip = tooltip};
    }

    // Rows count from 1 and must stay within 1 to 3, the size of the table. Row 1 gets blue 255
    // and row 3 gets blue 128, so the text darkens downwards.
    static ui::LabelStyle previewRow(int row)
    {
        constexpr int blues[] = {255, 192, 128};
        return {.font = {.family = game::houseFont, .points = 12, .bold = true, .underline = true},
                .fore = {0, 0, blues[row - 1]}};
    }

    // clang-format off
    ui::Surface& window;

    // The phrase
    ui::Label Label1{window, {120, 105, 3000, 255}, {"LA FRASE ES:", game::rounded(12)}};
    // Lies where Check2 and Check1 are, from 6240 to 9000. showControlsFor() shows either this
    // counter, for a typed phrase, or the check boxes, for a drawn one.
    ui::Label lblLettersLimit{window, {6240, 90, 2760, 255},
        {.font = game::rounded(9.75), .align = ui::Align::right}};
    ui::TextBox txtWord{window, {120, 360, 8640, 465}, phraseBox()};
    ui::CheckBox Check2{window, {6240, 90, 1575, 255},
        choice("PARTICIPAR", 9.75, " Participar en el juego. ")};
    ui::CheckBox Check1{window, {7920, 90, 1095, 255}, choice("VISIBLE", 9.75, " La frase es visible. ")};
    ui::Label lblVista{window, {8740, 360, 255, 465},
        {.text = "!", .font = game::rounded(15), .back = colour::white, .align = ui::Align::centre,
         .tooltip = " Cerrar vista previa "}};
    ui::Shape Shape3{window, {8740, 360, 255, 465}, {.border = colour::charcoal}};
    ui::Image imgDialog{window, {9000, 480, 360, 360}, {ui::Picture::embedded("wedge")}};

    // Mode and theme
    ui::Shape Shape2{window, {0, 960, 1815, 1215}, {.fill = colour::black}};
    ui::Label lblCartel1{window, {120, 1140, 1620, 255}, signboard("EL MODO ES:")};
    ui::Label lblCartel2{window, {120, 1740, 1620, 255}, signboard("EL TEMA ES:")};
    ui::Shape shpFond{window, {1800, 960, 7335, 1215}, {.fill = colour::houseBlue}};
    ui::Line Line2{window, {{0, 1560}, {1800, 1560}}, {colour::white}};
    ui::Line Line1{window, {{1800, 1560}, {9120, 1560}}};
    ui::Shape shpTheme{window, {1920, 1680, 6255, 375}, {colour::white, colour::charcoal}};
    // Shares its place with the theme selector below; the text box is for typed phrases, the
    // selector for drawn ones.
    ui::TextBox txtTheme{window, {2040, 1740, 5655, 270},
        {.text = noTheme, .font = game::rounded(12), .fore = phraseInk, .align = ui::Align::centre,
         .maxLength = state::cellCount, .tooltip = " Tema "}};
    ThemeSelectorLayout theme{window, {1920, 1680}, phraseInk, {}};
    ui::Button cmdOk{window, {8280, 1680, 735, 375}, okButton()};
    ui::OptionButton Option1{window, {1920, 1080, 3495, 375},
        choice("LIBRE", 12, " Puede escribir su propia frase. ")};
    ui::OptionButton Option2{window, {5520, 1080, 3495, 375},
        choice("AL AZAR", 12, " El juego saca una frase al azar base al tema escogido. ")};

    // The preview panel
    ui::Frame frmeDialog{window, {9120, 0, 2775, 2175}, {}};
    // The tops are 120, 480 and 840, so the last row ends at 1215, inside the area that lblBloq
    // covers.
    ui::Family<ui::Label, 1, 3> lblR{[this](int row) {
        return ui::Label{frmeDialog, {120, 120 + 360 * (row - 1), 2535, 375}, previewRow(row)};
    }};
    ui::Label lblBloq{frmeDialog, {0, 0, 2775, 1335},
        {.font = game::rounded(54.75), .fore = colour::lightGrey, .align = ui::Align::centre,
         .tooltip = " Vista previa de las palabras. "}};
    ui::Shape Shape4{frmeDialog, {0, 1320, 2775, 855}, {.fill = colour::lightGrey}};
    ui::Label lblLeyend{frmeDialog, {120, 1440, 2535, 615},
        {.text = "\"La cantidad de espacios continuos no importa.\"", .font = game::rounded(9.75),
         .align = ui::Align::centre, .fit = ui::LabelFit::paragraph}};
    ui::Shape Shape5{frmeDialog, {0, 0, 2775, 2175}};

    // Started at the end of load(). Its ticks repeat, so an automatic confirmation held back by an
    // open message is tried again 300 ms later.
    ui::Timer Timer2{window, std::chrono::milliseconds(300)};
    ui::Timer tmrOpen{window, std::chrono::milliseconds(10)};
    // clang-format on
};

} // namespace setup
