/*
 * Keeps the preview panel in step with the phrase and slides it open or shut. Changes to the text
 * or to Check1 refill the rows, while clicks on lblVista start a timer whose ticks resize the
 * window.
 */
#include "setup/phrase_preview.h"

namespace setup {
namespace {

constexpr int openWidth = 11985;
constexpr int closedWidth = 9225;
// The full way is 11985 - 9225 = 2760, which takes 46 ticks.
constexpr int widthPerTick = 60;

} // namespace

PhrasePreview::PhrasePreview(GroupDialogLayout& view) : view_(view), window_(view.window.window())
{
    view.txtWord.changed.connect([this] { refresh(); });
    view.Check1.toggled.connect([this] { refresh(); });
    view.lblVista.showBorderWhilePressed();
    view.lblVista.clicked.connect([this] { toggle(); });
    view.tmrOpen.ticked.connect([this] { slide(); });
}

void PhrasePreview::refresh()
{
    const bool visible = view_.Check1.isChecked();
    view_.lblBloq.setBack(visible ? colour::transparent : colour::charcoal);
    view_.lblBloq.setCaption(visible ? "" : "????");

    QString rest = visible ? state::upperCased(view_.txtWord.text()) : QString();
    for (ui::Label& row : view_.lblR) {
        row.setCaption(rest.left(state::cellsPerRow));
        rest.remove(0, state::cellsPerRow);
    }
}

void PhrasePreview::toggle()
{
    VistaAbierta = !VistaAbierta;
    view_.lblVista.setTooltip(VistaAbierta ? " Cerrar vista previa " : " Ver vista previa ");
    // A click during a slide only reverses it. Keeping the first centre stops the window from
    // drifting as its width changes.
    if (!view_.tmrOpen.isRunning())
        topCentre_ = window_.topCentre();
    view_.tmrOpen.start();
}

void PhrasePreview::slide()
{
    const int step = VistaAbierta ? widthPerTick : -widthPerTick;
    // The clamp makes the width land exactly on a limit, which the test that stops the timer
    // relies on.
    const int width = qBound(closedWidth, window_.width() + step, openWidth);
    window_.setWidthAround(topCentre_, width);
    view_.frmeDialog.setVisible(width > closedWidth);
    view_.imgDialog.setVisible(width > closedWidth);
    if (width == openWidth || width == closedWidth)
        view_.tmrOpen.stop();
}

} // namespace setup
