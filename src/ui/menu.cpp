/*
 * Wraps Qt's menus and actions so that a click reaches the clicked event without changing the
 * check mark by itself.
 */
#include "ui/menu.h"

#include "ui/window.h"

#include <QMenuBar>

namespace ui {

Menu::Menu(Surface& surface, const QString& title) : Menu(surface)
{
    menu_.setTitle(title);
    surface.window().menuBar().addMenu(&menu_);
}

Menu::Menu(Surface& surface) : menu_(&surface.window().qt()) {}

void Menu::popUp()
{
    menu_.popup(QCursor::pos());
}

MenuItem::MenuItem(Menu& menu, const QString& caption, const MenuItemStyle& style)
    : action_(style.shortcut ? caption + '\t' + style.shortcut : caption)
{
    action_.setCheckable(style.checkable);
    action_.setDisabled(style.disabled);
    action_.setVisible(!style.hidden);
    if (style.separatorAbove)
        menu.qt().addSeparator();
    menu.qt().addAction(&action_);

    QObject::connect(&action_, &QAction::triggered, [this](bool toggledByQt) {
        // Qt flips a checkable action before it emits triggered; this puts the old state back, so
        // handlers see the mark as it was.
        action_.setChecked(!toggledByQt);
        clicked.fire();
    });
}

} // namespace ui
