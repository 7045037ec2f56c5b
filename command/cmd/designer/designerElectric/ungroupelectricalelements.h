#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"

#include <memory>

class ElectricGroup;

namespace cmd {

/// Replaces a group by its members again, each with fresh nodes of its own made from its symbol.
/// The reversal groups the same group again.
class EDITKIT_EXPORT UngroupElectricalElements : public Base
{
    Q_OBJECT

public:
    UngroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricGroup> getGroup() const { return group; }
    /// The members' identities from before the first run, handed on along the undo chain.
    void setMemberIdentities(const MemberIdentities& identities) { memberIdentities = identities; }
    /// The identities the first run gave the members; a redo gives them the same.
    void setGivenIdentities(const MemberIdentities& identities) { givenIdentities = identities; }

protected:
    /// Made once, while the list of relation commands after is empty: the members' fresh nodes, their
    /// connections, the add of members and nodes and the removal of the group.
    void prepareToUngroup();

private:
    std::shared_ptr<ElectricGroup> group;
    MemberIdentities memberIdentities;
    MemberIdentities givenIdentities;
};

} // namespace cmd
