#pragma once

#include "game/stage.h"

namespace game {

// The menu commands that lead out of the game window, and the pop-up menu with its twins of the bar's items.
class Menus : Component {
public:
    explicit Menus(Stage& stage);

private:
    void connectTwins();
    void toggleMenuBar();
    void leaveFor(void (Navigator::*showNext)());
    void showHelp();

    WindowHeight& height_;
    MenusLayout& menus_ = view_.menus;
};

} // namespace game
