#pragma once

#include "platform/desktop.h"
#include "ui/window.h"

namespace game {

// Opens the address in the browser or, without a network, gives the excuse instead.
inline void openWebPage(platform::Desktop& desktop, ui::Window& owner, const QUrl& address,
                        const QString& excuse)
{
    if (desktop.isNetworkAlive())
        desktop.openAddress(address);
    else
        owner.tell(excuse, ui::Icon::information);
}

} // namespace game
