#include "random_play/monkey.h"

namespace test {
namespace {

constexpr int eventsPerRun = 500;

// Each run is a whole program from its start, on its own seed. To replay one, or to play for longer:
//   RANDOM_PLAY_SEED=17 RANDOM_PLAY_EVENTS=1000000 build/check/tests/tests --gtest_filter='RandomPlay.*'
int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

TEST(RandomPlay, NothingBreaksTheGame)
{
    const int events = setting("RANDOM_PLAY_EVENTS", 10000);
    Tally tally;
    for (auto seed = static_cast<unsigned>(setting("RANDOM_PLAY_SEED", 1)); tally.events < events; ++seed) {
        // Printed beforehand, because a sanitizer leaves no chance to print afterwards.
        std::cout << "RANDOM_PLAY_SEED=" << seed << std::endl;
        Monkey(seed, tally).play(eventsPerRun);
        ASSERT_FALSE(HasFailure()) << "replay with RANDOM_PLAY_SEED=" << seed;
    }

    std::cout << tally.events << " events, " << tally.roundsWon << " rounds won, " << tally.roundsLost
              << " lost, " << tally.saves
              << " saves; events by window: " << testing::PrintToString(tally.eventsByWindow) << '\n';
    EXPECT_EQ(tally.eventsByWindow.size(), 11U) << "the ten windows and the About box";
    EXPECT_GT(tally.roundsWon, 0);
    EXPECT_GT(tally.roundsLost, 0);
}

} // namespace
} // namespace test
