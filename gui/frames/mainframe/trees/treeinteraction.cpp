// The main window: project tree interaction.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "core/model/projects/projectmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/exceptions/baseexception.h"

#include <algorithm>

void MainFrame::slotDockLibrariesShowLibrariesContextMenu(QPoint point) {}

void MainFrame::slotProjectTree_itemClicked(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectTree_itemDoubleClicked(QTreeWidgetItem* item, int column) {}

// ---- context menus of the project trees (the menus themselves: treeselection.cpp)

void MainFrame::requestProjectItemMenu(QTreeWidgetItem* item, int column, std::initializer_list<int> kinds,
                                       TreeWidget* lookupTree, bool updateBeforeLookup)
{
    if (!item) {
        slotProjectSceneRightButtonClicked(QPoint(0, 0));
        return;
    }
    const int kind = item->type();
    if (kinds.size() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        return;
    if (item->isSelected()) {
        updateMenu();
        showContextMenuProjectItem(item);
        return;
    }
    // The click may rebuild the tree and delete the item: it is found again by its kind and object.
    const std::shared_ptr<void> object = getDataFromProjectItem(item);
    slotProjectTree_itemClicked(item, column);
    item = nullptr;
    if (updateBeforeLookup)
        updateMenu();
    if (!object || !lookupTree)
        return;
    QTreeWidgetItem* found = nullptr;
    try {
        found = findProjectTreeItem(static_cast<ItemType>(kind), object, lookupTree);
    } catch (const BaseException&) {
        return; // the click left the tree empty
    }
    showContextMenuProjectItem(found);
}

void MainFrame::slotProjectModelTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    requestProjectItemMenu(item, column, {}, projectModelTree, false);
}

void MainFrame::slotProjectElectricTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    requestProjectItemMenu(item, column,
                           {ITEM_PROJECT, ITEM_ELECTRIC_ELEMENT, ITEM_FIGURE2D, ITEM_ELECTRIC_BLOCK,
                            ITEM_ELECTRIC_LABEL, ITEM_ELECTRIC_WIRE, ITEM_ELECTRIC_NODE, ITEM_ELECTRIC_GROUP},
                           project && project->isComplex() ? projectComplexSchemeTree : projectElectricTree, true);
}

void MainFrame::slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    requestProjectItemMenu(item, column,
                           {ITEM_PROJECT, ITEM_ELECTRIC_BLOCK, ITEM_ELECTRIC_LABEL, ITEM_ELECTRIC_WIRE,
                            ITEM_ELECTRIC_NODE, ITEM_ELECTRIC_GROUP, ITEM_COMPLEX_ELEMENT},
                           projectComplexSchemeTree, true);
}

void MainFrame::slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    requestProjectItemMenu(item, column, {ITEM_PROJECT, ITEM_SHEET_COMPONENT}, projectSheetTree, false);
}

void MainFrame::slotProjectTreeRenameItem(QTreeWidgetItem* item) {}

void MainFrame::slotElectricWireEdit() {}
