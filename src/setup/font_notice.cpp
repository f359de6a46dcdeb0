#include "setup/font_notice.h"

#include "game/web_page.h"
#include "platform/addresses.h"

namespace setup {

FontNotice::FontNotice(const game::Services& app) : Window(app.toolkit, FontNoticeLayout::frame()), app_(app)
{
    view.cmd1.clicked.connect([this] { download(); });
    view.cmd2.clicked.connect([this] { goOnWithout(); });
}

// The notice comes at every start, so Enter should be the way past it.
void FontNotice::load()
{
    view.cmd2.setFocus();
}

void FontNotice::download()
{
    game::openWebPage(app_.desktop, *this, platform::fontAddress(),
                      "Se requiere una conexión a Internet para descargar, intente más tarde.");
}

void FontNotice::goOnWithout()
{
    app_.state.OmitirFuente = true;
    app_.windows.showSplash();
    close();
}

} // namespace setup
