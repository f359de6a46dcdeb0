/*
 * Reads the settings file into two editors and saves from one of them. load() restores the last
 * section, and readFile() then hands the lines to the state, the raw line editor and the setting
 * pages. The section kept in the state decides which frame is visible, which save runs and the
 * resting colour of the save label.
 */
#include "options/options_window.h"

#include "state/word_bank.h"

namespace options {

OptionsWindow::OptionsWindow(const game::Services& app, ui::Window& opener)
    : Window(app.toolkit, OptionsLayout::frame()), app_(app)
{
    becomeDialogOf(opener, {480, 480});
    view.lstOptions.selected.connect([this] { showSection(); });
    view.txtChange.enterPressed.connect([this] { save(); });
    view.lblSave.clicked.connect([this] { save(); });
    view.lblSave.showBorderWhilePressed();
    view.lblSave.mouseMoved.connect([this] { view.lblSave.setBack(colour::houseGreen); });

    // The green set under the mouse lasts until the mouse moves over the window, a row or a check
    // picture.
    view.window.mouseMoved.connect([this] { restSaveLabel(); });
    for (ui::Label& row : view.lblOpts)
        row.mouseMoved.connect([this] { restSaveLabel(); });
    for (ui::Image& check : view.imgChk)
        check.mouseMoved.connect([this] { restSaveLabel(); });
}

void OptionsWindow::load()
{
    view.lstOptions.select(app_.state.SeccionOpciones);
    view.lstOptions.setFocus();
    state::ConfAzar(app_.state);
    readFile();
}

void OptionsWindow::readFile()
{
    const platform::TextFile file = app_.settings.read();
    // Nothing is taken from the file here, so the controls do not show what it holds.
    if (file.status == platform::TextFile::Status::cannotRead) {
        return tell(
            "Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin revisar.",
            ui::Icon::critical);
    }
    // Without lines to show, the sound check is all that is set.
    if (file.status != platform::TextFile::Status::read)
        return pages_.set(sounds, true);

    state::takeCommonSettings(app_.state, file.lines);
    // value() gives an empty string if the file is too short to have this line.
    app_.state.EstiloDiseno = file.lines.value(state::ConfEstilo);
    editor_.setLines(file.lines);
    pages_.show(file.lines);
}

void OptionsWindow::showSection()
{
    const auto shown = static_cast<state::Section>(view.lstOptions.selectedRow());
    // Must precede restSaveLabel(), which reads the section from the state.
    app_.state.SeccionOpciones = shown;
    // Comparing addresses leaves exactly one frame visible.
    for (ui::Frame& page : view.Frame)
        page.setVisible(&page == &view.page(shown));
    editor_.showCurrentLine();
    restSaveLabel();
}

void OptionsWindow::restSaveLabel()
{
    view.lblSave.setBack(app_.state.SeccionOpciones == state::rawLines ? colour::houseRed
                                                                       : colour::houseBlue);
}

void OptionsWindow::save()
{
    const bool saved = app_.state.SeccionOpciones == state::rawLines ? AltSave2() : AltSave1();
    if (!saved)
        tell("No se pudo guardar, intente más tarde.", ui::Icon::information);
    // Reached after a failed save too, once the player has been told.
    close();
}

bool OptionsWindow::AltSave1()
{
    pages_.take();
    return app_.settings.ConfSave();
}

bool OptionsWindow::AltSave2()
{
    // The lines go out as edited, without the state being updated from them here.
    return app_.settings.saveLines(editor_.lines());
}

} // namespace options
