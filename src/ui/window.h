#pragma once

#include "ui/event_filter.h"
#include "ui/front_keeper.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"
#include "ui/window_frame.h"

#include <optional>

namespace ui {

class Toolkit;

// One opening of a window, from its load to its closing; see Form. A closed window's controls stay valid
// until every running handler has returned, but its timers are dead and it takes no input.
class Window : public WindowFrame {
public:
    Window(Toolkit& toolkit, const WindowStyle& style);
    virtual ~Window() = default;
    Q_DISABLE_COPY_MOVE(Window)

    Toolkit& toolkit() { return toolkit_; }

    // Runs load(), then shows the window, unless it was closed under a message of its load.
    void open();
    // Closes without asking, and its dialog with it.
    void close();
    bool isOpen() const { return open_; }

    // False while it has a dialog: no key, mouse or close box, but the same look and running timers.
    bool takesInput() const { return open_ && !dialog_; }
    // Brings the window, or the dialog that has disabled it, to the front.
    void activate();
    // For use before something that keeps the event loop from running.
    void paintNow();

    // Timers fire while a message is open: the window may have changed or closed by the time it returns.
    void tell(const QString& text, Icon icon, const QString& title = {});
    bool ask(const QString& question);
    bool showsMessage() const { return openMessages_ > 0; }

    // Every key, before the focused control sees it. Returning true consumes it.
    std::function<bool(const Key&)> handlesKey;
    // Then, unless a text control has the focus, the character it types, or a null one if it types none.
    std::function<bool(QChar)> handlesTyped;

    Event<> closed;

    // For the controls.
    void shareKeysOf(QWidget& control);
    bool isNavigatedByKeyboard() const { return tabPressed_; }
    void settleFocus();
    Event<> focusMoved;

protected:
    virtual void load() {}
    virtual void closeBoxPressed() { close(); }

    // Disables the opener and stays above it until this window closes.
    void becomeDialogOf(Window& opener, Point offset);

private:
    bool filterInput(QEvent& event);
    bool filterKey(const QKeyEvent& event);
    bool filterCloseBox(QEvent& event);
    bool filterComposedText(QEvent& event) const;
    bool showMessage(const Message& message);

    Toolkit& toolkit_;
    Window* opener_ = nullptr;
    Window* dialog_ = nullptr;
    std::optional<FrontKeeper> frontKeeper_;
    std::vector<const QWidget*> keySharers_;
    bool open_ = false;
    bool tabPressed_ = false;
    int openMessages_ = 0;
    EventFilter inputFilter_{[this](QEvent& event) { return filterInput(event); }};
    EventFilter closeBoxFilter_{[this](QEvent& event) { return filterCloseBox(event); }};
    EventFilter composedTextFilter_{[this](QEvent& event) { return filterComposedText(event); }};
};

} // namespace ui
