/*
 * Lets the player type the whole phrase and settles the round on it. Enter leads through confirm()
 * to Comparar(), which reports to the Round; the end of the round closes the box again.
 */
#include "game/answer_box.h"

#include "game/phrase_box.h"

namespace game {

AnswerBox::AnswerBox(Stage& stage, Round& round)
    : Component(stage.app, stage.view), history_(stage.history), round_(round)
{
    makePhraseBox(txtWord);
    // The capture copies the filter that makePhraseBox() has just installed, so that call must
    // come first. The "!" still goes through that filter after toggling the box.
    txtWord.acceptsTyped = [this, phraseFilter = txtWord.acceptsTyped](QChar character) {
        if (character == '!')
            BotonRespuesta();
        return phraseFilter(character);
    };
    txtWord.enterPressed.connect([this] { confirm(); });
    stage.keys.answerWanted.connect([this] { BotonRespuesta(); });
    round.ended.connect([this] { close(); });
    // The history panel would cover the box, so whichever of the two opens last closes the other.
    history_.opened.connect([this] {
        if (txtWord.isVisible())
            BotonRespuesta();
    });
}

void AnswerBox::BotonRespuesta()
{
    if (txtWord.isVisible()) {
        close();
        view_.cmdGame.setFocus();
    } else {
        // History::close() does not fire opened, so this cannot call back into the box.
        history_.close();
        view_.keys.cmd[key::answer].setCaption("Cancelar");
        txtWord.show();
        txtWord.setFocus();
    }
}

void AnswerBox::close()
{
    view_.keys.cmd[key::answer].setCaption("Escribir");
    txtWord.hide();
    txtWord.clear();
}

void AnswerBox::confirm()
{
    if (!checkPhraseBox(txtWord))
        return;
    if (!window_.ask("¿Está seguro?, morirá si se equivoca."))
        return txtWord.moveCaretToEnd();
    // The countdown kept running behind the question.
    if (state_.roundRuns())
        Comparar();
}

void AnswerBox::Comparar()
{
    if (state::isRightAnswer(txtWord.text(), state_.Frase))
        round_.answerRight();
    else
        round_.dieAtOnce();
}

} // namespace game
