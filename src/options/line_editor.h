#pragma once

#include "options/options_layout.h"

namespace options {

// The page "LIBRE": the lines of the settings file beside their captions, edited as they are, untested.
class LineEditor {
public:
    LineEditor(state::GameState& state, OptionsLayout& view);
    Q_DISABLE_COPY_MOVE(LineEditor)

    void setLines(const QStringList& lines);
    QStringList lines() const;

    // Selects the current line in both lists and puts it into the edit box.
    void showCurrentLine();

private:
    void makeCurrent(int row);
    void rewriteCurrentLine();

    int& LineaActual;
    OptionsLayout& view_;
};

} // namespace options
