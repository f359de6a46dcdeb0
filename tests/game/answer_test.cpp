/*
 * Plays rounds through simulated keys, clicks and pastes and checks how an answer to the whole
 * phrase is typed, confirmed, called off and judged. Each test builds its own Game, whose boxes
 * collect the messages shown.
 */
#include "support/game.h"

namespace test {
namespace {

TEST(Answer, MustMatchButForCaseAndTheSpacesAtItsEnds)
{
    // Inner spaces do not work both ways: three in the phrase match one in the answer, but two in
    // the answer against one in the phrase lose.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"EL   NIÑO", "el niño", "¡SALVADO!"}, {"SOL  ", "SOL", "¡SALVADO!"}, {"SOL", "SOL ", "¡SALVADO!"},
        {"EL SOL", "EL  SOL", "¡MUERTO!"},     {"SOL", "", "¡MUERTO!"},       {"SOL", "SAL", "¡MUERTO!"},
    };
    Game game;
    for (const auto& [phrase, answer, status] : cases) {
        game.startGroupRound(phrase);
        game.answer(answer);
        EXPECT_EQ(game.status(), status) << phrase << '/' << answer;
        EXPECT_EQ(game.strikeCells().size(), game.board().contains('_') ? 8 : 0);
        EXPECT_FALSE(game.view().txtWord.isVisible());
        EXPECT_EQ(game.view().keys.cmd[game::key::answer].caption(), "Escribir");
    }
}

TEST(Answer, CanBeCalledOffWithoutHarm)
{
    Game game;
    game.startGroupRound("SOL");
    game.boxes.sayYes = false;
    game.press(Qt::Key_H, Qt::ControlModifier);
    click(game.view().keys.cmd[game::key::answer]);
    EXPECT_FALSE(game.view().frmePlayed.isVisible());
    // The leading space, the hyphen and the accented letter are dropped and the rest becomes
    // capitals, which leaves "S L"; refusing the confirmation keeps it.
    game.type(" s-á l\n");
    compose(game.window(), "é");
    EXPECT_EQ(game.view().txtWord.text(), "S L");
    EXPECT_THAT(game.boxes.shown, ElementsAre("¿Está seguro?, morirá si se equivoca."));

    // The exclamation mark leaves the answer, so the o counts as a guessed letter.
    game.type("!o");
    EXPECT_EQ(game.board(), "_O_");
    EXPECT_EQ(game.view().txtWord.text(), "");
}

TEST(Answer, IsCalledOffByTheHistoryThatWouldHideIt)
{
    Game game;
    game.startGroupRound("SOL");
    game.type("!mar");
    game.press(Qt::Key_H, Qt::ControlModifier);
    game.type("\n");
    EXPECT_THAT(game.boxes.shown, IsEmpty());
    EXPECT_TRUE(game.view().frmePlayed.isVisible());
    game.answer("sol");
    EXPECT_EQ(game.status(), "¡SALVADO!");
}

TEST(Answer, PastedTextNeverWinsFalsely)
{
    Game game;
    game.startGroupRound("MASSI");
    game.type("!");
    // Tidying could turn each into the phrase: in capitals ß becomes SS and ı becomes I, and
    // trimming removes a line break or tab.
    for (const char* pasted : {"MÁSSI", "MAßI", "MASSı", "MASSI\n", "MASSI\t"}) {
        doubleClick(game.view().txtWord);
        paste(game.window(), pasted);
        game.type("\n");
        EXPECT_THAT(
            std::exchange(game.boxes.shown, {}),
            ElementsAre("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos."))
            << pasted;
    }
    paste(game.window(), QString(500, 'A'));
    EXPECT_EQ(game.view().txtWord.text().size(), 42);
    EXPECT_TRUE(game.state.roundRuns());
}

TEST(Answer, ConfirmedAfterTimeRanOutIsDropped)
{
    Game game(Settings{{state::ConfPuntos, "1"}, {state::ConfContratiempo, "2"}});
    game.state.Puntos = 5000;
    game.startSoloRound();
    // Time runs out while the confirmation is open. The round is lost once, for 1000 points and
    // one history line, and the X adds nothing.
    game.boxes.meanwhile = [&] { game.wait(10min); };
    game.answer("X");
    EXPECT_EQ(game.state.Puntos, 4000);
    EXPECT_EQ(game.state.Historial.count('\n'), 1);
}

} // namespace
} // namespace test
