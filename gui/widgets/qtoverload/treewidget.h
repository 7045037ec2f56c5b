#pragma once

#include "gadgets_export.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QSize>
#include <QTreeWidget>

/// The tree of the project views and several tool lists: a QTreeWidget with in-place editing in
/// chosen columns, key and mouse-release signals, the path of the item to make current after a
/// removal, a scroll position that survives a rebuild and a selection follow-up.
class GADGETS_EXPORT TreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeWidget(QWidget* parent = nullptr);

    /// A non-empty list switches double-click editing on in those columns; an empty one off.
    void setColumnEditable(QList<int> columns);
    void setHintSize(QSize size);
    QSize sizeHint() const override;

    /// Opens the editor and remembers the item and column until it closes.
    void editItem(QTreeWidgetItem* item, int column = 0);

    /// The path (top-level index, child index, ...) of the item to make current once the listed
    /// items are removed.
    QList<int> getNextItemPath(QList<QTreeWidgetItem*> items);
    /// Makes the deepest existing item along the path current; focuses the tree in every case.
    void setCurrentItemFromPath(QList<int> path);
    void saveScrollPos();
    void returnScrollPos();

public slots:
    void clear();
    void slotUpdateAfterSelectionChanged();

signals:
    void signalMouseRightButtonRelease(QTreeWidgetItem* item, int column);
    void signalMouseLeftButtonRelease(QTreeWidgetItem* item, int column);
    void signalFinishedEditItem(QTreeWidgetItem* item, int column);
    void signalItemEditKeyPress(QTreeWidgetItem* item, int column);
    void signalPressDelete();
    void signalPressEsc();
    void signalPressEnter();
    void signalPressSpace();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void expandParent(QTreeWidgetItem* item);

private slots:
    void slotCloseEditor(QWidget* widget);
    void slotTryEditItem(QTreeWidgetItem* item, int column);

private:
    bool columnsEditable = false;
    QList<int> editableColumns;
    QSize hintSize;
    bool scrollRestorePending = false;
    // Held as persistent indexes: an item deleted outside clear() is then simply gone.
    QPersistentModelIndex itemToReveal;
    int savedScrollValue = 0;
    QPersistentModelIndex editedItem;
    int editedColumn = -1;
};
