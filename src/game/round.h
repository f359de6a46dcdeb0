#pragma once

#include "game/stage.h"

namespace game {

// The rules of hangman: one phrase, from "JUGAR" through every guess to the win or the death.
class Round : Component {
public:
    explicit Round(Stage& stage);

    // Clears the board. A round abandoned this way costs nothing.
    void BotonNuevo();
    void IniciarFrase(const QString& phrase);

    // The rest only while a round runs.
    void BotonIntro(QChar character);
    void answerRight();
    void dieAtOnce();

    bool canTakeBackStrike() const;
    void takeBackStrike();

    int revealedCells() const { return Aciertos; }
    int strikes() const { return Strikes; }
    const QString& tried() const { return txtAlfa; }

    // Won, lost or cleared.
    ui::Event<> ended;

private:
    void choosePhrase();
    void newBoard();
    bool BotonReLetra() const;
    void BotonStrike();
    void BotonWin();
    void BotonHanged();
    void finish(const QString& status, const QColor& light);

    Stage& stage_;
    QString txtAlfa; // the characters tried, each once
    int Aciertos = 0;
    int Strikes = 0;
    bool LetraEncontrada = false; // by the last guess; a repeat finds nothing
    bool BonoFrase = false;       // answered whole before half of it was revealed
    bool CorreccionUsada = false;
};

} // namespace game
