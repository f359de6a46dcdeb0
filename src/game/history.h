#pragma once

#include "game/component.h"

namespace game {

// The panel that lists the finished phrases.
class History : Component {
public:
    History(const Services& app, GameLayout& view);

    void add(const QString& phrase);
    void close();

    // The panel without its content hides the board. Uncovering leaves the panel closed.
    void coverBoard();
    void uncoverBoard();

    ui::Event<> opened;

private:
    void open();
    void offerToErase();
};

} // namespace game
