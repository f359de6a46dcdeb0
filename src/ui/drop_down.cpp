/*
 * Wraps a QComboBox and reports choices by the player and by code through one event.
 */
#include "ui/drop_down.h"

#include <QComboBox>

namespace ui {

DropDown::DropDown(Surface& parent, Box box, const DropDownStyle& style)
    : Widget(parent, box, std::make_unique<QComboBox>())
{
    setTooltip(style.tooltip);
    combo().setFont(style.font.resolve());
    combo().addItems(style.items);
    // Adding items to an empty combo box selects the first.
    combo().setCurrentIndex(-1);
    listen(combo(), &QComboBox::activated, [this] { selected.fire(); });
}

int DropDown::selectedRow() const
{
    return combo().currentIndex();
}

void DropDown::select(int row)
{
    if (row == selectedRow())
        return;
    // activated comes only from the player, so a change by code has to fire the event here.
    combo().setCurrentIndex(row);
    selected.fire();
}

QComboBox& DropDown::combo() const
{
    return static_cast<QComboBox&>(qt());
}

} // namespace ui
