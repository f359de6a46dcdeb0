#pragma once

#include "game/services.h"
#include "setup/theme_list_layout.h"

namespace setup {

// All themes beside their numbers, to pick one without stepping through the others.
class ThemeList final : public ui::Window {
public:
    ThemeList(const game::Services& app, ui::Window& opener, std::function<void(int position)> picked);

    ThemeListLayout view{surface()};

private:
    void load() override;
    void pick();

    const game::Services& app_;
    std::function<void(int)> picked_;
};

} // namespace setup
