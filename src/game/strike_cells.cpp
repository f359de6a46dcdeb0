/*
 * The captions of the labels are the one record of the strikes; nothing is stored beside them.
 */
#include "game/strike_cells.h"

namespace game {

void StrikeCells::write(int strike, QChar character)
{
    view_.lblStrike[strike].setCaption(character);
}

QChar StrikeCells::takeBack(int strike)
{
    // front() needs a filled cell, so a character must have been written there before.
    const QChar character = view_.lblStrike[strike].caption().front();
    view_.lblStrike[strike].setCaption({});
    return character;
}

void StrikeCells::fillWithBlanks()
{
    for (ui::Label& cell : view_.lblStrike) {
        if (cell.caption().isEmpty())
            cell.setCaption(" ");
    }
}

void StrikeCells::clear()
{
    for (ui::Label& cell : view_.lblStrike)
        cell.setCaption({});
}

} // namespace game
