#pragma once

#include "gadgets_export.h"

#include <QList>
#include <QWidget>

#include <QAction>
class QMenu;
#include <QTreeWidgetItem>

namespace Ui {
class PathItem;
}

/// One crumb of the breadcrumb bar: the item's text as a flat button and, when it carries actions,
/// an arrow button with their menu.
class GADGETS_EXPORT PathItem : public QWidget
{
    Q_OBJECT

public:
    PathItem(QTreeWidgetItem* item, QList<QAction*> actions, QWidget* parent = nullptr);
    /// A crumb that keeps child items; its arrow shows when there are any (nothing chooses them yet).
    PathItem(QTreeWidgetItem* item, QList<QTreeWidgetItem*> children, QWidget* parent = nullptr);
    ~PathItem() override;

    QTreeWidgetItem* getItem() const { return item; }
    QList<QTreeWidgetItem*> getChildItems() const { return childItems; }
    QMenu* getMenu() const { return menu; }
    Ui::PathItem* getUi() const { return ui; }

signals:
    void released(QTreeWidgetItem* item);
    void releasedAction(QAction* a);

private slots:
    void on_toolButtonPath_released();
    void on_toolButtonArrow_released();

private:
    void showItem();

    QTreeWidgetItem* item = nullptr;
    QList<QTreeWidgetItem*> childItems;
    QMenu* menu = nullptr;
    Ui::PathItem* ui;
};
