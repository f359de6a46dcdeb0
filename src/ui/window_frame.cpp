/*
 * Keeps a window's outer size in twips and derives from it, in layOut(), the fixed pixel size of
 * the Qt window, the menu bar and the surface below it. Whatever changes the width, the height or
 * the bar's visibility has to call layOut() afterwards, or the screen keeps the old sizes. The
 * place is not stored but read from Qt each time.
 */
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {
namespace {

// In twips: 6 by 28 pixels.
constexpr QSize nominalFrame{90, 420};
constexpr int screenMargin = 120;

Qt::WindowFlags flagsOf(Border border)
{
    if (border == Border::none)
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return border == Border::dialog ? common | Qt::Dialog
                                    : common | Qt::Window | Qt::WindowMinimizeButtonHint;
}

} // namespace

// With a border, a client width of 3000 is kept as 3090. frame_ must stay declared before width_
// and height_, which are computed from it.
WindowFrame::WindowFrame(Window& self, const WindowStyle& style)
    : widget_(nullptr, flagsOf(style.border)), surface_(self, widget_, {}),
      frame_(style.border == Border::none ? QSize(0, 0) : nominalFrame),
      width_(style.clientWidth + frame_.width()), height_(style.clientHeight + frame_.height())
{
    setTitle(style.title);
    surface_.setBack(style.back);
    layOut();
}

void WindowFrame::setTitle(const QString& title)
{
    title_ = title;
    // Qt takes a lone "[*]" for its unsaved-changes placeholder.
    widget_.setWindowTitle(QString(title).replace("[*]", "[*][*]"));
}

Point WindowFrame::position() const
{
    return {widget_.x() * twipsPerPixel, widget_.y() * twipsPerPixel};
}

void WindowFrame::setHeight(int height)
{
    if (std::exchange(height_, height) != height)
        layOut();
}

void WindowFrame::placeBeside(const WindowFrame& other, Point offset)
{
    const QPoint wanted = other.position().pixels() + offset.pixels();
    // Each coordinate is held at least 120 twips, or 8 pixels, inside: a wanted x of -20 on a
    // screen that starts at 0 becomes 8.
    const QPoint nearest =
        other.widget_.screen()->geometry().topLeft() + Point{screenMargin, screenMargin}.pixels();
    widget_.move(qMax(wanted.x(), nearest.x()), qMax(wanted.y(), nearest.y()));
    placed_ = true;
}

Point WindowFrame::topCentre() const
{
    const QPoint corner = widget_.geometry().topLeft() * twipsPerPixel;
    return {corner.x() + (width_ - frame_.width()) / 2, corner.y()};
}

void WindowFrame::setWidthAround(Point topCentre, int width)
{
    width_ = width;
    layOut();
    // With the centre at 3000 and a bordered width of 1590, the client area is 1500 wide and
    // starts at 2250, which is pixel 150.
    const Point corner{topCentre.x - (width_ - frame_.width()) / 2, topCentre.y};
    widget_.setGeometry({corner.pixels(), widget_.size()});
}

QMenuBar& WindowFrame::menuBar()
{
    if (!menuBar_) {
        menuBar_ = std::make_unique<QMenuBar>(&widget_);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setContextMenuPolicy(Qt::PreventContextMenu);
        // The outer height grows by the bar's, so the client area keeps its size.
        height_ += menuBarHeight;
        setMenuBarVisible(true);
    }
    return *menuBar_;
}

// Needs the bar that menuBar() creates.
void WindowFrame::setMenuBarVisible(bool visible)
{
    menuBar_->setVisible(visible);
    layOut();
}

void WindowFrame::showOnScreen()
{
    if (!placed_) {
        const QPoint halfSize = Point{width_ / 2, height_ / 2}.pixels();
        widget_.move(QGuiApplication::primaryScreen()->availableGeometry().center() - halfSize);
    }
    widget_.show();
}

void WindowFrame::layOut()
{
    const Box inside{0, 0, width_ - frame_.width(), height_ - frame_.height()};
    const int bar = showsMenuBar() ? menuBarHeight : 0;
    if (menuBar_)
        menuBar_->setFixedSize(toPixels(inside.width), toPixels(menuBarHeight));
    surface_.setBox({0, bar, inside.width, inside.height - bar});
    widget_.setFixedSize(inside.pixels().size());
}

} // namespace ui
