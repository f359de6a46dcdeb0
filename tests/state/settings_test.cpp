/*
 * Checks how the lines of the settings file become a GameState and how a state becomes lines
 * again. ConfLoad reads into a state that already has values, and settingsLinesOf writes one out.
 * The tests replace one line at a time to see which texts set a value, which clear it and which
 * leave the old one standing.
 */
#include "state/settings_lines.h"
#include "support/printing.h"

#include <cmath>

namespace state {
namespace {

GameState loaded(GameState state, SettingsLine line, const QString& text)
{
    // The other lines are written from the same state, so the replaced line alone should make a
    // difference.
    QStringList lines = settingsLinesOf(state);
    lines[line] = text;
    ConfLoad(state, lines);
    return state;
}

TEST(Settings, EachHasItsOwnLine)
{
    const std::pair<int, bool GameState::*> flags[] = {
        {4, &GameState::LetraOpaca},    {5, &GameState::LetraBlanca},    {6, &GameState::LineaBlanca},
        {7, &GameState::TamanoReal},    {8, &GameState::Sonidos},        {9, &GameState::FraseAutomatica},
        {10, &GameState::Animacion},    {12, &GameState::SistemaPuntos}, {13, &GameState::ModoSupervivencia},
        {16, &GameState::OcultarMenus},
    };
    for (const auto& [number, flag] : flags) {
        // The numbers count from one, hence the - 1 below. The flags are all 0 here, so comparing
        // the written lines with the input also proves that no other flag was switched on.
        QStringList lines = QString("/a/b.jpg,/a,3,0,0,0,0,0,0,0,25,0,0,2,Ana,0").split(',');
        lines[number - 1] = "1";
        GameState state;
        ConfLoad(state, lines);
        EXPECT_TRUE(state.*flag) << number;
        EXPECT_EQ(state.FondoJuego + ' ' + state.CarpetaFondo + ' ' + state.NombreUsuario, "/a/b.jpg /a Ana");
        EXPECT_EQ(state.ModoContratiempo, TimeMode::fiveSeconds);
        EXPECT_EQ(settingsLinesOf(state), lines);
    }
}

TEST(Settings, OnlyAnExactZeroClearsAFlagOrTheTimeMode)
{
    GameState on;
    on.Sonidos = true;
    on.ModoContratiempo = TimeMode::tenSeconds;
    for (const QString& text : QStringList{"0", "", " 0", "00", "no", "3"}) {
        EXPECT_EQ(loaded(on, ConfSonidos, text).Sonidos, text != "0");
        EXPECT_EQ(loaded(on, ConfContratiempo, text).ModoContratiempo == TimeMode::off, text == "0");
    }
    // A flag that is off stays off, since "1 " with its blank is no exact 1.
    EXPECT_FALSE(loaded({}, ConfSonidos, "1 ").Sonidos);
}

TEST(Settings, AStyleOtherThanOneToFourIsTheFreeOne)
{
    EXPECT_EQ(loaded({}, ConfEstilo, "4").EstiloDiseno.text(), "4");
    // Blanks and decimals are not forgiven: " 2" and "2.0" end up as 0, not as 2.
    for (const char* text : {"", " 2", "2.0", "5", "12"})
        EXPECT_EQ(loaded({}, ConfEstilo, text).EstiloDiseno.text(), "0") << text;
}

TEST(Settings, TheThemeIsTheLeadingNumberIfItIsInRange)
{
    GameState before;
    before.NumeroTema = 9;
    // Blanks within the number are skipped, so " 2 5x" reads as 25, and text without a number
    // reads as 0. 1E-999 shrinks to 0, which is in range; 1E999 is too large and, like 26 and -3,
    // leaves the old 9. 2.5 is kept as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"},      {" 2 5x", "25"}, {"2.5", "2.5"}, {"1E1", "10"},  {"", "0"},    {"abc", "0"},
        {"1E-999", "0"}, {"26", "9"},     {"-1", "9"},    {"1E999", "9"}, {"-3a", "9"},
    };
    for (const auto& [text, theme] : cases) {
        const GameState state = loaded(before, ConfTema, text);
        EXPECT_EQ(state.NumeroTema.text(), theme) << text;
        // The QString makes this compare characters; two char pointers would compare addresses.
        EXPECT_EQ(state.TemaAlAzar, theme == QString("0")) << text;
    }
}

} // namespace
} // namespace state
