/*
 * Fills a table with one row per start and end pair and turns button clicks into signals, without
 * changing any zone itself. A row's position in the table equals the pair's position in the list,
 * and that number is what the removal signal carries.
 */
#include "resizingzoneswidget.h"

#include "ui_resizingzoneswidget.h"

#include <QHeaderView>

ResizingZonesWidget::ResizingZonesWidget(QWidget* parent) : QWidget(parent), ui(new Ui::ResizingZonesWidget)
{
    ui->setupUi(this);
    ui->treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->toolButtonRemove->setEnabled(false);
}

ResizingZonesWidget::~ResizingZonesWidget()
{
    delete ui;
}

void ResizingZonesWidget::updateTree(QList<float>* zones)
{
    ui->treeWidget->clear();
    ui->toolButtonRemove->setEnabled(ui->treeWidget->currentItem() != nullptr);
    if (!zones)
        return;
    // Five values give i = 0 and 2, so two rows, and the fifth is left out; an empty list gives no
    // pass.
    for (int i = 0; i < zones->size() - 1; i += 2) {
        auto* item = new QTreeWidgetItem(ui->treeWidget);
        item->setText(0, QString::number(i / 2 + 1));
        item->setText(1, QString::number(double(zones->at(i)), 'g', 6));
        item->setText(2, QString::number(double(zones->at(i + 1)), 'g', 6));
    }
}

void ResizingZonesWidget::on_toolButtonAdd_clicked()
{
    emit signalAddNewZone();
}

void ResizingZonesWidget::on_toolButtonRemove_clicked()
{
    const int row = ui->treeWidget->currentIndex().row();
    if (row >= 0)
        emit signalRemoveZone(row);
}

void ResizingZonesWidget::on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    Q_UNUSED(previous)
    ui->toolButtonRemove->setEnabled(current != nullptr);
}
