/*
 * Builds the controls of the game window and gives each its place and look. The static functions
 * work out boxes and styles from a strike or cell number, and the families call them once for each
 * member. The surface is declared before the controls because their initialisers use it. Several
 * controls share one place on purpose: the later one lies in front, and the game's classes choose
 * which is visible.
 */
#pragma once

#include "game/figure_layout.h"
#include "game/keys_layout.h"
#include "game/menus_layout.h"
#include "state/phrase.h"
#include "ui/button.h"
#include "ui/text_area.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace game {

constexpr int strikeCount = 8;

// The controls of the game window, from back to front.
struct GameLayout {
    static ui::WindowStyle frame() { return {"Tarvolin Quessa", 11655, 4935, ui::Border::minimizable}; }

    // Strike 1 starts at 120 and strike 8 at 120 + 720 * 7 = 5160. A step of 720 with a width of
    // 735 makes neighbours overlap by 15, so their borders fall together.
    static ui::Box strikeBox(int number) { return {120 + 720 * (number - 1), 120, 735, 495}; }

    static ui::LabelStyle strike(int number)
    {
        // One ordinal for each strike: strikeCount cannot grow without a longer list, or at() runs
        // past its end. Number 3 gives " Tercer Strike. ".
        const QStringList ordinals{"Primer", "Segundo", "Tercer",  "Cuarto",
                                   "Quinto", "Sexto",   "Séptimo", "Octavo"};
        return barText(20.25, ui::Align::centre, ' ' + ordinals.at(number - 1) + " Strike. ",
                       colour::houseBlue);
    }

    static ui::LabelStyle barText(double points, ui::Align align, const QString& tooltip = {},
                                  QColor back = colour::transparent)
    {
        return {
            .font = rounded(points), .fore = colour::white, .back = back, .align = align, .tooltip = tooltip};
    }

    static ui::LabelStyle hiddenNumber(double points, const QString& tooltip)
    {
        return {.text = "0",
                .font = rounded(points),
                .fore = colour::white,
                .align = ui::Align::right,
                .tooltip = tooltip,
                .hidden = true};
    }

    static ui::TextBoxStyle hiddenBox(const QString& tooltip, int maxLength = 0)
    {
        return {.font = rounded(15.75),
                .fore = colour::white,
                .back = colour::houseBlue,
                .maxLength = maxLength,
                .tooltip = tooltip,
                .hidden = true};
    }

    static ui::Box cellBox(int cell)
    {
        // Column and row come from the number less one. Cell 1 lies at 3120, 1410, and the first
        // cell of the second row at 3120, 2130.
        return {3120 + 600 * ((cell - 1) % state::cellsPerRow),
                1410 + 720 * ((cell - 1) / state::cellsPerRow), 495, 495};
    }

    static ui::Ends underline(int cell)
    {
        // Derived from the cell's box, so the two move together. Cell 1 gets a line from 3120 to
        // 3600 at height 1410 + 480 = 1890.
        const ui::Box box = cellBox(cell);
        return {{box.left, box.top + 480}, {box.left + 480, box.top + 480}};
    }

    // clang-format off
    ui::Surface& window;
    MenusLayout menus{window};
    // Declared ahead of the rest of the board and bars, so that the background picture stays
    // behind them.
    ui::Image imgFondo{window, {0, 0, 11655, 6015}, {}};

    // Strike row and player bar
    ui::Family<ui::Label, 1, strikeCount> lblStrike{[this](int number) {
        return ui::Label{window, strikeBox(number), strike(number)};
    }};
    ui::Label lblPlayer2{window, {11280, 120, 255, 495},
        barText(20.25, ui::Align::right, " Puntos ", colour::houseBlue)};
    ui::Label lblPlayer1{window, {5880, 120, 5415, 495},
        barText(20.25, ui::Align::right, {}, colour::houseBlue)};
    // Lies over the left end of lblPlayer1, so it has to be declared after it.
    ui::Label lblQuit{window, {5880, 120, 495, 495}, barText(20.25, ui::Align::centre)};
    // Outlines on the same boxes as the strike labels, declared later so that the labels do not
    // cover them.
    ui::Family<ui::Shape, 1, strikeCount> Shape{[this](int number) {
        return ui::Shape{window, strikeBox(number)};
    }};
    ui::Shape shpPlayer{window, {5880, 120, 5655, 495}};

    // Left of the board
    FigureLayout figure{window};
    // Spans the whole gallows and has no caption: it gives the separate parts of the drawing a
    // single tooltip.
    ui::Label lblMono{window, {120, 600, 2895, 3735}, {.tooltip = " El Ahorcado "}};
    ui::Picture imgON = ui::Picture::embedded("sound-on");
    ui::Picture imgOFF = ui::Picture::embedded("sound-off");
    ui::Image cmdVoz{window, {240, 840, 375, 255}, {}};
    ui::Shape Shape13{window, {240, 840, 375, 255}};
    // GameWindow colours this light and sets its tooltip to tell how loading the settings went.
    ui::Label lblStatus{window, {240, 1200, 375, 255}, {.back = colour::white}};
    ui::Shape Shape9{window, {240, 1200, 375, 255}};

    // Board
    ui::Shape Shape10{window, {120, 600, 11415, 3735}};
    ui::Family<ui::Label, 1, state::cellCount> lblLetter{[this](int cell) {
        return ui::Label{window, cellBox(cell),
            {.font = rounded(20.25), .back = colour::white, .align = ui::Align::centre, .hidden = true}};
    }};
    ui::Family<ui::Line, 1, state::cellCount> lnLetter{[this](int cell) {
        return ui::Line{window, underline(cell), {.width = 2, .hidden = true}};
    }};
    ui::Label lblRe{window, {3120, 720, 8295, 360},
        {.font = rounded(15.75), .back = colour::white, .align = ui::Align::centre, .fit = ui::LabelFit::snug,
         .tooltip = " Es la frase oculta.", .hidden = true}};

    // Theme bar
    ui::Shape shpTheme{window, {120, 4320, 11415, 495}, {.fill = colour::houseBlue}};
    ui::Label lblGame{window, {240, 4380, 2775, 375},
        {.text = "JUEGO NUEVO", .font = {houseFont, 15.75, true, true}, .fore = colour::white}};
    // Sits inside the right part of lblGame, which reaches to 3015, and so must come after it.
    ui::Label lblTime{window, {2160, 4340, 735, 405},
        hiddenNumber(18, " Segundos para que se acabe la partida del juego. ")};
    ui::Line Line2{window, {{3000, 4320}, {3000, 4800}}};
    ui::Label lblTheme{window, {3120, 4395, 6255, 390}, barText(15.75, ui::Align::left)};
    ui::Line lnScore{window, {{9480, 4800}, {9480, 4320}}, {.hidden = true}};
    ui::Label lblScore{window, {9600, 4320, 1815, 435}, hiddenNumber(20.25, " Puntos ")};
    ui::Label lblWindow{window, {120, 4800, 11295, 135}, {}};

    KeysLayout keys{window};
    ui::Button cmdGame{window, {8400, 3840, 3060, 420}, {.text = "JUGAR", .font = rounded(12)}};
    // Covers lblTheme, with the same left edge and width, when the theme is to be typed.
    ui::TextBox txtTheme{window, {3120, 4390, 6255, 390}, hiddenBox(" Tema ")};
    // Takes the place of lblRe above the cells. The length limit keeps an answer within what the
    // board can hold.
    ui::TextBox txtWord{window, {3120, 720, 8295, 375},
        hiddenBox(" Introduzca Frase a Adivinar ", state::cellCount)};

    // History panel
    ui::Frame frmePlayed{window, {3000, 600, 8535, 3735}, {.back = colour::houseBlue, .hidden = true}};
    ui::Shape Shape29{frmePlayed, {0, 0, 8535, 3735}};
    // A frame of its own inside the panel, so that History can hide the content and still cover
    // the board with the outer one.
    ui::Frame frmePlayer{frmePlayed, {120, 120, 8295, 3495}, {.back = colour::houseBlue}};
    ui::Label Label1{frmePlayer, {0, 0, 4215, 375},
        {.text = "Historial de frases y palabras:", .font = rounded(14.25), .fore = colour::white}};
    ui::Label lblX{frmePlayer, {8040, 0, 255, 255},
        {.text = "x", .font = rounded(9.75), .back = colour::white, .align = ui::Align::centre,
         .tooltip = " Cerrar "}};
    // Fills the frame to its lower edge: 360 + 3135 = 3495.
    ui::TextArea txtPlayed{frmePlayer, {0, 360, 8295, 3135}, {rounded(20.25), colour::navy, " Historial "}};

    // Countdown takes off one second per tick, so this interval must stay at 1000.
    ui::Timer tmrOver{window, std::chrono::milliseconds(1000)};
    ui::Timer tmrOpen{window, std::chrono::milliseconds(10)};
    ui::Timer tmrScore{window, std::chrono::milliseconds(1)};
    ui::Timer tmrSound{window, std::chrono::milliseconds(50)};
    ui::Timer tmrStrike{window, std::chrono::milliseconds(400)};
    ui::Timer tmrSusp{window, std::chrono::milliseconds(500)};
    // clang-format on
};

} // namespace game
