/*
 * Finds background pictures by folder, file list or typed address, and passes each one it can read
 * to the listeners of picked. Opening a folder runs followFolder(), which refills the file list
 * and the address box. Selecting a file just notes its path and restarts a short timer;
 * finishPick() reads it on the tick, or earlier when called directly. goButton_ decides whether
 * the button opens the typed address, refreshes the folder or does nothing.
 */
#include "options/picture_browser.h"

#include "platform/picture_file.h"

namespace options {
namespace {

constexpr QColor failedColour{255, 128, 128};

} // namespace

PictureBrowser::PictureBrowser(state::GameState& state, DesignerLayout& view) : state_(state), view_(view)
{
    view.Dir1.opened.connect([this] { followFolder(); });
    view.File1.selected.connect([this] { beginPick(); });
    view.tmrPick.ticked.connect([this] { finishPick(); });
    view.txtDireccion.changed.connect([this] { addressChanged(); });
    view.txtDireccion.doubleClicked.connect([this] { view_.txtDireccion.selectAll(); });
    view.txtDireccion.enterPressed.connect([this] { go(); });
    view.cmdGo.clicked.connect([this] { go(); });
    view.cmdGo.mouseDown.connect([this](Qt::MouseButton) { view_.cmdGo.setBorder(true); });
}

bool PictureBrowser::Pictures()
{
    // A remembered folder of one character or none does not count, and the root takes its place.
    const QString lastFolder = state_.CarpetaFondo.size() <= 1 ? platform::rootFolder() : state_.CarpetaFondo;
    const bool found = view_.Dir1.open(state_.CarpetaImagenes) || view_.Dir1.open(lastFolder);
    // Set after the first folder is open, so that filling the address box until then does not
    // switch the button to go.
    DireccionIniciada = true;
    return found;
}

void PictureBrowser::followFolder()
{
    state_.CarpetaFondo = view_.Dir1.folder();
    view_.File1.setItems(platform::fileNamesIn(state_.CarpetaFondo, {"*.jpg", "*.gif", "*.bmp"}));
    view_.txtDireccion.setText(state_.CarpetaFondo);
    view_.txtDireccion.moveCaretToEnd();
}

void PictureBrowser::addressChanged()
{
    if (DireccionIniciada)
        setGoButton(GoButton::go);
}

void PictureBrowser::go()
{
    if (goButton_ == GoButton::idle)
        return;
    const bool toNewAddress = goButton_ == GoButton::go;
    // If no folder opens, the text may still be the address of a picture; the bar is coloured as
    // failed when that does not work either.
    if (toNewAddress ? view_.Dir1.open(view_.txtDireccion.text()) : refresh()) {
        // Must follow open(), because followFolder() rewrites the address, which can switch the
        // button to go.
        setGoButton(GoButton::refresh);
        if (toNewAddress)
            colourAddressBar(colour::white);
    } else if (!LoadImg()) {
        colourAddressBar(failedColour);
    }
}

// A folder that is gone must be neither listed nor saved any longer.
bool PictureBrowser::refresh()
{
    if (view_.Dir1.open(state_.CarpetaFondo))
        return true;
    view_.Dir1.open(platform::rootFolder());
    return false;
}

void PictureBrowser::setGoButton(GoButton mode)
{
    goButton_ = mode;
    view_.cmdGo.setPicture(mode == GoButton::go ? view_.imgGo : view_.imgAct);
    view_.cmdGo.setTooltip(mode == GoButton::go ? " Ir a Esta Dirección " : " Actualizar Dirección ");
}

void PictureBrowser::colourAddressBar(const QColor& colour)
{
    view_.txtDireccion.setBack(colour);
    view_.shpWeb.setFill(colour);
}

bool PictureBrowser::LoadImg()
{
    // Settles a waiting pick first, or its tick would replace this picture a moment later.
    finishPick();
    const QString& address = view_.txtDireccion.text();
    return QStringList{".jpg", ".gif", ".bmp"}.contains(address.right(4)) && pick(address);
}

// A held key passes rows faster than photographs can be decoded.
void PictureBrowser::beginPick()
{
    // The file name is appended directly, so the folder must end in a separator.
    state_.CarpetaFondo = platform::withTrailingSeparator(state_.CarpetaFondo);
    pendingFile_ = state_.CarpetaFondo + view_.File1.item(view_.File1.selectedRow());
    // Each new selection starts the wait again, so rows passed quickly are not read.
    view_.tmrPick.restart();
}

void PictureBrowser::finishPick()
{
    view_.tmrPick.stop();
    if (pendingFile_.isEmpty())
        return;
    // The path is emptied before pick() tells its listeners, so one that calls finishPick() again
    // finds nothing waiting.
    const bool shown = pick(std::exchange(pendingFile_, {}));
    view_.File1.setBack(shown ? colour::white : failedColour);
}

bool PictureBrowser::pick(const QString& path)
{
    const ui::Picture picture(platform::readPictureFile(path));
    // A failed read leaves the background and its saved path as they were.
    if (picture.isEmpty())
        return false;
    // Set before the listeners are told, so that they find the new path in the state.
    state_.FondoJuego = path;
    picked.fire(picture);
    return true;
}

} // namespace options
