#pragma once

#include "viewcraft_export.h"

#include <QList>
#include <QTreeWidget>

/// A tree whose cells open their editor on a single click, but only in the chosen columns or for the
/// chosen item types, and which reports the end of every edit with the edited item and column.
class VIEWCRAFT_EXPORT TreeWidgetEditable : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeWidgetEditable(QWidget* parent = nullptr);
    ~TreeWidgetEditable() override;

    /// An empty list switches the column check off and keeps the stored columns; otherwise the check
    /// goes on and the list replaces the stored columns.
    void setColumnEditable(QList<int> columns);
    /// The same for the item-type check and the stored item types.
    void setItemTypesEditable(QList<int> types);
    /// Opens the editor when the column or the item's type is among the editable ones.
    void editItem(QTreeWidgetItem* item, int column = 0);

    QList<int> getEditableColumns() const { return editableColumns; }
    QList<int> getEditableItemTypes() const { return editableItemTypes; }
    bool isColumnCheckOn() const { return columnCheck; }
    bool isItemTypeCheckOn() const { return itemTypeCheck; }

signals:
    void signalFinishedEditItem(QTreeWidgetItem* item, int column);

private slots:
    void slotCloseEditor(QWidget* widget);
    void slotTryEditItem(QTreeWidgetItem* item, int column);

private:
    QTreeWidgetItem* editedItem = nullptr;
    int editedColumn = -1;
    bool columnCheck = true;
    QList<int> editableColumns;
    bool itemTypeCheck = false;
    QList<int> editableItemTypes;
};
