/*
 * Declares the random player's checks and the Tally that they fill, which outlives each Referee
 * and adds up over all runs.
 */
#pragma once

#include "support/game.h"

namespace test {

struct Tally {
    int events = 0;
    int roundsWon = 0;
    int roundsLost = 0;
    int saves = 0;
    std::map<std::string, int> eventsByWindow;
};

struct OpenWindow {
    const char* name;
    // Not owned, and good only while that window stays open.
    ui::Window* window;
};

std::vector<OpenWindow> openWindows(app::Application& app);

// Checks, after each event, what must hold whatever the player does.
class Referee {
public:
    Referee(Game& game, Tally& tally);

    void check();

private:
    void checkRunningRound();
    void checkRoundEndsOnce();
    void checkSavedFile();

    Game& game_;
    Tally& tally_;
    bool wasOver_ = false;
    bool wasOnRawLines_ = false;
    qsizetype historyLines_ = 0;
    // Bytes of the settings file at the previous check.
    QByteArray lastFile_;
};

} // namespace test
