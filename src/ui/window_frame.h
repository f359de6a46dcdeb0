#pragma once

#include "ui/surface.h"

#include <QMenuBar>

namespace ui {

enum class Border { none, dialog, minimizable };

struct WindowStyle {
    QString title{};
    int clientWidth;
    int clientHeight;
    Border border = Border::dialog;
    QColor back = Qt::white;
};

// The outside of a window: its title, place and size, and the menu bar above its client area.
// Sizes are outer sizes in twips. They count a nominal frame, since the real one differs on every desktop.
class WindowFrame {
public:
    static constexpr int menuBarHeight = 300;

    QString title() const { return title_; }
    void setTitle(const QString& title);

    Point position() const;
    int width() const { return width_; }
    int height() const { return height_; }
    void setHeight(int height);

    // Places the window at an offset from another, but clear of the screen's top and left edges.
    void placeBeside(const WindowFrame& other, Point offset);

    // For sliding: the place is read once, because the desktop reports each move some time after it.
    Point topCentre() const;
    void setWidthAround(Point topCentre, int width);

    QMenuBar& menuBar();
    bool showsMenuBar() const { return menuBar_ && !menuBar_->isHidden(); }
    // The outer height stays; the client area makes room.
    void setMenuBarVisible(bool visible);

    Surface& surface() { return surface_; }
    QWidget& qt() { return widget_; }

protected:
    WindowFrame(Window& self, const WindowStyle& style);

    void showOnScreen();

private:
    void layOut();

    QWidget widget_;
    std::unique_ptr<QMenuBar> menuBar_;
    Surface surface_;
    QString title_;
    QSize frame_;
    int width_;
    int height_;
    bool placed_ = false;
};

} // namespace ui
