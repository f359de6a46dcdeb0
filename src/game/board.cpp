/*
 * Lays a phrase out over the cells, uncovers its letters and paints them in the chosen style. The
 * visible underlines are the only record of which cells are in play: lay() sets them, and reveal()
 * and revealAll() rely on them.
 */
#include "game/board.h"

#include "game/board_style.h"

namespace game {

void Board::lay(const QString& phrase)
{
    // Cells beyond the phrase keep their old state, so clear() has to run before a shorter phrase
    // is laid. "EL SOL" underlines cells 1, 2, 4, 5 and 6.
    view_.lblRe.setCaption(state::withSingleSpaces(phrase));
    int cell = 1;
    for (const QChar character : phrase.left(state::cellCount)) {
        view_.lblLetter[cell].setCaption(character);
        view_.lnLetter[cell].setVisible(character != ' ');
        ++cell;
    }
}

void Board::clear()
{
    for (ui::Label& cell : view_.lblLetter)
        cell.hide();
    for (ui::Line& underline : view_.lnLetter)
        underline.hide();
    view_.lblRe.hide();
}

int Board::reveal(QChar character)
{
    int found = 0;
    for (int cell = 1; cell <= state::cellCount; ++cell) {
        // clear() leaves the captions in place, so without the underline test a letter of an
        // earlier phrase could match. Cells already shown are counted again.
        if (view_.lnLetter[cell].isVisible() && view_.lblLetter[cell].caption() == character) {
            view_.lblLetter[cell].show();
            ++found;
        }
    }
    return found;
}

void Board::revealAll()
{
    for (int cell = 1; cell <= state::cellCount; ++cell)
        view_.lblLetter[cell].setVisible(view_.lnLetter[cell].isVisible());
}

void Board::showAnswer()
{
    view_.lblRe.show();
}

void Board::AplicarEstilo()
{
    // The blue ink style overrides the player's wish for white lines.
    const bool whiteLines = state_.LineaBlanca && boardStyle(state_) != state::tintaAzul;
    for (int cell = 1; cell <= state::cellCount; ++cell) {
        paintLetter(view_.lblLetter[cell], cell);
        view_.lnLetter[cell].setColour(whiteLines ? colour::white : inkColour(state_));
    }
    paintLetter(view_.lblRe, 1);
    if (boardStyle(state_) == state::colorido)
        view_.lblRe.setBack(colour::white); // the stripes are for the cells alone
    view_.window.setBack(windowColour(state_));
}

void Board::paintLetter(ui::Label& label, int cell) const
{
    const state::BoardStyle style = boardStyle(state_);
    const bool isFree = style == state::libre;
    // Only the free style reads the player's two choices; the others have fixed answers.
    const bool opaque = isFree ? state_.LetraOpaca : hasOpaqueCells(style);
    const bool white = isFree ? state_.LetraBlanca : hasWhiteLetters(style);
    label.setBack(opaque ? shadeOfCell(state_, cell) : colour::transparent);
    label.setFore(white ? colour::white : inkColour(state_));
}

} // namespace game
