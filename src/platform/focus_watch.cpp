/*
 * Passes focus changes of one window to a callback, through a native event filter on X11 and an
 * ordinary Qt event filter elsewhere.
 */
#include "platform/focus_watch.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace platform {

FocusWatch::FocusWatch(QWindow& window, std::function<void(bool)> changed)
    : window_(window.winId()), changed_(std::move(changed))
{
    if (QGuiApplication::platformName() == "xcb")
        qApp->installNativeEventFilter(this);
    else
        window.installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        changed_(event->type() == QEvent::FocusIn);
    return false;
}

bool FocusWatch::nativeEventFilter(const QByteArray& /*kind*/, void* message, qintptr* /*result*/)
{
    const int type = static_cast<xcb_generic_event_t*>(message)->response_type;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
        return false;
    // XCB gives both focus events the same layout, so one cast serves for either.
    const auto& change = *static_cast<xcb_focus_in_event_t*>(message);
    // The filter sees the events of the whole application, hence the window test. Pointer detail
    // marks focus that merely follows the mouse position.
    if (change.event == window_ && change.detail != XCB_NOTIFY_DETAIL_POINTER)
        changed_(type == XCB_FOCUS_IN);
    return false;
}

} // namespace platform
