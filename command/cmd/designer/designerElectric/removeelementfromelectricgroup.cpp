/*
 * Takes one element out of a group and passes the place it held to the add command that serves as
 * its reversal.
 */
#include "command/cmd/designer/designerElectric/removeelementfromelectricgroup.h"

#include "command/cmd/designer/designerElectric/addelementtoelectricgroup.h"

#include "core/model/projects/electricElements/electricgroup.h"

namespace cmd {

RemoveElementFromElectricGroup::RemoveElementFromElectricGroup(std::shared_ptr<ElectricElement> element,
                                                               std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), element(std::move(element)), group(std::move(group))
{
    setName(tr("Remove element from electrical group"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus RemoveElementFromElectricGroup::execute()
{
    // Read before the removal, which would lose the place: with members A, B, C, taking out B
    // keeps 1.
    memberIndex = group && element ? group->getElectricElements().indexOf(element) : -1;
    if (group && element)
        group->removeElement(element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

// Relies on execute() having run: until then the index handed over is still -1.
std::shared_ptr<Base> RemoveElementFromElectricGroup::getReversed()
{
    auto reversed = std::make_shared<AddElementToElectricGroup>(element, group, designer);
    reversed->setMemberIndex(memberIndex);
    return reversed;
}

} // namespace cmd
