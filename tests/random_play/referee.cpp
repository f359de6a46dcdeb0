/*
 * Compares the program's state, windows and settings file after each event with rules that no
 * input may break. check() looks at the present moment, while checkRoundEndsOnce() and
 * checkSavedFile() also compare it with what the previous call remembered. It must therefore run
 * after every single event, or two changes would merge into one. Along the way it counts wins,
 * losses and saves in the Tally.
 */
#include "random_play/referee.h"

#include <algorithm>

namespace test {

std::vector<OpenWindow> openWindows(app::Application& app)
{
    std::vector<OpenWindow> windows{
        {"splash", app.frmInicio.window()}, {"notice", app.frmFont.window()},
        {"menu", app.frmMenu.window()},     {"options", app.frmOptions.window()},
        {"game", app.frmTrvQs.window()},    {"group", app.frmWord1.window()},
        {"solo", app.frmWord2.window()},    {"themes", app.frmList.window()},
        {"names", app.frmNames.window()},   {"designer", app.frmDiseño.window()},
        {"about", app.frmAbout.window()},
    };
    // A form that is not open has a null window.
    std::erase_if(windows, [](const OpenWindow& open) { return !open.window; });
    return windows;
}

Referee::Referee(Game& game, Tally& tally)
    : game_(game), tally_(tally), lastFile_(readFile(game.desktop.settingsFile()))
{
}

void Referee::check()
{
    const state::GameState& state = game_.state;
    const auto windows = openWindows(game_.app);
    EXPECT_EQ(game_.ended, windows.empty());
    // Otherwise the player would be stuck with nothing to click.
    EXPECT_TRUE(game_.ended
                || std::ranges::any_of(windows, [](auto open) { return open.window->takesInput(); }));
    EXPECT_GE(std::min({state.Puntos, state.PuntosSupervivencia, state.PuntosMostrados}), 0);
    if (game_.app.frmTrvQs.window()) {
        EXPECT_TRUE(state.Turno >= 1 && state.Turno <= state.NumJugadores);
        if (state.roundRuns())
            checkRunningRound();
    }
    checkRoundEndsOnce();
    checkSavedFile();
}

void Referee::checkRunningRound()
{
    const game::Round& round = game_.window().round;
    const QString board = game_.board().remove(' ');
    const QString& tried = round.tried();
    EXPECT_EQ(board.size(), game_.state.TotalLetras);
    // For a board of "S_L" this is 3 - 1 = 2.
    EXPECT_EQ(round.revealedCells(), board.size() - board.count('_'));
    // A full board or an eighth strike must already have ended the round.
    EXPECT_LT(round.revealedCells(), game_.state.TotalLetras);
    EXPECT_LT(round.strikes(), 8);
    EXPECT_EQ(round.strikes(), game_.strikeCells().size());
    EXPECT_EQ(QSet(tried.begin(), tried.end()).size(), tried.size());
    // The strikes are the tried keys that the phrase lacks, in the order they were tried.
    EXPECT_EQ(game_.strikeCells(),
              QString(tried).removeIf([&](QChar key) { return game_.state.Frase.contains(key); }));
}

// Each end of a round writes a line of history, so lines may come only as a round becomes finished.
void Referee::checkRoundEndsOnce()
{
    const bool isOver = game_.state.FinPartida;
    // The exchange stands first so that it runs each time. Behind isOver it would be skipped
    // during a round, and wasOver_ would stay true and hide the next end.
    const bool justEnded = !std::exchange(wasOver_, isOver) && isOver;
    const qsizetype lines = game_.state.Historial.count('\n');
    // Fewer lines are allowed.
    EXPECT_LE(lines, historyLines_ + (justEnded ? 1 : 0));
    historyLines_ = lines;
    if (justEnded && game_.app.frmTrvQs.window())
        ++(game_.status() == "¡SALVADO!" ? tally_.roundsWon : tally_.roundsLost);
}

// The raw editor may write any number of lines; every other change of the file is a ConfSave.
void Referee::checkSavedFile()
{
    // Asks where the player was before this event, since the save itself may leave the raw lines.
    const bool rawSavePossible = std::exchange(
        wasOnRawLines_, game_.app.frmOptions.window() && game_.state.SeccionOpciones == state::rawLines);
    const QByteArray file = readFile(game_.desktop.settingsFile());
    // The file is remembered even after a raw save; otherwise the next event would be blamed for
    // that change.
    if (std::exchange(lastFile_, file) == file || rawSavePossible)
        return;

    ++tally_.saves;
    EXPECT_EQ(file.count("\r\n"), 16);
    // A theme number may differ in the cases below and is evened out before comparing. The size is
    // tested first because the index needs all 16 lines.
    QStringList saved = game_.savedLines();
    const QStringList current = state::settingsLinesOf(game_.state);
    // Opening a phrase dialog settles an odd theme number only after it has saved.
    if (saved.size() == 16 && game_.state.TemaAlAzar)
        saved[state::ConfTema] = "0";
    else if (saved.size() == 16
             && state::Value(saved[state::ConfTema]).wholeNumber() == state::themeNumber(game_.state))
        saved[state::ConfTema] = current[state::ConfTema];
    EXPECT_EQ(saved, current);
}

} // namespace test
