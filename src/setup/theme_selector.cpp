/*
 * Turns the theme buttons into changes of the shared state. An arrow or a pick from the list
 * selects a theme, has BotonTema show it and fires phraseWanted; the owner has to connect that
 * event to draw, or no new phrase appears.
 */
#include "setup/theme_selector.h"

#include "state/word_bank.h"
#include "ui/window.h"

namespace setup {

ThemeSelector::ThemeSelector(const game::Services& app, ThemeSelectorLayout& view, ui::TextBox& txtWord)
    : app_(app), view_(view), txtWord_(txtWord)
{
    view.cmdIzq.clicked.connect([this] { step(-1); });
    view.cmdDer.clicked.connect([this] { step(+1); });
    view.cmdOther.clicked.connect([this] { phraseWanted.fire(); });
    // The callback holds this selector, which therefore must outlive the theme list.
    view.cmdList.clicked.connect(
        [this] { app_.windows.showThemeList(txtWord_.window(), [this](int position) { pick(position); }); });
}

void ThemeSelector::BotonTema()
{
    state::CargarTemas(app_.state, app_.settings);
    const int position = state::themePosition(app_.state);
    state::selectTheme(app_.state, position);
    view_.lblTheme.setCaption(app_.state.NombreTema.at(position));
}

void ThemeSelector::draw()
{
    txtWord_.setText(state::drawPhrase(app_.state, app_.random));
    // The label, not the theme drawn: under "????" that stays a secret.
    app_.state.Tema = view_.lblTheme.caption();
    txtWord_.window().setTitle("Tema: " + app_.state.Tema);
}

void ThemeSelector::setVisible(bool visible)
{
    view_.lblTheme.setVisible(visible);
    for (ui::Button* button : {&view_.cmdIzq, &view_.cmdDer, &view_.cmdList, &view_.cmdOther})
        button->setVisible(visible);
}

void ThemeSelector::step(int direction)
{
    state::stepTheme(app_.state, direction);
    BotonTema();
    phraseWanted.fire();
}

void ThemeSelector::pick(int position)
{
    state::selectTheme(app_.state, position);
    BotonTema();
    phraseWanted.fire();
}

} // namespace setup
