#pragma once

#include "game/services.h"
#include "setup/names_editor_layout.h"

namespace setup {

// Edits the names of the players in the rotation, and swaps two of them.
class NamesEditor final : public ui::Window {
public:
    NamesEditor(const game::Services& app, game::GameWindow& game);

    NamesEditorLayout view{surface()};

private:
    void load() override;
    void connectRow(int row);
    void paintRow(int row, const QColor& fore, const QColor& back);
    void AllGris();
    void goOnFrom(int row);
    std::vector<int> checkedRows();
    void limitChecks(int row);
    void swapChecked();
    void save();

    const game::Services& app_;
    game::GameWindow& game_;
    int Seleccionado = 0; // the row being edited, which hovering leaves alone
};

} // namespace setup
