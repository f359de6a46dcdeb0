#pragma once

#include "game/answer_box.h"

namespace game {

// The physical keyboard: shortcuts, and guesses while a round runs.
class Keyboard : Component {
public:
    Keyboard(Stage& stage, Round& round, AnswerBox& answerBox);

private:
    bool handleKey(const ui::Key& key);
    ui::MenuItem* commandOf(const ui::Key& key) const;
    bool handleTyped(QChar character);

    Stage& stage_;
    Round& round_;
    AnswerBox& answerBox_;
};

} // namespace game
