#pragma once

namespace platform {

// Under Wayland a program can neither place its windows nor choose their buttons. So X11 is better wherever
// a Wayland desktop offers it too, unless the user has told Qt which to use.
bool shouldPreferX11();

} // namespace platform
