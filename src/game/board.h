#pragma once

#include "game/component.h"

namespace game {

// The 42 letter cells. An underline marks a cell that holds a character; a cell shows once it is found.
class Board : Component {
public:
    using Component::Component;

    void lay(const QString& phrase);
    void clear();

    // Returns the number of cells that hold the character.
    int reveal(QChar character);
    void revealAll();
    void showAnswer();

    // Paints the board and the window behind it in the current style.
    void AplicarEstilo();

private:
    void paintLetter(ui::Label& label, int cell) const;
};

} // namespace game
