/*
 * Removes all holes from a composition or, in the reversed form, puts them back, working from a
 * list of holes copied when the command is made. Both directions share that list, and the reverse
 * flag picks the one that execute() takes.
 */
#include "command/cmd/composition/clearholes.h"

#include "core/model/projects/composition.h"

namespace cmd {

ClearHoles::ClearHoles(std::shared_ptr<Composition> composition, Designer* designer)
    : Base(designer), composition(std::move(composition))
{
    setName(tr("Clear holes"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
    if (this->composition)
        holes = *this->composition->getCompositionHoles();
}

ExecutionStatus ClearHoles::execute()
{
    // Nothing to clear (or to put back): nothing is recorded.
    if (!composition || holes.isEmpty())
        return NOT_EXECUTED;
    if (!isReverse()) {
        composition->getCompositionHoles()->clear();
        composition->restoreShapeWithoutHoles();
    } else {
        for (const CompositionHole& hole : holes)
            composition->addHole(CompositionHole(hole));
        composition->cutHoles();
        composition->updateContext(true);
    }
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> ClearHoles::getReversed()
{
    // The constructor copies the holes the composition has now, which are none after a clearing,
    // so setHoles() must pass on the saved list.
    auto reversed = std::make_shared<ClearHoles>(composition, designer);
    reversed->setReverse(!isReverse());
    reversed->setHoles(holes);
    return reversed;
}

} // namespace cmd
