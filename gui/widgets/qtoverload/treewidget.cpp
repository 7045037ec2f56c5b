#include "gui/widgets/qtoverload/treewidget.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

TreeWidget::TreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &TreeWidget::slotCloseEditor);
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TreeWidget::slotTryEditItem);
}

void TreeWidget::setColumnEditable(QList<int> columns)
{
    editableColumns = std::move(columns);
    columnsEditable = !editableColumns.isEmpty();
}

void TreeWidget::setHintSize(QSize size)
{
    hintSize = size;
}

QSize TreeWidget::sizeHint() const
{
    return hintSize.isValid() ? hintSize : QTreeWidget::sizeHint();
}

void TreeWidget::editItem(QTreeWidgetItem* item, int column)
{
    QTreeWidget::editItem(item, column);
    editedItem = item ? QPersistentModelIndex(indexFromItem(item, column)) : QPersistentModelIndex();
    editedColumn = column;
}

QList<int> TreeWidget::getNextItemPath(QList<QTreeWidgetItem*> items)
{
    QList<int> path;
    if (items.isEmpty())
        return path;
    QList<QTreeWidgetItem*> working = items;
    int highest = 0;
    QTreeWidgetItem* indexedParent = nullptr;
    QHash<QTreeWidgetItem*, int> childIndex;
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        if (!item->parent()) {
            working.removeAll(item);
            if (working.isEmpty())
                return path;
            continue;
        }
        // The first item of the working list has a parent here (top-level ones were taken out).
        QTreeWidgetItem* firstParent = nullptr;
        for (QTreeWidgetItem* candidate : working)
            if (candidate && candidate->parent()) {
                firstParent = candidate->parent();
                break;
            }
        // Child indexes of that parent, taken once: a long list of siblings stays linear.
        if (firstParent != indexedParent) {
            indexedParent = firstParent;
            childIndex.clear();
            if (firstParent)
                for (int i = 0; i < firstParent->childCount(); ++i)
                    childIndex.insert(firstParent->child(i), i);
        }
        const int index = childIndex.value(item, -1);
        highest = qMax(highest, index);
    }
    working.removeAll(nullptr);
    if (working.isEmpty())
        return path;
    path.prepend(highest - working.size());
    QTreeWidgetItem* parent = working.first()->parent();
    while (parent) {
        QTreeWidgetItem* above = parent->parent();
        path.prepend(above ? above->indexOfChild(parent) : indexOfTopLevelItem(parent));
        parent = above;
    }
    return path;
}

void TreeWidget::setCurrentItemFromPath(QList<int> path)
{
    QTreeWidgetItem* candidate = nullptr;
    if (!path.isEmpty()) {
        candidate = topLevelItem(path.takeFirst());
        for (int index : path) {
            if (!candidate)
                break;
            if (index < 0 || index >= candidate->childCount())
                break;
            candidate = candidate->child(index);
        }
    }
    if (candidate)
        setCurrentItem(candidate);
    setFocus(Qt::OtherFocusReason);
}

void TreeWidget::saveScrollPos()
{
    savedScrollValue = verticalScrollBar()->value();
}

void TreeWidget::returnScrollPos()
{
    scrollRestorePending = true;
    verticalScrollBar()->setValue(savedScrollValue);
}

void TreeWidget::clear()
{
    itemToReveal = QPersistentModelIndex();
    QTreeWidget::clear();
}

void TreeWidget::slotUpdateAfterSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    for (QTreeWidgetItem* item : selected)
        if (item->parent())
            expandParent(item->parent());
    if (!selected.isEmpty() && selected.first()->parent()) {
        QTreeWidgetItem* first = selected.first();
        itemToReveal = QPersistentModelIndex(indexFromItem(first));
        scrollToItem(first, QAbstractItemView::EnsureVisible);
    }
}

void TreeWidget::expandParent(QTreeWidgetItem* item)
{
    while (item) {
        if (QTreeWidget* tree = item->treeWidget())
            tree->expandItem(item);
        item = item->parent();
    }
}

void TreeWidget::slotCloseEditor(QWidget*)
{
    QTreeWidgetItem* item = nullptr;
    int column = editedColumn;
    if (editedItem.isValid()) {
        item = itemFromIndex(editedItem);
    } else {
        item = currentItem();
        column = currentColumn();
        editedColumn = column;
    }
    emit signalFinishedEditItem(item, column);
    editedItem = QPersistentModelIndex();
}

void TreeWidget::slotTryEditItem(QTreeWidgetItem* item, int column)
{
    if (!columnsEditable || !item)
        return;
    Qt::ItemFlags flags = item->flags() | Qt::ItemIsEditable;
    if (!editableColumns.contains(column))
        flags &= ~Qt::ItemIsEditable;
    item->setFlags(flags);
}

void TreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    const int column = columnAt(event->pos().x());
    if (event->button() == Qt::LeftButton) {
        emit signalMouseLeftButtonRelease(item, column);
    } else if (event->button() == Qt::RightButton) {
        if (item && !item->isSelected())
            setCurrentItem(item, column);
        emit signalMouseRightButtonRelease(item, column);
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void TreeWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        emit signalPressDelete();
        QTreeWidget::keyPressEvent(event);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit signalPressEnter();
        QTreeWidget::keyPressEvent(event);
        break;
    case Qt::Key_Escape:
        emit signalPressEsc();
        QTreeWidget::keyPressEvent(event);
        break;
    case Qt::Key_Space:
        QTreeWidget::keyPressEvent(event);
        emit signalPressSpace();
        break;
    case Qt::Key_F2:
        QTreeWidget::keyPressEvent(event);
        if (QTreeWidgetItem* item = currentItem())
            emit signalItemEditKeyPress(item, currentColumn());
        break;
    default:
        QTreeWidget::keyPressEvent(event);
        break;
    }
}

void TreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (scrollRestorePending) {
        verticalScrollBar()->setValue(savedScrollValue);
        scrollRestorePending = false;
    }
    if (itemToReveal.isValid()) {
        if (QTreeWidgetItem* item = itemFromIndex(itemToReveal))
            scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
    itemToReveal = QPersistentModelIndex();
}
