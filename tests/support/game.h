#pragma once

#include "app/application.h"
#include "state/settings_lines.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/input.h"
#include "support/manual_clock.h"

#include <map>
#include <stdexcept>

namespace test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Lines that differ from a file with everything off.
using Settings = std::map<state::SettingsLine, QString>;

// A whole fresh game on a desktop of its own, with time standing still.
struct Game {
    explicit Game(unsigned seed = 1);
    explicit Game(const Settings& settings);

    void wait(std::chrono::milliseconds duration);

    // Each goes on from wherever the one before it ends.
    void reachMenu();
    void reachBoard(int players);
    void startGroupRound(const QString& phrase);
    void startSoloRound();

    // In the game window.
    void type(const QString& text) { test::type(window(), text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { test::press(window(), key, modifiers); }
    void answer(const QString& phrase) { type('!' + phrase + '\n'); }
    // Characters that the phrase does not have.
    QString misses(int count) const;

    game::GameWindow& window() { return opened(app.frmTrvQs); }
    game::GameLayout& view() { return window().view; }
    QString board();
    QString strikeCells();
    QString status() { return view().lblGame.caption(); }
    QString playerOnBar() { return view().lblPlayer1.caption(); }
    QColor light() { return view().lblStrike[1].back(); }
    QStringList savedLines() const { return platform::readTextFile(desktop.settingsFile()).lines; }
    QString saved(state::SettingsLine line) const { return savedLines().value(line); }

    template <class W>
    static W& opened(ui::Form<W>& form)
    {
        if (!form.window())
            throw std::logic_error("that window is not open");
        return *form.window();
    }

    FakeDesktop desktop;
    ManualClock clock;
    ScriptedMessageBoxes boxes;
    app::Application app;
    state::GameState& state = app.state;
    bool ended = false;
};

} // namespace test
