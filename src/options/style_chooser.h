#pragma once

#include "options/designer_layout.h"
#include "state/game_state.h"

namespace options {

// The designer's style list, its three check buttons and the six letters that preview them.
class StyleChooser {
public:
    StyleChooser(state::GameState& state, DesignerLayout& view);
    Q_DISABLE_COPY_MOVE(StyleChooser)

    // Shows the style and the flags of the game state.
    void load();
    void paintPreview();

private:
    void apply(state::BoardStyle style);

    state::GameState& state_;
    DesignerLayout& view_;
};

} // namespace options
