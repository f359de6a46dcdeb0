#pragma once

#include "game/board.h"
#include "game/countdown.h"
#include "game/figure.h"
#include "game/history.h"
#include "game/keys.h"
#include "game/lights.h"
#include "game/player_bar.h"
#include "game/score.h"
#include "game/sounds.h"
#include "game/strike_cells.h"
#include "game/switches.h"
#include "game/theme_bar.h"
#include "game/window_height.h"

namespace game {

// The pieces on which a round is played. None of them knows another, or the rules.
struct Stage {
    const Services& app;
    GameLayout& view;

    Board board{app, view};
    Figure figure{view.figure};
    StrikeCells strikeCells{app, view};
    Lights lights{app, view};
    Keys keys{app, view};
    Sounds sounds{app, view};
    Score score{app, view};
    Countdown countdown{app, view};
    History history{app, view};
    ThemeBar themeBar{app, view};
    PlayerBar playerBar{app, view};
    Switches switches{app, view};
    WindowHeight height{app, view};
};

} // namespace game
