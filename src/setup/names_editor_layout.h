/*
 * Describes the names window as one frame per possible player, each holding a text box, an outline
 * and a check box. The families share the row number, starting at 1, as their index.
 */
#pragma once

#include "game/look.h"
#include "state/game_state.h"
#include "ui/button.h"
#include "ui/family.h"
#include "ui/shape.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace setup {

struct NamesEditorLayout {
    template <class Control>
    using Rows = ui::Family<Control, 1, state::mostPlayers>;

    static ui::WindowStyle frame() { return {"Jugadores:", 4695, 6315}; }
    // Row 3 starts at 120 + 600 * 2 = 1320. A frame is 495 high, which leaves 105 between rows.
    static int rowTop(int row) { return 120 + 600 * (row - 1); }

    static ui::TextBoxStyle nameBox()
    {
        return {.font = game::rounded(18),
                .fore = colour::silver,
                .align = ui::Align::centre,
                .border = true,
                .maxLength = 18};
    }

    // clang-format off
    ui::Surface& window;
    // Must be declared before the three families below, which place their controls on Frame[row].
    // load() hides a row through its frame alone.
    Rows<ui::Frame> Frame{[this](int row) {
        return ui::Frame{window, {120, rowTop(row), 4455, 495}, {.back = colour::lightGrey}};
    }};
    Rows<ui::TextBox> txtPlayer{[this](int row) {
        return ui::TextBox{Frame[row], {0, 0, 3975, 495}, nameBox()};
    }};
    Rows<ui::Shape> outlines{[this](int row) {
        return ui::Shape{Frame[row], {3960, 0, 495, 495}, {.border = colour::charcoal}};
    }};
    Rows<ui::CheckBox> Check{[this](int row) {
        return ui::CheckBox{Frame[row], {4080, 120, 255, 255}, {.back = colour::lightGrey}};
    }};

    // The top of both buttons is provisional: load() moves them below the last visible row.
    ui::Button cmdOk{window, {120, 5520, 3975, 495}, {.text = "GUARDAR", .font = game::rounded(12)}};
    ui::Button cmdChange{window, {4080, 5520, 495, 495},
        {.picture = ui::Picture::embedded("swap"), .tooltip = " Cambiar posiciones. "}};
    // clang-format on
};

} // namespace setup
