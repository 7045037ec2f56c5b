/*
 * Applies an edit to the designer's valuation, or puts recorded lists back when restore is set.
 * Each run that finds a valuation first records the lists it is about to change, and getReversed
 * hands them to a new command, so the reversal has to be built after the run.
 */
#include "command/cmd/designer/editvaluation.h"

#include "core/x/designer/designerprice.h"

namespace cmd {

EditValuation::EditValuation(Designer* designer, const ValuationEdit& edit) : Base(designer), edit(edit)
{
    setName(edit.kind == ValuationEdit::TICKED ? tr("Valuated compositions") : tr("Typed price"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus EditValuation::execute()
{
    DesignerPrice* price =
        designer && designer->getDesignerType() == Designer::DESIGNER_PRICE ? designer->asDesignerPrice() : nullptr;
    const std::shared_ptr<Valuation> valuation = price ? price->getValuation() : nullptr;
    if (!valuation)
        return NOT_EXECUTED;
    itemsBefore = valuation->getItems();
    pathsBefore = valuation->getPaths();
    bool changed = false;
    if (restore) {
        // Compared before the setters overwrite the lists, so restoring what is already there
        // counts as not executed.
        changed = items != itemsBefore || paths != pathsBefore;
        valuation->setItems(items);
        valuation->setPaths(paths);
    } else {
        changed = edit.applyTo(*valuation);
    }
    if (!changed)
        return NOT_EXECUTED;
    markValuationChanged();
    price->showStoredValuation();
    return EXECUTED;
}

std::shared_ptr<Base> EditValuation::getReversed()
{
    auto reversed = std::make_shared<EditValuation>(designer, edit);
    // A redo, being the reversal of a reversal, therefore restores lists as well and does not
    // apply the edit again.
    reversed->restore = true;
    reversed->items = itemsBefore;
    reversed->paths = pathsBefore;
    reversed->setName(getName());
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
