/*
 * Gives a sheet component new attributes and keeps the old ones, taken at construction, for the
 * undo. The projection update is not attached by the constructor: createFinishedCommands has to be
 * called on the finished object, as getReversed does. compensation merges a following edit into
 * this one.
 */
#include "command/cmd/editsheetcomponent.h"

#include "command/cmd/cupdate.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/designer/designer.h"

namespace cmd {

EditSheetComponent::EditSheetComponent(std::shared_ptr<SheetComponent> component,
                                       std::shared_ptr<SheetComponent> newAttributes, Designer* designer,
                                       bool updateProjection)
    : Base(designer), component(std::move(component)), newAttributes(std::move(newAttributes)),
      updateProjection(updateProjection)
{
    setName(tr("Edit sheet component"));
    setGroup(GROUP_EDIT);
    // The parameter of the same name has been moved from and is empty here, so the member has to
    // be read.
    if (this->component)
        oldAttributes = this->component->getAttributes();
}

ExecutionStatus EditSheetComponent::execute()
{
    if (!component || !newAttributes) {
        setErrorString(tr("Nothing to edit"));
        return FAILED;
    }
    component->setAttributes(newAttributes);
    if (component->getType() == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE) {
        auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
        auto pattern = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(newAttributes);
        // Both casts must succeed; without a designer the pattern is set with an empty project
        // pointer.
        if (description && pattern)
            description->setNamePattern(pattern->getNamePattern(),
                                        designer ? designer->getProject() : std::shared_ptr<Project>());
    }
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> EditSheetComponent::getReversed()
{
    auto reversed = std::make_shared<EditSheetComponent>(component, oldAttributes, designer, updateProjection);
    // The reversal restores what this command set, not what the component holds when the reversal is
    // made: later commands of the same step (items added to a description) are undone on their own.
    reversed->oldAttributes = newAttributes;
    // Without this call the undo would restore the attributes but carry no projection update.
    reversed->createFinishedCommands();
    reversed->setReverse(!isReverse());
    return reversed;
}

void EditSheetComponent::createFinishedCommands()
{
    if (!updateProjection)
        return;
    auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
    if (!projection)
        return;
    auto update = std::make_shared<CUpdate>(projection, designer);
    setFinishedCommand(update);
    setGroup(getGroup() | update->getGroup());
}

std::shared_ptr<Base> EditSheetComponent::compensation(std::shared_ptr<Base> following)
{
    // An empty result means no merge; the cast also gives empty for an empty following command.
    auto other = std::dynamic_pointer_cast<EditSheetComponent>(following);
    if (!other || other->component != component || other->updateProjection != updateProjection)
        return {};
    // oldAttributes stays as it is: an edit from A to B followed by one from B to C becomes a
    // single edit from A to C, and its undo leads back to A.
    newAttributes = other->newAttributes;
    if (!getFinishedCommand() && other->getFinishedCommand()) {
        updateProjection = true;
        setFinishedCommand(other->getFinishedCommand());
    }
    // Needs this command to be owned by a shared_ptr already.
    return shared_from_this();
}

void EditSheetComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditSheetComponent::dispose()
{
    setDisposed(true);
}

} // namespace cmd
