#pragma once

#include <QString>

class QWidget;

namespace ui {

// A question has the buttons "Sí" and "No"; every other message has "Aceptar".
enum class Icon { information, exclamation, critical, question };

struct Message {
    QString text;
    Icon icon;
    QString title{}; // the program's name when empty
};

// Tests hand in their own, which answer from a script.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Waits for the player, with timers running, and returns whether the answer was "Sí".
    virtual bool show(const Message& message, QWidget* owner) = 0;
};

class SystemMessageBoxes final : public MessageBoxes {
public:
    bool show(const Message& message, QWidget* owner) override;
};

} // namespace ui
