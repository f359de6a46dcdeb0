#pragma once

#include "options/designer_layout.h"
#include "state/game_state.h"

namespace options {

// The designer's address bar, folder list and file list. The bar takes a folder or a picture's full path.
class PictureBrowser {
public:
    PictureBrowser(state::GameState& state, DesignerLayout& view);
    Q_DISABLE_COPY_MOVE(PictureBrowser)

    // Opens at the pictures folder, or else where the browser was last. Returns false if neither is there.
    bool Pictures();
    // A row of the file list is loaded only once the selection rests on it. This loads it without waiting.
    void finishPick();

    // FondoJuego has been set to this picture's path.
    ui::Event<const ui::Picture&> picked;

private:
    enum class GoButton { idle, go, refresh };

    void followFolder();
    void addressChanged();
    void go();
    bool refresh();
    void setGoButton(GoButton mode);
    void colourAddressBar(const QColor& colour);
    bool LoadImg();
    void beginPick();
    bool pick(const QString& path);

    state::GameState& state_;
    DesignerLayout& view_;
    QString pendingFile_;
    GoButton goButton_ = GoButton::idle;
    bool DireccionIniciada = false; // from then on, a change of the address is the player's
};

} // namespace options
