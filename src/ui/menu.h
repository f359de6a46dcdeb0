#pragma once

#include "ui/event.h"

#include <QMenu>

namespace ui {

class Surface;

class Menu {
public:
    // A menu of the window's menu bar.
    Menu(Surface& surface, const QString& title);
    // A menu that only pops up.
    explicit Menu(Surface& surface);

    // Opens at the mouse pointer and returns at once.
    void popUp();

    QMenu& qt() { return menu_; }

private:
    QMenu menu_;
};

struct MenuItemStyle {
    // Only written beside the caption: the window handles the key, so it works without the menu bar too.
    const char* shortcut = nullptr;
    bool separatorAbove = false;
    bool checkable = false;
    bool disabled = false;
    bool hidden = false;
};

class MenuItem {
public:
    MenuItem(Menu& menu, const QString& caption, const MenuItemStyle& style = {});

    QString caption() const { return action_.text().section('\t', 0, 0); }
    void setCaption(const QString& caption) { action_.setText(caption); }
    bool isChecked() const { return action_.isChecked(); }
    void setChecked(bool checked) { action_.setChecked(checked); }
    bool isEnabled() const { return action_.isEnabled(); }
    void setEnabled(bool enabled) { action_.setEnabled(enabled); }
    bool isVisible() const { return action_.isVisible(); }
    void setVisible(bool visible) { action_.setVisible(visible); }

    QAction& qt() { return action_; }

    // The check mark changes only if a handler sets it.
    Event<> clicked;

private:
    QAction action_;
};

} // namespace ui
