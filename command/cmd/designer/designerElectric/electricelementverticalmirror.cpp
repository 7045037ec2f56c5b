/*
 * Toggles the mirror flag of each element and snaps the element to the scheme's grid. It records
 * no state: since a second toggle restores the flag, the reversal is simply a new command on the
 * same list.
 */
#include "command/cmd/designer/designerElectric/electricelementverticalmirror.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designer.h"

namespace cmd {

ElectricElementVerticalMirror::ElectricElementVerticalMirror(const QList<std::shared_ptr<ElectricElement>>& elements,
                                                             Designer* designer)
    : Base(designer), elements(elements)
{
    setName(tr("Create mirrored elements"));
    setGroup(GROUP_EDIT);
}

ElectricElementVerticalMirror::ElectricElementVerticalMirror(std::shared_ptr<ElectricElement> element,
                                                             Designer* designer)
    : ElectricElementVerticalMirror(QList<std::shared_ptr<ElectricElement>>{std::move(element)}, designer)
{
}

std::shared_ptr<Base> ElectricElementVerticalMirror::getReversed()
{
    return std::make_shared<ElectricElementVerticalMirror>(elements, designer);
}

ExecutionStatus ElectricElementVerticalMirror::execute()
{
    // Without a designer or a scheme the flags are still toggled; just the snapping is left out.
    const std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
    for (const auto& element : elements) {
        // Nulls stay in the list, so they are passed over on each run. The command reports
        // EXECUTED even if nothing but nulls was given.
        if (!element)
            continue;
        element->setVerticalMirror(!element->getVerticalMirror());
        // Each element snaps alone: its own snap point decides its displacement.
        if (scheme)
            scheme->correcPositionToGrid({element});
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
