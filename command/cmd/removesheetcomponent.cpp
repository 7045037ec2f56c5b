/*
 * Takes components off a sheet, together with what hangs on them, and records enough to put
 * everything back in its place. A run first executes commands that disconnect dimensions and
 * arrows from their projections, then notes list positions and group membership, and only then
 * removes. While it works it rewrites its own component list from what was asked for to what the
 * undo has to add again. The reversal is an AddSheetComponent built from that list and the
 * recorded places, so it depends on a finished run.
 */
#include "command/cmd/removesheetcomponent.h"

#include "command/cmd/connectcomponents.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <algorithm>

namespace cmd {

namespace {

// Gives an empty pointer without a designer; execute then reports failure.
std::shared_ptr<Sheet> sheetOf(Designer* designer)
{
    return designer ? designer->getSheet() : std::shared_ptr<Sheet>();
}

/// The projection a dimension or description arrow is drawn on; empty for other kinds.
std::shared_ptr<SheetComponent> projectionOf(const std::shared_ptr<SheetComponent>& component)
{
    // Reads the type without a check, so the component must not be null.
    switch (component->getType()) {
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component))
            return dimension->getModelviewProjection();
        break;
    case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component))
            return dimension->getModelviewProjection();
        break;
    case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        if (auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
            return arrow->getModelviewProjection();
        break;
    default:
        break;
    }
    return {};
}

void removeAll(QList<std::shared_ptr<SheetComponent>>& list, const std::shared_ptr<SheetComponent>& component)
{
    list.removeAll(component);
}

} // namespace

// The sheet is fixed here: later runs work on this one, without asking the designer again.
RemoveSheetComponent::RemoveSheetComponent(ComponentList list, Designer* designer)
    : Base(designer), components(std::move(list)), sheet(sheetOf(designer))
{
    setName(tr("Remove sheet component"));
    setGroup(GROUP_EDIT);
}

RemoveSheetComponent::RemoveSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer)
    : RemoveSheetComponent(ComponentList{std::move(component)}, designer)
{
}

// With an item given, only that item and its arrows are removed; the description itself stays on
// the sheet.
RemoveSheetComponent::RemoveSheetComponent(std::shared_ptr<TechnicalDescriptionSheet> description,
                                           std::shared_ptr<DescriptionItem> item, Designer* designer)
    : RemoveSheetComponent(ComponentList{std::move(description)}, designer)
{
    descriptionItem = std::move(item);
}

void RemoveSheetComponent::buildRelationCommands()
{
    // A component without a projection has nothing to disconnect and gets no command.
    auto release = [this](const std::shared_ptr<SheetComponent>& component) {
        if (auto projection = projectionOf(component))
            addPreRelationCommand(std::make_shared<DisconnectComponents>(projection, component, designer));
    };
    for (const auto& component : ComponentList(components)) {
        // Grouped components are left on the sheet by execute, so they must keep their
        // connections.
        if (!component || component->isGrouped())
            continue;
        switch (component->getType()) {
        case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
            release(component);
            break;
        case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
            // Just the arrows of the one item when one is set, otherwise those of every item, as
            // the whole description goes.
            if (descriptionItem) {
                for (const auto& arrow : descriptionItem->arrows)
                    if (arrow)
                        release(arrow);
            } else if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component)) {
                for (const auto& item : *description->getItems())
                    for (const auto& arrow : item->arrows)
                        if (arrow)
                            release(arrow);
            }
            break;
        default:
            break;
        }
    }
}

ExecutionStatus RemoveSheetComponent::execute()
{
    if (!sheet) {
        setErrorString(tr("The designer has no sheet"));
        return FAILED;
    }
    // Built once: a later run finds the list filled and executes the same commands without adding
    // duplicates.
    if (getPreRelationCommands().isEmpty())
        buildRelationCommands();
    executePreRelationCommands();

    std::shared_ptr<SelectionManager> selector;
    if (designer && designer->getProject())
        selector = designer->getProject()->selector();
    auto unselect = [&](const std::shared_ptr<SheetComponent>& component) {
        if (selector)
            selector->unselectSheetComponent(component);
    };

    bool itemChanged = false;
    itemPlace = AddSheetComponent::ItemPlace();
    formerIndexes.clear();
    {
        // All positions are taken before the first removal, so they refer to the full list. On a
        // sheet [A, B, C], removing A and C records 0 and 2; looked up after A had gone, C would
        // be at 1.
        const ComponentList& onSheet = *sheet->getComponents();
        for (int i = 0; i < onSheet.size(); ++i)
            formerIndexes.insert(onSheet.at(i).get(), i);
    }
    // Takes an arrow out of the item of a description on the sheet that holds it, recording where it
    // was; false when no such item holds it.
    auto takeOutOfItem = [&](const std::shared_ptr<SheetComponent>& component) {
        auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component);
        if (!arrow)
            return false;
        for (const auto& candidate : *sheet->getComponents()) {
            auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(candidate);
            if (!description)
                continue;
            if (auto holder = description->containsArrow(arrow)) {
                // The index counts in the item's list as it stands at this moment: taking a and
                // then b out of [a, b] records 0 both times.
                itemPlace.arrows.append({component, holder, int(holder->arrows.indexOf(arrow))});
                holder->arrows.removeAll(arrow);
                // Setting the item makes getReversed choose the form of the add command that also
                // receives the item places.
                descriptionItem = holder;
                return true;
            }
        }
        return false;
    };
    // A group leaves its members on the sheet (in the group around it, if any); how they were grouped
    // is recorded first, before any removal ungroups them.
    groupPlaces.clear();
    for (const auto& component : components)
        if (auto group = std::dynamic_pointer_cast<GroupSheet>(component)) {
            auto outer = std::dynamic_pointer_cast<GroupSheet>(group->getParentGroup());
            // A group that is not inside another one gets an empty outer group and an empty member
            // list for it.
            groupPlaces.append(
                {group, group->getGroupedComponents(), outer, outer ? outer->getGroupedComponents() : ComponentList()});
        }
    // The loop walks a copy because its body appends to and removes from the components. What it
    // appends is therefore not visited; each branch takes such extras off the sheet itself.
    const ComponentList list = components;
    for (const auto& component : list) {
        if (!component) {
            removeAll(components, component);
            continue;
        }
        // It stays on the sheet, so it must leave the record as well, or the undo would add it a
        // second time.
        if (component->isGrouped()) {
            removeAll(components, component);
            continue;
        }
        const auto type = component->getType();
        auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
        if (type == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE && description && descriptionItem) {
            // Read before the item is removed, as it is the place the undo needs. A negative index
            // means the item is not in this description, and nothing is changed.
            const int index = description->getItems()->indexOf(descriptionItem);
            if (index >= 0) {
                // The arrows leave the sheet but are not taken out of the item's own list, so the
                // item still knows them when it is put back.
                for (const auto& arrow : descriptionItem->arrows) {
                    if (!arrow)
                        continue;
                    if (sheet->containsSheetComponent(arrow))
                        sheet->removeComponent(arrow);
                    components.append(arrow);
                }
                description->removeItem(descriptionItem);
                description->updateSheetComponent();
                itemPlace.description = description;
                itemPlace.itemIndex = index;
                itemChanged = true;
            }
            // The description itself has not gone, so it must not be among the components to add
            // again.
            removeAll(components, component);
        } else if (type == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE && description) {
            // The arrows of its items go with it, each recorded so that the undo puts it back at its
            // place in the sheet's list.
            for (const auto& item : *description->getItems())
                for (const auto& arrow : item->arrows)
                    if (arrow && sheet->containsSheetComponent(arrow)) {
                        unselect(arrow);
                        sheet->removeComponent(arrow);
                        if (!components.contains(arrow))
                            components.append(arrow);
                    }
            unselect(component);
            sheet->removeComponent(component);
        } else if (type == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) {
            // Needed because takeOutOfItem searches only descriptions still on the sheet. For the
            // list [description, arrow] the description has already gone with its arrows when the
            // arrow's turn comes, so it is found through the original list instead.
            const auto heldByListedDescription = [&list, &component] {
                auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component);
                for (const auto& listed : list)
                    if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(listed))
                        if (arrow && description->containsArrow(arrow))
                            return true;
                return false;
            };
            if (takeOutOfItem(component)) {
                unselect(component);
                sheet->removeComponent(component);
            } else if (list.contains(projectionOf(component)) || heldByListedDescription()) {
                // Its projection or its description goes as well: the arrow goes with it.
                unselect(component);
                // The arrow may have been taken off already, along with its description or
                // projection.
                if (sheet->containsSheetComponent(component))
                    sheet->removeComponent(component);
            } else {
                // An arrow no description holds stays on the sheet and is not recorded: its undo
                // would add it a second time. It stays on its projection too.
                if (auto projection = projectionOf(component))
                    projection->connectComponent(component);
                removeAll(components, component);
            }
        } else if (type == SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE) {
            // A copy, so that the loop does not depend on whether the removals below alter the
            // projection's own list.
            const ComponentList connected = *component->getConnectedComponents();
            for (const auto& attached : connected) {
                if (!attached)
                    continue;
                // Attached components were not necessarily asked for, but they go with the
                // projection and so have to be in the undo's list.
                if (!components.contains(attached))
                    components.append(attached);
                // An arrow of a description item leaves its item too, as it does when it goes alone:
                // an item never keeps an arrow that is no longer on the sheet.
                if (attached->getType() == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE)
                    takeOutOfItem(attached);
                unselect(attached);
                if (sheet->containsSheetComponent(attached))
                    sheet->removeComponent(attached);
            }
            unselect(component);
            sheet->removeComponent(component);
        } else {
            unselect(component);
            // A listed dimension may already have gone with its projection earlier in the loop.
            if (sheet->containsSheetComponent(component))
                sheet->removeComponent(component);
        }
    }
    // Each removed component is recorded once.
    ComponentList unique;
    // The first occurrence is kept, so the order holds: [a, b, a] becomes [a, b].
    for (const auto& component : components)
        if (!unique.contains(component))
            unique.append(component);
    components = unique;
    // Only the groups that went are put back together by the undo.
    groupPlaces.erase(std::remove_if(groupPlaces.begin(), groupPlaces.end(),
                                     [this](const AddSheetComponent::GroupPlace& place) {
                                         return !components.contains(place.group);
                                     }),
                      groupPlaces.end());

    executePostRelationCommands();
    // An empty list alone does not mean that nothing happened: removing an item without arrows
    // drops its description from the list and leaves it empty, yet itemChanged is set. Nothing
    // counts as done when the request held only nulls, grouped components or arrows that stay.
    if (components.isEmpty() && !itemChanged && itemPlace.arrows.isEmpty())
        return NOT_EXECUTED;
    markSheetChanged();
    return EXECUTED;
}

// Returns null when there is neither an item nor a component to put back, so callers have to
// expect that.
std::shared_ptr<Base> RemoveSheetComponent::getReversed()
{
    std::shared_ptr<AddSheetComponent> reversed;
    if (descriptionItem) {
        reversed = std::make_shared<AddSheetComponent>(components, descriptionItem, designer);
        reversed->setItemPlace(itemPlace);
    } else if (!components.isEmpty()) {
        reversed = std::make_shared<AddSheetComponent>(components, designer, false);
    }
    if (reversed) {
        QList<int> indexes;
        // The indexes run parallel to the components: for a sheet [A, B, C] and components [C, A]
        // they are [2, 0]. A component that was not on the sheet when the run began gets -1.
        for (const auto& component : components)
            indexes.append(formerIndexes.value(component.get(), -1));
        reversed->setSheetIndexes(indexes);
        reversed->setGroupPlaces(groupPlaces);
    }
    if (reversed)
        reversed->setReverse(!isReverse());
    return reversed;
}

void RemoveSheetComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void RemoveSheetComponent::dispose()
{
    // Only the flag changes; the removed components stay held by this command's shared pointers.
    setDisposed(true);
}

} // namespace cmd
