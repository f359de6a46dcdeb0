#pragma once

#include <functional>

namespace ui {
class Window;
}

namespace game {

class GameWindow;

// How one window opens another without knowing it. Showing a window that is open brings it to the front.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void showSplash() = 0; // or the font notice, where that is due
    virtual void showPlayerMenu() = 0;
    virtual void showGame() = 0;

    virtual void showOptions(ui::Window& opener) = 0;
    virtual void showAbout(ui::Window& opener) = 0;
    virtual void showThemeList(ui::Window& opener, std::function<void(int position)> pick) = 0;

    // These work on the game window, and close with it.
    virtual void showPhraseDialog() = 0;
    virtual void showNamesEditor() = 0;
    virtual void showDesigner() = 0;
};

} // namespace game
