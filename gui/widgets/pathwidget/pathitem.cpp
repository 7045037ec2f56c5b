/*
 * Shows one tree item as a button with an optional arrow beside it, and reports clicks and chosen
 * menu actions as signals. It changes nothing in the tree itself.
 */
#include "pathitem.h"

#include "ui_pathitem.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

PathItem::PathItem(QTreeWidgetItem* item, QList<QAction*> actions, QWidget* parent)
    : QWidget(parent), item(item), ui(new Ui::PathItem)
{
    // Also connects the `on_..._released` slots by name, so they must keep matching the object
    // names in the form.
    ui->setupUi(this);
    showItem();
    if (actions.isEmpty()) {
        ui->toolButtonArrow->hide();
    } else {
        // The arrow button owns the menu, but the menu does not own the actions added to it.
        menu = new QMenu(ui->toolButtonArrow);
        for (QAction* action : actions)
            menu->addAction(action);
        ui->toolButtonArrow->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &PathItem::releasedAction);
    }
}

PathItem::PathItem(QTreeWidgetItem* item, QList<QTreeWidgetItem*> children, QWidget* parent)
    : QWidget(parent), item(item), childItems(children), ui(new Ui::PathItem)
{
    ui->setupUi(this);
    showItem();
    ui->toolButtonArrow->setVisible(!children.isEmpty());
}

PathItem::~PathItem()
{
    delete ui;
}

void PathItem::showItem()
{
    // A null item gives a crumb without a text button.
    if (item)
        ui->toolButtonPath->setText(item->text(0));
    else
        ui->toolButtonPath->hide();
}

void PathItem::on_toolButtonPath_released()
{
    emit released(item);
}

void PathItem::on_toolButtonArrow_released()
{
    ui->toolButtonArrow->setArrowType(Qt::DownArrow);
}
