#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

namespace platform {

// Reports each time the desktop gives a window the focus or takes it away. On X11 it listens to the server
// itself: Qt says nothing of a window under a message box, and takes a refused activation for a granted one.
class FocusWatch final : QObject, QAbstractNativeEventFilter {
public:
    FocusWatch(QWindow& window, std::function<void(bool focused)> changed);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& kind, void* message, qintptr* result) override;

    WId window_;
    std::function<void(bool)> changed_;
};

} // namespace platform
