/*
 * Dissolves a group of 3D objects or of sheet components and builds the grouping that undoes this.
 * The constructor used decides which of the two paths execute takes. The 3D path settles matching
 * electric groups first, then takes the group out of the project, puts the members back at noted
 * places and selects them; the sheet path leaves the work to the sheet. Both note the group's
 * position before it goes, because getReversed hands that position, the group object and its
 * members to GroupElements.
 */
#include "command/cmd/ungroupelements.h"

#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/groupelements.h"
#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "system/userinfo.h"

#include <QPair>
#include <QSet>

#include <algorithm>

namespace cmd {

UngroupElements::UngroupElements(std::shared_ptr<CompositionGroup> group, DesignerContainerWidget* containerWidget,
                                 Designer* designer)
    : Base(designer), compositionGroup(std::move(group)), containerWidget(containerWidget)
{
    setName(tr("Ungroup"));
    setGroup(GROUP_EDIT);
    // The 3D path reads the members only here. execute3D goes on using this list after the group
    // has left the project.
    if (compositionGroup)
        objects3D = compositionGroup->getGroupedObjects();
}

UngroupElements::UngroupElements(std::shared_ptr<GroupSheet> group, Designer* designer)
    : Base(designer), sheetGroup(std::move(group))
{
    setName(tr("Ungroup sheet components"));
    setGroup(GROUP_EDIT);
    if (sheetGroup)
        sheetComponents = sheetGroup->getGroupedComponents();
}

UngroupElements::~UngroupElements() = default;

ExecutionStatus UngroupElements::execute()
{
    if (compositionGroup)
        return execute3D();
    if (sheetGroup)
        return executeSheet();
    return EXECUTED;
}

ExecutionStatus UngroupElements::executeSheet()
{
    // Members, outer group and its members are read afresh on each run, before the sheet dissolves
    // the group: the reversal rebuilds exactly this state.
    sheetComponents = sheetGroup->getGroupedComponents();
    outerGroup = std::dynamic_pointer_cast<GroupSheet>(sheetGroup->getParentGroup());
    outerMembers = outerGroup ? outerGroup->getGroupedComponents() : QList<std::shared_ptr<SheetComponent>>();
    if (const std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr) {
        groupIndex = sheet->findIndex(sheetGroup);
        sheet->ungroupComponents(sheetGroup);
    }
    markSheetChanged();
    return EXECUTED;
}

ExecutionStatus UngroupElements::execute3D()
{
    // A redo carries the electric ungroupings of the first run and replays them without asking.
    if (!getPreRelationCommands().isEmpty())
        executePreRelationCommands();
    else
        ungroupElectricGroups();

    if (const ProjectPtr project = designer ? designer->getProject() : nullptr) {
        const auto selector = project->selector();
        selector->unselectObject3D(compositionGroup);
        // The index must be looked up while the group is still in the project; after the removal
        // its place could no longer be found.
        groupIndex = project->indexOfObject3D(compositionGroup);
        project->removeCompositionGroup(compositionGroup, true, false);
        putMembersBack(*project);
        for (const auto& object : objects3D)
            selector->selectObject3D(object, SelectionModes::SingleSelection);
    }
    markView3DChanged();

    executePostRelationCommands();
    return EXECUTED;
}

void UngroupElements::putMembersBack(Project& project)
{
    // Indexes and members are matched by position, so lists of different length cannot be paired.
    // An ungrouping that got no indexes ends here.
    if (formerMemberIndexes.size() != objects3D.size())
        return;
    // In rising order of index: every object before the next index is then already in place.
    QList<QPair<int, std::shared_ptr<Object3D>>> places;
    // A member noted with a negative index is not moved and stays where the removal left it.
    for (int i = 0; i < objects3D.size(); ++i)
        if (formerMemberIndexes.at(i) >= 0)
            places.append(qMakePair(formerMemberIndexes.at(i), objects3D.at(i)));
    // For example, members A, B and C with indexes 4, 1 and 2 are moved as B to 1, C to 2 and A to
    // 4. Were A placed first, the later insertions before it would push it off index 4.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& place : places)
        project.moveObject3DToIndex(place.second, place.first);
}

void UngroupElements::ungroupElectricGroups()
{
    // Scheme designers are found through the container widget, so without one the electric groups
    // stay as they are and no question appears.
    if (!containerWidget)
        return;
    QList<CompositionPtr> compositions;
    for (const auto& object : objects3D) {
        // One member that is not a composition ends the whole step: symbols could then stand for
        // only a part of the group.
        if (!object || object->getObject3DType() != Object3D::COMPOSITION_TYPE)
            return;
        compositions << std::static_pointer_cast<Composition>(object);
    }
    if (compositions.isEmpty())
        return;

    bool asked = false;
    for (Designer* candidate : containerWidget->getDesignersList()) {
        if (!candidate || candidate->getDesignerType() != Designer::DESIGNER_ELECTRIC)
            continue;
        const auto scheme = candidate->getElectricScheme();
        if (!scheme)
            continue;
        int kept = 0;
        // The set drops repeats, so its size tells how many different electric groups draw the
        // compositions. With three compositions, kept 3 and one group qualify; kept 2, or kept 3
        // spread over two groups, skips this scheme.
        QSet<std::shared_ptr<ElectricGroup>> groups;
        for (const auto& composition : compositions) {
            const auto element = scheme->getElectricElement(composition);
            if (!element || !element->isGrouped())
                continue;
            const auto group = scheme->findElectricGroup(element);
            if (!group)
                continue;
            ++kept;
            groups.insert(group);
        }
        if (kept != compositions.size() || groups.size() != 1)
            continue;
        // The question comes at the first scheme that qualifies, and a yes holds for the later
        // ones too.
        if (!asked) {
            asked = true;
            if (UserInfo::questionYES_NO(QString(), tr("Do you want to ungroup symbols on electrical schemes?"),
                                         QMessageBox::Yes) == UserInfo::UI_NO)
                return; // no electric group is touched on this or any later scheme
        }
        auto ungrouping = std::make_shared<UngroupElectricalElements>(*groups.begin(), candidate);
        // Run directly, outside the command queue. Only an ungrouping that ended as EXECUTED is
        // kept, so undo has nothing to reverse for one that did not happen.
        if (ungrouping->executeNow() == EXECUTED) {
            markProjectChanged(ungrouping->getChangeBits());
            addPreRelationCommand(ungrouping);
        }
    }
}

// The reversal gets the same group object, not a new one, together with the positions noted by the
// last run, so it has to be built after that run. Without a group the result is null.
std::shared_ptr<Base> UngroupElements::getReversed()
{
    std::shared_ptr<Base> reversed;
    if (compositionGroup) {
        auto grouping = std::make_shared<GroupElements>(objects3D, compositionGroup, containerWidget, designer);
        grouping->setFormerGroupIndex(groupIndex);
        makeReversedRelationalCommands(grouping);
        reversed = grouping;
    } else if (sheetGroup) {
        auto grouping = std::make_shared<GroupElements>(sheetComponents, sheetGroup, designer);
        grouping->setFormerGroupIndex(groupIndex);
        grouping->setFormerOuterGroup(outerGroup, outerMembers);
        reversed = grouping;
    }
    if (reversed)
        reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
