#pragma once

#include "setup/group_dialog_layout.h"

namespace setup {

// The panel of the group dialog that shows how the phrase will fall on the board's three rows.
class PhrasePreview {
public:
    explicit PhrasePreview(GroupDialogLayout& view);
    Q_DISABLE_COPY_MOVE(PhrasePreview)

private:
    void refresh();
    void toggle();
    void slide();

    GroupDialogLayout& view_;
    ui::Window& window_;
    bool VistaAbierta = true;
    ui::Point topCentre_{};
};

} // namespace setup
