/*
 * Exchanges one composition of the designer's project for another, either through the project's
 * own replacement or by aligning the new one, removing the old and adding the new. If the project
 * or either composition is missing, the exchange is skipped but execute still marks the view and
 * returns EXECUTED.
 */
#include "command/cmd/composition/replace.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"

namespace cmd {

Replace::Replace(std::shared_ptr<Composition> oldComposition, std::shared_ptr<Composition> newComposition,
                 Designer* designer, bool keepCenter)
    : Base(designer), oldComposition(std::move(oldComposition)), newComposition(std::move(newComposition)),
      keepCenter(keepCenter)
{
    setName(tr("Replace composition"));
    setGroup(GROUP_EDIT);
    setUndoable(false);
}

void Replace::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Replace::dispose()
{
    setDisposed(true);
}

ExecutionStatus Replace::execute()
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (project && oldComposition && newComposition) {
        if (!keepCenter) {
            project->replaceComposition(oldComposition, newComposition);
        } else {
            const Placement placement = oldComposition->getPlacement();
            const gp_Pnt centre = oldComposition->getCenterOfGravity(false);
            newComposition->transform(placement);
            // Must follow transform, which moves the new centre. With the new centre at (10,0,0)
            // and the old at (4,0,0), the shift is (-6,0,0).
            newComposition->translate(gp_Vec(newComposition->getCenterOfGravity(true), centre), true);
            project->removeComposition(oldComposition, true);
            project->addComposition(newComposition, true);
        }
    }
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> Replace::getReversed()
{
    // Passes false for keepCenter, so a centred replacement is also reversed through
    // replaceComposition.
    auto reversed = std::make_shared<Replace>(newComposition, oldComposition, designer, false);
    reversed->setReverse(!isReverse());
    reversed->setName(getName());
    return reversed;
}

} // namespace cmd
