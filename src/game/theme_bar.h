#pragma once

#include "game/component.h"

namespace game {

// The band under the board: the status of the round, and its theme, which can be edited in place.
class ThemeBar : Component {
public:
    ThemeBar(const Services& app, GameLayout& view);

    void showPlaying();
    void showStatus(const QString& status);

private:
    void animateDots();
    void beginEditing();
    void endEditing();
};

} // namespace game
