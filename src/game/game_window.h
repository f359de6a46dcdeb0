#pragma once

#include "game/keyboard.h"
#include "game/menus.h"
#include "game/strike_correction.h"

namespace game {

// The window in which every round is played. It takes the saved settings each time it opens.
class GameWindow final : public ui::Window {
public:
    explicit GameWindow(const Services& app);

    // Starts a round on a phrase that a dialog has confirmed, under the theme in the game state.
    void play(const QString& phrase);

    const Services& app;
    GameLayout view{surface()};
    Stage stage{app, view};
    Round round{stage};

private:
    void load() override;
    void closeBoxPressed() override;
    void applySettings(const QStringList& lines);
    void loadBackground();
    void showStatus(const QColor& light, const QString& tooltip);

    AnswerBox answerBox_{stage, round};
    StrikeCorrection correction_{stage, round};
    Menus menus_{stage};
    Keyboard keyboard_{stage, round, answerBox_};
};

} // namespace game
