/*
 * Shows the themes as two parallel lists and reports the chosen row through a callback. Each list
 * passes its selection to the other, so number and name stay on the same row.
 */
#include "setup/theme_list.h"

#include "state/word_bank.h"

namespace setup {

ThemeList::ThemeList(const game::Services& app, ui::Window& opener, std::function<void(int)> picked)
    : Window(app.toolkit, ThemeListLayout::frame()), app_(app), picked_(std::move(picked))
{
    becomeDialogOf(opener, {480, -2400});
    view.List1.selected.connect([this] { view.List2.select(view.List1.selectedRow()); });
    view.List2.selected.connect([this] { view.List1.select(view.List2.selectedRow()); });
    for (ui::Event<>* choice :
         {&view.List1.enterPressed, &view.List2.enterPressed, &view.List2.doubleClicked})
        choice->connect([this] { pick(); });
}

void ThemeList::load()
{
    state::CargarTemas(app_.state, app_.settings);
    QStringList numbers;
    for (int position = 0; position <= state::themeCount; ++position)
        numbers += QString::number(position).rightJustified(2, '0');
    view.List1.setItems(numbers);
    view.List2.setItems({app_.state.NombreTema.begin(), app_.state.NombreTema.end()});
    view.List2.setFocus();
}

void ThemeList::pick()
{
    // Enter without a selected row leaves the list open.
    if (view.List2.selectedRow() == ui::ListBox::noRow)
        return;
    picked_(view.List2.selectedRow());
    close();
}

} // namespace setup
