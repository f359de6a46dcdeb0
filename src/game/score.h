#pragma once

#include "game/component.h"

namespace game {

// The points of scored solo play: the account, the title that announces them, and the label that counts.
class Score : Component {
public:
    Score(const Services& app, GameLayout& view);

    // Shows the account, or gives its place to the theme when the game is not scored.
    void setUp();

    void bookWin(int cells, int strikes, bool earlyAnswer);
    void bookLoss(int revealedCells);

private:
    void book(int points, const QString& announcement);
    void apologise(int gift);
    void count();
    void show(int points);
    void erase();
};

} // namespace game
