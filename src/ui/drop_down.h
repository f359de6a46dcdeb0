#pragma once

#include "ui/font.h"
#include "ui/widget.h"

#include <QStringList>

class QComboBox;

namespace ui {

struct DropDownStyle {
    QStringList items{};
    Font font{};
    QString tooltip{};
};

// A choice among fixed entries. It starts with none selected.
class DropDown final : public Widget {
public:
    DropDown(Surface& parent, Box box, const DropDownStyle& style);

    int selectedRow() const;
    void select(int row);

    // Whenever the player picks an entry, or code selects another one.
    Event<> selected;

private:
    QComboBox& combo() const;
};

} // namespace ui
