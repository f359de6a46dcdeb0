/*
 * Plays mouse and keyboard with QTest on the QWindow behind a ui::Window. The overloads for
 * controls and rows work out a point and pass it to those for windows. Clicks, keys, menu choices
 * and closing finish with settle(), so their effects, deletions included, are done on return. A
 * window that closes on the way may therefore be gone, and a reference to it must not be used
 * again.
 */
#include "support/input.h"

#include <QClipboard>
#include <QListWidget>
#include <QTest>
#include <QWindow>

namespace test {
namespace {

QWindow* handleOf(ui::Window& window)
{
    return window.qt().windowHandle();
}

QPoint middleOfRow(const ui::ListBox& list, int row)
{
    auto& widget = static_cast<QListWidget&>(list.qt());
    // Scrolling comes first, because visualItemRect() gives the place in the current view.
    widget.scrollToItem(widget.item(row));
    return widget.viewport()->mapTo(widget.window(), widget.visualItemRect(widget.item(row)).center());
}

Qt::Key keyOf(QChar character)
{
    // Qt's key codes for Latin letters are those of the capitals, so n and N both give Key_N. The
    // case travels in the text of the event.
    return character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() can leave deferred deletions waiting, so they are sent explicitly. The
    // second pass handles what the deletions have posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void hover(ui::Window& window, QPoint point)
{
    // Qt drops a move that ends where the last one did.
    QTest::mouseMove(handleOf(window), point + QPoint(1, 0));
    QTest::mouseMove(handleOf(window), point);
}

void click(ui::Window& window, QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(handleOf(window), button, {}, point);
    settle();
}

void doubleClick(ui::Window& window, QPoint point)
{
    QTest::mouseDClick(handleOf(window), Qt::LeftButton, {}, point);
    settle();
}

void hover(const ui::Control& control)
{
    hover(control.window(), control.placeInWindow().center());
}

void click(const ui::Control& control, Qt::MouseButton button)
{
    // The pointer arrives before the button goes down, as with a real mouse.
    hover(control);
    click(control.window(), control.placeInWindow().center(), button);
}

void doubleClick(const ui::Control& control)
{
    doubleClick(control.window(), control.placeInWindow().center());
}

void clickRow(const ui::ListBox& list, int row)
{
    click(list.window(), middleOfRow(list, row));
}

void doubleClickRow(const ui::ListBox& list, int row)
{
    doubleClick(list.window(), middleOfRow(list, row));
}

void choose(ui::MenuItem& item)
{
    // trigger() would fire a hidden item and silently ignore a disabled one, so both are ruled out
    // first.
    ASSERT_TRUE(item.isVisible() && item.isEnabled()) << item.caption().toStdString();
    item.qt().trigger();
    settle();
}

void press(ui::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The press may close and delete the window. The QPointer is null then, and the release is
    // left out.
    const QPointer<QWindow> handle = handleOf(window);
    QTest::simulateEvent(handle, true, key, modifiers, text, false);
    if (handle)
        QTest::simulateEvent(handle, false, key, modifiers, text, false);
    settle();
}

void type(ui::Window& window, const QString& text)
{
    // Each press settles, so no character but the last may close the window.
    for (const QChar character : text)
        press(window, keyOf(character), {}, character);
}

void compose(ui::Window& window, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    // This goes straight to the focused widget, so the window must have one.
    QCoreApplication::sendEvent(window.qt().focusWidget(), &event);
}

void paste(ui::Window& window, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    press(window, Qt::Key_V, Qt::ControlModifier);
}

void pressCloseBox(ui::Window& window)
{
    // A request, which the window can turn down, as one that is disabled by a dialog has to.
    handleOf(window)->close();
    settle();
}

QColor pixelAt(ui::Window& window, QPoint point)
{
    // The test program unsets the scale factors, so a point in the window is the same pixel in the
    // image.
    return window.qt().grab().toImage().pixelColor(point);
}

} // namespace test
