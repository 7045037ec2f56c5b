/*
 * Keeps a row of crumbs in path order, in `items` and in the layout alike. A click on a crumb
 * first cuts the path back to it and then passes the click on, so receivers already see the
 * shortened path. The crumbs are created here and deleted here once they leave the path.
 */
#include "pathwidget.h"

#include "pathitem.h"
#include "ui_pathwidget.h"

#include "system/logger/emessage.h"

#include <QScrollBar>
#include <QWheelEvent>

PathWidget::PathWidget(QWidget* parent) : QWidget(parent), ui(new Ui::PathWidget)
{
    ui->setupUi(this);
    // The range changes when added crumbs widen the row, so this keeps the newest crumb in view.
    connect(ui->scrollArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &PathWidget::moveScrollBarToRight);
}

PathWidget::~PathWidget()
{
    delete ui;
}

void PathWidget::append(PathItem* crumb)
{
    items.append(crumb);
    // Inserts before the layout's last entry, which so remains at the right end.
    ui->layout->insertWidget(ui->layout->count() - 1, crumb);
}

void PathWidget::addPath(QTreeWidgetItem* item, QList<QAction*> actions)
{
    auto* crumb = new PathItem(item, actions, this);
    connect(crumb, &PathItem::released, this, &PathWidget::slotReleasedItem);
    connect(crumb, &PathItem::releasedAction, this, &PathWidget::slotReleasedAction);
    append(crumb);
    ui->scrollArea->setMaximumHeight(ui->scrollArea->sizeHint().height() + 2);
}

void PathWidget::addPath(QTreeWidgetItem* item, QList<QTreeWidgetItem*> children)
{
    auto* crumb = new PathItem(item, children, this);
    connect(crumb, &PathItem::released, this, &PathWidget::slotReleasedItem);
    append(crumb);
    ui->scrollArea->setMaximumHeight(ui->scrollAreaWidgetContents->sizeHint().height());
}

void PathWidget::takeOff(PathItem* crumb)
{
    ui->layout->removeWidget(crumb);
    crumb->hide();
    // Deletion waits for the event loop, since a receiver may clear the bar while the crumb is
    // still emitting its signal.
    crumb->deleteLater();
}

void PathWidget::clear()
{
    for (PathItem* crumb : items)
        takeOff(crumb);
    items.clear();
}

// Removes crumbs from the right until the given one is last: with A, B, C, D and B given, D and C
// go. A crumb that is not in the path, or null, empties the bar.
void PathWidget::clearToItem(PathItem* item)
{
    while (!items.isEmpty() && items.last() != item)
        takeOff(items.takeLast());
}

void PathWidget::removeLast()
{
    if (items.isEmpty()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("No last item!"));
        return;
    }
    takeOff(items.takeLast());
}

void PathWidget::slotReleasedItem(QTreeWidgetItem* item)
{
    // The crumb is known only as the signal's sender, so a direct call of this slot does nothing.
    auto* crumb = qobject_cast<PathItem*>(sender());
    // The last crumb is the place already shown, so a click on it is not reported.
    if (!crumb || items.isEmpty() || items.last() == crumb)
        return;
    clearToItem(crumb);
    emit releasedItem(item);
}

void PathWidget::slotReleasedChildItem(QTreeWidgetItem* item)
{
    auto* crumb = qobject_cast<PathItem*>(sender());
    if (!crumb)
        return;
    clearToItem(crumb);
    emit releasedChildItem(item);
}

// Unlike a click on the text, an action of the last crumb is reported too; there is just nothing
// to cut off then.
void PathWidget::slotReleasedAction(QAction* action)
{
    auto* crumb = qobject_cast<PathItem*>(sender());
    if (!crumb)
        return;
    clearToItem(crumb);
    emit releasedAction(action);
}

void PathWidget::moveScrollBarToRight(int min, int max)
{
    Q_UNUSED(min)
    ui->scrollArea->horizontalScrollBar()->setValue(max);
}

void PathWidget::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = ui->scrollArea->horizontalScrollBar();
    // The vertical wheel scrolls sideways: a step of +120 moves the view 120 to the left, and the
    // bar clamps the value to its range.
    bar->setValue(bar->value() - event->angleDelta().y());
    event->accept();
}
