/*
 * Lets entries of a tree be rearranged by drag and drop, refusing file entries as targets. A press
 * records the entry under the cursor; a drop requires it, leaves the move to the base class, then
 * makes its text unique among its new siblings.
 */
#include "gui/toolbox/library/privlibtreewidget.h"

#include "system/logger/emessage.h"

#include <QCursor>
#include <QDropEvent>
#include <QMouseEvent>

PrivLibTreeWidget::PrivLibTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

PrivLibTreeWidget::~PrivLibTreeWidget() = default;

void PrivLibTreeWidget::fixItemName(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Top-level entries have a null parent(), so the invisible root supplies their siblings.
    QTreeWidgetItem* level = item->parent() ? item->parent() : invisibleRootItem();
    const QString name = item->text(0);
    QString candidate = name;
    int n = 1;
    bool clash = true;
    while (clash) {
        clash = false;
        for (int i = 0; i < level->childCount(); ++i) {
            QTreeWidgetItem* other = level->child(i);
            if (other != item && other->text(0) == candidate) {
                // The scan restarts because an earlier sibling may hold the new candidate: beside
                // "A" and "A (1)", another "A" becomes "A (2)".
                candidate = QStringLiteral("%1 (%2)").arg(name).arg(n++);
                clash = true;
                break;
            }
        }
    }
    if (item->text(0) != candidate)
        item->setText(0, candidate);
}

void PrivLibTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    pressedItem = itemAt(viewport()->mapFromGlobal(event->globalPos()));
}

void PrivLibTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (isFileItem(itemAt(event->pos()))) {
        event->ignore();
        return;
    }
    QTreeWidget::dragMoveEvent(event);
}

void PrivLibTreeWidget::dropEvent(QDropEvent* event)
{
    // An external source is refused too, since pressedItem would not be what is dragged.
    if (!pressedItem || pressedItem->treeWidget() != this || (event->source() && event->source() != this)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Item cannot be drop"));
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    if (isFileItem(itemAt(event->pos()))) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Item cannot be drop to Composition item"));
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    QTreeWidgetItem* moved = pressedItem;
    // Must precede fixItemName, which checks siblings under the current parent.
    QTreeWidget::dropEvent(event);
    fixItemName(moved);
    pressedItem = nullptr;
}
