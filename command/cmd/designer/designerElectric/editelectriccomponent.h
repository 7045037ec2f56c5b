#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricComponent;

namespace cmd {

/// Makes an edit of one component's attributes undoable: the component copies the new attributes; the
/// reversal (old and new exchanged) copies the old ones back. The attribute holders are detached copies
/// (ElectricComponent::getAttributes), shared by every command of the undo chain.
class EDITKIT_EXPORT EditElectricComponent : public Base
{
    Q_OBJECT

public:
    EditElectricComponent(std::shared_ptr<ElectricComponent> component, std::shared_ptr<ElectricComponent> oldAttributes,
                          std::shared_ptr<ElectricComponent> newAttributes, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// Always 1, also for equal attributes; marks the scheme changed.
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricComponent> getComponent() const { return component; }

private:
    std::shared_ptr<ElectricComponent> component;
    std::shared_ptr<ElectricComponent> oldAttributes;
    std::shared_ptr<ElectricComponent> newAttributes;
};

} // namespace cmd
