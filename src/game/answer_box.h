#pragma once

#include "game/round.h"

namespace game {

// Where the player stakes everything on the whole phrase.
class AnswerBox : Component {
public:
    AnswerBox(Stage& stage, Round& round);

    // Opens the box, or closes it if it is open.
    void BotonRespuesta();

private:
    void close();
    void confirm();
    void Comparar();

    History& history_;
    Round& round_;
    ui::TextBox& txtWord = view_.txtWord;
};

} // namespace game
