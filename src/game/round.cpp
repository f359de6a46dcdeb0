/*
 * Runs one phrase from a cleared board to its end. Every guess, whole answer or timeout ends up in
 * BotonWin() or BotonHanged(), which call finish() once Aciertos reaches TotalLetras or Strikes
 * reaches strikeCount. BotonNuevo() has to come before IniciarFrase(), which does not reset the
 * counters or the tried characters.
 */
#include "game/round.h"

#include "state/points.h"

namespace game {

using state::Sound;

Round::Round(Stage& stage) : Component(stage.app, stage.view), stage_(stage)
{
    // One button, two jobs: with no phrase it asks for one, otherwise it clears the board, which
    // empties the phrase for the next click.
    view_.cmdGame.clicked.connect([this] { state_.Frase.isEmpty() ? choosePhrase() : newBoard(); });
    view_.menus.mnuMenuNew.clicked.connect([this] { newBoard(); });
    stage.keys.guessed.connect([this](QChar character) { BotonIntro(character); });
    stage.countdown.tenSecondsLeft.connect([this] { stage_.sounds.request(Sound::warning); });
    stage.countdown.timeUp.connect([this] { dieAtOnce(); });
    // After any sound, because a quick guess can take the place of the new board's.
    stage.sounds.ended.connect([this] { stage_.height.startOpeningIfPrepared(); });
}

void Round::choosePhrase()
{
    // Refuses only solo survival with an empty account; other games go on to the dialog.
    if (!state_.VariosJugadores && state_.ModoSupervivencia && state_.PuntosSupervivencia == 0) {
        return window_.tell("Reinicia el juego para volver a jugar en este modo.", ui::Icon::exclamation,
                            "No puedes jugar sin puntos");
    }
    app_.windows.showPhraseDialog();
}

void Round::newBoard()
{
    view_.menus.mnuMenuNew.setEnabled(false);
    view_.cmdGame.setCaption("JUGAR");
    stage_.themeBar.showStatus("NUEVO JUEGO >>>");
    BotonNuevo();
}

void Round::BotonNuevo()
{
    state_.Frase.clear();
    state_.TotalLetras = 0;
    state_.FinPartida = false;
    // A new choice of player count takes effect with the next board.
    state_.NumJugadores = state_.JugadoresElegidos;
    txtAlfa.clear();
    Aciertos = Strikes = 0;
    LetraEncontrada = BonoFrase = CorreccionUsada = false;

    window_.setTitle(state::modeTitle(state_));
    stage_.countdown.stop();
    stage_.board.clear();
    stage_.strikeCells.clear();
    stage_.figure.Muñeco();
    stage_.lights.reset();
    stage_.keys.hideDigitRow();
    // Nothing is tried by now, so all letters and digits come back.
    stage_.keys.MostrarTeclas(txtAlfa);
    ended.fire();
}

void Round::IniciarFrase(const QString& phrase)
{
    state_.Frase = phrase;
    state_.TotalLetras = state::cellsToReveal(phrase);
    state_.UltimaFrase = state_.NumFrase;

    view_.menus.mnuMenuNew.setEnabled(true);
    view_.cmdGame.setCaption("NUEVO JUEGO");
    stage_.themeBar.showPlaying();
    stage_.board.lay(phrase);
    stage_.countdown.start();

    // The window stands still during a sound, so with sounds on the opening waits for its end.
    stage_.height.prepareOpening();
    stage_.sounds.request(Sound::newBoard);
    // With sounds off the sound timer never starts, so its ended event would not come to start the
    // opening.
    if (!state_.Sonidos)
        stage_.height.startOpeningIfPrepared();
}

void Round::BotonIntro(QChar character)
{
    state_.Letra = character;
    LetraEncontrada = false;
    // A repeat stops here: it costs no strike and does not pass the turn.
    if (BotonReLetra())
        return stage_.lights.LuzAmarilla();

    // Counts cells, not characters: a letter found three times adds 3 to Aciertos.
    const int found = stage_.board.reveal(state_.Letra);
    LetraEncontrada = found > 0;
    Aciertos += found;
    txtAlfa += state_.Letra;
    stage_.keys.MostrarTeclas(txtAlfa);
    // After a fatal miss BotonWin() still passes the turn, but then returns, since cells are left
    // to reveal.
    BotonStrike();
    BotonWin();
}

void Round::answerRight()
{
    // Has to be worked out before Aciertos is raised to the total. With 10 cells, 4 revealed earn
    // the bonus (8 < 10) and 5 do not.
    BonoFrase = 2 * Aciertos < state_.TotalLetras;
    if (BonoFrase)
        stage_.strikeCells.clear(); // a flourish: the strikes still count in the score
    Aciertos = state_.TotalLetras;
    stage_.board.revealAll();
    BotonWin();
}

void Round::dieAtOnce()
{
    stage_.strikeCells.fillWithBlanks();
    // The full count takes BotonHanged() past its early return.
    Strikes = strikeCount;
    BotonHanged();
}

bool Round::canTakeBackStrike() const
{
    // Allows one per round, and not straight after a hit. A repeat does not rule it out, as it
    // leaves LetraEncontrada false.
    return state_.Correcciones > 0 && !CorreccionUsada && !state_.FinPartida && Strikes > 0
           && !LetraEncontrada;
}

void Round::takeBackStrike()
{
    --state_.Correcciones;
    CorreccionUsada = true;
    // Needs the count from before the decrement. Dropping the character from txtAlfa is what makes
    // its key show again.
    txtAlfa.remove(stage_.strikeCells.takeBack(Strikes));
    --Strikes;
    stage_.keys.MostrarTeclas(txtAlfa);
    // Only redraws the figure here, because the count is now below strikeCount.
    BotonHanged();
}

bool Round::BotonReLetra() const
{
    return txtAlfa.contains(state_.Letra);
}

// A guess that ends the round overrides the sound and the light set here.
void Round::BotonStrike()
{
    if (LetraEncontrada) {
        stage_.sounds.request(Sound::hit);
        stage_.lights.LuzVerde();
        return;
    }
    ++Strikes;
    stage_.strikeCells.write(Strikes, state_.Letra);
    // One strike short of the end, the warning replaces the miss sound.
    stage_.sounds.request(Strikes == strikeCount - 1 ? Sound::warning : Sound::miss);
    stage_.lights.LuzRoja();
    BotonHanged();
}

void Round::BotonWin()
{
    // Passed before the check, so the winning guess moves the turn on too.
    stage_.playerBar.passTurn();
    if (Aciertos != state_.TotalLetras)
        return;
    stage_.sounds.request(Sound::saved);
    stage_.figure.showRelief();
    finish("¡SALVADO!", colour::green);
    stage_.score.bookWin(Aciertos, Strikes, BonoFrase);
}

void Round::BotonHanged()
{
    stage_.figure.draw(Strikes);
    // The figure is redrawn at every count; the rest is for the last strike.
    if (Strikes < strikeCount)
        return;
    stage_.sounds.request(Sound::death);
    stage_.figure.hang();
    stage_.board.showAnswer();
    finish("¡MUERTO!", colour::red);
    stage_.score.bookLoss(Aciertos);
}

void Round::finish(const QString& status, const QColor& light)
{
    // Set before ended fires, so that listeners already find the round over.
    state_.FinPartida = true;
    // Otherwise the time could still run out and turn a win into a death.
    stage_.countdown.stop();
    stage_.themeBar.showStatus(status);
    stage_.lights.hold(light);
    stage_.history.add(view_.lblRe.caption());
    ended.fire();
    view_.cmdGame.setFocus();
}

} // namespace game
