/*
 * Adds an element to an electric group, at a chosen place among the members if one was set. The
 * reversal is a removal of the same element from the same group.
 */
#include "command/cmd/designer/designerElectric/addelementtoelectricgroup.h"

#include "command/cmd/designer/designerElectric/removeelementfromelectricgroup.h"

#include "core/model/projects/electricElements/electricgroup.h"

namespace cmd {

AddElementToElectricGroup::AddElementToElectricGroup(std::shared_ptr<ElectricElement> element,
                                                     std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), element(std::move(element)), group(std::move(group))
{
    setName(tr("Add element to electrical group"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus AddElementToElectricGroup::execute()
{
    if (group && element) {
        group->addElectricElement(element);
        QList<std::shared_ptr<ElectricElement>> members = group->getElectricElements();
        const int last = members.size() - 1;
        // The new member is taken to be last and is moved only if it belongs earlier. With A, B, C
        // and index 1, adding X gives A, B, C, X and then A, X, B, C. An index of -1, or of 3 and
        // above, leaves it at the end.
        if (memberIndex >= 0 && memberIndex < last) {
            members.move(last, memberIndex);
            group->setElectricElements(members);
        }
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddElementToElectricGroup::getReversed()
{
    auto reversed = std::make_shared<RemoveElementFromElectricGroup>(element, group, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

} // namespace cmd
