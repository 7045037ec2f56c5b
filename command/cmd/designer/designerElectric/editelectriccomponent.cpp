#include "command/cmd/designer/designerElectric/editelectriccomponent.h"

#include "core/model/projects/electricElements/electriccomponent.h"

namespace cmd {

EditElectricComponent::EditElectricComponent(std::shared_ptr<ElectricComponent> component,
                                             std::shared_ptr<ElectricComponent> oldAttributes,
                                             std::shared_ptr<ElectricComponent> newAttributes, Designer* designer)
    : Base(designer), component(std::move(component)), oldAttributes(std::move(oldAttributes)),
      newAttributes(std::move(newAttributes))
{
    setName(tr("Edit electric component"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus EditElectricComponent::execute()
{
    if (component && newAttributes)
        component->copyAttributes(newAttributes);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> EditElectricComponent::getReversed()
{
    auto reversed = std::make_shared<EditElectricComponent>(component, newAttributes, oldAttributes, designer);
    reversed->setReverse(!isReverse());
    return reversed;
}

void EditElectricComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditElectricComponent::dispose()
{
    setDisposed(true);
}

} // namespace cmd
