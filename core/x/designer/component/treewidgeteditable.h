#pragma once

#include "viewcraft_export.h"

#include <QList>
#include <QTreeWidget>
#include <QVector>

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

    /// Sizes the columns to their contents, as the header's ResizeToContents does. The columns of a tree
    /// of more than IMMEDIATE_CELLS cells are measured over the next turns of the event loop, a few per
    /// turn, and sized together once all are measured; a new call starts over.
    void resizeColumnsToContents();
    /// Whether columns are still being measured for a resize.
    bool isSizingColumns() const { return measuring; }
    /// The measured width while the measured columns are applied, the view's own otherwise.
    int sizeHintForColumn(int column) const override;

    static constexpr int IMMEDIATE_CELLS = 10000;
    static constexpr int SIZING_SLICE_MS = 15;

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
    /// Measures columns of the round until the slice is used up; sizes them all after the last.
    void measureColumns(int round);

    int sizingRound = 0;
    bool measuring = false;
    bool applying = false;
    QVector<int> measured;
    QTreeWidgetItem* editedItem = nullptr;
    int editedColumn = -1;
    bool columnCheck = true;
    QList<int> editableColumns;
    bool itemTypeCheck = false;
    QList<int> editableItemTypes;
};
