#include "game/keyboard.h"

namespace game {

Keyboard::Keyboard(Stage& stage, Round& round, AnswerBox& answerBox)
    : Component(stage.app, stage.view), stage_(stage), round_(round), answerBox_(answerBox)
{
    window_.handlesKey = [this](const ui::Key& key) { return handleKey(key); };
    window_.handlesTyped = [this](QChar character) { return handleTyped(character); };
}

bool Keyboard::handleKey(const ui::Key& key)
{
    if (ui::MenuItem* command = commandOf(key))
        command->clicked.fire();
    else if (key.code == Qt::Key_Menu && !key.inTextControl)
        view_.menus.mnuPop.popUp();
    else if (key.code == Qt::Key_Escape)
        stage_.history.close();
    else
        return false;
    return true;
}

// A key runs its command even while the item is disabled or the menu bar is hidden.
ui::MenuItem* Keyboard::commandOf(const ui::Key& key) const
{
    MenusLayout& menus = view_.menus;
    const bool ctrlAlone = key.modifiers == Qt::ControlModifier;
    switch (key.code) {
    case Qt::Key_F1:
        return &menus.mnuHelpAyuda;
    case Qt::Key_F2:
        return &menus.mnuMenuNew;
    case Qt::Key_F3:
        return &menus.mnuReBoot;
    case Qt::Key_Alt:
        return key.inTextControl ? nullptr : &menus.Pop1;
    case Qt::Key_S:
        return ctrlAlone ? &menus.mnuSounds : nullptr;
    case Qt::Key_A:
        return ctrlAlone ? &menus.mnuMenuAuto : nullptr;
    case Qt::Key_J:
        return ctrlAlone ? &menus.mnuNames : nullptr;
    case Qt::Key_H:
        return ctrlAlone ? &menus.mnuPlayed : nullptr;
    default:
        return nullptr;
    }
}

// During a round every key ends here, so that Space or Enter cannot press "NUEVO JUEGO" by accident.
bool Keyboard::handleTyped(QChar character)
{
    if (!state_.roundRuns())
        return false;
    if (const QChar capital = state::upperCased(character); state::isGuessable(capital))
        round_.BotonIntro(capital);
    else if (character == '!')
        answerBox_.BotonRespuesta();
    else if (character == '#')
        stage_.keys.toggleDigitRow();
    return true;
}

} // namespace game
