/*
 * A click leads through slotTryEditItem to editItem, which remembers the cell, and the delegate's
 * closeEditor leads to slotCloseEditor, which reports it. Column sizing runs apart from this:
 * small trees are sized at once, larger ones in slices driven by zero timers. The round number,
 * the measured widths and the applying flag carry its state from one step to the next.
 */
#include "core/x/designer/component/treewidgeteditable.h"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>

TreeWidgetEditable::TreeWidgetEditable(QWidget* parent) : QTreeWidget(parent)
{
    // Only the delegate present at construction is connected; editors closed by one installed
    // later would not reach slotCloseEditor.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &TreeWidgetEditable::slotCloseEditor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTreeWidget::itemClicked, this, &TreeWidgetEditable::slotTryEditItem);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TreeWidgetEditable::slotTryEditItem);
}

TreeWidgetEditable::~TreeWidgetEditable() = default;

void TreeWidgetEditable::resizeColumnsToContents()
{
    // A timer already queued carries the old round number, so measureColumns drops it.
    ++sizingRound;
    measured.clear();
    measuring = false;
    // The header measures at most its precision's rows of each column.
    const int precision = header()->resizeContentsPrecision();
    const int rows = precision > 0 ? qMin(topLevelItemCount(), precision) : topLevelItemCount();
    // Child rows are not counted. With a precision of 1000 and 5000 top-level rows, 10 columns
    // make 10000 cells and are sized now, 11 make 11000 and are deferred.
    if (qint64(rows) * columnCount() <= IMMEDIATE_CELLS) {
        header()->resizeSections(QHeaderView::ResizeToContents);
        return;
    }
    measuring = true;
    const int round = sizingRound;
    QTimer::singleShot(0, this, [this, round] { measureColumns(round); });
}

void TreeWidgetEditable::measureColumns(int round)
{
    if (round != sizingRound || !measuring)
        return;
    QElapsedTimer slice;
    slice.start();
    // The list's size is the next column to measure. Time is checked between columns, so a slow
    // column can overrun the slice.
    while (measured.size() < columnCount() && slice.elapsed() < SIZING_SLICE_MS)
        measured.append(QTreeWidget::sizeHintForColumn(measured.size()));
    if (measured.size() < columnCount()) {
        QTimer::singleShot(0, this, [this, round] { measureColumns(round); });
        return;
    }
    // The header sizes the sections by its own rules from the widths measured.
    applying = true;
    header()->resizeSections(QHeaderView::ResizeToContents);
    applying = false;
    measured.clear();
    measuring = false;
}

int TreeWidgetEditable::sizeHintForColumn(int column) const
{
    if (applying && column >= 0 && column < measured.size())
        return measured.at(column);
    return QTreeWidget::sizeHintForColumn(column);
}

void TreeWidgetEditable::setColumnEditable(QList<int> columns)
{
    columnCheck = !columns.isEmpty();
    if (columnCheck)
        editableColumns = columns;
}

void TreeWidgetEditable::setItemTypesEditable(QList<int> types)
{
    itemTypeCheck = !types.isEmpty();
    if (itemTypeCheck)
        editableItemTypes = types;
}

void TreeWidgetEditable::editItem(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Unlike slotTryEditItem, this consults the stored lists even when their checks are switched
    // off.
    if (!editableColumns.contains(column) && !editableItemTypes.contains(item->type()))
        return;
    // Remember the cell first: a closing editor may report before QTreeWidget::editItem returns.
    editedItem = item;
    editedColumn = column;
    QTreeWidget::editItem(item, column);
}

void TreeWidgetEditable::slotTryEditItem(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // A miss clears the item's flag, but the type check below may set it again.
    if (columnCheck) {
        if (editableColumns.contains(column)) {
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            editItem(item, column);
            return;
        }
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    if (itemTypeCheck) {
        if (editableItemTypes.contains(item->type())) {
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            editItem(item, column);
            return;
        }
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
}

void TreeWidgetEditable::slotCloseEditor(QWidget*)
{
    // Before editItem has remembered any cell, the current item, possibly null, is reported with
    // column -1.
    if (!editedItem) {
        editedItem = currentItem();
        editedColumn = -1;
    }
    emit signalFinishedEditItem(editedItem, editedColumn);
}
