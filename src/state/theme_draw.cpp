/*
 * Chooses the theme and draws a phrase from it. Position 0 asks for a random theme: TemaAlAzar
 * remembers that choice, while drawPhrase puts the drawn number into NumeroTema, so themePosition
 * looks at the flag first.
 */
#include "state/theme_draw.h"

#include "state/word_bank.h"

namespace state {
namespace {

int drawBelow(int bound, Random& random)
{
    // Both ends are inclusive, so bound has to be at least 1.
    return std::uniform_int_distribution(0, bound - 1)(random);
}

} // namespace

int themeNumber(const GameState& state)
{
    const int number = state.NumeroTema.wholeNumber().value_or(0);
    return number >= 1 && number <= themeCount ? number : 0;
}

int themePosition(const GameState& state)
{
    return state.TemaAlAzar ? 0 : themeNumber(state);
}

void selectTheme(GameState& state, const Value& position)
{
    state.NumeroTema = position;
    state.TemaAlAzar = leadingNumber(position.text()) == 0;
}

void stepTheme(GameState& state, int step)
{
    constexpr int ring = themeCount + 1;
    // Adding ring avoids a negative remainder: from 0 a step of -1 gives 25.
    selectTheme(state, (themePosition(state) + step + ring) % ring);
}

QString drawPhrase(GameState& state, Random& random)
{
    state.ModoAlAzar = true;
    ConfAzar(state);
    if (state.TemaAlAzar) {
        const int drawn = drawBelow(state.RangoTemas / 2, random);
        // Written directly, because selectTheme would clear TemaAlAzar. A draw of 0 stands for
        // TotalTemas.
        state.NumeroTema = drawn == 0 ? state.TotalTemas : drawn;
    }
    // Rejects the entry number of the last board, so RangoFrases / 2 has to be at least 2 for
    // another to exist.
    do {
        state.NumFrase = drawBelow(state.RangoFrases / 2, random);
    } while (state.NumFrase == state.UltimaFrase);

    CargarFrases(state);
    return state.Palabra.at(state.NumFrase);
}

bool repeatsTheme(GameState& state)
{
    state.TemaActual = state.Tema;
    // std::exchange stores the present theme and returns the one before, so a second call with the
    // same Tema gives true.
    return std::exchange(state.TemaAnterior, state.TemaActual) == state.TemaActual;
}

} // namespace state
