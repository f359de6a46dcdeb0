#pragma once

#include "game/look.h"
#include "ui/list_box.h"
#include "ui/window.h"

namespace setup {

struct ThemeListLayout {
    static ui::WindowStyle frame()
    {
        return {
            .title = "Lista de temas:", .clientWidth = 5535, .clientHeight = 7575, .back = colour::houseBlue};
    }

    // Low enough for all 26 rows to show without scrolling.
    static constexpr int rowHeight = 270;

    // clang-format off
    ui::Surface& window;
    ui::ListBox List1{window, {120, 120, 495, 7320},
        {.font = game::rounded(12), .rowHeight = rowHeight, .back = colour::lightGrey}};
    ui::ListBox List2{window, {600, 120, 4815, 7320},
        {.font = game::rounded(12), .rowHeight = rowHeight, .tooltip = " Lista de temas. "}};
    // clang-format on
};

} // namespace setup
