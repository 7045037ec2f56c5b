#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricElement;
class ElectricGroup;

namespace cmd {

/// Takes an element out of an existing group; the group stays in the scheme with one member less.
class EDITKIT_EXPORT RemoveElementFromElectricGroup : public Base
{
    Q_OBJECT

public:
    RemoveElementFromElectricGroup(std::shared_ptr<ElectricElement> element, std::shared_ptr<ElectricGroup> group,
                                   Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricElement> getElement() const { return element; }
    std::shared_ptr<ElectricGroup> getGroup() const { return group; }

private:
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricGroup> group;
    /// The member's place among the members before the last run, -1 when it was none.
    int memberIndex = -1;
};

} // namespace cmd
