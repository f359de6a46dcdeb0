/*
 * Runs the dialog in which a phrase is typed or drawn, and hands it to the game window. Option2
 * switches between the two modes, while state_.ModoAlAzar tells the handlers which kind of phrase
 * is in the box. Check1 and Check2 decide whether a drawn phrase is shown and whether its writer
 * plays, and YaVioFrase links the two. Each way of accepting, by button, Enter or timer, ends in
 * confirm(), which settles theme and players before the game starts.
 */
#include "setup/group_dialog.h"

#include "game/game_window.h"
#include "game/phrase_box.h"
#include "state/players.h"

namespace setup {
namespace {

constexpr const char* noTheme = GroupDialogLayout::noTheme;

} // namespace

GroupDialog::GroupDialog(const game::Services& app, game::GameWindow& game)
    : Window(app.toolkit, GroupDialogLayout::frame()), state_(app.state), game_(game),
      selector_(app, view.theme, view.txtWord)
{
    becomeDialogOf(game, {-120, 1200});
    view.Option2.toggled.connect([this] { view.Option2.isChecked() ? chooseDrawn() : chooseTyped(); });
    selector_.phraseWanted.connect([this] { drawAnother(); });
    view.Check1.toggled.connect([this] { visibleToggled(); });
    view.Check2.toggled.connect([this] { takingPartToggled(); });

    game::makePhraseBox(view.txtWord);
    view.txtWord.changed.connect([this] { phraseChanged(); });
    view.txtTheme.usePrompt(noTheme);
    view.txtTheme.changed.connect([this] { showThemeInTitle(view.txtTheme.text()); });
    view.txtTheme.doubleClicked.connect([this] { view.txtTheme.clear(); });

    for (ui::Event<>* ok : {&view.cmdOk.clicked, &view.txtWord.enterPressed, &view.txtTheme.enterPressed})
        ok->connect([this] { confirm(); });
    view.Timer2.ticked.connect([this] { confirmAutomatically(); });
}

void GroupDialog::load()
{
    // Offering the last writer's credit as a theme would credit the wrong player.
    if (state_.Tema == state_.madeUpCredit)
        state_.Tema.clear();
    if (!state_.Tema.isEmpty())
        view.txtTheme.setText(state_.Tema);
    view.Check2.setChecked(state_.AutorParticipa);
    phraseChanged();
    selector_.BotonTema();

    if (state_.ModoAlAzar || state_.FraseAutomatica) {
        view.Option2.setChecked(true);
        view.cmdOk.setFocus();
    } else {
        view.Option1.setChecked(true);
        // Only Option2's signal is connected, and it does not change when the dialog opens in
        // typed mode, so this mode is entered by a direct call.
        chooseTyped();
    }
    view.Timer2.start();
}

void GroupDialog::chooseTyped()
{
    view.Check1.setChecked(true);
    view.Check2.setChecked(false);
    // The flag must drop before txtWord is refilled below, because phraseChanged() records the
    // text in FraseLibre only while it is false. Coming from drawn mode, the theme returns to what
    // txtTheme holds, with the prompt counting as none.
    if (std::exchange(state_.ModoAlAzar, false))
        state_.Tema = view.txtTheme.text() == noTheme ? QString() : view.txtTheme.text();
    showThemeInTitle(state_.Tema);
    showControlsFor(false);
    view.txtWord.setText(FraseLibre);
    view.txtWord.setFocus();
}

void GroupDialog::chooseDrawn()
{
    // drawAnother() reads Check1, so it is unchecked first and the new phrase counts as unseen.
    view.Check1.setChecked(false);
    showControlsFor(true);
    drawAnother();
}

void GroupDialog::drawAnother()
{
    YaVioFrase = view.Check1.isChecked();
    selector_.draw();
}

void GroupDialog::showControlsFor(bool drawn)
{
    view.Check1.setVisible(drawn);
    view.Check2.setVisible(drawn);
    selector_.setVisible(drawn);
    view.txtTheme.setVisible(!drawn);
    view.txtWord.setEnabled(!drawn);
    view.lblLettersLimit.setVisible(!drawn);
}

void GroupDialog::visibleToggled()
{
    const bool visible = view.Check1.isChecked();
    // Seeing the phrase and taking part exclude each other: each check box, while on, disables the
    // other one.
    view.Check2.setEnabled(!visible);
    view.txtWord.setMasked(!visible);
    // Hiding the phrase again does not undo having seen it; only the next draw resets this.
    YaVioFrase = YaVioFrase || (visible && state_.ModoAlAzar);
}

void GroupDialog::takingPartToggled()
{
    if (view.Check2.isChecked() && YaVioFrase) {
        tell("No puede participar en el juego una vez que ya vio la palabra seleccionada.",
             ui::Icon::exclamation);
        return view.Check2.setChecked(false);
    }
    state_.AutorParticipa = view.Check2.isChecked();
    view.Check1.setEnabled(!state_.AutorParticipa);
}

void GroupDialog::phraseChanged()
{
    const QString& phrase = view.txtWord.text();
    if (!state_.ModoAlAzar)
        FraseLibre = phrase;
    view.lblLettersLimit.setCaption(QString("CARACTERES: %1/%2").arg(phrase.size()).arg(state::cellCount));
    view.cmdOk.setEnabled(!phrase.isEmpty() && !phrase.startsWith(' '));
}

void GroupDialog::showThemeInTitle(const QString& theme)
{
    setTitle("Tema: " + (theme.isEmpty() ? noTheme : theme));
}

// Only a drawn phrase: nobody but its writer knows when a typed one is finished.
void GroupDialog::confirmAutomatically()
{
    if (state_.FraseAutomatica && state_.ModoAlAzar && !showsMessage())
        confirm();
}

void GroupDialog::confirm()
{
    // Enter in either text box also lands here, so the button's disabled state is what stops an
    // empty phrase or one that starts with a space.
    if (!view.cmdOk.isEnabled() || !game::checkPhraseBox(view.txtWord))
        return;

    settleTheme(state_.NombreJugador.at(state_.Turno));
    if (!view.Check2.isChecked()) {
        state::sitWriterOut(state_);
        game_.stage.playerBar.refresh();
    }
    game_.play(view.txtWord.text());
    close();
}

// In typed mode the theme comes from txtTheme; a drawn phrase keeps the one already in the state.
// Without a theme, "Frase de " and the writer's name go into both Tema and madeUpCredit, and
// load() recognises the made-up theme next time by their being equal.
void GroupDialog::settleTheme(const QString& writer)
{
    if (!state_.ModoAlAzar)
        state_.Tema = view.txtTheme.text();
    state_.madeUpCredit.clear();
    if (state_.Tema.isEmpty() || state_.Tema == noTheme)
        state_.Tema = state_.madeUpCredit = "Frase de " + writer;
}

} // namespace setup
