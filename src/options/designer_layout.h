/*
 * Lays out the designer window, with the place, texts and look of each control beside its
 * declaration. Members are built in the order declared, so the surface comes first and a picture
 * comes before the control that starts with it. The address bar and the style bar lie on top, with
 * the picture browser below them on the left and the letter preview on the right.
 */
#pragma once

#include "game/look.h"
#include "platform/folders.h"
#include "ui/button.h"
#include "ui/drop_down.h"
#include "ui/family.h"
#include "ui/folder_list.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/shape.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace options {

struct DesignerLayout {
    static constexpr int previewCells = 6;
    static constexpr ui::ShapeStyle outline{colour::transparent, colour::charcoal};
    static constexpr ui::ShapeStyle band{colour::houseBlue, colour::charcoal};

    static ui::WindowStyle frame() { return {"Diseño:", 8895, 3855, ui::Border::minimizable}; }
    // Cells count from 1 and stand 960 apart: cell 1 is at 3000, cell 6 at 3000 + 960 * 5 = 7800.
    static int cellLeft(int cell) { return 3000 + 960 * (cell - 1); }

    static ui::LabelStyle cell(int number)
    {
        // at() counts from 0, so cell 1 shows "D" and cell 6 shows "O". The word needs a character
        // for each of the previewCells.
        return {.text = QString("DISEÑO").at(number - 1),
                .font = game::rounded(26.25),
                .align = ui::Align::centre};
    }

    static ui::ButtonStyle flag(const QString& text, const QString& tooltip)
    {
        return {.text = text, .font = game::rounded(8.25), .tooltip = tooltip};
    }

    // clang-format off
    ui::Surface& window;
    // As large as the window in frame(), since it is the background.
    ui::Image Image1{window, {0, 0, 8895, 3855}, {.tooltip = " Fondo del juego "}};

    // Address bar
    ui::Shape shpWeb{window, {120, 120, 8175, 495}, {colour::white, colour::charcoal}};
    // Lies inside shpWeb, so the two are coloured together to look like one bar.
    ui::TextBox txtDireccion{window, {240, 130, 7935, 465},
        {.text = platform::rootFolder(), .font = game::rounded(18), .tooltip = " Barra de dirección. "}};
    // Must stay above cmdGo with imgAct, which the button takes while it is being built.
    ui::Picture imgGo = ui::Picture::embedded("go");
    ui::Picture imgAct = ui::Picture::embedded("refresh");
    ui::Image cmdGo{window, {8280, 120, 495, 495}, {imgAct}};
    ui::Shape Shape6{window, {8280, 120, 495, 495}, outline};

    // Style and background
    ui::Shape shpBar{window, {120, 600, 8655, 615}, band};
    ui::DropDown Estilo{window, {240, 720, 2415, 375},
        {{"Libre", "Tinta Negra", "Tinta Azul", "Colorido", "Sombra Negra"}, game::rounded(11.25),
         " Estilo de las letras "}};
    // The back colour repeats that of the bar behind it.
    ui::CheckBox cmdSize{window, {2760, 750, 1995, 285},
        {.text = "Tamaño Real", .font = game::rounded(12), .back = colour::houseBlue,
         .tooltip = " La imágen del fondo toma su tamaño real. "}};
    ui::Label cmdNormal{window, {4800, 750, 1815, 270},
        {.text = "Quitar fondo", .font = game::rounded(12), .fore = colour::white, .align = ui::Align::centre,
         .tooltip = " Quitar fondo.  "}};

    // Picture browser
    ui::FolderList Dir1{window, {120, 1320, 2535, 1290}, {.font = game::rounded(8.25), .rowHeight = 210}};
    ui::ListBox File1{window, {120, 2640, 2535, 1110}, {.font = game::rounded(8.25), .rowHeight = 210}};

    // Preview of the letters
    ui::Shape shpMarco2{window, {2760, 1320, 6015, 1095}, outline};
    // The last cell ends at 7800 + 735 = 8535, inside the frame, whose right edge is at 2760 +
    // 6015 = 8775.
    ui::Family<ui::Label, 1, previewCells> Label{[this](int number) {
        return ui::Label{window, {cellLeft(number), 1560, 735, 615}, cell(number)};
    }};
    // Each line starts at the left of its cell and runs at 2160, just above the cell's lower edge
    // at 1560 + 615 = 2175.
    ui::Family<ui::Line, 1, previewCells> Line{[this](int number) {
        return ui::Line{window, {{cellLeft(number), 2160}, {cellLeft(number) + 720, 2160}}, {.width = 2}};
    }};

    ui::Shape shpMarco3{window, {2760, 2400, 6015, 615}, band};
    // The three buttons stand 1980 apart, which leaves a gap of 45 at a width of 1935.
    ui::ToggleButton cmdOpaco{window, {2820, 2460, 1935, 495},
        flag("SOMBRAS OPACAS", " Las letras toman un fondo opaco. ")};
    ui::ToggleButton cmdLetter{window, {4800, 2460, 1935, 495},
        flag("LETRAS BLANCAS", " Las letras se hacen blancas. ")};
    ui::ToggleButton cmdWhite{window, {6780, 2460, 1935, 495},
        flag("LINEAS BLANCAS", " Las lineas bajo las letras se hacen blancas. ")};

    ui::Button cmdOk{window, {2760, 3120, 6015, 630},
        {.text = "Guardar y cerrar", .font = game::rounded(14.25), .back = colour::houseBlue}};
    // Each tick repaints the style, so a change shows within about a tenth of a second.
    ui::Timer tmrStyle{window, std::chrono::milliseconds(100)};
    ui::Timer tmrPick{window, std::chrono::milliseconds(60)}; // longer than a held key takes to repeat
    // clang-format on
};

} // namespace options
