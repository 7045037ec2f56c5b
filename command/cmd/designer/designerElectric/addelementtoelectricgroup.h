#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricElement;
class ElectricGroup;

namespace cmd {

/// Makes an element a member of an existing group (arises as the reversal of the removal below).
class EDITKIT_EXPORT AddElementToElectricGroup : public Base
{
    Q_OBJECT

public:
    AddElementToElectricGroup(std::shared_ptr<ElectricElement> element, std::shared_ptr<ElectricGroup> group,
                              Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricElement> getElement() const { return element; }
    std::shared_ptr<ElectricGroup> getGroup() const { return group; }
    /// Where the member goes among the members: -1 (the default) appends; the undo of a removal puts
    /// the member back where it stood.
    void setMemberIndex(int index) { memberIndex = index; }
    int getMemberIndex() const { return memberIndex; }

private:
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricGroup> group;
    int memberIndex = -1;
};

} // namespace cmd
