#include "ui/front_keeper.h"

namespace ui {
namespace {

using namespace std::chrono_literals;

// How long the desktop gets to activate the dialog.
constexpr auto patience = 250ms;

} // namespace

FrontKeeper::FrontKeeper(QWidget& dialog, QWindow& opener)
    : watch_(opener, [this](bool focused) { openerFocusChanged(focused); })
{
    askTimer_.setSingleShot(true);
    askTimer_.callOnTimeout([this, &dialog] {
        dialog.raise();
        dialog.activateWindow();
        insistTimer_.start(patience);
    });

    // Sway lets an opener cover its dialog and grants no request to activate, but puts a new window in front.
    insistTimer_.setSingleShot(true);
    insistTimer_.callOnTimeout([&dialog] {
        dialog.hide();
        dialog.show();
    });
}

// The request waits until Qt has read the time of the activation; with an older one it may be refused.
void FrontKeeper::openerFocusChanged(bool focused)
{
    insistTimer_.stop();
    focused ? askTimer_.start(0ms) : askTimer_.stop();
}

} // namespace ui
