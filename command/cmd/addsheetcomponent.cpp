/*
 * Puts components on a sheet, anew or as the undo of a removal. The constructors take the sheet
 * from the designer and may link the components as clones. Recorded places have to be set before
 * execute, which first inserts components at their former indexes, then appends the ones still
 * absent, moves and selects them, and last rebuilds groups and the description item. getReversed
 * builds the matching removal from the same data.
 */
#include "command/cmd/addsheetcomponent.h"

#include "command/cmd/removesheetcomponent.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <algorithm>

namespace cmd {

namespace {

// A null designer gives a null sheet, which execute later reports as FAILED.
std::shared_ptr<Sheet> sheetOf(Designer* designer)
{
    return designer ? designer->getSheet() : std::shared_ptr<Sheet>();
}

} // namespace

AddSheetComponent::AddSheetComponent(ComponentList list, Designer* designer, QList<QPointF> points, bool cloneGroup)
    : Base(designer), components(std::move(list)), positions(std::move(points)), sheet(sheetOf(designer))
{
    setName(tr("Add sheet components"));
    setGroup(GROUP_EDIT);
    // Reads the members, because both parameters have been moved from by now. With 3 components
    // and 2 points the flag stays false and no component is moved.
    usePositions = components.size() == positions.size();
    formCloneGroup(components, cloneGroup);
}

AddSheetComponent::AddSheetComponent(ComponentList list, Designer* designer, bool cloneGroup)
    : Base(designer), components(std::move(list)), sheet(sheetOf(designer))
{
    setName(tr("Add sheet component"));
    setGroup(GROUP_EDIT);
    formCloneGroup(components, cloneGroup);
}

// The item alone restores nothing: until setItemPlace is called, itemPlace has no description,
// index -1 and no arrows, and restoreItem passes over it.
AddSheetComponent::AddSheetComponent(ComponentList list, std::shared_ptr<DescriptionItem> item, Designer* designer)
    : Base(designer), components(std::move(list)), sheet(sheetOf(designer)), descriptionItem(std::move(item))
{
    setName(tr("Add sheet component"));
    setGroup(GROUP_EDIT);
}

AddSheetComponent::AddSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer)
    : Base(designer), components({std::move(component)}), sheet(sheetOf(designer))
{
    setName(tr("Add sheet component"));
    setGroup(GROUP_EDIT);
}

AddSheetComponent::AddSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer, QPointF position)
    : Base(designer), components({std::move(component)}), positions({position}), usePositions(true),
      sheet(sheetOf(designer))
{
    setName(tr("Add sheet component"));
    setGroup(GROUP_EDIT);
}

// Links the list as a star: the first component is connected to each of the others, which are not
// connected to one another here.
void AddSheetComponent::formCloneGroup(const ComponentList& list, bool cloneGroup)
{
    if (!cloneGroup || list.size() < 2)
        return;
    // Old links of the whole list are cut before the first new one is made; cutting later could
    // undo links of the new group.
    for (const auto& component : list)
        if (component)
            component->disconnectAllClones();
    const auto& first = list.first();
    if (!first)
        return;
    first->setCloned(true);
    for (int i = 1; i < list.size(); ++i) {
        if (!list.at(i))
            continue;
        first->connectClone(list.at(i));
        list.at(i)->setCloned(true);
    }
}

// Puts the removed item back into its description and the removed arrows back into their items.
// What is already there is left alone, so a second run adds no duplicates.
void AddSheetComponent::restoreItem()
{
    auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(itemPlace.description);
    if (description && descriptionItem && itemPlace.itemIndex >= 0) {
        auto* items = description->getItems();
        // The index is clamped because the list may have become shorter: former index 5 in a list
        // of 3 items becomes 3, which appends.
        if (!items->contains(descriptionItem))
            items->insert(qBound(0, itemPlace.itemIndex, items->size()), descriptionItem);
        description->updateSheetComponent();
    }
    // Arrows go back into their items in the reverse order of their removal, so each lands on its
    // former index.
    for (int i = itemPlace.arrows.size() - 1; i >= 0; --i) {
        // Example: from a, b, c first a is taken at index 0, then b, by then also at index 0.
        // Going backwards, b goes in at 0 (b, c), then a at 0 (a, b, c); forwards would give b, a,
        // c.
        const ArrowPlace& place = itemPlace.arrows.at(i);
        auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(place.arrow);
        if (!arrow || !place.item || place.item->arrows.contains(arrow))
            continue;
        place.item->arrows.insert(qBound(0, place.index, place.item->arrows.size()), arrow);
    }
}

ExecutionStatus AddSheetComponent::execute()
{
    // Checked before anything is touched, so a failed run leaves no half-done change.
    if (!sheet) {
        setErrorString(tr("The designer has no sheet"));
        return FAILED;
    }
    // Stays null without a designer or project; the components are then added but not selected.
    std::shared_ptr<SelectionManager> selector;
    if (designer && designer->getProject())
        selector = designer->getProject()->selector();
    if (!sheetIndexes.isEmpty()) {
        // Back to the former places, lowest index first so that each lands where it was.
        QList<QPair<int, std::shared_ptr<SheetComponent>>> placed;
        // Entries with index -1, and components beyond the end of the index list, are left to the
        // loop below, which appends them.
        for (int i = 0; i < components.size() && i < sheetIndexes.size(); ++i)
            if (components.at(i) && sheetIndexes.at(i) >= 0)
                placed.append({sheetIndexes.at(i), components.at(i)});
        // Example: B (1) and E (4) were removed from A B C D E. B goes in first and makes A B C D,
        // and only then is there a place 4 for E.
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : placed)
            if (!sheet->containsSheetComponent(entry.second))
                sheet->insertComponent(entry.first, entry.second);
    }
    int positionIndex = 0;
    const ComponentList list = components;
    for (const auto& component : list) {
        if (!component)
            continue;
        // A component already on the sheet is never added twice.
        if (!sheet->containsSheetComponent(component))
            sheet->addComponent(component);
        if (usePositions && positionIndex < positions.size()) {
            const QVector2D shift = Sheet::translationToPosition(component, positions.at(positionIndex));
            component->translate(shift, false);
            ++positionIndex;
        }
        // Descriptions, description arrows and dimensions are added without being selected.
        const auto type = component->getType();
        if (type != SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE &&
            type != SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE &&
            type != SheetComponent::SCT_DIMENSION_SHEET_TYPE && selector)
            selector->selectSheetComponent(component, static_cast<SelectionManager::SelectionMode>(0));
        // Arrows are components of the sheet in their own right, so a description has to bring
        // those of its items along. The check skips arrows that came back by index or stood
        // earlier in the list; one that stands later is skipped at its own turn.
        if (type == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE) {
            if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
                for (const auto& item : *description->getItems())
                    for (const auto& arrow : item->arrows)
                        if (arrow && !sheet->containsSheetComponent(arrow))
                            sheet->addComponent(arrow);
        }
    }
    // Runs after the loop, when the group members that came with the command are on the sheet
    // again.
    restoreGroups();
    const bool itemRestored = descriptionItem && (itemPlace.itemIndex >= 0 || !itemPlace.arrows.isEmpty());
    if (descriptionItem)
        restoreItem();
    // An item without arrows comes back with an empty component list, and that still counts as a
    // change of the sheet.
    if (!components.isEmpty() || itemRestored) {
        markSheetChanged();
        if (designer && designer->getDesignerType() == Designer::DESIGNER_SHEET && designer->isVisible())
            designer->setDisplayedNotEmpty(true);
    }
    return EXECUTED;
}

void AddSheetComponent::restoreGroups()
{
    // Last removed first; each group, and the group that held it, gets its members of before in their
    // order, taken back from the group around it where they went.
    for (auto place = groupPlaces.crbegin(); place != groupPlaces.crend(); ++place) {
        if (!place->group)
            continue;
        // Members leave the outer group before they join their own again, so that they do not
        // belong to both.
        if (place->outer)
            for (const auto& member : place->members)
                if (place->outer->getGroupedComponents().contains(member))
                    place->outer->unconnectComponent(member);
        // Emptying and refilling the group restores the order of its members, not just the set.
        place->group->unconnectAllComponents();
        for (const auto& member : place->members)
            place->group->connectComponent(member);
        // Example: the outer group held x, G, y and G held a, b. After the removal a and b may sit
        // in the outer group; they are taken out, G gets a, b, and the outer group is rebuilt as
        // x, G, y with G in its old slot.
        if (place->outer) {
            place->outer->unconnectAllComponents();
            for (const auto& member : place->outerMembers)
                place->outer->connectComponent(member);
        }
    }
}

// A restored item is removed as an item; otherwise the components are removed, which also covers a
// lone arrow, whose itemIndex is -1. With neither an item nor components the result is null, so
// callers have to check it.
std::shared_ptr<Base> AddSheetComponent::getReversed()
{
    std::shared_ptr<Base> reversed;
    auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(itemPlace.description);
    if (description && descriptionItem && itemPlace.itemIndex >= 0)
        reversed = std::make_shared<RemoveSheetComponent>(description, descriptionItem, designer);
    else if (!components.isEmpty())
        reversed = std::make_shared<RemoveSheetComponent>(components, designer);
    // The flag is flipped, so reversing an undo gives a forward command again.
    if (reversed)
        reversed->setReverse(!isReverse());
    return reversed;
}

// Also clears the disposed mark, since the start check in Base refuses a command that is disposed,
// even if it is prepared.
void AddSheetComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

// Only marks the command. The components and recorded places stay, because getReversed still needs
// them.
void AddSheetComponent::dispose()
{
    setDisposed(true);
}

} // namespace cmd
