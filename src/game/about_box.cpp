/*
 * Centres the about box over its opener and closes it on the button or Escape.
 */
#include "game/about_box.h"

namespace game {

AboutBox::AboutBox(const Services& app, ui::Window& opener) : Window(app.toolkit, AboutLayout::frame())
{
    becomeDialogOf(opener, {(opener.width() - width()) / 2, (opener.height() - height()) / 2});
    view.cmdOk.clicked.connect([this] { close(); });
    handlesKey = [this](const ui::Key& key) {
        if (key.code == Qt::Key_Escape)
            close();
        // After Escape the box is closed, so the key counts as handled.
        return !isOpen();
    };
}

void AboutBox::load()
{
    view.cmdOk.setFocus();
}

} // namespace game
