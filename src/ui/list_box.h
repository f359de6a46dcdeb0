#pragma once

#include "ui/font.h"
#include "ui/widget.h"

#include <QStringList>

class QListWidget;

namespace ui {

struct ListStyle {
    QStringList items{};
    Font font{};
    int rowHeight = 240; // in twips; fixed, so that a list holds the same rows in any font
    QColor back = Qt::white;
    QString tooltip{};
};

// Rows of plain text, of which at most one is selected.
class ListBox : public Widget {
public:
    static constexpr int noRow = -1;

    ListBox(Surface& parent, Box box, const ListStyle& style);

    int count() const;
    bool hasRow(int row) const { return row >= 0 && row < count(); }
    // Empty for a row that the list does not have.
    QString item(int row) const;
    QStringList items() const;
    void setItem(int row, const QString& text);
    void setItems(const QStringList& items);

    int selectedRow() const;
    // Does nothing for a row that the list does not have.
    void select(int row);

    QColor back() const;
    void setBack(const QColor& colour);

    // Whenever another row becomes the selected one, by the player or by code, and when the player
    // clicks the selected row again.
    Event<> selected;
    Event<> enterPressed;

protected:
    QListWidget& list() const;
    // Shows the row as a folder, indented by its depth.
    void markAsFolder(int row, int depth);

private:
    bool intercept(QEvent& event) override;

    int rowBeforePress_ = noRow;
};

} // namespace ui
