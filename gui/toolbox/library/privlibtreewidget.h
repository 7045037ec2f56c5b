#pragma once

#include "workpanes_export.h"

#include <QTreeWidget>

/// The tree of the private library panel: entries move by drag and drop inside the tree, never
/// onto a composition or a composition group, and a moved entry gets a free name on its level.
class WORKPANES_EXPORT PrivLibTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    /// Entry types (QTreeWidgetItem::type).
    enum ItemType { FolderItem = 0, CompositionItem = 1, CompositionGroupItem = 2 };
    /// Item data of column 0.
    enum ItemRole {
        PathRole = Qt::UserRole,         ///< absolute path when read, empty for a new folder
        FileNameRole = Qt::UserRole + 1, ///< file or folder name when read
        IdentityRole = Qt::UserRole + 2, ///< the group identity of a composition group
    };

    explicit PrivLibTreeWidget(QWidget* parent = nullptr);
    ~PrivLibTreeWidget() override;

    /// Gives the entry the first text not used by another entry of its level: its own text, or
    /// "<text> (n)" with n counting from 1.
    void fixItemName(QTreeWidgetItem* item);

    /// The entry under the last mouse press; null when none.
    QTreeWidgetItem* getPressedItem() const { return pressedItem; }

    static bool isFileItem(const QTreeWidgetItem* item)
    {
        return item && (item->type() == CompositionItem || item->type() == CompositionGroupItem);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem* pressedItem = nullptr;
};
