/*
 * Wraps a QListWidget whose rows RowPainter draws and whose selection SingleChoiceList keeps from
 * getting lost. A folder is an ordinary row that also carries a depth as item data, which the
 * painter reads back. The selected event has two sources: Qt's selection signal reports a new row,
 * and a pair of press handlers, linked by rowBeforePress_, reports a click on the row that was
 * selected already.
 */
#include "ui/list_box.h"

#include "ui/caption.h"

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QPainter>

namespace ui {
namespace {

// A row is a folder if it has any value here, so a depth of 0 counts too.
constexpr int folderDepthRole = Qt::UserRole;

void paintFolder(QPainter& painter, QPointF corner)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 150, 20));
    painter.drawRoundedRect(QRectF(corner, QSizeF(7, 6)), 1, 1);
    painter.setBrush(QColor(250, 196, 60));
    painter.drawRoundedRect(QRectF(corner + QPointF(0, 2), QSizeF(13, 8)), 1, 1);
    painter.restore();
}

class RowPainter final : public QAbstractItemDelegate {
public:
    RowPainter(int height, QObject* parent) : QAbstractItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*row*/) const override
    {
        return {1, height_};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& row) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());

        QRect box = option.rect.adjusted(3, 0, -3, 0);
        if (const QVariant depth = row.data(folderDepthRole); depth.isValid()) {
            // Six pixels a level, but at most a third of the row, so that deep folders keep room
            // for their names: in a box 90 wide, depth 3 indents by 18 and depth 10 by 30, not 60.
            box.setLeft(box.left() + qMin(6 * depth.toInt(), box.width() / 3));
            paintFolder(*painter, QPoint(box.left(), box.center().y() - 4));
            // The icon is 13 wide, which leaves a gap of 4 before the text.
            box.setLeft(box.left() + 17);
        }
        // Rows shrink only a little: a column of very different sizes is harder to read than an ellipsis.
        const int smallest = qMax(10, option.font.pixelSize() * 3 / 4);
        Caption{row.data().toString(), option.font, selected ? Qt::white : Qt::black, Align::left, smallest}
            .paintLine(*painter, box);
    }

private:
    int height_;
};

// Once a row is selected, one always is: lists that stand side by side rely on it.
class SingleChoiceList final : public QListWidget {
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& row,
                                                         const QEvent* /*event*/) const override
    {
        // A press below the last row comes with an invalid index and changes nothing. Modifiers
        // are ignored, so Ctrl+click cannot deselect a row.
        return row.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    }

    // Qt makes the first row current on focus, unselected: Down would skip it, and a key that leads to it
    // would find nothing to do.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // With nothing selected, these keys all lead to the first row. Other moves, and every move
        // once there is a selection, are left to Qt.
        const bool upwards = action == MoveUp || action == MovePageUp || action == MoveHome;
        if ((action != MoveDown && !upwards) || selectionModel()->hasSelection())
            return QListWidget::moveCursor(action, modifiers);
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        return currentIndex();
    }
};

} // namespace

ListBox::ListBox(Surface& parent, Box box, const ListStyle& style)
    : Widget(parent, box, std::make_unique<SingleChoiceList>())
{
    setTooltip(style.tooltip);
    setBack(style.back);
    list().setFont(style.font.resolve());
    list().setFrameStyle(QFrame::Box | QFrame::Plain);
    // Lets Qt measure one row for all, which holds because sizeHint() ignores the row.
    list().setUniformItemSizes(true);
    list().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not own its delegate; the list deletes it as its parent.
    list().setItemDelegate(new RowPainter(toPixels(style.rowHeight), &list()));
    setItems(style.items);
    listen(list(), &QListWidget::itemSelectionChanged, [this] {
        if (selectedRow() != noRow)
            selected.fire();
    });
    // Taken before Qt handles the press, since by the time of pressed the clicked row is already
    // selected. With row 2 selected, a click on 5 compares 5 with 2 and leaves the report to the
    // selection signal; a second click compares 5 with 5 and fires here.
    mouseDown.connect([this](Qt::MouseButton) { rowBeforePress_ = selectedRow(); });
    listen(list(), &QListWidget::pressed, [this](const QModelIndex& row) {
        if (row.row() == std::exchange(rowBeforePress_, noRow))
            selected.fire();
    });
}

int ListBox::count() const
{
    return list().count();
}

QString ListBox::item(int row) const
{
    return hasRow(row) ? list().item(row)->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList all;
    for (int row = 0; row < count(); ++row)
        all += item(row);
    return all;
}

// The row must exist, as for markAsFolder(): QListWidget::item() returns null for any other.
void ListBox::setItem(int row, const QString& text)
{
    list().item(row)->setText(text);
}

void ListBox::setItems(const QStringList& items)
{
    // The new items carry no folder depth, so folders have to be marked again afterwards.
    list().clear();
    list().addItems(items);
}

int ListBox::selectedRow() const
{
    const QModelIndexList rows = list().selectionModel()->selectedRows();
    return rows.isEmpty() ? noRow : rows.first().row();
}

void ListBox::select(int row)
{
    if (hasRow(row))
        list().setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QColor ListBox::back() const
{
    return qt().palette().color(QPalette::Base);
}

void ListBox::setBack(const QColor& colour)
{
    QPalette palette = qt().palette();
    palette.setColor(QPalette::Base, colour);
    qt().setPalette(palette);
}

QListWidget& ListBox::list() const
{
    return static_cast<QListWidget&>(qt());
}

void ListBox::markAsFolder(int row, int depth)
{
    list().item(row)->setData(folderDepthRole, depth);
}

bool ListBox::intercept(QEvent& event)
{
    if (!isEnterPress(event))
        return false;
    enterPressed.fire();
    return true;
}

} // namespace ui
