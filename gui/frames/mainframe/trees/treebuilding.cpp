// The main window: building the project trees, finding their items again and remembering what the
// user expanded.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/mainframe/trees/projecttreeselection.h"

#include "ui_mainframe.h"

#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectable.h"
#include "gui/widgets/information/information.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QIcon>
#include <QItemSelectionModel>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidgetItem>

namespace {

// An empty tag that carries a type as a value: a generic lambda receives a Kind object and gets
// the type back through decltype(kind)::type.
template <typename T> struct Kind
{
    using type = T;
};

/// Calls f with Kind<T> for the object type T that items of the kind keep; false for a kind without
/// an object.
template <typename F> bool withObjectType(int kind, F&& f)
{
    // The kind is known at run time, the type of a shared pointer only at compile time, and this
    // switch joins the two. The types must be the very ones makeItem stored, because
    // QVariant::value gives a null pointer for another type unless a conversion is registered. A
    // new kind with an object needs a case here, or searches and projectItemObject will not find
    // its object.
    switch (kind) {
    case ITEM_PROJECT:
        f(Kind<Project>());
        return true;
    case ITEM_COMPOSITION:
        f(Kind<Composition>());
        return true;
    case ITEM_MODEL:
        f(Kind<Model>());
        return true;
    case ITEM_FIGURE:
        f(Kind<Figure>());
        return true;
    case ITEM_COMPOSITION_GROUP:
        f(Kind<CompositionGroup>());
        return true;
    case ITEM_ELECTRIC_ELEMENT:
        f(Kind<ElectricElement>());
        return true;
    case ITEM_ELECTRIC_SYMBOL:
        f(Kind<ElectricSymbol>());
        return true;
    case ITEM_FIGURE2D:
        f(Kind<Figure2d>());
        return true;
    case ITEM_ELECTRIC_BLOCK:
        f(Kind<ElectricBlock>());
        return true;
    case ITEM_ELECTRIC_LABEL:
        f(Kind<ElectricLabel>());
        return true;
    case ITEM_ELECTRIC_WIRE:
        f(Kind<ElectricWire>());
        return true;
    case ITEM_ELECTRIC_NODE:
        f(Kind<ElectricNode>());
        return true;
    case ITEM_ELECTRIC_GROUP:
        f(Kind<ElectricGroup>());
        return true;
    case ITEM_SHEET_COMPONENT:
        f(Kind<SheetComponent>());
        return true;
    case ITEM_DESCRIPTION_ITEM:
        f(Kind<DescriptionItem>());
        return true;
    case ITEM_COMPLEX_ELEMENT:
        f(Kind<ComplexElement>());
        return true;
    default:
        // f has not been called, so whatever the caller meant to fill keeps its starting value.
        return false;
    }
}

/// A new item of the kind holding the object under the role of its kind (not yet in a tree).
template <typename T>
QTreeWidgetItem* makeItem(ItemType kind, const std::shared_ptr<T>& object, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(kind);
    // The kind serves twice, as the item's type() and as the data role, so code that knows the
    // type also knows where the object lies. The variant holds a shared pointer and keeps the
    // object alive as long as the item has it.
    item->setData(0, kind, QVariant::fromValue(object));
    // The parent takes ownership and deletes the item together with its other children.
    parent->addChild(item);
    return item;
}

// The call converts the pointer to Selectable, so one role serves objects of different classes.
// ProjectTreeSelection and updateSelectionInProjectTree read back exactly this pointer type.
void setSelectable(QTreeWidgetItem* item, const std::shared_ptr<Selectable>& object)
{
    item->setData(0, ROLE_SELECTABLE, QVariant::fromValue(object));
}

// The counterpart for electric objects. An item gets at most one of the two roles, and the readers
// try ROLE_SELECTABLE first.
void setElectricComponent(QTreeWidgetItem* item, const std::shared_ptr<ElectricComponent>& component)
{
    item->setData(0, ROLE_ELECTRIC_COMPONENT, QVariant::fromValue(component));
}

// The static type of the object picks the getInfo overload, which fills text and icon through its
// parameters. Callers that want the overload of a base class cast the pointer before the call.
template <typename T> void setInfo(QTreeWidgetItem* item, const T& object)
{
    QString text;
    QIcon icon;
    getInfo(object, text, icon);
    item->setText(0, text);
    item->setIcon(0, icon);
}

void setEditable(QTreeWidgetItem* item)
{
    // The flag is added to those the item already has. The edit key then starts the renaming, as
    // it is the only edit trigger refreshProjectTree sets.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void setGrey(QTreeWidgetItem* item)
{
    item->setForeground(0, QBrush(Qt::gray));
}

/// Unblocks the tree's signals however the rebuild ends.
struct SignalUnblocker
{
    // Not owned, and it must outlive the guard. The destructor unblocks outright; it does not
    // bring back an earlier blocked state as QSignalBlocker would.
    QObject* object;
    ~SignalUnblocker() { object->blockSignals(false); }
};

} // namespace

// ---- rebuilding

void MainFrame::refreshProjectTree()
{
    // A refresh asked for while the count is above zero is dropped and not queued, so the tree
    // follows only when someone asks again later.
    if (blockRefreshCount > 0)
        return;
    // The tree reads every composition and scheme element of the project. While commands run (a resize
    // closed or undone goes on changing its composition on the command's own thread), the rebuild is
    // left to the command manager, which asks for it once when they have all ended.
    if (commandManager && commandManager->runningCount() > 0) {
        commandManager->emitRefreshProjectTree();
        return;
    }
    registerProjectTreeMetaTypes();

    TreeWidget* tree = getCurrentProjectTree();
    const QList<TreeWidget*> trees = {projectModelTree, projectElectricTree, projectSheetTree,
                                      projectComplexSchemeTree};
    // All four trees are hidden first and only the one of the current designer is shown again
    // below, so a change of designer does not leave two trees in view.
    for (TreeWidget* each : trees)
        if (each)
            each->hide();
    if (!tree) {
        // Items keep their objects alive through the shared pointers in their data, so the trees
        // are emptied here and not merely hidden.
        for (TreeWidget* each : trees)
            if (each)
                each->clear();
        updateMenuForNullProject();
        return;
    }

    const Designer::DesignerType type = getCurrentDesignerType();
    if (!projectManager)
        assert_raise(0, QStringLiteral("Assertion: object is null"));

    // The expansions and selections that follow come from the rebuild and not from the user, so
    // the tree must not report them.
    tree->blockSignals(true);
    SignalUnblocker unblock{tree};
    const bool hadFocus = tree->hasFocus();
    tree->hide();
    tree->saveScrollPos();
    tree->clear();
    // The lists hold raw item pointers. Anything left over from a rebuild that was cut short must
    // not be applied in this one.
    pendingExpanded.clear();
    pendingSelected.clear();

    const ProjectPtr project = projectManager->getCurrent();
    // A project without an open tab is treated like no project. The tree stays empty and hidden
    // then, because it is shown only further down.
    if (!project || ui->mainTabs->count() == 0) {
        updateMenuForNullProject();
        return;
    }

    Designer* designer = getCurrentDesigner();
    if (refreshDesignerWithTree && designer)
        designer->refresh();

    if (hadFocus)
        tree->setFocus(Qt::OtherFocusReason);
    tree->show();
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed);

    // The branches are built apart from the tree and put in at once; their expanded and selected
    // states follow when they stand in it.
    auto* root = new QTreeWidgetItem(ITEM_PROJECT);
    setEditable(root);
    root->setText(0, project->getProjectName());
    root->setIcon(0, getProjectIcon(project));
    // The root has no parent item and so is not made by makeItem, but it keeps its object the same
    // way. refreshProjectTreeSelection reads this role to tell whether the tree still shows the
    // current project.
    root->setData(0, ITEM_PROJECT, QVariant::fromValue(project));

    // The designer's type decides which objects become branches, and the element type of each list
    // picks the overload that builds them. The order of the calls is the order of the branches
    // below the root.
    switch (type) {
    case Designer::DESIGNER_3D: {
        // The builders take a pointer to a list, so each list is first put in a local variable.
        QList<CompositionPtr> compositions = project->getCompositions(false);
        QList<std::shared_ptr<CompositionGroup>> groups = project->getCompositionGroups();
        addModelTreeBranch(&compositions, root);
        addModelTreeBranch(&groups, root);
        break;
    }
    case Designer::DESIGNER_ELECTRIC:
        if (const auto scheme = designer ? designer->getElectricScheme() : nullptr) {
            QList<std::shared_ptr<ElectricElement>> elements = scheme->getElectricElements();
            QList<std::shared_ptr<ElectricGroup>> groups = scheme->getElectricGroups();
            QList<std::shared_ptr<ElectricBlock>> blocks = scheme->getElectricBlocks();
            QList<std::shared_ptr<ElectricWire>> wires = scheme->getElectricWires();
            QList<std::shared_ptr<ElectricNode>> nodes = scheme->getElectricNodes();
            QList<std::shared_ptr<ElectricLabel>> labels = scheme->getElectricLabels();
            // The false leaves out elements that belong to a group, since the next call lists them
            // below their group. Say two of five elements form a group: the root gets three
            // element items and one group item, which has two children.
            addElectricTreeBranch(&elements, root, false);
            addElectricTreeBranch(&groups, root);
            addElectricTreeBranch(&blocks, root);
            addElectricTreeBranch(&wires, root);
            addElectricTreeBranch(&nodes, root);
            addElectricTreeBranch(&labels, root);
        }
        break;
    case Designer::DESIGNER_COMPLEX:
        // The scheme comes as a base pointer, so the cast gives null for a scheme of another class
        // just as for a missing designer; the root then has no branches.
        if (const auto scheme =
                std::dynamic_pointer_cast<ComplexScheme>(designer ? designer->getElectricScheme() : nullptr)) {
            QList<std::shared_ptr<ComplexElement>> complexElements = scheme->getComplexElements();
            QList<std::shared_ptr<ElectricElement>> elements = scheme->getElectricElements();
            QList<std::shared_ptr<ElectricBlock>> blocks = scheme->getElectricBlocks();
            QList<std::shared_ptr<ElectricWire>> wires = scheme->getElectricWires();
            QList<std::shared_ptr<ElectricNode>> nodes = scheme->getElectricNodes();
            QList<std::shared_ptr<ElectricLabel>> labels = scheme->getElectricLabels();
            addElectricTreeBranch(&complexElements, root);
            addElectricTreeBranch(&elements, root, false);
            addElectricTreeBranch(&blocks, root);
            addElectricTreeBranch(&wires, root);
            addElectricTreeBranch(&nodes, root);
            addElectricTreeBranch(&labels, root);
        }
        break;
    case Designer::DESIGNER_SHEET:
        if (designer)
            addSheetTreeBranch(designer->getSheet(), root);
        break;
    default:
        break;
    }

    tree->addTopLevelItem(root);
    // The root stands in the tree by now, so its state is applied at once. A project without a
    // remembered state starts expanded, while the objects below it start collapsed.
    setItemState(root, projectExpanded.value(project, true), project->isSelected());
    applyPendingItemStates();

    // When no object is selected, the project takes the selection. Both the item and the object
    // are marked, so that a later pass over the objects finds the same state.
    if (tree->selectedItems().isEmpty()) {
        root->setSelected(true);
        project->setSelected(true);
    }

    tree->returnScrollPos();
    // The signals are still blocked and the new selection reaches no listener, so the tree's
    // follow-up is called by hand.
    tree->slotUpdateAfterSelectionChanged();
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    // Current alone has no select or clear bit: the first selected item becomes the current one
    // and a selection of several items stays whole.
    if (!selected.isEmpty())
        tree->setCurrentItem(selected.first(), 0, QItemSelectionModel::Current);
    updateMenu();
}

// The builders call this for items outside any tree, where Qt's setExpanded and setSelected have
// no effect, so the states wait in the pending lists until applyPendingItemStates runs. For an
// item in a tree they take effect at once. Selection is only switched on here, which is enough for
// new items, as they start unselected.
void MainFrame::setItemState(QTreeWidgetItem* item, bool expanded, bool selected)
{
    if (item->treeWidget()) {
        item->setExpanded(expanded);
        if (selected)
            item->setSelected(true);
        return;
    }
    // A new item starts collapsed, so only expanded ones need noting: a branch of 200 closed items
    // adds nothing to the list.
    if (expanded)
        pendingExpanded.emplace_back(item, true);
    if (selected)
        pendingSelected.push_back(item);
}

void MainFrame::applyPendingItemStates()
{
    // Moved out first: a builder run from here would add to the lists.
    const auto expanded = std::move(pendingExpanded);
    const auto selected = std::move(pendingSelected);
    pendingExpanded.clear();
    pendingSelected.clear();
    // Both loops follow raw pointers, so the noted items must have been put in the tree and none
    // may be deleted between its building and this call.
    for (const auto& entry : expanded)
        entry.first->setExpanded(entry.second);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
}

// Remembers the item's present state under the object it stands for and not under the item,
// because a rebuild replaces the items. The builders ask the same tables through value() when they
// make the new ones.
void MainFrame::setExpanded(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const bool expanded = item->isExpanded();
    // An item holds its object under the role of its own kind, so at most one test of the chain
    // succeeds. Figures, blocks, labels, wires and nodes are not in it; their builders pass false
    // as the expanded state.
    const auto holds = [item](int role) { return item->data(0, role).isValid(); };
    // The second argument only names the type of the pointer to take out, and it must match the
    // type stored under that role.
    const auto object = [item](int role, auto kind) {
        return item->data(0, role).value<std::shared_ptr<typename decltype(kind)::type>>();
    };
    if (holds(ITEM_PROJECT))
        projectExpanded.set(object(ITEM_PROJECT, Kind<Project>()), expanded);
    else if (holds(ITEM_COMPOSITION))
        compositionExpanded.set(object(ITEM_COMPOSITION, Kind<Composition>()), expanded);
    else if (holds(ITEM_COMPOSITION_GROUP))
        compositionGroupExpanded.set(object(ITEM_COMPOSITION_GROUP, Kind<CompositionGroup>()), expanded);
    else if (holds(ITEM_MODEL))
        modelExpanded.set(object(ITEM_MODEL, Kind<Model>()), expanded);
    else if (holds(ITEM_ELECTRIC_SYMBOL))
        electricSymbolExpanded.set(object(ITEM_ELECTRIC_SYMBOL, Kind<ElectricSymbol>()), expanded);
    else if (holds(ITEM_COMPLEX_ELEMENT))
        complexElementExpanded.set(object(ITEM_COMPLEX_ELEMENT, Kind<ComplexElement>()), expanded);
    else if (holds(ITEM_ELECTRIC_ELEMENT))
        electricElementExpanded.set(object(ITEM_ELECTRIC_ELEMENT, Kind<ElectricElement>()), expanded);
    else if (holds(ITEM_ELECTRIC_GROUP))
        electricGroupExpanded.set(object(ITEM_ELECTRIC_GROUP, Kind<ElectricGroup>()), expanded);
    else if (holds(ITEM_SHEET_COMPONENT))
        sheetComponentExpanded.set(object(ITEM_SHEET_COMPONENT, Kind<SheetComponent>()), expanded);
    else if (holds(ITEM_DESCRIPTION_ITEM))
        descriptionItemExpanded.set(object(ITEM_DESCRIPTION_ITEM, Kind<DescriptionItem>()), expanded);
}

// Walks everything below the given item and copies each object's selection to its item, clearing
// marks as well as setting them. The given item itself is not changed. An item with neither role
// keeps its state, but its children are still visited.
void MainFrame::updateSelectionInProjectTree(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const QVariant selectable = child->data(0, ROLE_SELECTABLE);
        const QVariant component = child->data(0, ROLE_ELECTRIC_COMPONENT);
        if (selectable.isValid()) {
            if (const auto object = selectable.value<std::shared_ptr<Selectable>>())
                child->setSelected(object->isSelected());
        } else if (component.isValid()) {
            if (const auto object = component.value<ElectricComponentPtr>())
                child->setSelected(object->isSelected());
        }
        updateSelectionInProjectTree(child);
    }
}

void MainFrame::refreshProjectTreeSelection()
{
    if (blockRefreshCount > 0)
        return;
    TreeWidget* tree = getCurrentProjectTree();
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    QTreeWidgetItem* root = tree ? tree->topLevelItem(0) : nullptr;
    // The items can be used again only if the root shows the current project. After a change of
    // project, or before a tree has been built, the full rebuild runs instead and sets the
    // selection itself.
    if (!root || !project || root->data(0, ITEM_PROJECT).value<ProjectPtr>() != project) {
        refreshProjectTree();
        return;
    }
    {
        // The marks follow the objects here and must not be reported as changes by the user. The
        // blocker ends with the braces, so the designer refresh and updateMenu run after the
        // tree's earlier signal state is back.
        const QSignalBlocker blocker(tree);
        // Made on first use and owned by the main window as its QObject parent. It is kept between
        // calls because the items it has read save the next pass from reading them again.
        if (!treeSelection)
            treeSelection = new ProjectTreeSelection(this);
        treeSelection->mirror(tree, *project);
        // The same fallback as after a rebuild: with nothing selected, the project and its root
        // item take the selection.
        if (tree->selectedItems().isEmpty()) {
            root->setSelected(true);
            project->setSelected(true);
        }
        tree->slotUpdateAfterSelectionChanged();
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        if (!selected.isEmpty())
            tree->setCurrentItem(selected.first(), 0, QItemSelectionModel::Current);
    }
    Designer* designer = getCurrentDesigner();
    if (refreshDesignerWithTree && designer)
        designer->refresh();
    updateMenu();
}

// Writes the tab text of all the projects the manager has, not just the current one.
void MainFrame::refreshProjectNames()
{
    if (!projectManager)
        return;
    for (const ProjectPtr& project : projectManager->getAllProjects())
        setProjectTabText(project);
}

// ---- model tree

void MainFrame::addModelTreeBranch(QList<CompositionPtr>* compositions, QTreeWidgetItem* parent)
{
    if (!compositions || !parent)
        return;
    for (const CompositionPtr& composition : *compositions) {
        // Leaving out a composition also leaves out everything below it, since its children are
        // reached only through its item.
        if (!composition || composition->isSecret() || composition->isElectricSymbol())
            continue;
        if (composition->isGroupType()) {
            qDebug() << "Compositions grouped!!!";
            continue;
        }
        QTreeWidgetItem* item = makeItem(ITEM_COMPOSITION, composition, parent);
        setInfo(item, composition);
        setSelectable(item, composition);
        if (!composition->isFromZokOrPrivLibrary())
            setEditable(item);
        if (composition->isBlocked())
            item->setDisabled(true);

        // The new item is the parent for the next level, so the nesting in the tree follows that
        // of the compositions. Child compositions come before models.
        QList<CompositionPtr> children = composition->getCompositions(false);
        addModelTreeBranch(&children, item);
        if (visibleComposition && !composition->isFromLibrary())
            addModelTreeBranch(&composition->getModels(), item);
        // Gives back the state the user left, or collapsed for a composition that has no entry in
        // the table.
        setItemState(item, compositionExpanded.value(composition, false), composition->isSelected());
    }
}

void MainFrame::addModelTreeBranch(QList<std::shared_ptr<CompositionGroup>>* groups, QTreeWidgetItem* parent)
{
    if (!groups || !parent)
        return;
    for (const auto& group : *groups) {
        if (!group)
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_COMPOSITION_GROUP, group, parent);
        // The cast to Object3D selects the getInfo overload for that base type.
        setInfo(item, std::static_pointer_cast<Object3D>(group));
        setSelectable(item, group);
        setEditable(item);

        // The grouped objects come as one mixed list, while the builders take lists of one type.
        // Sorting them into two puts compositions above subgroups whatever their order: subgroup,
        // composition, composition becomes two compositions followed by the subgroup. Objects of
        // other types get no item.
        QList<CompositionPtr> compositions;
        QList<std::shared_ptr<CompositionGroup>> subGroups;
        for (const auto& object : group->getGroupedObjects()) {
            if (!object)
                continue;
            // The type tag and the cast must both agree; an object whose cast fails is left out
            // without a message.
            if (object->getObject3DType() == Object3D::COMPOSITION_TYPE) {
                if (auto composition = std::dynamic_pointer_cast<Composition>(object))
                    compositions << composition;
            } else if (object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE) {
                if (auto subGroup = std::dynamic_pointer_cast<CompositionGroup>(object))
                    subGroups << subGroup;
            }
        }
        addModelTreeBranch(&compositions, item);
        addModelTreeBranch(&subGroups, item);
        setItemState(item, compositionGroupExpanded.value(group, false), group->isSelected());
    }
}

void MainFrame::addModelTreeBranch(QList<std::shared_ptr<Model>>* models, QTreeWidgetItem* parent)
{
    if (!models || !parent)
        return;
    // Static, so the icon is made once, on first use, and shared by the items of later rebuilds.
    static const QIcon modelIcon(QStringLiteral(":/icons/img/ico/project/Model.png"));
    for (const auto& model : *models) {
        if (!model || model->isSecret())
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_MODEL, model, parent);
        item->setText(0, tr("Model"));
        item->setIcon(0, modelIcon);
        setSelectable(item, model);
        // An invisible model is still listed, but its item is disabled.
        if (!model->isVisible())
            item->setDisabled(true);
        setItemState(item, modelExpanded.value(model, false), model->isSelected());
    }
}

// ---- electric and complex-scheme trees

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricElement>>* elements, QTreeWidgetItem* parent,
                                      bool withGrouped)
{
    if (!elements || !parent)
        return;
    for (const auto& element : *elements) {
        // Only the branch of a group passes withGrouped as true. Elsewhere a grouped element is
        // skipped, so that it is not listed a second time outside its group.
        if (!element || (element->isGrouped() && !withGrouped))
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_ELECTRIC_ELEMENT, element, parent);
        setInfo(item, std::static_pointer_cast<ElectricComponent>(element));
        setElectricComponent(item, element);
        if (!element->isVisible())
            setGrey(item);

        // An element whose composition has gone counts as library content: no children, no rename.
        const CompositionPtr composition = element->getParentComposition();
        // The symbol is fetched only when the composition is present and not from a library; null
        // can therefore also mean that the element simply has no symbol.
        const std::shared_ptr<ElectricSymbol> symbol =
            composition && !composition->isFromLibrary() ? element->getElectricSymbol() : nullptr;
        // A missing symbol does not count against the element, but a symbol from a library does,
        // even when the composition is the user's own.
        const bool userMade = composition && !composition->isFromLibrary() && !(symbol && symbol->isFromLibrary());
        if (userMade) {
            setEditable(item);
            // The figures of the symbol depend on visibleComposition, whereas labels and nodes are
            // added whatever its value.
            if (visibleComposition && symbol) {
                QList<std::shared_ptr<Figure2d>> figures = symbol->getFigures();
                addElectricTreeBranch(&figures, item);
            }
            addElectricTreeBranch(element->getElectricLabels(), item);
            // The nodes hang below an item of type ITEM_ELECTRIC_ELEMENT, which makes the node
            // builder list here even those that are not drawable.
            QList<std::shared_ptr<ElectricNode>> nodes = element->getConnectedNodes();
            addElectricTreeBranch(&nodes, item);
        }
        setItemState(item, electricElementExpanded.value(element, false), element->isSelected());
    }
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricGroup>>* groups, QTreeWidgetItem* parent)
{
    if (!groups || !parent)
        return;
    for (const auto& group : *groups) {
        if (!group)
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_ELECTRIC_GROUP, group, parent);
        setInfo(item, std::static_pointer_cast<ElectricComponent>(group));
        setElectricComponent(item, group);
        QList<std::shared_ptr<ElectricElement>> members = group->getElectricElements();
        // The true lets the grouped elements through; with false this item would lose the very
        // members it is there to show.
        addElectricTreeBranch(&members, item, true);
        setItemState(item, electricGroupExpanded.value(group, false), group->isSelected());
    }
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ComplexElement>>* elements, QTreeWidgetItem* parent)
{
    if (!elements || !parent)
        return;
    for (const auto& element : *elements) {
        if (!element)
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_COMPLEX_ELEMENT, element, parent);
        setInfo(item, std::static_pointer_cast<ElectricComponent>(element));
        setElectricComponent(item, element);
        // The qualified name calls ElectricElement's own isVisible, with no virtual dispatch to an
        // override in ComplexElement.
        if (!element->ElectricElement::isVisible())
            setGrey(item);
        setItemState(item, complexElementExpanded.value(element, false), element->isSelected());
    }
}

namespace {

/// Blocks, labels and wires: text, icon, the two roles and the selected state, nothing more.
template <typename T>
QTreeWidgetItem* plainElectricItem(ItemType kind, const std::shared_ptr<T>& object, QTreeWidgetItem* parent)
{
    // The expanded and selected states are left to the caller, which passes the returned item to
    // setItemState.
    QTreeWidgetItem* item = makeItem(kind, object, parent);
    setInfo(item, std::static_pointer_cast<ElectricComponent>(object));
    setElectricComponent(item, object);
    return item;
}

} // namespace

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricBlock>>* blocks, QTreeWidgetItem* parent)
{
    if (!blocks || !parent)
        return;
    // The item gets no children, so its expanded state is given as false and not looked up in a
    // table.
    for (const auto& block : *blocks)
        if (block)
            setItemState(plainElectricItem(ITEM_ELECTRIC_BLOCK, block, parent), false, block->isSelected());
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricLabel>>* labels, QTreeWidgetItem* parent)
{
    if (!labels || !parent)
        return;
    for (const auto& label : *labels)
        if (label)
            setItemState(plainElectricItem(ITEM_ELECTRIC_LABEL, label, parent), false, label->isSelected());
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricWire>>* wires, QTreeWidgetItem* parent)
{
    if (!wires || !parent)
        return;
    for (const auto& wire : *wires)
        if (wire)
            setItemState(plainElectricItem(ITEM_ELECTRIC_WIRE, wire, parent), false, wire->isSelected());
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<ElectricNode>>* nodes, QTreeWidgetItem* parent)
{
    if (!nodes || !parent)
        return;
    // Below an element every node that is not secret gets an item; elsewhere, as under the root, a
    // node must also be drawable. The type of the parent item is what tells the two places apart.
    const bool belowElement = parent->type() == ITEM_ELECTRIC_ELEMENT;
    for (const auto& node : *nodes) {
        if (!node || node->isSecret() || !(belowElement || node->isDrawable()))
            continue;
        QTreeWidgetItem* item = plainElectricItem(ITEM_ELECTRIC_NODE, node, parent);
        // The qualified name asks the visible flag of the QGraphicsItem base and no other
        // isVisible the node may have.
        if (!node->QGraphicsItem::isVisible())
            item->setDisabled(true);
        setItemState(item, false, node->isSelected());
    }
}

void MainFrame::addElectricTreeBranch(QList<std::shared_ptr<Figure2d>>* figures, QTreeWidgetItem* parent)
{
    if (!figures || !parent)
        return;
    for (const auto& figure : *figures) {
        if (!figure)
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_FIGURE2D, figure, parent);
        setInfo(item, figure);
        // Although it stands in the electric tree, a figure carries the Selectable role and not
        // the one for electric components.
        setSelectable(item, figure);
        setItemState(item, false, figure->isSelected());
    }
}

void MainFrame::addElectricTreeBranch(std::shared_ptr<ElectricSymbol> symbol, QTreeWidgetItem* parent)
{
    if (!symbol || !parent)
        return;
    QTreeWidgetItem* item = makeItem(ITEM_ELECTRIC_SYMBOL, symbol, parent);
    item->setText(0, tr("Electric Model"));
    QList<std::shared_ptr<Figure2d>> figures = symbol->getFigures();
    addElectricTreeBranch(&figures, item);
    // The item has neither selection role and is built unselected, so ProjectTreeSelection treats
    // it as an item without an object.
    setItemState(item, electricSymbolExpanded.value(symbol, false), false);
}

// ---- sheet tree

namespace {

/// The item of a sheet component: text, icon, the two roles and its selected state.
QTreeWidgetItem* sheetComponentItem(const SheetComponentPtr& component, QTreeWidgetItem* parent)
{
    // The parameter type turns pointers to derived classes, such as the arrows of a description,
    // into SheetComponentPtr before they are stored. Later reads under ITEM_SHEET_COMPONENT ask
    // for exactly that type.
    QTreeWidgetItem* item = makeItem(ITEM_SHEET_COMPONENT, component, parent);
    setInfo(item, component);
    setSelectable(item, component);
    return item;
}

} // namespace

void MainFrame::addSheetTreeBranch(std::shared_ptr<Sheet> sheet, QTreeWidgetItem* parent)
{
    if (!sheet || !parent)
        return;
    // Of a family of clones only the first member met is listed.
    QSet<const SheetComponent*> clonesSeen;
    for (const SheetComponentPtr& component : *sheet->getComponents()) {
        // Grouped components get their items below their group, and arrows below the description
        // item they belong to, so neither is listed at the top.
        if (!component || component->isGrouped() ||
            component->getType() == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE)
            continue;
        // Suppose A, B and C are clones of one another. A comes first, puts itself and its
        // connected clones B and C in the set and gets an item; B and C are then found there and
        // skipped. The set lives for one call, so each rebuild starts anew.
        if (component->isCloned()) {
            if (clonesSeen.contains(component.get()))
                continue;
            clonesSeen.insert(component.get());
            for (const SheetComponentPtr& clone : component->getConnectedClones())
                clonesSeen.insert(clone.get());
        }
        QTreeWidgetItem* item = sheetComponentItem(component, parent);
        if (component->isBlocked())
            setGrey(item);
        // The type tag picks the builder. A failed cast passes null, which the builder answers by
        // adding nothing.
        if (component->getType() == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)
            addSheetTreeBranch(std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component), item);
        else if (component->getType() == SheetComponent::SCT_GROUP_SHEET_TYPE)
            addSheetTreeBranch(std::dynamic_pointer_cast<GroupSheet>(component), item);
        setItemState(item, sheetComponentExpanded.value(component, false), component->isSelected());
    }
}

void MainFrame::addSheetTreeBranch(std::shared_ptr<GroupSheet> group, QTreeWidgetItem* parent)
{
    if (!group || !parent)
        return;
    // Members are listed as they come, apart from null pointers: the tests for clones, arrows and
    // blocked components apply only at the level of the sheet. A group within a group is followed
    // by recursion.
    for (const SheetComponentPtr& component : group->getGroupedComponents()) {
        if (!component)
            continue;
        QTreeWidgetItem* item = sheetComponentItem(component, parent);
        if (component->getType() == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)
            addSheetTreeBranch(std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component), item);
        else if (component->getType() == SheetComponent::SCT_GROUP_SHEET_TYPE)
            addSheetTreeBranch(std::dynamic_pointer_cast<GroupSheet>(component), item);
        setItemState(item, sheetComponentExpanded.value(component, false), component->isSelected());
    }
}

void MainFrame::addSheetTreeBranch(std::shared_ptr<TechnicalDescriptionSheet> description, QTreeWidgetItem* parent)
{
    if (!description || !parent)
        return;
    for (const auto& descriptionItem : *description->getItems()) {
        if (!descriptionItem)
            continue;
        QTreeWidgetItem* item = makeItem(ITEM_DESCRIPTION_ITEM, descriptionItem, parent);
        item->setText(0, descriptionItem->name);
        addSheetTreeBranch(descriptionItem, item);
        // A description item carries neither selection role and is built unselected; the selection
        // shows on the arrows below it.
        setItemState(item, descriptionItemExpanded.value(descriptionItem, false), false);
    }
}

void MainFrame::addSheetTreeBranch(std::shared_ptr<DescriptionItem> descriptionItem, QTreeWidgetItem* parent)
{
    if (!descriptionItem || !parent)
        return;
    // Invisible arrows get no item, so they cannot be picked in the tree or found by a search
    // through it.
    for (const auto& arrow : descriptionItem->arrows) {
        if (!arrow || !arrow->isVisible())
            continue;
        setItemState(sheetComponentItem(arrow, parent), false, arrow->isSelected());
    }
}

// ---- finding items

QTreeWidgetItem* MainFrame::findProjectTreeItem(ItemType type, std::shared_ptr<void> object, TreeWidget* tree)
{
    // The model tree is the default, so a caller that means the electric, sheet or complex-scheme
    // tree must pass it.
    if (!tree)
        tree = projectModelTree;
    QTreeWidgetItem* root = tree ? tree->topLevelItem(0) : nullptr;
    // A tree without a root is an invalid state and throws, whereas an object that has no item
    // gives a null result.
    if (!root)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0, QStringLiteral("RootItem == NULL"));
    return _getProjectTreeItem(root, type, object.get());
}

QTreeWidgetItem* MainFrame::_getProjectTreeItem(QTreeWidgetItem* item, ItemType type, const void* object)
{
    if (!item)
        return nullptr;
    // The search goes depth first and tests an item before its children, so of several items for
    // one object the topmost in tree order is returned.
    if (item->type() == type) {
        const void* stored = nullptr;
        const bool known = withObjectType(type, [&](auto kind) {
            using T = typename decltype(kind)::type;
            // Plain addresses are compared. The caller's pointer must have been converted to void
            // from the same type that withObjectType names for the kind, because with multiple
            // inheritance a base and its derived object may have different addresses.
            stored = item->data(0, type).value<std::shared_ptr<T>>().get();
        });
        if (!known)
            qDebug() << "brak implementacji typu: QTreeWidgetItem *MainFrame::_getProjectTreeItem(QTreeWidgetItem "
                        "*item, ItemType type, void *data)";
        else if (stored && stored == object)
            return item;
    }
    // Children are searched whatever the item's own type, as items of a kind can stand at
    // different depths.
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = _getProjectTreeItem(item->child(i), type, object))
            return found;
    return nullptr;
}

// Gives the object an item stands for, without its type: the caller must cast back to the type
// paired with item->type(). The result shares ownership, so the object survives a rebuild that
// deletes the item. known tells a kind without an object from a kind whose stored pointer is null;
// a null item counts as not known.
std::shared_ptr<void> projectItemObject(const QTreeWidgetItem* item, bool* known)
{
    std::shared_ptr<void> object;
    const bool kept = item && withObjectType(item->type(), [&](auto kind) {
                          using T = typename decltype(kind)::type;
                          object = item->data(0, item->type()).value<std::shared_ptr<T>>();
                      });
    if (known)
        *known = kept;
    return object;
}

std::shared_ptr<void> MainFrame::getDataFromProjectItem(QTreeWidgetItem* item)
{
    bool known = false;
    std::shared_ptr<void> object = projectItemObject(item, &known);
    // A null item also ends up here, so it gives the warning and a null result.
    if (!known)
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Not type implement : void *MainFrame::getDataFromProjectItem(QTreeWidgetItem *item)"));
    return object;
}

QTreeWidgetItem* MainFrame::getParentItem(ItemType type, QTreeWidgetItem* item)
{
    // The search begins at the parent, so an item that is itself of the wanted type is not its own
    // answer. The nearest ancestor of the type wins.
    for (QTreeWidgetItem* parent = item ? item->parent() : nullptr; parent; parent = parent->parent())
        if (parent->type() == type)
            return parent;
    return nullptr;
}

// Looks for a neighbour to go to from the given items: the one below the last, or at the bottom of
// the tree the one above the first. First and last are taken from the list as it stands, so its
// order matters. The list is a copy and may be extended here.
QTreeWidgetItem* MainFrame::getNextItem(QTreeWidget* tree, QList<QTreeWidgetItem*> items)
{
    if (!tree || items.isEmpty())
        return nullptr;
    QTreeWidgetItem* candidate = tree->itemBelow(items.last());
    if (!candidate)
        candidate = tree->itemAbove(items.first());
    if (!candidate)
        return nullptr;
    // A child of the last or first item is added to the list so that the final test turns it down.
    // If A is the only item and is open with a child A1 below it, the candidate is A1 and the
    // result is null.
    if (candidate->parent() == items.last())
        items.append(candidate);
    if (candidate->parent() == items.first())
        items.prepend(candidate);
    return items.contains(candidate) ? nullptr : candidate;
}

void MainFrame::setItemsExpanded(QTreeWidgetItem* item)
{
    // An item can be seen only when all its ancestors are open, so the loop climbs to the top of
    // the tree. A null item does nothing.
    for (; item; item = item->parent())
        item->setExpanded(true);
}

void MainFrame::setItemColor(QTreeWidgetItem* item, const QColor& color)
{
    if (!item)
        return;
    item->setForeground(0, QBrush(color, Qt::SolidPattern));
    // The colour goes down the whole branch and replaces any foreground set earlier, the grey of
    // invisible elements included.
    for (int i = 0; i < item->childCount(); ++i)
        setItemColor(item->child(i), color);
}
