/*
 * Lists the path down to the open folder and then its subfolders, with paths_ holding the full
 * path behind each row. Opening by the player and by code both run through open(), which rebuilds
 * the rows before it fires opened.
 */
#include "ui/folder_list.h"

#include "platform/folders.h"

#include <QDir>
#include <QListWidget>

namespace ui {

FolderList::FolderList(Surface& parent, Box box, const ListStyle& style) : ListBox(parent, box, style)
{
    open(platform::rootFolder());
    doubleClicked.connect([this] { openSelected(); });
    enterPressed.connect([this] { openSelected(); });
}

bool FolderList::open(const QString& path)
{
    const QString folder = QDir::cleanPath(path);
    if (!platform::canBrowse(folder))
        return false;
    folder_ = folder;
    showFolder();
    opened.fire();
    return true;
}

void FolderList::showFolder()
{
    paths_ = platform::wayDownTo(folder_);
    const int ownRow = static_cast<int>(paths_.size()) - 1;
    for (const QString& name : platform::folderNamesIn(folder_))
        paths_ += platform::withTrailingSeparator(folder_) + name;

    QStringList names;
    // The first row keeps its full path, as a root has no file name to show.
    for (const QString& path : std::as_const(paths_))
        names += names.isEmpty() ? path : QFileInfo(path).fileName();
    setItems(names);
    // The second argument grows down to the open folder and then stays: with ownRow 2, rows 0 to 2
    // get 0 to 2 and later rows 3.
    for (int row = 0; row < count(); ++row)
        markAsFolder(row, qMin(row, ownRow + 1));

    select(ownRow);
    list().scrollToItem(list().item(qMax(0, ownRow - 1)), QAbstractItemView::PositionAtTop);
}

void FolderList::openSelected()
{
    if (selectedRow() != noRow)
        open(paths_.at(selectedRow()));
}

} // namespace ui
