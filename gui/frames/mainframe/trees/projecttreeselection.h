#pragma once

// The selection marks of a project tree taken from its objects without building the tree again.

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <vector>

class ElectricComponent;
class Project;
class QTreeWidget;
class QTreeWidgetItem;
class Selectable;

/// Gives the items of one tree the selection a rebuild of the tree would give them: an item is selected
/// exactly when its object is (the project's root when the project is, an item without an object never).
/// The items and their objects are read once per set of items and kept, so that later passes cost a walk
/// over plain pointers; any change of the tree's items (a rebuild, an item put in or taken out) makes it
/// read them again, and so does a change of an item's data.
class ProjectTreeSelection : public QObject
{
public:
    explicit ProjectTreeSelection(QObject* parent = nullptr) : QObject(parent) {}

    /// Marks the items of the tree by their objects' selection; the project is the one the root shows.
    void mirror(QTreeWidget* tree, const Project& project);

private:
    struct Entry
    {
        QTreeWidgetItem* item = nullptr;
        const Selectable* selectable = nullptr;
        const ElectricComponent* component = nullptr;
        bool project = false;
    };

    void read(QTreeWidget* tree);
    void forget();

    QTreeWidget* tree = nullptr;
    bool current = false;
    std::vector<Entry> entries;
    std::vector<QMetaObject::Connection> watches;
};
