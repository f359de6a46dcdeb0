#pragma once

#include "game/services.h"
#include "setup/font_notice_layout.h"

namespace setup {

// Takes the splash's place when the game's font is not installed.
class FontNotice final : public ui::Window {
public:
    explicit FontNotice(const game::Services& app);

    FontNoticeLayout view{surface()};

private:
    void load() override;
    void download();
    void goOnWithout();

    const game::Services& app_;
};

} // namespace setup
