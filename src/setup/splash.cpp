/*
 * Animates two bars by timer and then opens the player menu. Timer2 drives growBars until the
 * vertical bar is full, and Timer3 starts only then.
 */
#include "setup/splash.h"

namespace setup {

Splash::Splash(const game::Services& app) : Window(app.toolkit, SplashLayout::frame()), app_(app)
{
    view.Timer2.ticked.connect([this] { growBars(); });
    view.Timer3.ticked.connect([this] {
        app_.windows.showPlayerMenu();
        close();
    });
}

void Splash::load()
{
    state::setStartValues(app_.state);
    view.Timer2.start();
}

void Splash::growBars()
{
    ui::Box down = view.Shape2.box();
    // From 15 by 120 a tick, the height reaches 4815 after 40 ticks; the next one switches timers.
    if (down.height >= 4815) {
        view.Timer2.stop();
        view.Timer3.start();
        return;
    }
    down.height += 120;
    view.Shape2.setBox(down);

    ui::Box across = view.Shape1.box();
    // Left and width change by the same amount, so the right edge stays at 7805.
    across.left -= 200;
    across.width += 200;
    view.Shape1.setBox(across);

    if (across.left <= 960) {
        view.Shape3.show();
        view.Shape1.setBack(colour::houseBlue);
        view.Shape2.setBack(colour::houseBlue);
    }
}

} // namespace setup
