#pragma once

#include "game/component.h"

namespace game {

// The row of missed characters.
class StrikeCells : Component {
public:
    using Component::Component;

    // Strikes are numbered from 1.
    void write(int strike, QChar character);
    QChar takeBack(int strike);
    // For a sudden death: every cell counts as used.
    void fillWithBlanks();
    void clear();
};

} // namespace game
