// The 3D designer's mounting bonds: offering bonds for choosing, choosing the one under the pointer, and
// building a new bond figure from a picked vertex, edge or face.
#include "designer3d.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3dlogic.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <SelectMgr_EntityOwner.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_ViewerSelector3d.hxx>

namespace {

using Logic = Designer3DLogic;

} // namespace

// A null composition is accepted: it is stored, the list of offered bonds comes out empty, and the
// view is still refreshed. The stored pointer is what chooseBond and addNewBondFigure later test
// to know that bonds are being chosen.
void Designer3D::setChoosingBondsModeOn(CompositionPtr composition)
{
    compositionInChoosingBondsMode = composition;
    if (composition)
        composition->updateTransformations(false);
    setMouseOnFigure(true);
    if (project && project->selector() && composition)
        project->selector()->unselectObject3D(composition);
    // Runs after the composition is stored, because the list is built from that member; it also
    // does the refresh for the mode change.
    updateBondsToDisplay();
}

void Designer3D::setChoosingBondsModeOff()
{
    compositionInChoosingBondsMode.reset();
    setMouseOnFigure(false);
    bondsToDisplay.clear();
}

// Rebuilds the list from scratch, so calling it again adds no duplicates. With no composition in
// the mode it leaves the list empty and only refreshes.
void Designer3D::updateBondsToDisplay()
{
    bondsToDisplay.clear();
    if (compositionInChoosingBondsMode) {
        // In mode 21 the bonds of the project's other compositions are offered too; in another
        // mode, or without a project, just those of the chosen composition.
        if (int(selectionMode) == 21 && project) {
            for (const CompositionPtr& composition : project->getCompositions(true)) {
                if (!composition)
                    continue;
                if (composition == compositionInChoosingBondsMode)
                    bondsToDisplay.append(*composition->getCompositionBonds());
                else
                    bondsToDisplay.append(composition->getAllCompositionBonds(true));
            }
        } else {
            bondsToDisplay.append(*compositionInChoosingBondsMode->getCompositionBonds());
        }
    }
    refresh();
}

// Each path that returns false has already passed the click on to selectCompositions, so the
// caller need not do so. True means a bond was selected and announced by signal.
bool Designer3D::chooseBond(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY, int endX,
                            int endY)
{
    if (bondsToDisplay.isEmpty()) {
        selectCompositions(mode, state, 0, 0, 0, 0);
        return false;
    }
    const Handle(V3d_View) view = getView();
    if (view.IsNull() || !core) {
        selectCompositions(mode, state, startX, startY, endX, endY);
        return false;
    }
    Standard_Real px, py, pz;
    view->Proj(px, py, pz);
    const gp_Vec proj(px, py, pz);
    // Set before the pointer is projected and the projected shapes are built, so that pointer and
    // bonds are compared along the same view direction.
    CompositionBond::setProjectionVector(proj);
    float mx = 0, my = 0, mz = 0;
    core->getMousePosition(mx, my, mz);
    const gp_Pnt onPlane = CompositionBond::projectPoint(gp_Pnt(mx, my, mz));
    // The pointer is wrapped in a point bond of its own because distance2d measures from one bond
    // to another.
    auto pointer = std::make_shared<CompositionBond>(std::make_shared<Point3>(onPlane, true));
    pointer->buildProjectedShape();

    QList<Logic::BondCandidate> candidates;
    candidates.reserve(bondsToDisplay.size());
    for (const CompositionBondPtr& bond : bondsToDisplay) {
        Logic::BondCandidate candidate;
        // A null bond keeps this largest distance but is still appended, so candidate positions
        // match bondsToDisplay. With bonds A, null, B, index 2 must still mean B.
        candidate.distance = std::numeric_limits<float>::max();
        if (bond) {
            // Clears the earlier choice on every bond, so at most one ends up selected, and none
            // when nothing is in reach.
            bond->unselect();
            bond->buildProjectedShape();
            candidate.distance = bond->distance2d(pointer);
            candidate.centre = bond->getBondCenter();
        }
        candidates.append(candidate);
    }
    const int chosen = Logic::chooseBond(candidates, CompositionBond::getSnappingRadius(), proj);
    if (chosen < 0) {
        selectCompositions(mode, state, startX, startY, endX, endY);
        return false;
    }
    // Held by a copy of the shared pointer, so the bond outlives a slot that empties
    // bondsToDisplay during the signal.
    const CompositionBondPtr bond = bondsToDisplay.at(chosen);
    bond->select();
    emit signalSelectedCompositionBond(bond);
    if (compositionInChoosingBondsMode && project && project->selector())
        project->selector()->selectObject3D(compositionInChoosingBondsMode, SelectionModes::SingleSelection);
    return true;
}

// Works on the element picked under the pointer, not on the context's selection. The element is
// turned into a figure in the target's coordinates, then reported by the signal that fits the
// mode.
void Designer3D::addNewBondFigure(bool pointMode, bool cuttingArea)
{
    const CompositionPtr target =
        compositionInChoosingBondsMode ? compositionInChoosingBondsMode : mutableAreasComposition;
    if (!target || context.IsNull())
        return;
    const Handle(StdSelect_ViewerSelector3d)& selector = context->MainSelector();
    Handle(StdSelect_BRepOwner) owner;
    // Picked counts from 1, and rank 1 is the foremost hit. The downcast gives null for owners
    // that are not shape owners, which ends the call below with just a refresh.
    if (!selector.IsNull() && selector->NbPicked() > 0)
        owner = Handle(StdSelect_BRepOwner)::DownCast(selector->Picked(1));
    if (owner.IsNull() || !owner->HasShape()) {
        refresh();
        return;
    }

    CompositionBondPtr newBond;
    bool cleared = false;
    try {
        // Stays the identity when the shape is the target's own or no holder is found.
        gp_Trsf toTarget;
        const Handle(AIS_InteractiveObject) object = Handle(AIS_InteractiveObject)::DownCast(owner->Selectable());
        if (!target->getShapes(false, false).contains(object)) {
            if (CompositionPtr holder = target->findCompositionContainingShape(object)) {
                gp_Trsf inverse = target->getPlacement().getTransformation();
                inverse.Invert();
                // Holder placement is applied first, then the inverse of the target's. With the
                // target moved by 100 along x and the holder by 150, a vertex at x = 10 in the
                // holder lies at 160 in the scene and becomes 60 in the target.
                toTarget = inverse;
                toTarget.Multiply(holder->getPlacement().getTransformation());
            }
        }
        const Logic::BondFigureData data = Logic::bondFigureFromShape(owner->Shape(), toTarget, pointMode);
        if (data.triedArcCentre)
            ZOK_LOG(EMessage::INFO, QStringLiteral("Not a circle, ellipse or arc. Trying to find center of an arc."));
        if (data.kind == Logic::BondFigureData::FACE && cuttingArea && !data.face.IsNull())
            emit signalCuttingAreaFace(data.face);
        // This applies whenever a mutable-areas composition is set, even if bonds are being chosen
        // too. No bond is made, and the return skips the clearing of the selection and the
        // refresh.
        if (data.kind == Logic::BondFigureData::POINT && mutableAreasComposition) {
            emit signalMutableAreaPointSelection(data.points[0]);
            return;
        }
        if (std::shared_ptr<Figure> figure = Logic::figureFromData(data))
            newBond = std::make_shared<CompositionBond>(figure);
        context->ClearSelected(Standard_False);
        cleared = true;
    } catch (const Standard_Failure& e) {
        // After a failure the call goes on without a bond, as if no figure had come out:
        // transformations are updated in the bond mode and the view is refreshed.
        ZOK_LOG(EMessage::CRIT, QStringLiteral("OpenCASCADE exception: ") + QString::fromLatin1(e.GetMessageString()));
        newBond.reset();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        newBond.reset();
    } catch (...) {
        ZOK_LOG(EMessage::CRIT, QStringLiteral("Unknown type exception while trying to add new composition bond"));
        newBond.reset();
    }
    Q_UNUSED(cleared);

    if (compositionInChoosingBondsMode) {
        if (newBond && !cuttingArea) {
            emit signalNewBondCreated(newBond);
            compositionInChoosingBondsMode->updateTransformations(true);
        } else if (newBond && cuttingArea) {
            const std::shared_ptr<Figure> figure = newBond->getFigure();
            // For a cutting area the bond merely carries the figure, and its points go out by
            // signal: one for a point, two for a segment, three for an arc. Other figure types
            // send nothing here.
            switch (int(figure->getType())) {
            case 1:
                if (auto p = std::dynamic_pointer_cast<Point3>(figure))
                    emit signalCuttingAreaPoint(p->getPoint());
                break;
            case 1024:
                if (auto s = std::dynamic_pointer_cast<Segment>(figure))
                    emit signalCuttingAreaSegment(s->getFirstPoint(), s->getLastPoint());
                break;
            case 2048:
                if (auto a = std::dynamic_pointer_cast<CircleArc>(figure))
                    emit signalCuttingAreaCircle(a->getPointNo(0), a->getPointNo(1), a->getPointNo(2));
                break;
            default:
                break;
            }
            return;
        } else {
            compositionInChoosingBondsMode->updateTransformations(true);
        }
    }
    // A segment, arc or face built while only a mutable-areas composition is set is dropped here.
    refresh();
}
