#pragma once

#include "ui/list_box.h"

namespace ui {

// Shows a folder, the way up from it and the folders below it. A double click or Enter opens one.
class FolderList final : public ListBox {
public:
    FolderList(Surface& parent, Box box, const ListStyle& style);

    const QString& folder() const { return folder_; }
    // Returns false, and changes nothing, when the path is no folder that can be browsed.
    bool open(const QString& path);

    // Whenever a folder has been opened or read again, by the player or by code.
    Event<> opened;

private:
    void showFolder();
    void openSelected();

    QString folder_;
    QStringList paths_; // one for each row
};

} // namespace ui
