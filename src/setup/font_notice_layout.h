/*
 * Describes the window that reports the missing font: a bordered text area with four labels above
 * two buttons of equal width. The labels name the font through game::houseFont, and the two longer
 * texts share one wrapped style.
 */
#pragma once

#include "game/look.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/window.h"

namespace setup {

struct FontNoticeLayout {
    // The size leaves a margin of 120 past the content: 120 + 5895 + 120 = 6135 across, and 2520 +
    // 375 + 120 = 3015 down.
    static ui::WindowStyle frame() { return {"Se ha detectado un problema en su equipo.", 6135, 3015}; }

    static constexpr ui::Font plain{"Arial", 12};

    static ui::LabelStyle paragraph(const QString& text)
    {
        return {.text = text, .font = plain, .fit = ui::LabelFit::paragraph};
    }

    // clang-format off
    ui::Surface& window;
    ui::Shape Shape1{window, {120, 120, 5895, 2295}};
    ui::Label Label1{window, {240, 240, 5655, 255},
        {"No se ha encontrado en su equipo la fuente de letra:", plain}};
    ui::Label Label4{window, {240, 480, 3015, 255},
        {'"' + QString(game::houseFont) + '"', {"Arial", 12, true}}};
    ui::Label Label2{window, {240, 840, 5655, 615},
        paragraph("No se preocupe, es normal que en algunos equipos no se encuentre esta fuente de letra.")};
    ui::Label Label3{window, {240, 1440, 5655, 855},
        paragraph("Es importante instalar la fuente, ya que el juego lo usa mucho en su diseño, "
                  "puede elegir en descargar la fuente u omitir este paso y continuar...")};
    ui::Button cmd1{window, {120, 2520, 2895, 375},
        {.text = "DESCARGAR", .font = plain, .back = colour::houseBlue}};
    // Starts 105 after cmd1 ends (120 + 2895 = 3015) and ends at 6015, level with the right edge
    // of Shape1.
    ui::Button cmd2{window, {3120, 2520, 2895, 375}, {.text = "CONTINUAR", .font = plain}};
    // clang-format on
};

} // namespace setup
