#include "options/style_chooser.h"

#include "game/board_style.h"

#include <algorithm>

namespace options {
namespace {

// In the order of the list, which is not that of the codes.
constexpr std::array listedStyles{state::libre, state::tintaNegra, state::tintaAzul, state::colorido,
                                  state::sombraNegra};

void mirror(ui::ToggleButton& button, bool& flag)
{
    button.toggled.connect([&button, &flag] { flag = button.isChecked(); });
}

} // namespace

StyleChooser::StyleChooser(state::GameState& state, DesignerLayout& view) : state_(state), view_(view)
{
    view.Estilo.selected.connect([this] { apply(listedStyles.at(view_.Estilo.selectedRow())); });
    mirror(view.cmdOpaco, state.LetraOpaca);
    mirror(view.cmdLetter, state.LetraBlanca);
    mirror(view.cmdWhite, state.LineaBlanca);
}

void StyleChooser::load()
{
    const auto listed = std::ranges::find(listedStyles, game::boardStyle(state_)) - listedStyles.begin();
    view_.Estilo.select(static_cast<int>(listed));
    view_.cmdOpaco.setChecked(state_.LetraOpaca);
    view_.cmdLetter.setChecked(state_.LetraBlanca);
    view_.cmdWhite.setChecked(state_.LineaBlanca);
}

void StyleChooser::paintPreview()
{
    const QColor ink = game::inkColour(state_);
    for (int cell = 1; cell <= DesignerLayout::previewCells; ++cell) {
        view_.Label[cell].setBack(state_.LetraOpaca ? game::shadeOfCell(state_, cell) : colour::transparent);
        view_.Label[cell].setFore(state_.LetraBlanca ? colour::white : ink);
        view_.Line[cell].setColour(state_.LineaBlanca ? colour::white : ink);
    }
    view_.window.setBack(game::windowColour(state_));
}

// Every style but the free one fixes, and locks, the first two buttons.
void StyleChooser::apply(state::BoardStyle style)
{
    const bool isFree = style == state::libre;
    state_.EstiloDiseno = style;
    if (!isFree) {
        state_.LetraOpaca = game::hasOpaqueCells(style);
        view_.cmdOpaco.setChecked(state_.LetraOpaca);
    }
    // Through the button alone: on opening it is still unchecked, and a saved LetraBlanca must survive.
    view_.cmdLetter.setChecked(game::hasWhiteLetters(style));
    view_.cmdOpaco.setEnabled(isFree);
    view_.cmdLetter.setEnabled(isFree);
}

} // namespace options
