#pragma once

#include "game/component.h"

namespace game {

// The window's height, which follows the menu bar and grows once to uncover the on-screen keyboard.
class WindowHeight : Component {
public:
    WindowHeight(const Services& app, GameLayout& view);

    // The opening aims at the height the window has now, plus the keyboard's.
    void prepareOpening();
    void startOpeningIfPrepared();

    void showMenuBar(bool visible);

private:
    void grow();
    void RepararVentana();

    int AlturaBase = window_.height();
    bool openingPrepared_ = false;
};

} // namespace game
