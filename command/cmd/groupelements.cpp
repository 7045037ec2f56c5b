/*
 * Joins 3D objects or sheet components into a group; the constructor used sets kind, and kind
 * picks the path in execute. Both paths replace the given list by the items that can really be
 * grouped and keep the resulting group, so a later run fills that same group instead of making
 * another. getReversed passes the group to an UngroupElements command and therefore has to follow
 * the run. The last two methods find the electric schemes and symbols that match the 3D objects.
 */
#include "command/cmd/groupelements.h"

#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/ungroupelements.h"
#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"

namespace cmd {

namespace {

CompositionPtr asComposition(const std::shared_ptr<Object3D>& object)
{
    if (!object || object->getObject3DType() != Object3D::COMPOSITION_TYPE)
        return {};
    return std::dynamic_pointer_cast<Composition>(object);
}

} // namespace

GroupElements::GroupElements(const QList<std::shared_ptr<Object3D>>& objects, DesignerContainerWidget* containerWidget,
                             Designer* designer)
    : GroupElements(objects, nullptr, containerWidget, designer)
{
}

// With an empty group pointer the run makes a new group; otherwise the given one is filled again.
GroupElements::GroupElements(const QList<std::shared_ptr<Object3D>>& objects, std::shared_ptr<CompositionGroup> group,
                             DesignerContainerWidget* containerWidget, Designer* designer)
    : Base(designer), kind(KIND_3D), objects3D(objects), containerWidget(containerWidget),
      compositionGroup(std::move(group))
{
    setName(tr("Group"));
    setGroup(GROUP_EDIT);
}

GroupElements::GroupElements(const QList<std::shared_ptr<SheetComponent>>& components, Designer* designer)
    : GroupElements(components, nullptr, designer)
{
}

GroupElements::GroupElements(const QList<std::shared_ptr<SheetComponent>>& components,
                             std::shared_ptr<GroupSheet> group, Designer* designer)
    : Base(designer), kind(KIND_SHEET), sheetComponents(components), sheetGroup(std::move(group))
{
    setName(tr("Group sheet components"));
    setGroup(GROUP_EDIT);
}

GroupElements::~GroupElements() = default;

ExecutionStatus GroupElements::execute()
{
    return kind == KIND_SHEET ? executeSheet() : execute3D();
}

ExecutionStatus GroupElements::executeSheet()
{
    const std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr;
    if (!sheet)
        return NOT_EXECUTED;
    // The members of a dissolved inner group went to the outer group: they come back from it.
    if (sheetGroup && formerOuterGroup)
        for (const auto& component : sheetComponents)
            if (formerOuterGroup->getGroupedComponents().contains(component))
                formerOuterGroup->unconnectComponent(component);
    // Only what may join a group is grouped (the redo refills the group with exactly those); a group
    // of fewer than two would be an empty record in the history: nothing is done or recorded.
    QList<std::shared_ptr<SheetComponent>> groupable;
    // Duplicates are dropped before counting: A, A, B leaves two components and is grouped, while
    // A, A leaves one and is not.
    for (const auto& component : sheetComponents)
        if (Sheet::canBeGrouped(component) && !groupable.contains(component))
            groupable << component;
    if (groupable.size() < 2)
        return NOT_EXECUTED;
    sheetComponents = groupable;
    if (sheetGroup)
        sheet->groupComponents(sheetComponents, sheetGroup, formerGroupIndex);
    else
        sheetGroup = sheet->groupComponents(sheetComponents);
    // The outer group is emptied and connected again from the recorded list, so that its members
    // are joined in their former order.
    if (formerOuterGroup) {
        formerOuterGroup->unconnectAllComponents();
        for (const auto& member : formerOuterMembers)
            formerOuterGroup->connectComponent(member);
    }
    markSheetChanged();
    return EXECUTED;
}

ExecutionStatus GroupElements::execute3D()
{
    // Runs before the filter below, so that isGrouped and the parent test see the objects as these
    // commands leave them.
    executePreRelationCommands();

    // Only top-level objects that belong to no group can be grouped.
    QList<std::shared_ptr<Object3D>> groupable;
    for (const auto& object : objects3D) {
        if (!object || object->isGrouped() || groupable.contains(object))
            continue;
        if (const CompositionPtr composition = asComposition(object))
            if (composition->getParentComposition())
                continue;
        groupable << object;
    }
    objects3D = groupable;
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    // A new group needs two objects. A group given back (the undo of an ungrouping) stands again as it
    // stood, also with the one member or none that removals of its members left it.
    if (objects3D.size() < (compositionGroup ? 0 : 2) || !project)
        return NOT_EXECUTED;

    // Read before the objects are grouped, while their places in the project still stand; the
    // reversal receives them. Objects at 2 and 5 give the list 2, 5, in the order of objects3D.
    // Clearing keeps a second run from appending to the indexes of the first.
    memberIndexes.clear();
    for (const auto& object : objects3D)
        memberIndexes << project->indexOfObject3D(object);
    const auto selector = project->selector();
    // The members leave the selection before they are grouped; the group itself is selected
    // further down in their place.
    for (const auto& object : objects3D)
        selector->unselectObject3D(object);
    compositionGroup = project->addCompositionGroup(objects3D, compositionGroup);
    // A negative index means that no former place is known, and the group stays where the project
    // added it.
    if (formerGroupIndex >= 0)
        project->moveObject3DToIndex(compositionGroup, formerGroupIndex);
    selector->selectObject3D(compositionGroup, SelectionModes::SingleSelection);
    markView3DChanged();

    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> GroupElements::getReversed()
{
    std::shared_ptr<Base> reversed;
    if (kind == KIND_3D) {
        // Uses the group stored by the run, along with the member indexes. The related commands
        // are reversed for 3D groups alone, as the sheet path runs none.
        auto ungrouping = std::make_shared<UngroupElements>(compositionGroup, containerWidget, designer);
        ungrouping->setFormerMemberIndexes(memberIndexes);
        makeReversedRelationalCommands(ungrouping);
        reversed = ungrouping;
    } else if (kind == KIND_SHEET) {
        reversed = std::make_shared<UngroupElements>(sheetGroup, designer);
    }
    if (reversed)
        reversed->setReverse(!isReverse());
    return reversed;
}

// Lists the electric designers in which the symbols of these objects could be grouped too. A
// single object that is not a composition makes the whole answer empty.
QList<DesignerElectric*> GroupElements::getElectricSchemesToGroupSymbols()
{
    QList<CompositionPtr> compositions;
    for (const auto& object : objects3D) {
        const CompositionPtr composition = asComposition(object);
        if (!composition)
            return {};
        compositions << composition;
    }
    if (!containerWidget)
        return {};

    QList<DesignerElectric*> result;
    for (Designer* candidate : containerWidget->getDesignersList()) {
        if (!candidate || candidate->getDesignerType() != Designer::DESIGNER_ELECTRIC)
            continue;
        const auto scheme = candidate->getElectricScheme();
        if (!scheme)
            continue;
        QList<std::shared_ptr<ElectricElement>> elements;
        for (const auto& composition : compositions)
            if (auto element = scheme->getElectricElement(composition))
                elements << element;
        // Equal counts mean that each composition has its element in this scheme: with three
        // compositions and two elements found, the designer is left out. The cast relies on the
        // type test at the top of the loop.
        if (elements.size() == compositions.size() && GroupElectricalElements::canBeGroup(elements, false, nullptr))
            result << static_cast<DesignerElectric*>(candidate);
    }
    return result;
}

// Adds one entry for each composition, in the order of objects3D, and an empty pointer where the
// scheme is absent or has no element for it; callers have to test the entries. Other objects add
// no entry, so the list can be shorter than objects3D.
QList<std::shared_ptr<ElectricElement>> GroupElements::getElectricElementsToGroup(DesignerElectric* electricDesigner)
{
    QList<std::shared_ptr<ElectricElement>> elements;
    const auto scheme = electricDesigner ? electricDesigner->getElectricScheme() : nullptr;
    for (const auto& object : objects3D)
        if (const CompositionPtr composition = asComposition(object))
            elements << (scheme ? scheme->getElectricElement(composition) : nullptr);
    return elements;
}

} // namespace cmd
