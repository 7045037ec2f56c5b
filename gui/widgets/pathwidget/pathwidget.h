#pragma once

#include "gadgets_export.h"

#include <QList>
#include <QWidget>

class PathItem;
#include <QAction>
#include <QTreeWidgetItem>
class QWheelEvent;

namespace Ui {
class PathWidget;
}

/// The breadcrumb bar of a library page: one crumb per opened tree item, from the top to the level on
/// show. Pressing a crumb goes back to its level and removes the crumbs behind it.
class GADGETS_EXPORT PathWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PathWidget(QWidget* parent = nullptr);
    ~PathWidget() override;

    void addPath(QTreeWidgetItem* item, QList<QAction*> actions);
    void addPath(QTreeWidgetItem* item, QList<QTreeWidgetItem*> children);
    void clear();
    /// Removes the crumbs behind the given one; a crumb that is not in the bar empties it.
    void clearToItem(PathItem* item);
    void removeLast();

    QList<PathItem*> getItems() const { return items; }
    Ui::PathWidget* getUi() const { return ui; }

signals:
    void releasedItem(QTreeWidgetItem* item);
    void releasedChildItem(QTreeWidgetItem* item);
    void releasedAction(QAction* action);

protected:
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void slotReleasedItem(QTreeWidgetItem* item);
    void slotReleasedChildItem(QTreeWidgetItem* item);
    void slotReleasedAction(QAction* action);
    void moveScrollBarToRight(int min, int max);

private:
    void append(PathItem* crumb);
    void takeOff(PathItem* crumb);

    Ui::PathWidget* ui;
    QList<PathItem*> items;
};
