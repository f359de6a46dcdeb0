/*
 * Lays out the settings window from a table of rows. Each row gives the page, height, caption and
 * tooltip of a setting; lblOpts makes a label of it, and imgChk sets a check picture beside it if
 * rowOfCheck lists it. The rows left over hold text boxes. The list on the left chooses among four
 * frames, the last of which holds the raw lines. Members are built in the order declared, so the
 * frames must precede whatever page() puts on them.
 */
#pragma once

#include "game/look.h"
#include "state/settings_lines.h"
#include "ui/family.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace options {

// The numbers of the check pictures.
enum Check {
    // Each value indexes both imgChk and rowOfCheck, so the order here must match that array:
    // whiteLetters is 4, and rowOfCheck[4] is 5, the row "Letra blanca".
    points,
    survival,
    timed,
    opaque,
    whiteLetters,
    whiteLines,
    realSize,
    sounds,
    autoPhrase,
    animation,
    hardTimed
};

struct OptionsLayout {
    struct Row {
        state::Section page;
        // Measured from the top of the page; rows are 495 high and 600 apart, which leaves 105
        // between them.
        int top;
        const char* caption;
        const char* tooltip;
    };

    // clang-format off
    static constexpr Row rows[] = {
        {state::personal,     0, " Sistema de puntos",    " Intenta superarte a ti mismo en un sistema de puntos. "},
        {state::personal,   600, " Modo supervivencia",   " Juega ahorcado sin caer en los 0 puntos. "},
        {state::personal,  1200, " Modo contratiempo",    " Intenta ganar el juego antes de que se termine el tiempo establecido. "},
        {state::visual,       0, " Estilo de diseño",     " Número clave del estilo de diseño de las letras. "},
        {state::visual,     600, " Sombreado opaco",      " Has opaco o transparente el sombreado de las letras de la frase. "},
        {state::visual,    1200, " Letra blanca",         " Has blanca la letra de la frase. "},
        {state::visual,    1800, " Linea blanca",         " Has blanca las lineas de la frase. "},
        {state::visual,    2400, " Tamaño real",          " Expande o encoge o ten el tamaño real del fondo del juego. "},
        {state::funcional,    0, " Sonidos",              " Escucha los distintos sonidos que usa Tarvolin QS para divertirse más. "},
        {state::funcional,  600, " Frase automática",     " El juego te escoge la frase de un tema que jugaste seguido. "},
        {state::funcional, 1200, " Animación",            " Has que el evento actual del juego se mueva. "},
        {state::funcional, 1800, " Número del tema",      " Número clave del tema de frase que está seleccionado.  "},
        {state::personal,  1800, " Contratiempo difícil", " ¡Juega más rápido!, el juego sólo te dará 5 segundos por cada letra que esté oculta. "},
        {state::personal,  2400, "",                      " Jugador Frecuente "},
    };
    // clang-format on
    static constexpr int rowOfCheck[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12};
    // These three rows carry a text box, and rowOfCheck passes over their numbers 3, 11 and 13.
    // Inserting a row shifts the numbers here and there.
    static constexpr int styleRow = 3;
    static constexpr int themeRow = 11;
    // Also the last index of lblOpts, so a row added after it would get no label.
    static constexpr int nameRow = 13;

    static ui::WindowStyle frame() { return {"Configuración:", 6855, 4110}; }

    static ui::LabelStyle bar(const QString& text, const QString& tooltip, ui::Align align = ui::Align::left)
    {
        return {.text = text,
                .font = game::rounded(20.25),
                .fore = colour::white,
                .back = colour::houseBlue,
                .align = align,
                .tooltip = tooltip};
    }

    // Shares the font and colours of bar(), so that a box blends with the label of its row.
    static ui::TextBoxStyle field(const QString& text, ui::Align align, int maxLength,
                                  const QString& tooltip = {})
    {
        return {.text = text,
                .font = game::rounded(20.25),
                .fore = colour::white,
                .back = colour::houseBlue,
                .align = align,
                .maxLength = maxLength,
                .tooltip = tooltip};
    }

    static ui::ListStyle lineList(const QStringList& items = {}) { return {items, game::rounded(8.25), 180}; }

    // Sections count from 0 and Frame from 1: section 0 gives Frame[1], section 3 gives Frame[4].
    ui::Frame& page(state::Section section) { return Frame[section + 1]; }

    // clang-format off
    ui::Surface& window;
    // The entries must keep the order of state::Section, because the selected row is cast to it.
    ui::ListBox lstOptions{window, {120, 120, 1695, 3270},
        {{"PERSONAL", "VISUAL", "FUNCIONAL", "LIBRE"}, game::rounded(12), 330}};
    // The frames all lie in the same place, so one at a time is made visible.
    ui::Family<ui::Frame, 1, 4> Frame{[this](int) { return ui::Frame{window, {1920, 120, 4815, 3255}, {}}; }};
    ui::Label lblSave{window, {120, 3480, 6615, 495}, bar("Guardar y cerrar   ", {}, ui::Align::right)};

    // The three pages of settings
    ui::Family<ui::Label, 0, nameRow> lblOpts{[this](int number) {
        // The name has no square beside it and takes the full 4815. Other labels stop at 4335,
        // just past the left edge of the square at 4320.
        const Row& row = rows[number];
        return ui::Label{page(row.page), {0, row.top, number == nameRow ? 4815 : 4335, 495},
            bar(row.caption, row.tooltip)};
    }};
    // Must stay above imgChk, whose pictures start with it.
    ui::Picture imgCheck0 = ui::Picture::embedded("check-off");
    ui::Picture imgCheck1 = ui::Picture::embedded("check-on");
    ui::Family<ui::Image, points, hardTimed> imgChk{[this](int check) {
        // Goes from check to row, then from row to place: sounds is 7, rowOfCheck[7] is 8, and row
        // 8 lies at the top of its page.
        const Row& row = rows[rowOfCheck[check]];
        return ui::Image{page(row.page), {4320, row.top, 495, 495}, {imgCheck0}};
    }};
    ui::Family<ui::Label, 1, 3> lblG{[this](int number) {
        // A red strip at the first row of each settings page, ending at 4200 + 135 = 4335 like the
        // label.
        return ui::Label{Frame[number], {4200, 0, 135, 495}, {.back = colour::brightRed}};
    }};
    // The heights of the three boxes, 0, 1800 and 2400, repeat the tops of styleRow, themeRow and
    // nameRow and must change with them.
    ui::TextBox txtStyle{page(state::visual), {4320, 0, 495, 495}, field("1", ui::Align::centre, 1)};
    ui::TextBox txtTheme{page(state::funcional), {4320, 1800, 495, 495}, field("1", ui::Align::centre, 0)};
    ui::TextBox txtName{page(state::personal), {120, 2400, 4095, 495},
        field("JUGADOR", ui::Align::left, 18, rows[nameRow].tooltip)};

    // The page of raw lines
    ui::ListBox List2{page(state::rawLines), {0, 0, 1815, 2910}, lineList(state::settingsCaptions())};
    // Rows pair up with those of List2 by number, so both lists take their row height from
    // lineList().
    ui::ListBox List1{page(state::rawLines), {1800, 0, 3015, 2910}, lineList()};
    ui::TextBox txtChange{page(state::rawLines), {0, 2985, 4815, 270},
        {.font = game::rounded(8.25), .border = true,
         .tooltip = " 0 = Desactivado, 1 = Activado, 2 = Alterno "}};
    // clang-format on
};

} // namespace options
