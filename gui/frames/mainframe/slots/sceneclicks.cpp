// The main window: scene clicks.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "core/model/projects/projectmanager.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "library/libraries/compositiondata.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

/// True when the action is still one of the window's own (a placement may outlive the action that
/// started it, e.g. when the symbol menu was rebuilt meanwhile).
bool isLiveAction(const QObject* window, const QAction* action)
{
    if (!action)
        return false;
    const QList<QAction*> actions = window->findChildren<QAction*>();
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

} // namespace

void MainFrame::slotProjectSceneRightButtonClicked(QPoint point)
{
    Q_UNUSED(point);
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project)
        return;
    // The tree shows the selection the designer has just made.
    refreshProjectTree();
    TreeWidget* tree = getCurrentProjectTree();
    if (!tree) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Nie obsługiwany typ designera!"));
        return;
    }
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    showContextMenuProjectItem(selected.isEmpty() ? tree->topLevelItem(0) : selected.first());
}

void MainFrame::slotProjectSceneClicked()
{
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project)
        return;
    if (TreeWidget* tree = getCurrentProjectTree()) {
        updateSelectionInProjectTree(tree->invisibleRootItem());
        const int selectedCount = tree->selectedItems().size();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        if (selectedCount == 0) {
            if (!root) {
                ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak elementu drzewka reprezentującego projekt!"));
            } else {
                root->setSelected(true);
                project->setSelected(true);
            }
        } else if (selectedCount > 1) {
            if (root)
                root->setSelected(false);
            project->setSelected(false);
        }
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        if (selected.isEmpty())
            ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak zaznaczonego elementu!!!"));
        else
            tree->scrollToItem(selected.first(), QAbstractItemView::EnsureVisible);
    }
    updateMenu();
}

void MainFrame::slotProjectSceneDoubleClicked()
{
    const Designer::DesignerType type = getCurrentDesignerType();
    switch (type) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX: {
        if (dialogManager && dialogManager->getCurrentTBWidget())
            return; // an open tool panel owns the double click
        TreeWidget* tree = type == Designer::DESIGNER_ELECTRIC ? projectElectricTree : projectComplexSchemeTree;
        if (tree)
            updateSelectionInProjectTree(tree->invisibleRootItem());
        const QList<QTreeWidgetItem*> selected = getSelectedTreeItems();
        if (selected.size() != 1)
            return;
        // The editors are reached through their menu actions, as from the tree.
        if (selected.first()->type() == ITEM_ELECTRIC_WIRE)
            ui->actionElectricWireEdit->trigger();
        else if (selected.first()->type() == ITEM_ELECTRIC_LABEL)
            ui->actionEditLabel->trigger();
        break;
    }
    case Designer::DESIGNER_SHEET:
        if (projectSheetTree)
            updateSelectionInProjectTree(projectSheetTree->invisibleRootItem());
        ui->actionSheetElementEdit->trigger();
        break;
    default:
        break;
    }
}

void MainFrame::slotProjectSceneLBReleased(QPoint point)
{
    // The mouse moved between press and release (a rubber band or a drag): the designer's selection
    // changed without a click signal.
    if (auto* sender = qobject_cast<Designer*>(this->sender()))
        if (point != sender->getLastLeftClicked_QPoint())
            slotProjectSceneClicked();

    // Any pending placement ends with this release, placed or not.
    const int kind = pendingOperation;
    QAction* action = isLiveAction(this, pendingOperationAction) ? pendingOperationAction : nullptr;
    if (kind == OPERATION_NONE)
        return;
    resetCurrentOperation();
    const Designer::DesignerType type = getCurrentDesignerType();
    if (kind == OPERATION_ELECTRIC_SYMBOL) {
        if (type != Designer::DESIGNER_ELECTRIC && type != Designer::DESIGNER_COMPLEX)
            return;
        const auto entry =
            action ? action->data().value<std::shared_ptr<CompositionData>>() : std::shared_ptr<CompositionData>();
        if (!entry) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Composition Data is null for inserting electrical symbol"));
            return;
        }
        slotDesignerDropCuid(entry->getCUID(), -1, Qt::NoButton);
    } else if (kind == OPERATION_PROJECT_TO_COMPLEX) {
        if (type != Designer::DESIGNER_COMPLEX)
            return;
        // A project action carries its open project; the open-project action carries none, and a
        // project file is asked for.
        const ProjectPtr project = action ? action->data().value<ProjectPtr>() : ProjectPtr();
        addProjectToComplex(project, point, getCurrentDesigner());
    }
}
