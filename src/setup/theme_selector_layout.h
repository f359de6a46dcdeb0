/*
 * Defines the styles and the control row that the phrase dialogs share. A dialog supplies window,
 * at, ink and tooltip in that order; the controls after them are built from these values, so the
 * order of declaration matters.
 */
#pragma once

#include "game/look.h"
#include "state/phrase.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace setup {

constexpr QColor phraseInk{0, 0, 64};

// Masked and disabled, so the player can neither read the phrase nor change it. The limit is 3
// rows of 14 cells, 42 characters.
inline ui::TextBoxStyle phraseBox()
{
    return {.font = game::rounded(15),
            .fore = phraseInk,
            .border = true,
            .maxLength = state::cellCount,
            .tooltip = " Frase a jugar. ",
            .masked = true,
            .disabled = true};
}

inline ui::LabelStyle signboard(const QString& text)
{
    return {text, game::rounded(11.25), colour::white};
}

inline ui::ButtonStyle okButton()
{
    return {.text = "OK", .font = game::rounded(12), .back = colour::houseRed, .tooltip = " Continuar "};
}

// The row that both phrase dialogs have. It ends at the same place in both.
struct ThemeSelectorLayout {
    static ui::ButtonStyle arrow(const QString& text, const QString& tooltip)
    {
        return {.text = text, .font = game::rounded(11.25), .tooltip = tooltip};
    }

    static ui::ButtonStyle pictured(const QString& picture, const QString& tooltip)
    {
        return {.picture = ui::Picture::embedded(picture), .tooltip = tooltip};
    }

    // clang-format off
    ui::Surface& window;
    ui::Point at;
    QColor ink;
    QString tooltip;

    // The right edge does not depend on at.x: at 1800 the label starts at 2160, is 4695 wide and
    // ends at 6855.
    ui::Label lblTheme{window, {at.x + 360, at.y + 60, 6495 - at.x, 255},
        {.font = game::rounded(12), .fore = ink, .align = ui::Align::centre, .tooltip = tooltip}};
    ui::Button cmdIzq{window, {at.x, at.y, 375, 375}, arrow("<", " Tema anterior. ")};
    ui::Button cmdDer{window, {6840, at.y, 375, 375}, arrow(">", " Tema siguiente. ")};
    ui::Button cmdList{window, {7200, at.y, 375, 375}, pictured("theme-list", " Lista de temas. ")};
    ui::Button cmdOther{window, {7560, at.y, 615, 375}, pictured("other-phrase", " Otra frase. ")};
    // clang-format on
};

} // namespace setup
