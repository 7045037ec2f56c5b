// The main window: removing selected items.

#include "gui/frames/mainframe/mainframe.h"

#include "gui/frames/mainframe/itemtype.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designer3d/addmodel.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/cmd/removesheetcomponent.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/sheet/basesheetedit.h"
#include "gui/toolbox/tbchildwidget.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QDebug>
#include <QSet>
#include <QTreeWidgetItem>

#include <memory>
#include <utility>

namespace {

/// One selected item as read before anything is removed: a command run for an earlier item may rebuild
/// the project tree and delete every item, so nothing below reads an item once the first command ran.
struct Selected
{
    // The item's type(), an ITEM_ value. It alone says which class the untyped object pointer may
    // be cast to, so the two must be filled from the same item.
    int kind = 0;
    std::shared_ptr<void> object; ///< the item's own object, typed by kind
    int parentKind = 0;           ///< kind of the item's parent item, 0 at the top
    std::shared_ptr<void> parent; ///< the parent item's object, typed by parentKind
    bool belowLibrary = false;    ///< the item lies below library content in the model tree
};

// Casts without any check at run time: T must be the type under which the object was stored as
// void, which is why callers look at the kind first. A base class is reached by casting to the
// stored type and converting afterwards, as with Object3DPtr(as<Composition>(...)). The result
// shares ownership, and null stays null.
template <typename T> std::shared_ptr<T> as(const std::shared_ptr<void>& object)
{
    return std::static_pointer_cast<T>(object);
}

/// True when an ancestor of the item, up to the project item, is selected: its removal covers the item.
bool hasSelectedAncestor(const QTreeWidgetItem* item)
{
    // The walk starts at the parent, so the item's own selection does not count. With composition
    // A and its model M both selected, M is covered by A and skipped.
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) {
        // Tested before isSelected() on purpose of order: removal ignores the project item, so a
        // selected project must not hide the items below it. With the project and model M
        // selected, M is still removed.
        if (parent->type() == ITEM_PROJECT)
            return false;
        if (parent->isSelected())
            return true;
    }
    return false;
}

/// The composition that goes with an electric element: its parent composition, or the top library
/// composition holding it when it comes from a library.
CompositionPtr compositionOf(const std::shared_ptr<ElectricElement>& element)
{
    // A null element gives a null composition, which appendOnce later drops. For an element inside
    // a library composition the result is the outermost library one, so the library item goes as a
    // whole; if there is no such parent, the direct composition stays.
    CompositionPtr composition = element ? element->getParentComposition() : nullptr;
    if (composition && composition->isFromLibrary())
        if (CompositionPtr top = composition->getTopLibraryParent())
            composition = top;
    return composition;
}

/// Appends to the list unless it is null or there already (a group's members often share one).
template <typename T, typename U> void appendOnce(QList<T>& list, const U& object)
{
    // Shared pointers compare by address, so "there already" means the same object, not an equal
    // one. The null test also lets callers pass the result of a lookup without checking it.
    if (object && !list.contains(object))
        list.append(object);
}

/// The electric components and compositions gathered for one scheme removal.
struct SchemeRemoval
{
    // Removed from the scheme with RemoveElectricComponent.
    QList<std::shared_ptr<ElectricComponent>> components;
    // Removed with RemoveObject3D. An element that has a composition is listed here, and in the
    // complex designer among the components as well.
    QList<Object3DPtr> compositions;
};

} // namespace

// Removes what is selected in the current designer. Without an open tool page it works in three
// steps: it reads the selected tree items into Selected entries, turns these into commands
// according to the designer type, then refreshes the history and the tree and moves the selection
// on. Most kinds are gathered first and removed by one command at the end, while figures, labels
// and nodes of a symbol and description items run their command inside the loop.
void MainFrame::slotEditRemove()
{
    // An open tool page owns the removal: a page with a delete of its own gets it, any other refuses.
    if (TBWidget* page = dialogManager ? dialogManager->getCurrentTBWidget() : nullptr) {
        const TBWidget::EditWidgetType kind = page->getEditWidgetType();
        qDebug() << "edit widget type:" << int(kind);
        TBChildWidget* panel = page->getSourceWidget();
        // Each branch needs both the page type and a panel of the expected class; a mismatch falls
        // through to the refusal message at the end. The composition properties panel is called by
        // name through the meta-object, which finds actionDelete() only if it is a slot, a signal
        // or marked invokable.
        if (auto* sheetPanel = kind == TBWidget::SheetEditType ? dynamic_cast<BaseSheetEdit*>(panel) : nullptr)
            sheetPanel->removeSelectedElements();
        else if (auto* operation =
                     kind == TBWidget::CompositionOperationType ? dynamic_cast<CompositionOperation*>(panel) : nullptr)
            operation->actionDelete();
        else if (kind == TBWidget::CompositionPropertiesType && panel &&
                 panel->metaObject()->indexOfMethod("actionDelete()") >= 0)
            QMetaObject::invokeMethod(panel, "actionDelete");
        else if (UserInfo* info = UserInfo::getInstance())
            info->showMessageInfo(tr("This operation is disallowed in edit mode"), QString(),
                                  tr("Disallowed operation"));
        // Leaves in every case, even after a refusal, so Delete never reaches the tree selection
        // while a tool page is open.
        return;
    }

    Designer* designer = getCurrentDesigner();
    // Stands before newActionStart, so a project that cannot be edited sees no new action and
    // loses nothing.
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    const Designer::DesignerType type = designer->getDesignerType();
    // For any other designer the tree stays null and the list of entries empty, so no command is
    // built and only the refresh at the end runs.
    const bool withTree = type == Designer::DESIGNER_3D || type == Designer::DESIGNER_ELECTRIC ||
                          type == Designer::DESIGNER_SHEET || type == Designer::DESIGNER_COMPLEX;
    // The tree and the tab are held weakly: a command may close either before the tail runs.
    QPointer<TreeWidget> tree = withTree ? getCurrentProjectTree() : nullptr;
    QPointer<ProjectGUI> tab = getCurrentPGUI();
    // Kept as a path and not as an item pointer, because the tree may be rebuilt before it is
    // used.
    QList<int> nextPath;
    QList<Selected> selected;
    if (tree) {
        const QList<QTreeWidgetItem*> items = tree->selectedItems();
        // Has to be asked for before the first command, while the selected items still exist.
        nextPath = tree->getNextItemPath(items);
        for (QTreeWidgetItem* item : items) {
            if (hasSelectedAncestor(item))
                continue;
            Selected entry;
            entry.kind = item->type();
            entry.object = projectItemObject(item);
            if (QTreeWidgetItem* parent = item->parent()) {
                entry.parentKind = parent->type();
                entry.parent = projectItemObject(parent);
            }
            // Worked out for the 3D designer alone; elsewhere it stays false, and the other
            // branches do not read it.
            entry.belowLibrary = type == Designer::DESIGNER_3D && parentFromAnyLibraryItem(item);
            selected.append(entry);
        }
    }
    const ProjectPtr project = designer->getProject();
    // Called before blocks, labels and nodes are handled, so that the project's selection no
    // longer holds them when they are removed.
    const auto clearElectricSelection = [&project] {
        if (project && project->selector())
            project->selector()->unselectAllElectricComponents();
    };
    // Ignores a null command and a missing manager, so callers may pass a command that was never
    // built, as the scheme branch does when nothing was gathered.
    const auto execute = [this](std::shared_ptr<cmd::Base> command) {
        if (command && commandManager)
            commandManager->execute(std::move(command));
    };

    if (type == Designer::DESIGNER_3D) {
        QList<Object3DPtr> objects;
        // Each model is kept with its own composition, because RemoveModel takes one composition
        // and the selected models may belong to different ones.
        QList<std::pair<ModelPtr, CompositionPtr>> models;
        for (const Selected& entry : selected) {
            switch (entry.kind) {
            // A selected project item is passed over without a message; Delete does not remove the
            // project itself.
            case ITEM_PROJECT:
                break;
            case ITEM_COMPOSITION:
            case ITEM_COMPOSITION_GROUP:
                // Content below a library item is left out without a message, so a part cannot be
                // taken out of a library composition.
                if (!entry.belowLibrary && entry.object)
                    objects.append(entry.kind == ITEM_COMPOSITION ? Object3DPtr(as<Composition>(entry.object))
                                                                  : Object3DPtr(as<CompositionGroup>(entry.object)));
                break;
            case ITEM_MODEL:
                if (!entry.belowLibrary && entry.object) {
                    const ModelPtr model = as<Model>(entry.object);
                    // The model's own parent comes first; the parent item in the tree fills in
                    // when the model has none, and only if that item is a composition. The owner
                    // may still be null after that.
                    CompositionPtr owner = model->getParentComposition();
                    if (!owner && entry.parentKind == ITEM_COMPOSITION)
                        owner = as<Composition>(entry.parent);
                    models.append({model, owner});
                }
                break;
            default:
                ZOK_LOG(EMessage::WARN,
                        QStringLiteral("Brak obslugi usuniecia obiektu modelu: void MainFrame::slotEditRemove()"));
                break;
            }
        }
        // Captures by reference, so the command is built from the list as it stands at the call,
        // and the tab pointer is null if the tab has closed by then.
        const auto removeObjects = [&] {
            return std::make_shared<cmd::RemoveObject3D>(objects, designer, true, tab.data());
        };
        const auto removeModel = [designer](const std::pair<ModelPtr, CompositionPtr>& model) {
            return std::make_shared<cmd::RemoveModel>(QList<ModelPtr>{model.first}, model.second, designer);
        };
        // Two compositions and no model give one RemoveObject3D; a single model gives a bare
        // RemoveModel; one composition and two models give a container of three commands, the
        // models first. Nothing gathered means no command.
        if (!objects.isEmpty() && models.isEmpty()) {
            execute(removeObjects());
        } else if (objects.isEmpty() && models.size() == 1) {
            execute(removeModel(models.first()));
        } else if (!models.isEmpty()) {
            auto container = std::make_shared<cmd::CommandContainer>(designer, true);
            container->setName(objects.isEmpty() ? tr("Remove models") : tr("Remove components"));
            for (const auto& model : models)
                container->append(removeModel(model));
            if (!objects.isEmpty())
                container->append(removeObjects());
            execute(container);
        }
    } else if (type == Designer::DESIGNER_ELECTRIC || type == Designer::DESIGNER_COMPLEX) {
        // Both scheme designers share this branch. The flag decides which kinds are accepted and
        // whether components, compositions or both are gathered.
        const bool complex = type == Designer::DESIGNER_COMPLEX;
        SchemeRemoval removal;
        const auto unhandled = [complex](int kind) {
            if (complex)
                ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak obsługi usuniecia komponentu schematu kompleksowego"));
            else
                ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obslugi usuniecia obiektu elektrycznego: %1").arg(kind));
        };
        for (const Selected& entry : selected) {
            // Null unless the parent item is an electric element; the cases below use this to tell
            // a part of a symbol from a free component.
            const auto parentElement = entry.parentKind == ITEM_ELECTRIC_ELEMENT ? as<ElectricElement>(entry.parent)
                                                                                 : std::shared_ptr<ElectricElement>();
            switch (entry.kind) {
            case ITEM_PROJECT:
                break;
            case ITEM_ELECTRIC_ELEMENT: {
                const auto element = as<ElectricElement>(entry.object);
                const CompositionPtr composition = compositionOf(element);
                // An element whose composition is gone has nothing to go with: it goes by itself, or
                // Delete could never take it off the scheme.
                if (complex || !composition)
                    appendOnce(removal.components, std::shared_ptr<ElectricComponent>(element));
                // An ordinary scheme element with a composition lands only here, and its
                // composition is what gets removed. In the complex designer it is in both lists;
                // without a composition this call adds nothing.
                appendOnce(removal.compositions, Object3DPtr(composition));
                break;
            }
            case ITEM_FIGURE2D:
                if (complex) {
                    unhandled(entry.kind);
                    break;
                }
                // Runs at once, so the tree may be rebuilt from here on; the remaining entries are
                // unaffected because they hold objects, not tree items.
                if (parentElement)
                    execute(std::make_shared<cmd::RemoveFigureFromSymbol>(as<Figure2d>(entry.object), parentElement,
                                                                          designer));
                break;
            case ITEM_ELECTRIC_BLOCK:
                clearElectricSelection();
                appendOnce(removal.components, std::shared_ptr<ElectricComponent>(as<ElectricBlock>(entry.object)));
                break;
            case ITEM_ELECTRIC_LABEL:
                clearElectricSelection();
                // A label below an element is taken out of that element's symbol. A free label,
                // and any label in the complex designer, is gathered as a component.
                if (!complex && parentElement)
                    execute(std::make_shared<cmd::RemoveLabelFromSymbol>(as<ElectricLabel>(entry.object), parentElement,
                                                                         designer));
                else
                    appendOnce(removal.components, std::shared_ptr<ElectricComponent>(as<ElectricLabel>(entry.object)));
                break;
            case ITEM_ELECTRIC_WIRE: {
                const auto wire = as<ElectricWire>(entry.object);
                // A wire that cannot be serialized is reported as still being edited and stays,
                // while the other selected entries are handled as usual.
                if (wire && wire->canBeSerialized()) {
                    appendOnce(removal.components, std::shared_ptr<ElectricComponent>(wire));
                } else {
                    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Przewód będący w edycji - nie można go usunąć"));
                    if (statusTip)
                        statusTip->showMessageWarn(tr("Electric wire cannot be removed"), QString(), QString());
                }
                break;
            }
            case ITEM_ELECTRIC_NODE: {
                clearElectricSelection();
                const auto node = as<ElectricNode>(entry.object);
                if (!node)
                    break;
                // A node without a parent element is a component in its own right; in the complex
                // designer every node is treated so.
                if (complex || !node->getParentElectricElement()) {
                    appendOnce(removal.components, std::shared_ptr<ElectricComponent>(node));
                    break;
                }
                // A node of a symbol goes only from a user symbol of a user composition, and only
                // while nothing but its element holds it.
                const CompositionPtr owner = parentElement ? parentElement->getParentComposition() : nullptr;
                // A missing symbol does not block the removal, but a missing owner does. A node
                // with a count of 2, for example one that a wire also uses, stays, and no message
                // is given.
                const auto symbol = parentElement ? parentElement->getElectricSymbol() : nullptr;
                if (owner && !owner->isFromLibrary() && !(symbol && symbol->isFromLibrary()) &&
                    node->getConnectedComponentsCount() == 1)
                    execute(std::make_shared<cmd::RemoveNodeFromSymbol>(node, parentElement, designer));
                break;
            }
            case ITEM_ELECTRIC_GROUP: {
                const auto group = as<ElectricGroup>(entry.object);
                appendOnce(removal.components, std::shared_ptr<ElectricComponent>(group));
                // The group goes as one component and its members' compositions go with it. With
                // three elements of which two share a composition, the result is one component and
                // two compositions.
                if (!complex && group)
                    for (const auto& element : group->getElectricElements())
                        appendOnce(removal.compositions, Object3DPtr(compositionOf(element)));
                break;
            }
            case ITEM_COMPLEX_ELEMENT:
                if (!complex) {
                    unhandled(entry.kind);
                    break;
                }
                appendOnce(removal.components, std::shared_ptr<ElectricComponent>(as<ComplexElement>(entry.object)));
                break;
            default:
                unhandled(entry.kind);
                break;
            }
        }
        // Either pointer may stay null; the code below depends on that to tell which removals are
        // needed.
        std::shared_ptr<cmd::Base> components, compositions;
        if (!removal.components.isEmpty())
            components = std::make_shared<cmd::RemoveElectricComponent>(removal.components, designer);
        if (!removal.compositions.isEmpty())
            compositions =
                complex ? std::make_shared<cmd::RemoveObject3D>(removal.compositions, designer, false, nullptr)
                        : std::make_shared<cmd::RemoveObject3D>(removal.compositions, designer, true, tab.data());
        // With both present, the container runs as one command with the electric components placed
        // before the compositions, under the name of the component command.
        if (components && compositions) {
            auto container = std::make_shared<cmd::CommandContainer>(designer, true);
            container->setName(components->getName());
            container->append(components);
            container->append(compositions);
            execute(container);
        } else {
            // At most one of the two is set here. Both are null when, say, only figures were
            // selected, and execute then does nothing.
            execute(components ? components : compositions);
        }
    } else if (type == Designer::DESIGNER_SHEET) {
        QList<std::shared_ptr<SheetComponent>> components;
        for (const Selected& entry : selected) {
            switch (entry.kind) {
            case ITEM_PROJECT:
                break;
            case ITEM_SHEET_COMPONENT:
                if (const auto component = as<SheetComponent>(entry.object)) {
                    // The connected clones go together with their component. A clone that is
                    // selected too is still listed once, whichever of the two comes first.
                    appendOnce(components, component);
                    for (const auto& clone : component->getConnectedClones())
                        appendOnce(components, clone);
                }
                break;
            case ITEM_DESCRIPTION_ITEM: {
                // The pointer is first cast to SheetComponent, the type it was stored under, and
                // only then checked for a technical description; a direct cast from void could not
                // be checked. An item below any other component is ignored.
                const auto description =
                    entry.parentKind == ITEM_SHEET_COMPONENT
                        ? std::dynamic_pointer_cast<TechnicalDescriptionSheet>(as<SheetComponent>(entry.parent))
                        : nullptr;
                if (description)
                    execute(std::make_shared<cmd::RemoveSheetComponent>(description, as<DescriptionItem>(entry.object),
                                                                        designer));
                break;
            }
            default:
                ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak obsługi usuniecia komponentu wydruku"));
                break;
            }
        }
        // Description items have been removed by now, each with its own command; the components
        // follow in a single one.
        if (!components.isEmpty())
            execute(std::make_shared<cmd::RemoveSheetComponent>(components, designer));
    }

    // Reached whether or not a command ran, including when nothing in the selection could be
    // removed.
    updateHistory();
    refreshProjectTree();
    // The path is applied after the refresh, so it is looked up in the tree as it stands after the
    // removal. The weak pointer is null if a command closed the tree, and the step is then
    // skipped.
    if (tree)
        tree->setCurrentItemFromPath(nextPath);
}
