/*
 * Decides whether to prefer X11, reading the environment first and opening a trial connection only
 * if that leaves the question open.
 */
#include "platform/display.h"

#include "platform/muted_terminal.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace platform {
namespace {

bool isWaylandDesktop()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

bool canReachX11()
{
    const MutedTerminal muted;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, and that too must be released.
    xcb_disconnect(connection);
    return reached;
}

} // namespace

bool shouldPreferX11()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && isWaylandDesktop() && canReachX11();
}

} // namespace platform
