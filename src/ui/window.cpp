#include "ui/window.h"

#include "ui/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

// Not releases: Qt must see the end of a press that began while the window still took input.
bool startsSomething(QEvent::Type type)
{
    constexpr QEvent::Type types[] = {
        QEvent::KeyPress,
        QEvent::MouseButtonPress,
        QEvent::MouseButtonDblClick,
        QEvent::MouseMove,
        QEvent::Wheel,
        QEvent::ContextMenu,
        QEvent::Enter,
        QEvent::DragEnter,
        QEvent::DragMove,
        QEvent::Drop,
    };
    return std::ranges::find(types, type) != std::end(types);
}

} // namespace

Window::Window(Toolkit& toolkit, const WindowStyle& style) : WindowFrame(*this, style), toolkit_(toolkit)
{
    shareKeysOf(surface().qt());
    closeBoxFilter_.watch(qt());
}

void Window::open()
{
    open_ = true;
    settleFocus();
    load();
    if (!open_)
        return;

    qt().winId(); // creates the system's window, which sees all input before any control does
    inputFilter_.watch(*qt().windowHandle());
    if (opener_) {
        qt().windowHandle()->setTransientParent(opener_->qt().windowHandle());
        frontKeeper_.emplace(qt(), *opener_->qt().windowHandle());
    }
    showOnScreen();
}

void Window::close()
{
    if (!std::exchange(open_, false))
        return;
    if (dialog_)
        dialog_->close();
    frontKeeper_.reset();
    qt().hide();
    if (opener_) {
        opener_->dialog_ = nullptr;
        opener_->activate();
    }
    closed.fire();
}

void Window::activate()
{
    if (dialog_)
        return dialog_->activate();
    if (!open_)
        return;
    if (qt().isMinimized())
        qt().showNormal();
    qt().raise();
    qt().activateWindow();
}

void Window::paintNow()
{
    QCoreApplication::sendPostedEvents(&qt(), QEvent::UpdateRequest);
}

void Window::tell(const QString& text, Icon icon, const QString& title)
{
    showMessage({text, icon, title});
}

bool Window::ask(const QString& question)
{
    return showMessage({question, Icon::question});
}

// Keys pressed on such a control are offered to the window first, those composed with a dead key included.
void Window::shareKeysOf(QWidget& control)
{
    keySharers_.push_back(&control);
    control.setAttribute(Qt::WA_InputMethodEnabled);
    composedTextFilter_.watch(control);
}

// The bare surface holds the focus when no control does; left to itself, Qt would pick one.
void Window::settleFocus()
{
    if (!open_)
        return;
    const QWidget* focus = qt().focusWidget();
    if (!focus || !focus->isEnabled() || !focus->isVisibleTo(&qt()))
        surface().qt().setFocus();
    focusMoved.fire();
}

void Window::becomeDialogOf(Window& opener, Point offset)
{
    placeBeside(opener, offset);
    opener_ = &opener;
    opener.dialog_ = this;
}

bool Window::filterInput(QEvent& event)
{
    // An open menu gets its input through the window it came from.
    if (QApplication::activePopupWidget())
        return false;
    if (dialog_ && (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease)) {
        // The desktop takes a moment to move the focus on to the dialog, and the player does not wait.
        QCoreApplication::sendEvent(dialog_->qt().windowHandle(), &event);
        return event.type() == QEvent::KeyPress;
    }
    if (!startsSomething(event.type()))
        return false;
    if (takesInput())
        return event.type() == QEvent::KeyPress && filterKey(static_cast<QKeyEvent&>(event));
    if (event.type() == QEvent::MouseButtonPress)
        activate();
    return true;
}

bool Window::filterKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        tabPressed_ = tabPressed_ || !event.modifiers().testFlag(Qt::AltModifier);
        return false;
    }
    const bool inTextControl = std::ranges::find(keySharers_, qt().focusWidget()) == keySharers_.end();
    if (handlesKey && handlesKey({event.key(), event.modifiers(), inTextControl}))
        return true;
    const QString typed = typedText(event);
    return !inTextControl && handlesTyped && handlesTyped(typed.isEmpty() ? QChar() : typed.front());
}

bool Window::filterCloseBox(QEvent& event)
{
    if (event.type() != QEvent::Close)
        return false;
    event.ignore();
    if (takesInput() && !showsMessage())
        closeBoxPressed();
    return true;
}

bool Window::filterComposedText(QEvent& event) const
{
    if (event.type() != QEvent::InputMethod)
        return false;
    for (const QChar character : static_cast<QInputMethodEvent&>(event).commitString()) {
        if (takesInput() && handlesTyped)
            handlesTyped(character);
    }
    return true;
}

bool Window::showMessage(const Message& message)
{
    // During its load a window is not on the screen yet.
    QWidget* owner = qt().isVisible() ? &qt() : QApplication::activeWindow();
    ++openMessages_;
    const bool yes = toolkit_.showMessage(message, owner);
    --openMessages_;
    return yes;
}

} // namespace ui
