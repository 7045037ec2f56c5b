#include "command/cmd/composition/cutholes.h"

#include "command/cmd/composition/replace.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <Standard_Failure.hxx>
#include <gp_Trsf.hxx>

namespace cmd {

std::shared_ptr<Composition> holesWorkCopy(const std::shared_ptr<Composition>& source, bool withoutHoles)
{
    if (!source)
        return nullptr;
    auto copy = std::dynamic_pointer_cast<Composition>(source->clone());
    if (!copy)
        return nullptr;
    if (withoutHoles)
        copy->restoreShapeWithoutHoles();
    // A copy shares its shapes with the displayed composition. The kernel's Booleans add curves to
    // the edges of their arguments and the viewer meshes the faces it shows, so the copy's models get
    // their own shapes before another thread cuts them (an identity baked in copies the shape).
    for (const auto& model : copy->getAllModels())
        if (model)
            model->applyTransformationPermanent(gp_Trsf());
    return copy;
}

void cutHolesOrThrow(Composition& composition)
{
    try {
        if (composition.cutHoles())
            return;
    } catch (const Standard_Failure& failure) {
        throwCutFailure(failure);
    }
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
              QStringLiteral("Cutting holes failed: the modelling kernel could not cut a hole in %1")
                  .arg(composition.getCompositionName()));
}

void throwCutFailure(const Standard_Failure& failure)
{
    ZOK_THROW(
        BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
        QStringLiteral("Cutting holes failed: %1 %2")
            .arg(QString::fromLatin1(failure.DynamicType()->Name()), QString::fromUtf8(failure.GetMessageString()))
            .trimmed());
}

CutHoles::CutHoles(std::shared_ptr<Composition> composition, QList<std::shared_ptr<Composition>> cuttingCompositions,
                   QList<CompositionHole> holes, CompositionHole::HoleType holeType, CompositionHole::HoleDir holeDir,
                   float margin, Designer* designer)
    : Base(designer), view(designer), composition(std::move(composition)),
      cuttingCompositions(std::move(cuttingCompositions)), holes(std::move(holes)), holeType(holeType),
      holeDir(holeDir), margin(margin)
{
    setName(tr("Cut holes"));
    setGroup(0x01 | GROUP_EDIT);
    setExecTime(EXEC_OWN_THREAD);
    if (this->composition) {
        zokId = this->composition->getZOKID();
        // The composition's own list stays as it is: it must keep matching its shapes when the cut
        // never happens (a command dropped or stopped). Only the work copy gets the remaining holes.
        oldHoles = *this->composition->getCompositionHoles();
    }
    replacedComposition = this->composition;
    createCopies();
}

void CutHoles::createCopies()
{
    cuttingCopies.clear();
    for (const auto& cutter : qAsConst(cuttingCompositions)) {
        if (!cutter || cutter == composition)
            continue;
        if (auto copy = holesWorkCopy(cutter, false))
            cuttingCopies.append(copy);
    }
    newComposition = holesWorkCopy(composition, true);
    if (!newComposition)
        return;
    *newComposition->getCompositionHoles() = holes;
    // The lookup at the end goes by this identity (a panel's second cut builds on this copy).
    newComposition->setZOKId(zokId);
}

void CutHoles::prepare()
{
    setPrepared(true);
    setDisposed(false);
    if (isActive(designer)) {
        waitShown = true;
        designer->showWaitWidget(WaitWidget::INFO_WINDOW, tr("Cutting holes"));
    }
}

void CutHoles::dispose()
{
    setDisposed(true);
    hidePreview();
    // A designer the manager no longer lists may still be on screen: it loses the overlay all the same.
    if (waitShown && view)
        view->hideWaitWidget();
    waitShown = false;
    cuttingCopies.clear();
}

ExecutionStatus CutHoles::execute()
{
    replaced = false;
    if (!newComposition)
        return NOT_EXECUTED;
    setEnd(100);
    setPos(5);
    // A kernel failure ends the command as failed before anything was replaced; dispose takes the
    // preview off.
    try {
        newComposition->setZOKId(zokId);
        for (const auto& cutter : qAsConst(cuttingCopies))
            newComposition->addHole(cutter, holeType, margin, holeDir);
        setPos(20);
        synchronize([this]() { setHolesVisualisation(); });
        if (shouldStop())
            return NOT_EXECUTED;
        // The long step: Booleans on the copy, which nothing displays. A refused cut ends the command as
        // failed: the composition keeps its shape.
        cutHolesOrThrow(*newComposition);
        setPos(90);
    } catch (const Standard_Failure& failure) {
        throwCutFailure(failure);
    }
    if (shouldStop())
        return NOT_EXECUTED;
    synchronize([this]() { replaceComposition(); });
    if (!replaced)
        return NOT_EXECUTED; // designer closed, program shut down, or nothing under the identity
    markView3DChanged();
    setPos(100);
    return EXECUTED;
}

void CutHoles::setHolesVisualisation()
{
    if (!isActive(designer) || !composition || !newComposition)
        return;
    composition->showHolesVisualisation(*newComposition->getCompositionHoles(), false);
    previewShown = true;
    designer->refresh();
}

void CutHoles::hidePreview()
{
    // The composition's display belongs to the designer: with the designer gone there is none.
    if (!previewShown || !composition || !view)
        return;
    composition->hideHolesVisualisation(false);
    previewShown = false;
}

void CutHoles::replaceComposition()
{
    if (!newComposition || !isActive(designer)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Composition is NULL"));
        return;
    }
    hidePreview();
    const ProjectPtr project = designer->getProject();
    const std::shared_ptr<Composition> found =
        project ? project->getCompositionByZOKIDfromAll(newComposition->getZOKID()) : nullptr;
    if (!found) {
        // Nothing to put the copy in place of: nothing changes and there is nothing to take back.
        ZOK_LOG(EMessage::ERR, QStringLiteral("Composition to replace is NULL!"));
        return;
    }
    project->replaceComposition(found, newComposition);
    designer->refresh();
    refreshProjectTree();
    replacedComposition = found;
    cutComposition = newComposition;
    newComposition.reset();
    replaced = true;
}

std::shared_ptr<Base> CutHoles::getReversed()
{
    // The composition taken out still lists the holes its shapes show (its list was never changed).
    if (!replacedComposition || !cutComposition)
        return {};
    auto reversed = std::make_shared<Replace>(cutComposition, replacedComposition, designer, false);
    reversed->setName(getName());
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
