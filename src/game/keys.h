#pragma once

#include "game/component.h"

namespace game {

// The on-screen keyboard.
class Keys : Component {
public:
    Keys(const Services& app, GameLayout& view);

    // Shows the key of every character but those tried.
    void MostrarTeclas(const QString& tried);
    void toggleDigitRow();
    void hideDigitRow();

    // Only while a round runs.
    ui::Event<QChar> guessed;
    ui::Event<> answerWanted;

private:
    // Takes the hover look off whatever had it.
    void ColorFall();
    void hover(int number);
    void press(int number);
    void click(int number);
    bool isVowel(int number) const;
    QColor idleColour(int number) const;

    KeysLayout& keys_ = view_.keys;
};

} // namespace game
