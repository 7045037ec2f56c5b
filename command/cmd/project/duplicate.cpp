/*
 * Copies the selected objects of a designer and adds the copies through a sequence of smaller
 * commands. The constructors sort the selection into objects3D, electricItems or sheetItems, and
 * execute() takes the branch for which both the designer type and the filled list fit. Each branch
 * makes its copies, adds them through runPart() and hands them to the designer as the newly pasted
 * objects. runPart() records each command in subCommands, from which getReversed() builds the
 * undo, so an addition run any other way would be missing from the reversal.
 */
#include "command/cmd/project/duplicate.h"

#include "command/clipboard.h"
#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/project/electricclones.h"
#include "command/cmd/project/paste.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionnames.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designersheet.h"
#include "system/logger/emessage.h"

#include <QSet>
#include <QTreeWidgetItem>

#include <optional>

namespace cmd {

namespace {

const char* const SOURCE_FILE = "command/cmd/project/duplicate";

void logLine(unsigned short level, int line, const char* function, const QString& text)
{
    zokLog(EMessage(level, line, QString::fromLatin1(SOURCE_FILE), QString::fromLatin1(function), text));
}

/// An element whose composition no longer exists (or a group with such a member) would be copied without
/// the composition it stands for: it is left out, with a warning.
bool lostComposition(const std::shared_ptr<ElectricElement>& element)
{
    if (element->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE) {
        // Empty member pointers are ignored, so a group without any real member does not count as
        // lost.
        for (const auto& member : std::static_pointer_cast<ElectricGroup>(element)->getElectricElements())
            if (member && !member->getParentComposition())
                return true;
        return false;
    }
    return !element->getParentComposition();
}

// Reads the object stored in column 0 under the role that belongs to the item's type. The result
// is null for a missing item or when the stored value cannot be converted to the pointer type
// asked for, so callers must name the type stored for that kind of item and check the result.
template <typename T> std::shared_ptr<T> itemObject(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant data = item->data(0, ProjectTreeItem::role(item->type()));
    if (!data.canConvert<std::shared_ptr<T>>())
        return nullptr;
    return data.value<std::shared_ptr<T>>();
}

} // namespace

Duplicate::Duplicate(const QList<QTreeWidgetItem*>& items, Designer* designer,
                     DesignerContainerWidget* designerContainer)
    : Base(designer), designerContainer(designerContainer)
{
    setName(tr("Duplicate"));
    setGroup(0x01);
    setExecTime(EXEC_CALLER_THREAD);
    // Without a designer there is no type to sort the items by: the lists stay empty and execute()
    // returns NOT_EXECUTED.
    if (!designer)
        return;
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
        parseObjects3DItems(items);
        break;
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX:
        parseElectricItems(items);
        break;
    case Designer::DESIGNER_SHEET:
        parseSheetItems(items);
        break;
    default:
        break;
    }
}

// Takes the objects as given, without the sorting and filtering of tree items. They are copied
// only if the designer is a 3D one, because execute() tests its type before it uses objects3D.
Duplicate::Duplicate(const QList<Object3DPtr>& objects, Designer* designer, DesignerContainerWidget* designerContainer)
    : Base(designer), objects3D(objects), designerContainer(designerContainer)
{
    setName(tr("Duplicate"));
    setGroup(0x01);
    setExecTime(EXEC_CALLER_THREAD);
}

// In an electric designer an element is counted with its composition, since parsing lists both.
// One element and one label give 3; a group of three elements gives 4.
int Duplicate::elementsToDuplicateCount() const
{
    return objects3D.size() + electricItems.size() + sheetItems.size();
}

void Duplicate::parseObjects3DItems(const QList<QTreeWidgetItem*>& items)
{
    // Nothing is filtered for repeats here: an object reached through two items is listed, and
    // later copied, twice.
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        if (item->type() == ProjectTreeItem::COMPOSITION) {
            if (auto composition = itemObject<Composition>(item))
                objects3D.append(composition);
        } else if (item->type() == ProjectTreeItem::COMPOSITION_GROUP) {
            if (auto group = itemObject<CompositionGroup>(item))
                objects3D.append(group);
        }
    }
}

void Duplicate::parseElectricItems(const QList<QTreeWidgetItem*>& items)
{
    // Each object once, though several items may reach it; in the order first met.
    QList<std::shared_ptr<ElectricComponent>> taken;
    QSet<const ElectricComponent*> seen;
    // Drops empty pointers too, so the results of itemObject() can be passed in unchecked.
    auto take = [&](const std::shared_ptr<ElectricComponent>& component) {
        if (component && !seen.contains(component.get())) {
            seen.insert(component.get());
            taken.append(component);
        }
    };
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        switch (item->type()) {
        case ProjectTreeItem::ELECTRIC_ELEMENT: {
            const auto element = itemObject<ElectricElement>(item);
            // An element that belongs to a group is not taken by itself; it is copied when the
            // item of its group is selected.
            if (element && !element->isGrouped())
                take(element);
            break;
        }
        case ProjectTreeItem::ELECTRIC_BLOCK:
            take(itemObject<ElectricBlock>(item));
            break;
        case ProjectTreeItem::ELECTRIC_LABEL:
            take(itemObject<ElectricLabel>(item));
            break;
        case ProjectTreeItem::ELECTRIC_WIRE:
            take(itemObject<ElectricWire>(item));
            break;
        case ProjectTreeItem::ELECTRIC_NODE:
            take(itemObject<ElectricNode>(item));
            break;
        case ProjectTreeItem::ELECTRIC_GROUP:
            take(itemObject<ElectricGroup>(item));
            break;
        case ProjectTreeItem::COMPLEX_ELEMENT:
            take(itemObject<ComplexElement>(item));
            break;
        default:
            break;
        }
    }
    // A second pass over the list without repeats, so that a left-out element is warned about once
    // even if several items led to it.
    for (const auto& component : taken) {
        switch (component->getType()) {
        case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
        case ElectricComponent::ELECTRIC_GROUP_TYPE: {
            const auto element = std::static_pointer_cast<ElectricElement>(component);
            if (lostComposition(element)) {
                logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                        QStringLiteral("An electric element whose composition no longer exists is not duplicated"));
                // Leaves the switch only; the remaining components are still handled.
                break;
            }
            if (component->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE) {
                electricItems.append(component);
                objects3D.append(element->getParentComposition());
            } else {
                // lostComposition() has already turned away groups in which a member lacks its
                // composition, so no empty pointer enters objects3D here.
                for (const auto& member : std::static_pointer_cast<ElectricGroup>(component)->getElectricElements())
                    if (member)
                        objects3D.append(member->getParentComposition());
                electricItems.append(component);
            }
            break;
        }
        case ElectricComponent::ELECTRIC_NODE_TYPE:
            // A node that is connected to something is left out without a message; just a
            // free-standing one is copied in its own right. Selecting a label and a connected node
            // therefore gives one item, the label.
            if (std::static_pointer_cast<ElectricNode>(component)->getConnectedComponentsCount() == 0)
                electricItems.append(component);
            break;
        default:
            electricItems.append(component);
            break;
        }
    }
}

void Duplicate::parseSheetItems(const QList<QTreeWidgetItem*>& items)
{
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        if (item->type() == ProjectTreeItem::SHEET_COMPONENT) {
            const auto component = itemObject<SheetComponent>(item);
            if (!component)
                continue;
            const int type = component->getType();
            if (type == SheetComponent::TECHNICAL_DESCRIPTION_TYPE || type == 4 || type == 5)
                continue; // descriptions, their arrows and dimensions are bound to what they describe
            sheetItems.append(component);
        } else if (item->type() == ProjectTreeItem::DESCRIPTION_ITEM) {
            logLine(EMessage::INFO, __LINE__, Q_FUNC_INFO, QStringLiteral("TODO: duplikacja itemow. Czy potrzebna???"));
        }
    }
}

void Duplicate::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Duplicate::dispose()
{
    setDisposed(true);
    // The tree is refreshed once the command is disposed of, and there may be no manager if the
    // command was run outside one.
    if (CommandManager* manager = getCommandManager())
        manager->emitRefreshProjectTree();
}

// Works from the parts recorded by runPart(), so it has to be called after execute(). The reversal
// gets the same command manager, which its creation here does not otherwise give it.
std::shared_ptr<Base> Duplicate::getReversed()
{
    auto reversed = reverseSequence(subCommands, designer, getName());
    if (reversed)
        reversed->setCommandManager(getCommandManager());
    return reversed;
}

// Runs one part at once and keeps it for the undo. The manager is set before the run so that the
// part can use it, and the part is appended afterwards, which keeps subCommands in the order of
// execution and leaves out a part whose run threw.
void Duplicate::runPart(const std::shared_ptr<Base>& command)
{
    if (!command)
        return;
    command->setCommandManager(getCommandManager());
    command->executeNow();
    subCommands.append(command);
}

ExecutionStatus Duplicate::execute()
{
    if (!designer)
        return NOT_EXECUTED;
    const Designer::DesignerType type = designer->getDesignerType();
    // The type test matters as much as the list: after parsing electric items objects3D holds
    // their compositions too, and these must not lead into the 3D branch.
    if (!objects3D.isEmpty() && type == Designer::DESIGNER_3D) {
        duplicateToDesigner3D();
        markView3DChanged();
        return EXECUTED;
    }
    if (!electricItems.isEmpty() && (type == Designer::DESIGNER_ELECTRIC || type == Designer::DESIGNER_COMPLEX)) {
        // Every copy's terminals are named from its symbol: refused whole, before anything is added.
        if (const auto unnamed = firstWithUnnamedNodes(electricItems)) {
            setErrorString(GroupElectricalElements::unnamedNodesError(unnamed, tr("Cannot duplicate")));
            return FAILED;
        }
        duplicateToDesignerElectric();
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    if (!sheetItems.isEmpty() && type == Designer::DESIGNER_SHEET) {
        duplicateToDesignerSheet();
        markSheetChanged();
        return EXECUTED;
    }
    // Reached when the list for this designer type is empty, for instance after parsing dropped
    // the whole selection.
    return NOT_EXECUTED;
}

bool Duplicate::duplicateToDesigner3D()
{
    const ProjectPtr project = designer->getProject();
    copies3D.clear();
    // The project's names are gathered once for all the copies.
    std::optional<CompositionNamer> namer;
    for (const Object3DPtr& object : objects3D) {
        if (!object)
            continue;
        Object3DPtr clone = object->clone();
        if (!clone)
            continue;
        if (clone->getObject3DType() == Object3D::COMPOSITION_TYPE) {
            auto composition = std::static_pointer_cast<Composition>(clone);
            if (!composition->isFromLibrary() && project) {
                if (!namer)
                    namer.emplace(*project);
                namer->fix(composition, nullptr);
            }
        }
        copies3D.append(clone);
    }
    // Nothing could be cloned, so no empty add command enters the undo sequence.
    if (copies3D.isEmpty())
        return true;
    // All copies go into a single command, so the 3D branch records one part however many objects
    // were selected.
    runPart(std::make_shared<AddObject3D>(copies3D, designer, nullptr, false, true, designerContainer, false));
    if (auto designer3D = dynamic_cast<Designer3D*>(designer))
        designer3D->setPastedObjects3D(copies3D);
    // Done after the add, so that the lists are set up with the copies already in the project.
    if (project)
        project->initializeSnappingLists();
    return true;
}

bool Duplicate::duplicateToDesignerElectric()
{
    const QList<Designer*> designers = tabDesigners(designer, designerContainer);
    // The helpers that copy electric components run their commands through this callback. That way
    // each of those commands gets the manager and lands in subCommands like the parts made here.
    const PartRunner runner = [this](const std::shared_ptr<Base>& command) { runPart(command); };
    electricCopies.clear();
    // The same electricCopies list is passed to every call and handed over once at the end, when
    // all components have been through.
    for (const auto& component : electricItems)
        addElectricClone(component, designer, designers, designerContainer, runner, electricCopies);
    handOverElectricClones(designer, electricCopies);
    return true;
}

bool Duplicate::duplicateToDesignerSheet()
{
    sheetCopies.clear();
    for (const auto& component : sheetItems) {
        auto clone = component->clone();
        if (!clone)
            continue;
        sheetCopies.append(clone);
        // Each sheet copy is a part of its own: three copied components leave three entries in
        // subCommands, all undone by the one reversal.
        runPart(std::make_shared<AddSheetComponent>(clone, designer));
    }
    // The hand-over and the refresh wait until all copies are on the sheet, and are skipped when
    // no component could be cloned.
    if (!sheetCopies.isEmpty()) {
        if (auto sheetDesigner = dynamic_cast<DesignerSheet*>(designer))
            sheetDesigner->setPastedComponents(sheetCopies);
        designer->refresh();
    }
    return true;
}

} // namespace cmd
