/*
 * Describes the about box as a struct of controls and the window that owns them. The controls are
 * built in declaration order on the surface they are given, which AboutBox takes from its Window
 * base, already constructed by then.
 */
#pragma once

#include "game/look.h"
#include "game/services.h"
#include "platform/build_settings.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/window.h"

namespace game {

struct AboutLayout {
    static ui::WindowStyle frame() { return {"Acerca de Tarvolin Quessa", 5640, 2280}; }

    // clang-format off
    ui::Surface& window;
    ui::Image icon{window, {240, 240, 1440, 1440}, {ui::Picture::embedded("icon-256")}};
    ui::Label name{window, {1920, 240, 3480, 495}, {"Tarvolin Quessa", rounded(20.25), colour::houseBlue}};
    ui::Label maker{window, {1920, 840, 3480, 300}, {"Vandrel", rounded(12)}};
    ui::Label version{window, {1920, 1170, 3480, 300},
        {QString("Tarvolin Quessa: Versión ") + platform::build::version, rounded(12)}};
    // Ends at 3960 + 1440 = 5400, level with the labels above and 240 short of the frame's width.
    ui::Button cmdOk{window, {3960, 1680, 1440, 420},
        {.text = "Aceptar", .font = rounded(12), .back = colour::houseBlue}};
    // clang-format on
};

class AboutBox final : public ui::Window {
public:
    AboutBox(const Services& app, ui::Window& opener);

    AboutLayout view{surface()};

private:
    void load() override;
};

} // namespace game
