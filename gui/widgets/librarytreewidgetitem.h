#pragma once

#include "gadgets_export.h"

#include <QTreeWidgetItem>

/// The item of the library trees: sorted by its text in natural, case-insensitive order and cloned
/// without its hidden descendants.
class GADGETS_EXPORT LibraryTreeWidgetItem : public QTreeWidgetItem
{
public:
    explicit LibraryTreeWidgetItem(int type = Type);
    explicit LibraryTreeWidgetItem(QTreeWidget* parent, int type = Type);
    explicit LibraryTreeWidgetItem(QTreeWidgetItem* parent, int type = Type);
    explicit LibraryTreeWidgetItem(LibraryTreeWidgetItem* parent, int type = Type);
    LibraryTreeWidgetItem(const LibraryTreeWidgetItem& other);
    LibraryTreeWidgetItem& operator=(const LibraryTreeWidgetItem& other);

    /// Null when the item is hidden in its tree.
    QTreeWidgetItem* clone() const override;
    bool operator<(const QTreeWidgetItem& other) const override;

    /// A new item of the source's type with its column-0 text, icon, size hint and the roles 5000,
    /// 1100, 1200 and 1400, followed by the clones of its children (hidden library items left out).
    static QTreeWidgetItem* cloneItem(const QTreeWidgetItem* source);
};
