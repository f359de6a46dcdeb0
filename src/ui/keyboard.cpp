/*
 * Takes a key press as typing only if its first character is no control character and no command
 * modifier is held.
 */
#include "ui/keyboard.h"

#include <QKeyEvent>

namespace ui {

QString typedText(const QKeyEvent& event)
{
    QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control
        || event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return text;
}

} // namespace ui
