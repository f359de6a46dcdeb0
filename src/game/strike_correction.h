#pragma once

#include "game/round.h"

namespace game {

// The "<" at the left end of the player bar, which takes a strike back: once a round, three times a run.
class StrikeCorrection : Component {
public:
    StrikeCorrection(Stage& stage, Round& round);

private:
    void showHint();
    void offer();
    QString question() const;

    Stage& stage_;
    Round& round_;
};

} // namespace game
