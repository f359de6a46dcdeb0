#include "options/setting_pages.h"

#include "game/board_style.h"
#include "state/players.h"
#include "state/theme_draw.h"

namespace options {
namespace {

struct Flag {
    Check check;
    state::SettingsLine line;
};

// Both show() and take() walk this table, so a flag added here is shown and stored alike. The two
// time pictures are left out because together they stand for a single line.
constexpr Flag flags[] = {
    {points, state::ConfPuntos},          {survival, state::ConfSupervivencia},
    {opaque, state::ConfLetraOpaca},      {whiteLetters, state::ConfLetraBlanca},
    {whiteLines, state::ConfLineaBlanca}, {realSize, state::ConfTamanoReal},
    {sounds, state::ConfSonidos},         {autoPhrase, state::ConfFraseAuto},
    {animation, state::ConfAnimacion},
};

const QString& textOr(ui::TextBox& box, const QString& fallback)
{
    if (box.text().isEmpty())
        box.setText(fallback);
    return box.text();
}

} // namespace

SettingPages::SettingPages(state::GameState& state, OptionsLayout& view)
    : state_(state), view_(view), window_(view.window.window())
{
    // Relies on the Check values running without a gap from points to hardTimed, as the number
    // indexes both imgChk and rowOfCheck.
    for (int number = points; number <= hardTimed; ++number) {
        ui::Image& picture = view.imgChk[number];
        picture.showBorderWhilePressed();
        picture.clicked.connect([this, number] { toggle(static_cast<Check>(number)); });
        connectMarker(picture, OptionsLayout::rowOfCheck[number]);
    }
    connectMarker(view.txtStyle, OptionsLayout::styleRow);
    connectMarker(view.txtTheme, OptionsLayout::themeRow);
    connectMarker(view.lblOpts[OptionsLayout::nameRow], OptionsLayout::nameRow);

    view.txtStyle.changed.connect([this] { checkStyleAndTheme(); });
    view.txtTheme.changed.connect([this] { checkStyleAndTheme(); });
    view.txtName.usePrompt(state::defaultName(1));
}

// The order matters: filling a box can overrule the two pictures that a style fixes.
void SettingPages::show(const QStringList& lines)
{
    view_.txtStyle.setText(lines.value(state::ConfEstilo));
    for (const Flag& flag : flags) {
        if (lines.value(flag.line) == "1")
            set(flag.check, true);
    }
    view_.txtTheme.setText(lines.value(state::ConfTema));

    // Two pictures show three modes: off checks neither, ten seconds checks timed alone, five
    // seconds checks both. take() reads them back the same way.
    const auto timeMode =
        state::timeModeOf(lines.value(state::ConfContratiempo)).value_or(state::TimeMode::off);
    set(timed, timeMode != state::TimeMode::off);
    set(hardTimed, timeMode == state::TimeMode::fiveSeconds);
    view_.txtName.setText(lines.value(state::ConfUsuario));
}

void SettingPages::take()
{
    state_.EstiloDiseno = textOr(view_.txtStyle, "0");
    state::selectTheme(state_, textOr(view_.txtTheme, "0"));
    state_.NombreUsuario = textOr(view_.txtName, state::defaultName(1));
    for (const Flag& flag : flags)
        state::flagOf(state_, flag.line) = isOn(flag.check);

    const auto pace = isOn(hardTimed) ? state::TimeMode::fiveSeconds : state::TimeMode::tenSeconds;
    state_.ModoContratiempo = isOn(timed) ? pace : state::TimeMode::off;
}

bool SettingPages::isOn(Check check) const
{
    return view_.imgChk[check].picture() == view_.imgCheck1;
}

void SettingPages::set(Check check, bool on)
{
    view_.imgChk[check].setPicture(on ? view_.imgCheck1 : view_.imgCheck0);
}

// Each page has a red bar that follows the pointer from row to row.
void SettingPages::connectMarker(ui::Control& control, int row)
{
    const OptionsLayout::Row& place = OptionsLayout::rows[row];
    // The captured reference names an entry of the static table, not the local variable, so it
    // stays valid after this method returns.
    control.mouseMoved.connect([this, &place] { view_.lblG[place.page + 1].setTop(place.top); });
}

void SettingPages::toggle(Check check)
{
    if ((check == opaque || check == whiteLetters) && view_.txtStyle.text() != "0") {
        return window_.tell(
            "Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre.",
            ui::Icon::exclamation);
    }
    set(check, !isOn(check));
    // These run after every accepted click, so a dependent picture cannot stay on alone: clicking
    // survival while points is off switches it on above and off again here.
    if (!isOn(points))
        set(survival, false);
    if (!isOn(timed))
        set(hardTimed, false);
}

void SettingPages::checkStyleAndTheme()
{
    followStyle();
    if (state::leadingNumber(view_.txtTheme.text()) > state_.TotalTemas) {
        window_.tell("No existen más temas para jugar.", ui::Icon::exclamation);
        view_.txtTheme.setText(QString::number(state_.TotalTemas));
    }
}

void SettingPages::followStyle()
{
    const QString& text = view_.txtStyle.text();
    if (text.isEmpty() || text == "0")
        return;
    const state::BoardStyle style = state::styleOf(text);
    // "0" has already returned, so libre here means that the text names no fixed style. The two
    // pictures are left to the run that the change to "4" sets off.
    if (style == state::libre) {
        window_.tell("No existen más estilos en los diseños.", ui::Icon::exclamation);
        return view_.txtStyle.setText("4");
    }
    set(opaque, game::hasOpaqueCells(style));
    set(whiteLetters, game::hasWhiteLetters(style));
}

} // namespace options
