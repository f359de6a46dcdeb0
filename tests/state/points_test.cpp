/*
 * Pins down the rounding of points, the pace of the running count and the limits of the solo
 * modes, calling the state functions directly without a window.
 */
#include "state/points.h"
#include "support/printing.h"

namespace state {
namespace {

TEST(Points, HalvesGoToTheEvenNeighbour)
{
    // The wins fit 100 x first / (second + 1), half as much again with the flag: 300 / 8 = 37.5
    // goes to 38, but 100 / 8 = 12.5 to 12. The losses fit 1000 x (1 - first / second), which has
    // no value for 0 of 0.
    EXPECT_EQ(pointsForWin(5, 0, false), 500);
    EXPECT_EQ(pointsForWin(5, 2, false), 167);
    EXPECT_EQ(pointsForWin(3, 7, false), 38);
    EXPECT_EQ(pointsForWin(1, 7, false), 12);
    EXPECT_EQ(pointsForWin(5, 2, true), 250);
    EXPECT_EQ(pointsForWin(1, 3, true), 38);
    EXPECT_EQ(pointsForLoss(0, 9), 1000);
    EXPECT_EQ(pointsForLoss(3, 16), 812);
    EXPECT_EQ(pointsForLoss(1, 16), 938);
    EXPECT_EQ(pointsForLoss(0, 0), std::nullopt);
}

TEST(Points, TheCountSlowsDownNearItsGoal)
{
    for (auto [shown, goal] : {std::pair{1000, 1250}, {1250, 1000}}) {
        int steps = 0;
        for (; shown != goal && steps < 100; ++steps)
            shown = countedTowards(shown, goal);
        // The distance of 250 fits 21 steps of ten and 40 of one, the same upwards and downwards.
        EXPECT_EQ(steps, 21 + 40);
    }
}

TEST(Points, OnlySoloPlayHasModes)
{
    GameState state;
    state.TotalLetras = 7;
    state.ModoSupervivencia = state.SistemaPuntos = true;
    state.ModoContratiempo = TimeMode::tenSeconds;
    EXPECT_EQ(modeTitle(state), "Tarvolin Quessa | Supervivencia | +Tiempo");
    // 7 letters at 10 seconds each.
    EXPECT_EQ(secondsAllowed(state), 70);

    // The modes stay set in the state but no longer count.
    state.VariosJugadores = true;
    EXPECT_EQ(modeTitle(state), "Tarvolin Quessa");
    EXPECT_EQ(secondsAllowed(state), 0);
    EXPECT_FALSE(isScored(state));
}

} // namespace
} // namespace state
