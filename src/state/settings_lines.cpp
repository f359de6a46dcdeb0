/*
 * Converts the settings between the game state and the lines of the file. One table ties each line
 * to a field, and the field's type picks the lineOf or take overload, so writing and reading
 * follow the same order. ConfLoad adds the style and the theme, which takeCommonSettings leaves
 * alone.
 */
#include "state/settings_lines.h"

#include "state/theme_draw.h"

#include <variant>

namespace state {
namespace {

struct Setting {
    const char* caption;
    // A pointer to the member, not a value, so one constant table serves any GameState.
    std::variant<QString GameState::*, bool GameState::*, Value GameState::*, TimeMode GameState::*> field;
};

// A row's index is its SettingsLine, so rows have to keep the order of that enum.
constexpr Setting settings[] = {
    {"Fondo del juego", &GameState::FondoJuego},
    {"Carpeta del fondo", &GameState::CarpetaFondo},
    {"Estilo de diseño", &GameState::EstiloDiseno},
    {"Letra opaca", &GameState::LetraOpaca},
    {"Letra blanca", &GameState::LetraBlanca},
    {"Linea blanca", &GameState::LineaBlanca},
    {"Tamaño real", &GameState::TamanoReal},
    {"Sonidos", &GameState::Sonidos},
    {"Frase automática", &GameState::FraseAutomatica},
    {"Animación", &GameState::Animacion},
    {"Número del tema", &GameState::NumeroTema},
    {"Sistema de puntos", &GameState::SistemaPuntos},
    {"M. supervivencia", &GameState::ModoSupervivencia},
    {"M. contratiempo", &GameState::ModoContratiempo},
    {"Nombre de usuario", &GameState::NombreUsuario},
    {"Ocultar menús", &GameState::OcultarMenus},
};
// Catches a missing or extra row, but not two rows swapped.
static_assert(std::size(settings) == ConfOcultarMenus + 1);

QString lineOf(const QString& text)
{
    return text;
}

QString lineOf(bool flag)
{
    return flag ? "1" : "0";
}

QString lineOf(const Value& value)
{
    return value.text();
}

QString lineOf(TimeMode mode)
{
    return QString::number(static_cast<int>(mode));
}

void take(QString& text, const QString& line)
{
    text = line;
}

void take(bool& flag, const QString& line)
{
    if (line == "0" || line == "1")
        flag = line == "1";
}

// Does nothing, but std::visit needs a take for every alternative of the variant.
void take(Value& /*styleOrTheme*/, const QString& /*line*/) {}

void take(TimeMode& mode, const QString& line)
{
    // Text that is no mode keeps the present one.
    mode = timeModeOf(line).value_or(mode);
}

} // namespace

BoardStyle styleOf(const QString& line)
{
    // The length is tested too because "12" also sorts between "1" and "4".
    const bool isStyle = line.size() == 1 && line >= "1" && line <= "4";
    return isStyle ? static_cast<BoardStyle>(line.toInt()) : libre;
}

std::optional<TimeMode> timeModeOf(const QString& line)
{
    if (line == "0" || line == "1" || line == "2")
        return static_cast<TimeMode>(line.toInt());
    return std::nullopt;
}

bool& flagOf(GameState& state, SettingsLine line)
{
    // std::get throws std::bad_variant_access if the line holds no flag, as with ConfTema.
    return state.*std::get<bool GameState::*>(settings[line].field);
}

QStringList settingsCaptions()
{
    QStringList captions;
    for (const Setting& setting : settings)
        captions += setting.caption;
    return captions;
}

QStringList settingsLinesOf(const GameState& state)
{
    QStringList lines;
    for (const Setting& setting : settings)
        lines += std::visit([&](auto field) { return lineOf(state.*field); }, setting.field);
    // NumeroTema then holds the theme drawn last, which is not what the player chose.
    if (state.TemaAlAzar)
        lines[ConfTema] = "0";
    return lines;
}

void takeCommonSettings(GameState& state, const QStringList& lines)
{
    // A short list blanks the text settings it lacks, but keeps the flags and the mode.
    for (int line = 0; line < std::ssize(settings); ++line)
        std::visit([&](auto field) { take(state.*field, lines.value(line)); }, settings[line].field);
}

void ConfLoad(GameState& state, const QStringList& lines)
{
    takeCommonSettings(state, lines);
    state.EstiloDiseno = styleOf(lines.value(ConfEstilo));

    // A number such as 26 is out of range and leaves the theme as it was.
    const double theme = leadingNumber(lines.value(ConfTema));
    if (theme >= 0 && theme <= themeCount)
        selectTheme(state, theme);
}

} // namespace state
