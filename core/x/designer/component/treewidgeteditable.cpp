#include "core/x/designer/component/treewidgeteditable.h"

#include <QAbstractItemDelegate>

TreeWidgetEditable::TreeWidgetEditable(QWidget* parent)
    : QTreeWidget(parent)
{
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &TreeWidgetEditable::slotCloseEditor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTreeWidget::itemClicked, this, &TreeWidgetEditable::slotTryEditItem);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TreeWidgetEditable::slotTryEditItem);
}

TreeWidgetEditable::~TreeWidgetEditable() = default;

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
    if (!editedItem) {
        editedItem = currentItem();
        editedColumn = -1;
    }
    emit signalFinishedEditItem(editedItem, editedColumn);
}
