/*
 * Gives library tree items their own sort order and a deep copy that follows the current filter.
 * Copying recurses between `clone()`, which decides whether an item is taken, and `cloneItem()`,
 * which copies one item and calls `clone()` on its children.
 */
#include "gui/widgets/librarytreewidgetitem.h"

#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "system/utils/textcompare.h"

LibraryTreeWidgetItem::LibraryTreeWidgetItem(int type) : QTreeWidgetItem(type) {}

LibraryTreeWidgetItem::LibraryTreeWidgetItem(QTreeWidget* parent, int type) : QTreeWidgetItem(parent, type) {}

LibraryTreeWidgetItem::LibraryTreeWidgetItem(QTreeWidgetItem* parent, int type) : QTreeWidgetItem(parent, type) {}

LibraryTreeWidgetItem::LibraryTreeWidgetItem(LibraryTreeWidgetItem* parent, int type)
    : QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent), type)
{
}

LibraryTreeWidgetItem::LibraryTreeWidgetItem(const LibraryTreeWidgetItem& other) : QTreeWidgetItem(other) {}

LibraryTreeWidgetItem& LibraryTreeWidgetItem::operator=(const LibraryTreeWidgetItem& other)
{
    // Qt's assignment takes over data and flags; the item's type, its tree and its children stay
    // as they were.
    QTreeWidgetItem::operator=(other);
    return *this;
}

QTreeWidgetItem* LibraryTreeWidgetItem::clone() const
{
    if (treeWidget() && isHidden())
        return nullptr;
    return cloneItem(this);
}

bool LibraryTreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    // Compares column 0 whichever column the tree sorts by; in natural order "Part 2" comes before
    // "Part 10".
    return caseInsensitiveNaturalOrderLessThen(text(0), other.text(0));
}

QTreeWidgetItem* LibraryTreeWidgetItem::cloneItem(const QTreeWidgetItem* source)
{
    if (!source)
        return nullptr;
    auto* copy = new LibraryTreeWidgetItem(source->type());
    copy->setText(0, source->text(0));
    copy->setIcon(0, source->icon(0));
    copy->setSizeHint(0, source->sizeHint(0));
    for (int role :
         {librarytree::ICON_SIZE, librarytree::ENTRY, librarytree::COMPOSITION_FILE, librarytree::GROUP_FILE}) {
        const QVariant value = source->data(0, role);
        // A role the source never set is left unset in the copy too, instead of being stored as an
        // empty value.
        if (value.isValid())
            copy->setData(0, role, value);
    }
    for (int i = 0; i < source->childCount(); ++i)
        if (QTreeWidgetItem* child = source->child(i)->clone())
            copy->addChild(child);
    return copy;
}
