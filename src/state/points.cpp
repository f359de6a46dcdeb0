/*
 * Computes scores, the counting step, the time limit and the window title without changing the
 * state. Only account returns a reference, through which a caller can write the score.
 */
#include "state/points.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace state {
namespace {

// A division by zero ends here too, as an infinity or as no number at all.
std::optional<int> asPoints(double exact)
{
    const double rounded = std::nearbyint(exact);
    // Has to precede the cast, since converting an infinity or a too large double to int is
    // undefined.
    if (!std::isfinite(rounded) || std::abs(rounded) > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace

bool isScored(const GameState& state)
{
    return !state.VariosJugadores && state.SistemaPuntos;
}

int& account(GameState& state)
{
    return state.ModoSupervivencia ? state.PuntosSupervivencia : state.Puntos;
}

std::optional<int> pointsForWin(int cells, int strikes, bool earlyAnswer)
{
    // 20 cells with 2 strikes give 666.67, hence 667; an early answer makes it 1000.5, which
    // rounds to the even 1000.
    const auto points = asPoints(100.0 * cells / (strikes + 1));
    return points && earlyAnswer ? asPoints(*points * 1.5) : points;
}

std::optional<int> pointsForLoss(int revealedCells, int cells)
{
    // 5 of 20 cells revealed give 1000 - 250 = 750; 0 cells give no value.
    return asPoints(1000 - revealedCells * 1000.0 / cells);
}

int countedTowards(int shown, int target)
{
    // From 0 towards 120 the count goes by tens up to 80, then by ones. Equal values would give
    // shown - 1, so shown has to differ from target.
    const int step = std::abs(target - shown) >= 50 ? 10 : 1;
    return shown < target ? shown + step : shown - step;
}

int secondsAllowed(const GameState& state)
{
    if (state.VariosJugadores || state.ModoContratiempo == TimeMode::off)
        return 0;
    // 20 cells allow 200 or 100 seconds.
    return state.TotalLetras * (state.ModoContratiempo == TimeMode::tenSeconds ? 10 : 5);
}

QString modeTitle(const GameState& state)
{
    QString title = "Tarvolin Quessa";
    if (state.VariosJugadores)
        return title;
    if (state.ModoSupervivencia)
        title += " | Supervivencia";
    if (state.ModoContratiempo != TimeMode::off)
        title += state.ModoContratiempo == TimeMode::tenSeconds ? " | +Tiempo" : " | -Tiempo";
    return title;
}

} // namespace state
