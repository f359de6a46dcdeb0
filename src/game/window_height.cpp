/*
 * Grows the window step by step to uncover the keyboard, or sets its height outright. For an
 * opening, prepareOpening() notes the starting height, startOpeningIfPrepared() starts the timer,
 * and grow() runs until the goal is reached. RepararVentana() computes the height from the base,
 * the keyboard and the menu bar.
 */
#include "game/window_height.h"

namespace game {
namespace {

constexpr int keyboardHeight = 1080;
constexpr int growthPerTick = 60;

} // namespace

WindowHeight::WindowHeight(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrOpen.ticked.connect([this] { grow(); });
    view.imgFondo.clicked.connect([this] { RepararVentana(); });
    view.lblWindow.mouseMoved.connect([this] { RepararVentana(); });
}

void WindowHeight::prepareOpening()
{
    state_.AlturaApertura = window_.height();
    // With the keyboard already visible there is nothing to open, and a later start does nothing.
    openingPrepared_ = !view_.keys.Frame1.isVisible();
}

void WindowHeight::startOpeningIfPrepared()
{
    if (openingPrepared_)
        view_.tmrOpen.start();
}

void WindowHeight::showMenuBar(bool visible)
{
    view_.menus.Pop1.setCaption(visible ? MenusLayout::hideMenuBar : MenusLayout::showMenuBar);
    window_.setMenuBarVisible(visible);
    // Must come after setMenuBarVisible(), because the height depends on whether the bar shows.
    RepararVentana();
}

void WindowHeight::grow()
{
    // From 6000 the goal is 7080, reached in 18 ticks of 60.
    const int goal = state_.AlturaApertura + keyboardHeight;
    if (window_.height() < goal)
        window_.setHeight(window_.height() + growthPerTick);
    if (window_.height() >= goal) {
        view_.keys.Frame1.show();
        view_.tmrOpen.stop();
        openingPrepared_ = false;
    }
}

void WindowHeight::RepararVentana()
{
    const int keyboard = view_.keys.Frame1.isVisible() ? keyboardHeight : 0;
    window_.setHeight(AlturaBase + keyboard - (window_.showsMenuBar() ? 0 : ui::Window::menuBarHeight));
}

} // namespace game
