/*
 * Filters a phrase box while the user types and checks its whole text afterwards.
 */
#include "game/phrase_box.h"

#include "state/phrase.h"
#include "ui/window.h"

namespace game {

void makePhraseBox(ui::TextBox& box)
{
    box.acceptsTyped = [&box](QChar character) { return state::Verificar_Tecla(character, box.text()); };
    box.doubleClicked.connect([&box] { box.clear(); });
}

bool checkPhraseBox(ui::TextBox& box)
{
    // Capitals come first, as the check is made on them, and they stay in the box even when it
    // fails.
    box.setText(state::upperCased(box.text()));
    if (state::fitsTheKeys(box.text()))
        return true;
    box.window().tell("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.",
                      ui::Icon::exclamation);
    return false;
}

} // namespace game
