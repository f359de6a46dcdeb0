/*
 * Lets the players' names be edited, cleared or swapped in text boxes, and stores them only on
 * save(). load() fills the rows from the state and shrinks the window to the rows in use.
 * Seleccionado holds the row whose colours hovering must not touch, with 0 for none, and the
 * focus, hover and check handlers all work around it. Enter walks down the visible rows and saves
 * after the last.
 */
#include "setup/names_editor.h"

#include "game/game_window.h"
#include "state/players.h"

namespace setup {
namespace {

// Used both when showing and when storing, so an empty name gives way to the row's default each
// time.
QString orDefault(const QString& name, int row)
{
    return name.isEmpty() ? state::defaultName(row) : name;
}

} // namespace

NamesEditor::NamesEditor(const game::Services& app, game::GameWindow& game)
    : Window(app.toolkit, NamesEditorLayout::frame()), app_(app), game_(game)
{
    becomeDialogOf(game, {7440, 480});
    for (int row = 1; row <= state::mostPlayers; ++row)
        connectRow(row);
    view.window.mouseMoved.connect([this] { AllGris(); });
    view.cmdOk.mouseMoved.connect([this] { AllGris(); });
    view.cmdOk.clicked.connect([this] { save(); });
    view.cmdChange.clicked.connect([this] { swapChecked(); });
}

void NamesEditor::load()
{
    const int shownRows = app_.state.NumJugadores;
    // Hidden rows are filled as well, because save() stores all rows and would otherwise overwrite
    // their names with defaults.
    for (int row = 1; row <= state::mostPlayers; ++row) {
        view.txtPlayer[row].setText(orDefault(state::nameAt(app_.state, row), row));
        view.Frame[row].setVisible(row <= shownRows);
    }
    // The buttons take the place of the first unused row. With 3 players that is rowTop(4) = 120 +
    // 600 * 3 = 1920, and the height becomes 3135.
    const int buttonsTop = NamesEditorLayout::rowTop(shownRows + 1);
    view.cmdOk.setTop(buttonsTop);
    view.cmdChange.setTop(buttonsTop);
    view.cmdChange.setEnabled(app_.state.VariosJugadores);
    setHeight(buttonsTop + 1215);
    view.txtPlayer[1].setFocus();
}

void NamesEditor::connectRow(int row)
{
    ui::TextBox& box = view.txtPlayer[row];
    box.usePrompt(state::defaultName(row));
    box.gotFocus.connect([this, row] {
        Seleccionado = row;
        paintRow(row, colour::white, colour::houseBlue);
    });
    box.lostFocus.connect([this, row] { paintRow(row, colour::silver, colour::white); });
    box.mouseMoved.connect([this, row] {
        if (row != Seleccionado)
            paintRow(row, colour::white, colour::houseGreen);
    });
    box.doubleClicked.connect([&box] { box.clear(); });
    box.enterPressed.connect([this, row] { goOnFrom(row); });
    view.Check[row].toggled.connect([this, row] { limitChecks(row); });
}

void NamesEditor::paintRow(int row, const QColor& fore, const QColor& back)
{
    view.txtPlayer[row].setFore(fore);
    view.txtPlayer[row].setBack(back);
}

// Undoes the hover colour. The row under the mouse is not tracked, so each row but the selected
// one is repainted.
void NamesEditor::AllGris()
{
    for (int row = 1; row <= state::mostPlayers; ++row) {
        if (row != Seleccionado)
            paintRow(row, colour::silver, colour::white);
    }
}

void NamesEditor::goOnFrom(int row)
{
    if (row < app_.state.NumJugadores)
        view.txtPlayer[row + 1].setFocus();
    else
        save();
}

std::vector<int> NamesEditor::checkedRows()
{
    std::vector<int> rows;
    for (int row = 1; row <= state::mostPlayers; ++row) {
        if (view.Check[row].isChecked())
            rows.push_back(row);
    }
    return rows;
}

void NamesEditor::limitChecks(int row)
{
    // Rows start at 1, so 0 matches none, and hovering may again colour the row that was edited
    // last.
    Seleccionado = 0;
    // The box just toggled is the third one, so it is the one to be undone; the two checked
    // earlier stay.
    if (checkedRows().size() > 2)
        view.Check[row].setChecked(false);
}

void NamesEditor::swapChecked()
{
    Seleccionado = 0;
    const std::vector<int> rows = checkedRows();
    if (rows.size() != 2)
        return;
    // Only the texts in the boxes change places. The state keeps the old order until save(), and
    // closing without it drops the swap.
    const QString first = view.txtPlayer[rows[0]].text();
    view.txtPlayer[rows[0]].setText(view.txtPlayer[rows[1]].text());
    view.txtPlayer[rows[1]].setText(first);
}

void NamesEditor::save()
{
    // The names go into the state first, since the calls below are not handed them.
    for (int row = 1; row <= state::mostPlayers; ++row)
        state::nameAt(app_.state, row) = orDefault(view.txtPlayer[row].text(), row);
    game_.stage.playerBar.refresh();
    app_.settings.ConfSave();
    app_.settings.ConfPictures();
    close();
}

} // namespace setup
