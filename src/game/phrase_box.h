#pragma once

#include "ui/text_box.h"

// What the two boxes into which a phrase is typed have in common: the answer and the group dialog's.

namespace game {

// Drops keys that are not on the on-screen keyboard; a double click empties the box.
void makePhraseBox(ui::TextBox& box);

// Puts the text in capitals. If something was pasted that no key can guess, says so and returns false.
bool checkPhraseBox(ui::TextBox& box);

} // namespace game
