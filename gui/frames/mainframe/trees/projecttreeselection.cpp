/*
 * Copies the selection state of the project's objects onto the items of a tree widget. A pass
 * first checks whether the kept list of item and object pointers still fits the tree and, if not,
 * walks all the items to fill it again. It then compares each object's state with the items
 * selected now and changes only those that differ. Signals of the tree's model, connected while
 * reading, mark the list as stale.
 */
#include "gui/frames/mainframe/trees/projecttreeselection.h"

#include "gui/frames/mainframe/itemtype.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/project.h"
#include "core/model/selectable.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// The old connections are cut first, so that signals of a tree read earlier cannot mark the next
// list as stale and repeated reads do not pile up connections.
void ProjectTreeSelection::forget()
{
    for (const QMetaObject::Connection& watch : watches)
        disconnect(watch);
    watches.clear();
    entries.clear();
    tree = nullptr;
    current = false;
}

void ProjectTreeSelection::read(QTreeWidget* of)
{
    forget();
    tree = of;
    // The objects stay alive as long as the items that hold them: the kept pointers are good until the
    // items change, and every change of the items is watched.
    std::vector<QTreeWidgetItem*> pending{of->invisibleRootItem()};
    while (!pending.empty()) {
        QTreeWidgetItem* parent = pending.back();
        pending.pop_back();
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* child = parent->child(i);
            Entry entry;
            entry.item = child;
            // The root's entry keeps no object pointer; mirror() asks the project it is given
            // instead.
            entry.project = child->type() == ITEM_PROJECT;
            const QVariant selectable = child->data(0, ROLE_SELECTABLE);
            const QVariant component = child->data(0, ROLE_ELECTRIC_COMPONENT);
            if (selectable.isValid())
                entry.selectable = selectable.value<std::shared_ptr<Selectable>>().get();
            else if (component.isValid())
                entry.component = component.value<ElectricComponentPtr>().get();
            entries.push_back(entry);
            pending.push_back(child);
        }
    }
    QAbstractItemModel* model = of->model();
    // The slot only lowers the flag. The kept pointers may dangle afterwards, but mirror() reads
    // the items anew before it follows any of them.
    const auto stale = [this] { current = false; };
    watches.push_back(connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, stale));
    watches.push_back(connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, stale));
    watches.push_back(connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, stale));
    watches.push_back(connect(model, &QAbstractItemModel::modelAboutToBeReset, this, stale));
    watches.push_back(connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, stale));
    // An item may be given another object.
    watches.push_back(connect(model, &QAbstractItemModel::dataChanged, this, stale));
    // Forgetting the tree's address matters here: a new tree created at the same address would
    // otherwise pass for the one already read.
    watches.push_back(connect(of, &QObject::destroyed, this, [this] { forget(); }));
    current = true;
}

void ProjectTreeSelection::mirror(QTreeWidget* of, const Project& project)
{
    if (!of)
        return;
    if (!current || tree != of)
        read(of);
    // An item's own selection test looks its row up among its siblings: the selected items are taken
    // from the selection at once instead.
    QList<QTreeWidgetItem*> list = of->selectedItems();
    const QSet<QTreeWidgetItem*> shown(list.begin(), list.end());
    for (const Entry& entry : entries) {
        bool selected = false;
        if (entry.project)
            selected = project.isSelected();
        else if (entry.selectable)
            selected = entry.selectable->isSelected();
        else if (entry.component)
            selected = entry.component->isSelected();
        if (shown.contains(entry.item) != selected)
            entry.item->setSelected(selected);
    }
}
