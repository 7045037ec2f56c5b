#include "command/cmd/composition/updatecompositionholes.h"

#include "command/cmd/composition/cutholes.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"

#include <Standard_Failure.hxx>

namespace cmd {

UpdateCompositionHoles::UpdateCompositionHoles(std::shared_ptr<Composition> composition, Designer* designer)
    : Base(designer), view(designer), composition(std::move(composition))
{
    setName(tr("Update holes"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_OWN_THREAD);
    setUndoable(false);
    setAsksOnPublishedProject(false); // follows the model
    if (this->composition)
        zokId = this->composition->getZOKID();
}

void UpdateCompositionHoles::prepare()
{
    setPrepared(true);
    setDisposed(false);
    if (isActive(designer)) {
        waitShown = true;
        designer->showWaitWidget(WaitWidget::INFO_WINDOW, tr("Updating holes"));
    }
    // Copied when the command starts, not when it is made: commands queued before it (a resize on
    // loading) have changed the composition by then.
    newComposition = holesWorkCopy(composition, true);
}

void UpdateCompositionHoles::dispose()
{
    setDisposed(true);
    hidePreview();
    // A designer the manager no longer lists may still be on screen: it loses the overlay all the same.
    if (waitShown && view)
        view->hideWaitWidget();
    waitShown = false;
    newComposition.reset();
}

ExecutionStatus UpdateCompositionHoles::execute()
{
    replaced = false;
    setEnd(100);
    setPos(5);
    synchronize([this]() { setHoleVisualisation(); });
    if (shouldStop() || !newComposition)
        return NOT_EXECUTED;
    newComposition->setZOKId(zokId);
    cutHolesOrThrow(*newComposition);
    setPos(90);
    if (shouldStop())
        return NOT_EXECUTED;
    synchronize([this]() { replaceComposition(); });
    if (shouldStop())
        return NOT_EXECUTED;
    setPos(100);
    return EXECUTED;
}

void UpdateCompositionHoles::setHoleVisualisation()
{
    if (!composition || !newComposition || !isActive(designer))
        return;
    composition->showHolesVisualisation(*newComposition->getCompositionHoles(), false);
    previewShown = true;
    designer->refresh();
}

void UpdateCompositionHoles::hidePreview()
{
    // The composition's display belongs to the designer: with the designer gone there is none.
    if (!previewShown || !composition || !view)
        return;
    composition->hideHolesVisualisation(false);
    previewShown = false;
}

void UpdateCompositionHoles::replaceComposition()
{
    hidePreview();
    if (!newComposition) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Composition is NULL"));
    } else if (isActive(designer) && designer->getProject()) {
        const ProjectPtr project = designer->getProject();
        const std::shared_ptr<Composition> found = project->getCompositionByZOKIDfromAll(newComposition->getZOKID());
        if (found) {
            project->replaceComposition(found, newComposition);
            newComposition.reset();
            replaced = true;
            refreshProjectTree();
        }
    } else {
        return; // the designer is gone: nothing to replace, nothing to refresh
    }
    if (isActive(designer))
        designer->refresh();
}

std::shared_ptr<Base> UpdateCompositionHoles::getReversed()
{
    return {};
}

} // namespace cmd
