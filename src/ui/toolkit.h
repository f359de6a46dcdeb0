#pragma once

#include "ui/clock.h"
#include "ui/event.h"
#include "ui/message_boxes.h"

#include <QObject>

#include <memory>
#include <vector>

namespace ui {

class Window;

// What the windows of one program share. It must outlive them.
class Toolkit {
public:
    Toolkit(Clock& clock, MessageBoxes& messageBoxes);
    ~Toolkit();

    Clock& clock() { return clock_; }
    bool showMessage(const Message& message, QWidget* owner);

    void countOpened() { ++openWindows_; }
    // Takes a closed window and frees it once no handler is left on the stack.
    void retire(std::unique_ptr<Window> window);

    // Never fires in the moment between closing one window and showing the next.
    Event<> lastWindowClosed;

private:
    void sweepLater();
    void sweep();

    Clock& clock_;
    MessageBoxes& messageBoxes_;
    std::vector<std::unique_ptr<Window>> retired_;
    int openWindows_ = 0;
    int openMessages_ = 0;
    QObject sweeper_;
};

} // namespace ui
