#pragma once

#include <QString>

class QKeyEvent;

namespace ui {

struct Key {
    int code; // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool inTextControl; // a text box or a list has the focus, and with it the first right to most keys
};

// The printable text that a key press types; empty for commands such as Ctrl+V and for editing keys.
// It comes from the event's text, since "#" is AltGr+3 on a Spanish keyboard, and AltGr is not Alt.
QString typedText(const QKeyEvent& event);

} // namespace ui
