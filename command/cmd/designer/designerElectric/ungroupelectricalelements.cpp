#include "command/cmd/designer/designerElectric/ungroupelectricalelements.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/makerelation.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"

namespace cmd {

UngroupElectricalElements::UngroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), group(std::move(group))
{
    setName(tr("Ungroup electric elements"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus UngroupElectricalElements::execute()
{
    if (!group)
        return NOT_EXECUTED;
    GroupElectricalElements::requireSchemeDesigner(designer);
    if (getPostRelationCommands().isEmpty()) {
        for (const auto& member : group->getElectricElements()) {
            if (member && !GroupElectricalElements::hasNodeNames(member)) {
                setErrorString(
                    GroupElectricalElements::unnamedNodesError(member, tr("Cannot ungroup electric elements")));
                return FAILED;
            }
        }
    }
    prepareToUngroup();
    executePreRelationCommands();
    for (const auto& member : group->getElectricElements())
        if (member)
            member->setGrouped(false);
    // A redo: the members take the ids the first run gave them, which are free again, so that the scheme
    // keeps them instead of drawing other free numbers.
    for (const auto& identity : qAsConst(givenIdentities))
        identity.first->copyAttributes(identity.second);
    executePostRelationCommands();
    if (givenIdentities.isEmpty()) {
        for (const auto& identity : qAsConst(memberIdentities)) {
            auto given = std::make_shared<ElectricElement>();
            given->copyAttributes(identity.first);
            givenIdentities.append(qMakePair(identity.first, std::shared_ptr<ElectricComponent>(given)));
        }
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

void UngroupElectricalElements::prepareToUngroup()
{
    if (!getPostRelationCommands().isEmpty())
        return;
    QList<std::shared_ptr<ElectricComponent>> components;
    for (const auto& member : group->getElectricElements()) {
        if (!member)
            continue;
        // Nodes a member still holds from before it was grouped left the scheme with it: they are let
        // go, so that the member comes back with its fresh nodes only. This runs after the members are
        // marked not grouped, so that the undo connects them again before the members are grouped and
        // leaves the nodes as visible as they were.
        for (const auto& stale : member->getConnectedNodes())
            if (stale)
                addPostRelationCommand(std::make_shared<ClearRelation>(stale, member, designer));
        // The scheme may give the member another id when it takes it in (its old one may be in use by
        // now); a holder keeps the old one for the undo.
        auto identity = std::make_shared<ElectricElement>();
        identity->copyAttributes(member);
        memberIdentities.append(qMakePair(member, std::shared_ptr<ElectricComponent>(identity)));
        components.append(member);
        for (const auto& node : GroupElectricalElements::nodesFromSymbol(member)) {
            components.append(node);
            addPostRelationCommand(std::make_shared<MakeRelation>(node, member, designer));
        }
    }
    addPostRelationCommand(std::make_shared<AddElectricComponent>(components, designer, false));
    addPreRelationCommand(
        std::make_shared<RemoveElectricComponent>(std::shared_ptr<ElectricComponent>(group), designer));
}

std::shared_ptr<Base> UngroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<GroupElectricalElements>(group, designer);
    reversed->setMemberIdentities(memberIdentities);
    reversed->setGivenIdentities(givenIdentities);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

} // namespace cmd
