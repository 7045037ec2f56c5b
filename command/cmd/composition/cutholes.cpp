#include "command/cmd/composition/cutholes.h"

#include "core/model/projects/composition.h"

namespace cmd {

CutHoles::CutHoles(std::shared_ptr<Composition> target, QList<std::shared_ptr<Composition>> cutters,
                   QList<CompositionHole> holes, CompositionHole::HoleType holeType, CompositionHole::HoleDir holeDir,
                   float margin, Designer* designer)
    : Base(designer),
      target(std::move(target)),
      cutters(std::move(cutters)),
      holes(std::move(holes)),
      holeType(holeType),
      holeDir(holeDir),
      margin(margin)
{
    setName(tr("Cut holes"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_OWN_THREAD);
}

void CutHoles::apply()
{
    before = *target->getCompositionHoles();
    QList<CompositionHole>* list = target->getCompositionHoles();
    list->clear();
    for (const CompositionHole& hole : holes)
        target->addHole(CompositionHole(hole));
    for (const auto& cutter : cutters) {
        if (cutter && cutter != target)
            target->addHole(cutter, holeType, margin, holeDir);
    }
    if (list->isEmpty())
        target->restoreShapeWithoutHoles();
    else
        target->cutHoles();
    target->updateContext(true);
    after = *list;
    applied = true;
}

ExecutionStatus CutHoles::execute()
{
    if (!target)
        return NOT_EXECUTED;
    applied = false;
    synchronize([this]() { apply(); });
    if (!applied)
        return NOT_EXECUTED; // stopped before the change was made
    // A second run (redo) gives the holes the first run made, whatever the cutters did since.
    holes = after;
    cutters.clear();
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> CutHoles::getReversed()
{
    if (!target)
        return {};
    auto reversed = std::make_shared<CutHoles>(target, QList<std::shared_ptr<Composition>>{}, before, holeType,
                                               holeDir, margin, designer);
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
