#pragma once

#include "gadgets_export.h"

#include <QList>
#include <QWidget>

class QTreeWidgetItem;

namespace Ui {
class ResizingZonesWidget;
}

/// The resizing zones of one axis (pairs of start and end coordinates) as a table, with buttons that
/// ask the owner to add a zone or to remove the current one. The owner keeps the values and refills.
class GADGETS_EXPORT ResizingZonesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResizingZonesWidget(QWidget* parent = nullptr);
    ~ResizingZonesWidget() override;

    /// One row per complete pair of values; a last value without partner is ignored.
    void updateTree(QList<float>* zones);
    Ui::ResizingZonesWidget* getUi() const { return ui; }

signals:
    void signalAddNewZone();
    void signalRemoveZone(int index);

private slots:
    void on_toolButtonAdd_clicked();
    void on_toolButtonRemove_clicked();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
    Ui::ResizingZonesWidget* ui;
};
