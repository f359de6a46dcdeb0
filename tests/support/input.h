#pragma once

#include "support/printing.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/window.h"

// A player's hands and eyes. Input enters where the desktop's would, at the window, so that focus, hit
// testing and disabled windows are tested with everything else.

namespace test {

void settle();

void hover(ui::Window& window, QPoint point);
void click(ui::Window& window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void doubleClick(ui::Window& window, QPoint point);

void hover(const ui::Control& control);
void click(const ui::Control& control, Qt::MouseButton button = Qt::LeftButton);
void doubleClick(const ui::Control& control);
void clickRow(const ui::ListBox& list, int row);
void doubleClickRow(const ui::ListBox& list, int row);
void choose(ui::MenuItem& item);

void press(ui::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
// "\n" is Enter.
void type(ui::Window& window, const QString& text);
// What a dead key followed by a letter delivers.
void compose(ui::Window& window, const QString& text);
void paste(ui::Window& window, const QString& text);
void pressCloseBox(ui::Window& window);

QColor pixelAt(ui::Window& window, QPoint point);

} // namespace test
