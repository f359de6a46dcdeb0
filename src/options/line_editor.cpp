#include "options/line_editor.h"

namespace options {

LineEditor::LineEditor(state::GameState& state, OptionsLayout& view)
    : LineaActual(state.LineaActual), view_(view)
{
    view.List1.selected.connect([this] { makeCurrent(view_.List1.selectedRow()); });
    view.List2.selected.connect([this] { makeCurrent(view_.List2.selectedRow()); });
    view.txtChange.changed.connect([this] { rewriteCurrentLine(); });
    view.txtChange.doubleClicked.connect([this] { view_.txtChange.clear(); });
}

void LineEditor::setLines(const QStringList& lines)
{
    view_.List1.setItems(lines);
    showCurrentLine();
}

QStringList LineEditor::lines() const
{
    return view_.List1.items();
}

void LineEditor::showCurrentLine()
{
    makeCurrent(LineaActual);
}

// A short file lacks lines, and a long one has lines without a caption; neither kind can be edited.
void LineEditor::makeCurrent(int row)
{
    if (!view_.List1.hasRow(row) || !view_.List2.hasRow(row))
        return;
    // Even where both lines read the same, the edits of one are not the other's to undo.
    if (std::exchange(LineaActual, row) != row)
        view_.txtChange.forgetEdits();
    view_.List1.select(row);
    view_.List2.select(row);
    view_.txtChange.setText(view_.List1.item(row));
}

void LineEditor::rewriteCurrentLine()
{
    if (!view_.List1.hasRow(LineaActual))
        return;
    view_.List1.setItem(LineaActual, view_.txtChange.text());
    showCurrentLine();
}

} // namespace options
