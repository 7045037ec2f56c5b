// The main window: project tree interaction.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/rename.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

namespace {

/// The object the item keeps under the role of its kind, as T.
template <typename T> std::shared_ptr<T> objectOfItem(const QTreeWidgetItem* item)
{
    // The item type doubles as the data role, so one call serves every kind that stores its object
    // this way. T has to be the very pointer type that was stored: QVariant::value() gives an
    // empty pointer when it finds no conversion, and so does a null item, which is why callers
    // test the result.
    return item ? item->data(0, item->type()).value<std::shared_ptr<T>>() : std::shared_ptr<T>();
}

/// The scheme component of an electric item (kept by every electric kind under its own role).
ElectricComponentPtr componentOfItem(const QTreeWidgetItem* item)
{
    // One fixed role is read here instead of the item's own type, which lets all the electric
    // kinds share a single branch in the click handler.
    return item ? item->data(0, ROLE_ELECTRIC_COMPONENT).value<ElectricComponentPtr>() : ElectricComponentPtr();
}

/// The 3D object of a composition or composition-group item.
std::shared_ptr<Object3D> object3DOfItem(const QTreeWidgetItem* item)
{
    // Each kind is read as its own class and only then converted to Object3D. Reading the variant
    // directly as an Object3D pointer would give an empty one unless such a conversion were
    // registered.
    if (!item)
        return {};
    if (item->type() == ITEM_COMPOSITION)
        return objectOfItem<Composition>(item);
    if (item->type() == ITEM_COMPOSITION_GROUP)
        return objectOfItem<CompositionGroup>(item);
    return {};
}

/// The selected items of the tree whose kind is one of the kinds, in the tree's selection order.
QList<QTreeWidgetItem*> selectedOfKinds(const QTreeWidget* tree, std::initializer_list<int> kinds)
{
    QList<QTreeWidgetItem*> items;
    if (!tree)
        return items;
    // selectedItems() returns a list of its own, so a caller may deselect items while walking the
    // result.
    for (QTreeWidgetItem* selected : tree->selectedItems())
        if (std::find(kinds.begin(), kinds.end(), selected->type()) != kinds.end())
            items.append(selected);
    return items;
}

} // namespace

void MainFrame::slotDockLibrariesShowLibrariesContextMenu(QPoint point)
{
    // Without a library frame the general library menu is used.
    QMenu* menu = libraryFrame && libraryFrame->isCompositionSelected() ? ui->menuLibraryComposition : ui->menuLibrary;
    // The point is taken as relative to librariesPanel, while exec() wants screen coordinates.
    // exec() returns only once the menu has closed.
    menu->exec(ui->librariesPanel->mapToGlobal(point));
}

// Brings the project's selection in line with a click in the tree: it clears the old selection,
// selects the objects behind the clicked or selected items, then refreshes the view or the tree.
// requestProjectItemMenu() also calls it for items that are not selected yet, so a change here
// affects the context menus too.
void MainFrame::slotProjectTree_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    // The Operations menu goes off here and its states come back with the menu update at the end: only
    // those that differ then are set.
    const MenuStates::Batch batch(menuStates);
    setMenuEnable(ui->menuOperations, false);
    if (!item)
        return;
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project)
        return;
    const Designer::DesignerType designerType = getCurrentDesignerType();
    if (designerType == Designer::DESIGNER_SHEET)
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("todo: wyłączenie trybu edycji"));
    // This test has to come before unselectProjectAll(), so that a click which selected nothing
    // leaves the project's selection as it was.
    if (TreeWidget* designerTree = getCurrentProjectTree())
        if (!designerTree->selectedItems().contains(item))
            return; // the tree did not select it (a click that only ended a rubber band elsewhere)

    // The slot receives only an item and a column, so the modifier keys are asked from the
    // application. Control and Shift are treated alike: the tree has already worked out which rows
    // they add, and the code below just reads them.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const bool adding = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const SelectionManager::SelectionMode mode =
        adding ? SelectionModes::ControlSelection : SelectionModes::SingleSelection;
    QTreeWidget* tree = item->treeWidget();
    Designer* designer = getCurrentDesigner();

    // The selection is cleared even when adding, then built again from the rows the tree has
    // selected. With A selected and Control held on B, both A and B are in the tree's selection,
    // so both objects are selected anew.
    unselectProjectAll(ITEM_NONE);
    const std::shared_ptr<SelectionManager> selector = project->selector();
    const int kind = item->type();
    // A project item needs no selector. For the other kinds a missing selector skips the
    // selecting, but the refresh at the end still runs.
    if (kind == ITEM_PROJECT) {
        project->setSelected(true);
    } else if (selector) {
        // Every selected item of the kinds when adding, the clicked item alone otherwise.
        const auto targets = [&](std::initializer_list<int> kinds) {
            // Several targets can come up only when adding, and mode is then ControlSelection, so
            // the loops below never pass SingleSelection for more than one object.
            return adding ? selectedOfKinds(tree, kinds) : QList<QTreeWidgetItem*>{item};
        };
        switch (kind) {
        case ITEM_COMPOSITION:
        case ITEM_COMPOSITION_GROUP:
            // Compositions and groups may be selected together. With a composition, a group and a
            // figure selected and the composition clicked last with Control held, the list holds
            // the first two; the figure is passed over.
            for (QTreeWidgetItem* target : targets({ITEM_COMPOSITION, ITEM_COMPOSITION_GROUP}))
                if (const auto object = object3DOfItem(target))
                    selector->selectObject3D(object, mode);
            break;
        case ITEM_MODEL:
            // Only the clicked model is taken, whatever the modifier keys, and no mode is passed.
            if (const auto model = objectOfItem<Model>(item))
                selector->selectModel(model);
            break;
        case ITEM_FIGURE:
            for (QTreeWidgetItem* target : targets({ITEM_FIGURE}))
                if (const auto figure = objectOfItem<Figure>(target))
                    selector->selectFigure(figure, mode);
            break;
        case ITEM_FIGURE2D:
            for (QTreeWidgetItem* target : targets({ITEM_FIGURE2D}))
                if (const auto figure = objectOfItem<Figure2d>(target))
                    selector->selectFigure2d(figure, mode);
            break;
        case ITEM_ELECTRIC_ELEMENT:
        case ITEM_ELECTRIC_BLOCK:
        case ITEM_ELECTRIC_LABEL:
        case ITEM_ELECTRIC_WIRE:
        case ITEM_ELECTRIC_NODE:
        case ITEM_ELECTRIC_GROUP:
        case ITEM_COMPLEX_ELEMENT:
            // Only items of the clicked kind are gathered, not every electric kind: Control on a
            // wire while a label is selected passes on the wires alone.
            for (QTreeWidgetItem* target : targets({kind}))
                if (const auto component = componentOfItem(target))
                    selector->selectElectricComponent(component, mode);
            break;
        case ITEM_SHEET_COMPONENT: {
            // A plain click selects the component without asking about edit mode; the check below
            // applies only when adding.
            if (!adding) {
                if (const auto component = objectOfItem<SheetComponent>(item))
                    selector->selectSheetComponent(component, mode);
                break;
            }
            DesignerSheet* sheetDesigner = designer && designer->getDesignerType() == Designer::DESIGNER_SHEET
                                               ? designer->asDesignerSheet()
                                               : nullptr;
            const bool editing = sheetDesigner && sheetDesigner->isInEditMode();
            for (QTreeWidgetItem* target : targets({ITEM_SHEET_COMPONENT})) {
                const auto component = objectOfItem<SheetComponent>(target);
                if (!component)
                    continue;
                // sheetDesigner is dereferenced only when editing is true, and that already
                // implies it is not null.
                if (!editing || sheetDesigner->canBeSelected(component))
                    selector->selectSheetComponent(component, mode);
                else
                    target->setSelected(false);
            }
            break;
        }
        case ITEM_DESCRIPTION_ITEM:
            // The item itself is not selected; its arrows are. They are added with
            // ControlSelection even on a plain click, so that one arrow does not replace the one
            // before it.
            if (const auto description = objectOfItem<DescriptionItem>(item))
                for (const auto& arrow : description->arrows)
                    if (arrow)
                        selector->selectSheetComponent(arrow, SelectionModes::ControlSelection);
            break;
        default:
            break;
        }
    }

    // The clicked node of a user element is marked in the tree.
    if (kind == ITEM_ELECTRIC_NODE)
        if (const auto node = objectOfItem<ElectricNode>(item))
            if (const auto element = node->getParentElectricElement())
                if (const auto composition = element->getParentComposition())
                    if (!composition->isFromLibrary())
                        node->setTreeSelected(true);

    // Several selected items: the tree takes the selection the objects now have (a composition clicked
    // with Control while a model was selected, say) without being built again.
    const int selectedCount = tree ? tree->selectedItems().size() : 0;
    // The count is taken after the selecting above, which may have deselected rows. One row
    // refreshes the designer and then the menus, two or more go to refreshProjectTreeSelection(),
    // and with none neither route runs.
    if (selectedCount < 2) {
        if (selectedCount > 0) {
            if (designer)
                designer->refresh();
            updateMenu();
        }
    } else {
        refreshProjectTreeSelection();
    }
}

void MainFrame::slotProjectTree_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    // The editors are reached through their menu actions, so that a double click and the menu entry
    // run the same route.
    const Designer::DesignerType type = getCurrentDesignerType();
    switch (type) {
    case Designer::DESIGNER_SHEET:
        ui->actionSheetElementEdit->trigger();
        break;
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX: {
        // A null item gives kind 0 and ends in the log message. The kind only picks the action;
        // the item itself is not handed over.
        const int kind = item ? item->type() : 0;
        if (kind == ITEM_ELECTRIC_WIRE)
            ui->actionElectricWireEdit->trigger();
        else if (kind == ITEM_ELECTRIC_LABEL)
            ui->actionEditLabel->trigger();
        else
            ZOK_LOG(EMessage::DEBUG,
                    QString::fromUtf8("Brak edycji typu projektanta elektrycznego, item type: %1").arg(kind));
        break;
    }
    default:
        ZOK_LOG(EMessage::DEBUG,
                QString::fromUtf8("Brak edycji przez \"dbl click\" dla projektanta: %1").arg(static_cast<int>(type)));
        break;
    }
}

// ---- context menus of the project trees (the menus themselves: treeselection.cpp)

void MainFrame::requestProjectItemMenu(QTreeWidgetItem* item, int column, std::initializer_list<int> kinds,
                                       TreeWidget* lookupTree, bool updateBeforeLookup)
{
    // With no item under the click, or no current item when asked from the keyboard, the scene's
    // menu is opened instead.
    if (!item) {
        slotProjectSceneRightButtonClicked(QPoint(0, 0));
        return;
    }
    const int kind = item->type();
    // An empty list accepts every kind. A kind that is not listed returns here, before the
    // selection is touched.
    if (kinds.size() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        return;
    // A selected item keeps the selection as it is. Sent through the click handler without
    // modifier keys, a right click on one of three selected items would reduce the project's
    // selection to that one.
    if (item->isSelected()) {
        updateMenu();
        showContextMenuProjectItem(item);
        return;
    }
    // The click may rebuild the tree and delete the item: it is found again by its kind and object.
    const std::shared_ptr<void> object = getDataFromProjectItem(item);
    // The object has to be fetched before this call, since the item may not exist after it. The
    // shared pointer also keeps the object alive for the lookup.
    slotProjectTree_itemClicked(item, column);
    item = nullptr;
    // The click handler has paths that return without updating the menus, so callers that pass
    // true get the update in any case.
    if (updateBeforeLookup)
        updateMenu();
    // The click has already taken effect by now; only the menu is left out.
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
    // In a complex project the item is looked up in the complex scheme tree, although the request
    // came through the electric tree's slot.
    requestProjectItemMenu(item, column,
                           {ITEM_PROJECT, ITEM_ELECTRIC_ELEMENT, ITEM_FIGURE2D, ITEM_ELECTRIC_BLOCK,
                            ITEM_ELECTRIC_LABEL, ITEM_ELECTRIC_WIRE, ITEM_ELECTRIC_NODE, ITEM_ELECTRIC_GROUP},
                           project && project->isComplex() ? projectComplexSchemeTree : projectElectricTree, true);
}

void MainFrame::slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    // Complex elements are accepted here but not in the electric tree's slot, while electric
    // elements and 2D figures are accepted only there.
    requestProjectItemMenu(item, column,
                           {ITEM_PROJECT, ITEM_ELECTRIC_BLOCK, ITEM_ELECTRIC_LABEL, ITEM_ELECTRIC_WIRE,
                            ITEM_ELECTRIC_NODE, ITEM_ELECTRIC_GROUP, ITEM_COMPLEX_ELEMENT},
                           projectComplexSchemeTree, true);
}

void MainFrame::slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem* item, int column)
{
    // Description items are not listed, so a right click on one neither selects its arrows nor
    // opens a menu.
    requestProjectItemMenu(item, column, {ITEM_PROJECT, ITEM_SHEET_COMPONENT}, projectSheetTree, false);
}

// Turns an edited item text into a rename command. The item already shows the new name while the
// object still has the old one, so the old name is read from the object, both for the command and
// for putting the text back when editing is refused.
void MainFrame::slotProjectTreeRenameItem(QTreeWidgetItem* item)
{
    if (!item) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("item edition is NULL"));
        return;
    }
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("current project is NULL"));
        return;
    }
    Designer* designer = getCurrentDesigner();
    QWidget* tab = getCurrentPGUI();
    // The text is copied before any command runs, because the command's signals may rebuild the
    // tree and delete the item.
    const QString text = item->text(0);
    // The tree is not rebuilt here: the command manager's signals do it once the command has run.
    switch (item->type()) {
    case ITEM_PROJECT:
        if (!checkProjectCanBeEdited(designer)) {
            item->setText(0, project->getProjectName());
            return;
        }
        commandManager->execute(std::make_shared<cmd::Rename>(project, project->getProjectName(), text, designer, tab));
        break;
    case ITEM_COMPOSITION: {
        const auto composition = objectOfItem<Composition>(item);
        // An unchanged name creates no command. This would also end a second call caused by the
        // text being put back below, as the text then equals the name.
        if (!composition || text == composition->getCompositionName())
            return;
        if (!checkProjectCanBeEdited(designer)) {
            item->setText(0, composition->getCompositionName());
            return;
        }
        commandManager->execute(
            std::make_shared<cmd::Rename>(composition, composition->getCompositionName(), text, designer, tab));
        break;
    }
    case ITEM_COMPOSITION_GROUP: {
        const auto group = objectOfItem<CompositionGroup>(item);
        if (!group || text == group->getName())
            return;
        if (!checkProjectCanBeEdited(designer)) {
            item->setText(0, group->getName());
            return;
        }
        commandManager->execute(std::make_shared<cmd::Rename>(group, group->getName(), text, designer, tab));
        break;
    }
    case ITEM_ELECTRIC_ELEMENT: {
        const auto element = objectOfItem<ElectricElement>(item);
        if (!element)
            return;
        const QString name = element->getElectricElementTrName();
        if (!checkProjectCanBeEdited(designer)) {
            item->setText(0, name);
            return;
        }
        // This form of Rename takes the designer first, then the element, the old name and the new
        // one; the other cases start with the object and pass the designer after the names.
        commandManager->execute(std::make_shared<cmd::Rename>(designer, element, name, text, tab));
        break;
    }
    default:
        break;
    }
}

// ---- clicks64
void MainFrame::slotshowContextMenuCurrentProjectItem()
{
    // Only the designers with a project tree have a menu for its current item; the others (table,
    // valuation) have none, and the key does nothing there.
    const auto current = [](const QTreeWidget* tree) { return tree ? tree->currentItem() : nullptr; };
    // Each branch goes through the slot that serves the tree's right click, so the same kinds are
    // accepted. The current item need not be selected, in which case requestProjectItemMenu()
    // sends it through the click handler first.
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        slotProjectModelTree_customContextMenuRequested(current(projectModelTree), 0);
        break;
    case Designer::DESIGNER_ELECTRIC:
        slotProjectElectricTree_customContextMenuRequested(current(projectElectricTree), 0);
        break;
    case Designer::DESIGNER_SHEET:
        slotProjectSheetTree_customContextMenuRequested(current(projectSheetTree), 0);
        break;
    case Designer::DESIGNER_COMPLEX:
        slotProjectComplexSchemeTree_customContextMenuRequested(current(projectComplexSchemeTree), 0);
        break;
    default:
        break;
    }
}
// ---- end clicks64
