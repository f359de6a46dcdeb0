/*
 * Shows the status and the theme of the round, and swaps the theme label for a text box while it
 * is edited. Typing goes straight into the state, so endEditing() has only the label to update. A
 * timer animates the status.
 */
#include "game/theme_bar.h"

namespace game {
namespace {

constexpr const char* playing = "JUGANDO";
constexpr const char* playingAtRest = "JUGANDO...";

} // namespace

ThemeBar::ThemeBar(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrSusp.ticked.connect([this] { animateDots(); });
    view.lblTheme.clicked.connect([this] { beginEditing(); });
    view.txtTheme.changed.connect([this] { state_.Tema = view_.txtTheme.text(); });
    view.txtTheme.doubleClicked.connect([this] { view_.txtTheme.clear(); });
    view.txtTheme.enterPressed.connect([this] { endEditing(); });
    view.txtTheme.lostFocus.connect([this] { endEditing(); });
}

void ThemeBar::showPlaying()
{
    showStatus(playingAtRest);
    view_.lblTheme.setCaption(state_.Tema);
}

void ThemeBar::showStatus(const QString& status)
{
    view_.lblGame.setCaption(status);
}

// One dot is added a tick: "JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO...", then the dots start
// over. Other statuses are left alone.
void ThemeBar::animateDots()
{
    // A still status has no reason to wake the processor; the switch starts the timer again.
    if (!state_.Animacion)
        view_.tmrSusp.stop();
    const QString status = view_.lblGame.caption();
    if (!status.startsWith(playing))
        return;
    // The last tick leaves the status at rest, not halfway through its dots.
    if (!state_.Animacion)
        showStatus(playingAtRest);
    else
        showStatus(status == playingAtRest ? playing : status + '.');
}

void ThemeBar::beginEditing()
{
    if (state_.ModoAlAzar)
        return;
    view_.txtTheme.setText(view_.lblTheme.caption());
    view_.txtTheme.show();
    view_.txtTheme.setFocus();
}

// Enter and lost focus both lead here; a second run just repeats the same result.
void ThemeBar::endEditing()
{
    view_.lblTheme.setCaption(view_.txtTheme.text());
    view_.txtTheme.hide();
}

} // namespace game
