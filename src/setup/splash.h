#pragma once

#include "game/services.h"
#include "setup/splash_layout.h"

namespace setup {

// The first window: it sets the start values and plays a short animation.
class Splash final : public ui::Window {
public:
    explicit Splash(const game::Services& app);

    SplashLayout view{surface()};

private:
    void load() override;
    void growBars();

    const game::Services& app_;
};

} // namespace setup
