// The 3D designer's editing modes: moves under the translation blockade, resize-arrow drags, rotation
// orbits, the mutable-composition and mutable-areas modes, 3D dimensions, transparency, pasted objects and
// the active plane.
#include "designer3d.h"

#include "core/model/grid.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/arrow.h"
#include "core/model/rotationorbit.h"
#include "core/model/selectionmanager.h"
#include "core/x/animations/transparencyanimation.h"
#include "core/x/animations/viewanimation.h"
#include "core/x/designer/designer3dlogic.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <BRepBuilderAPI_FindPlane.hxx>
#include <Bnd_Box.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_ViewerSelector3d.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

namespace {

using Logic = Designer3DLogic;

/// The shape of the main selector's first picked entry, or null.
TopoDS_Shape firstPickedShape(const Handle(AIS_InteractiveContext) & context, Handle(SelectMgr_EntityOwner) * ownerOut)
{
    // Each way out of this helper gives a null shape, so callers need one test for "nothing usable
    // was picked".
    if (context.IsNull())
        return TopoDS_Shape();
    const Handle(StdSelect_ViewerSelector3d)& selector = context->MainSelector();
    // Picked entries are numbered from 1, so at least one entry must exist before Picked(1) may be
    // asked for.
    if (selector.IsNull() || selector->NbPicked() < 1)
        return TopoDS_Shape();
    const Handle(SelectMgr_EntityOwner) owner = selector->Picked(1);
    // The owner goes out before the shape is tested, so a caller can receive an owner together
    // with a null shape. Both callers in this file therefore test the shape first and use the
    // owner afterwards.
    if (ownerOut)
        *ownerOut = owner;
    const Handle(StdSelect_BRepOwner) brep = Handle(StdSelect_BRepOwner)::DownCast(owner);
    if (brep.IsNull() || !brep->HasShape())
        return TopoDS_Shape();
    return brep->Shape();
}

} // namespace

// ------------------------------------------------------------------------------------ moves and turns

bool Designer3D::translateSelectedCompositions(gp_Vec v)
{
    // A move shorter than 1e-5 is turned away before anything is touched, so pointer jitter does
    // not wipe the drawn dimensions.
    if (v.Magnitude() < 1e-5)
        return false;
    // The dimensions were built from vertices at their old places and would show stale measures
    // after the move.
    clearDimensions();
    if (!mutableComposition) {
        const gp_Vec allowed = Logic::applyTranslationBlockade(v, int(translationBlockade), getProj());
        if (project) {
            // The sum takes what the project returns, not the vector asked for, because
            // mouseRelease hands this sum back to the project when a drag has to be undone.
            summaryTranslation += project->translateSelectedCompositions(allowed);
            const QString refusal = project->takeRailRefusal();
            if (!refusal.isEmpty())
                emit showWanToolTipMessage(refusal, false);
        }
    } else if (selectedArrow) {
        gp_Vec direction(selectedArrow->getDirection());
        // The arrow's direction is given in the frame of its placement and must be turned into
        // scene axes before it is compared with the drag. A gp_Vec takes only the linear part of
        // the transformation, so the placement's shift does not distort it.
        direction = direction.Transformed(selectedArrow->getPlacement()->getTransformation());
        // arrowDragRemainder belongs to one drag: press and release both set it to zero. A step of
        // zero length leaves the arrow where it is.
        const gp_Vec step = Logic::arrowStep(arrowDragRemainder, direction, v, getResizingStep());
        if (step.Magnitude() > 0.0)
            selectedArrow->translate(step, false);
    }
    const Handle(V3d_View) view = getView();
    // The move can carry shapes out of the camera's depth range, where they would be clipped, so
    // near and far planes are fitted again.
    if (!view.IsNull())
        view->AutoZFit();
    // True means that the vector was long enough to be handled. It is also returned when the
    // blockade or the arrow step left nothing to move.
    return true;
}

// Turns the selection only while the orbits are shown, and only when the orbit chosen in them
// accepts the turn. A refused turn changes neither the project nor summaryRotation.
bool Designer3D::rotateSelectedCompositions(gp_Quaternion q)
{
    if (!rotationOrbitsShown || !rotationOrbit)
        return false;
    if (!Logic::restrictRotationToOrbit(q, int(rotationOrbit->getSelection())))
        return false;
    if (project)
        project->rotateSelectedCompositions(q);
    // Quaternion products do not commute: the factor on the right acts first. With the new turn on
    // the left, a turn q1 followed by q2 is summed up as q2 * q1, the order in which they were
    // made.
    summaryRotation = q.Multiplied(summaryRotation);
    return true;
}

void Designer3D::enableRotationOrbits(CompositionPtr composition)
{
    if (!composition || !rotationOrbit)
        return;
    const Bnd_Box box = composition->getBoundingBox(false, true);
    // Bnd_Box::Get raises an exception for a void box, so a composition without extent gets no
    // orbits and the flag below stays as it was.
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    rotationOrbit->show(context, float(x0), float(y0), float(z0), float(x1), float(y1), float(z1));
    // This flag opens rotateSelectedCompositions and makes selectCompositions send single picks to
    // the orbits instead of to compositions.
    rotationOrbitsShown = true;
    setMouseOnFigure(true);
}

void Designer3D::disableRotationOrbits()
{
    if (rotationOrbit)
        rotationOrbit->hide();
    // The flag is dropped even when there is no orbit object, so picks go back to compositions in
    // either case.
    rotationOrbitsShown = false;
    // Passing false does not have to end the tracking: setMouseOnFigure keeps it on while a
    // selection mode other than the default is set.
    setMouseOnFigure(false);
}

// ------------------------------------------------------------------------------------ mutable compositions

void Designer3D::setMutableCompositionModeOn(CompositionPtr composition)
{
    mutableComposition = composition;
    // The default mode is entered through setSelectionMode first, which brings picking back to
    // whole shapes. Mode 20 is then written straight into the field, because calling the setter
    // afterwards would replace it.
    if (selectionMode != SELECTION_DEFAULT)
        setSelectionMode(SELECTION_DEFAULT);
    selectionMode = SelectionMode(20);
    if (!composition)
        return;
    // Arrows are made on the first entry and used again on later ones, so entering the mode twice
    // does not double them.
    if (composition->getArrows()->isEmpty())
        composition->createArrows();
    if (core)
        core->rescaleData();
    composition->showArrows();
    if (int(composition->getType()) != 2)
        composition->hide();
}

void Designer3D::setMutableCompositionModeOff()
{
    // The composition pointer marks that the mode was entered, so a second call does nothing. It
    // is released last, since the arrows are hidden through it.
    if (!mutableComposition)
        return;
    mutableComposition->hideArrows();
    setSelectionMode(SELECTION_DEFAULT);
    mutableComposition.reset();
}

// Takes the first picked object and looks for the arrow that shows it. A hit on some other object
// changes nothing; only a pick that finds no object lets the selected arrow go.
void Designer3D::pickArrow()
{
    if (!mutableComposition || context.IsNull())
        return;
    const Handle(StdSelect_ViewerSelector3d)& selector = context->MainSelector();
    Handle(AIS_InteractiveObject) object;
    if (!selector.IsNull() && selector->NbPicked() > 0 && !selector->Picked(1).IsNull())
        object = Handle(AIS_InteractiveObject)::DownCast(selector->Picked(1)->Selectable());
    if (!object.IsNull()) {
        for (const std::shared_ptr<Arrow>& arrow : *mutableComposition->getArrows()) {
            // The comparison is by handle: the arrow must be displayed by this very object, not by
            // an equal shape.
            if (arrow && arrow->getShape() == object) {
                selectedArrow = arrow;
                arrow->select();
                break;
            }
        }
    } else if (selectedArrow && selectedArrow->isSelected()) {
        if (!selector.IsNull())
            selector->ClearPicked();
        selectedArrow->unselect();
        selectedArrow.reset();
    }
}

void Designer3D::setAddingMutableAreasModeOn(CompositionPtr composition)
{
    mutableAreasComposition = composition;
    setMouseOnFigure(true);
}

void Designer3D::setAddingMutableAreasModeOff()
{
    mutableAreasComposition.reset();
    setMouseOnFigure(false);
}

// ------------------------------------------------------------------------------------ 3D dimensions

void Designer3D::setDimensioning3DOn()
{
    // In mode 15 select() sends each press to pickDimensionVertex and skips the rest of its
    // dispatch.
    setSelectionMode(SelectionMode(15));
    setMouseOnFigure(true);
}

void Designer3D::setDimensioning3DOff()
{
    // Another mode may have been set since, and it must not be cancelled from here.
    if (int(selectionMode) != 15)
        return;
    setSelectionMode(SELECTION_DEFAULT);
    // This has to follow the return to the default mode. setMouseOnFigure counts any other mode as
    // a reason to track, so the opposite order would leave tracking on.
    setMouseOnFigure(false);
    // A first vertex still waiting for its partner is forgotten, while finished dimensions stay
    // drawn.
    pickedDimensionVertices.clear();
    pickedDimensionCompositions.clear();
}

void Designer3D::clearDimensions()
{
    if (!context.IsNull() && !dimensions.isEmpty()) {
        OCCContextMng state(context);
        state.pushState();
        for (const Dimension& dimension : dimensions)
            if (!dimension.shape().IsNull())
                context->Remove(dimension.shape(), Standard_False);
        state.popState();
    }
    // The lists are emptied even without a context, so a vertex picked for an unfinished pair goes
    // too.
    dimensions.clear();
    pickedDimensionVertices.clear();
    pickedDimensionCompositions.clear();
}

// Collects vertices over two calls and builds the dimensions on the second. select() calls it
// outside its own try block, so the handlers here have to stop the exceptions.
void Designer3D::pickDimensionVertex()
{
    try {
        Handle(SelectMgr_EntityOwner) owner;
        const TopoDS_Shape shape = firstPickedShape(context, &owner);
        if (shape.IsNull() || shape.ShapeType() != TopAbs_VERTEX)
            return;
        // A third vertex starts a new pair: the drawn dimensions and both lists are cleared, and
        // this vertex then becomes entry 0.
        if (pickedDimensionVertices.size() >= 2)
            clearDimensions();
        const CompositionPtr composition =
            Composition::getConnected(Handle(AIS_InteractiveObject)::DownCast(owner->Selectable()));
        if (!composition)
            return;
        // Both lists grow together, so the same index gives a vertex and the composition it lies
        // on. Returning earlier for an unconnected object keeps them in step.
        pickedDimensionVertices.append(TopoDS::Vertex(shape));
        pickedDimensionCompositions.append(composition);
        if (pickedDimensionVertices.size() != 2)
            return;
        const gp_Vec proj = getProj();
        // One pair can give up to four dimensions, one for each axis and one for the distance. If
        // the check returns 0 for X alone, the other three are tried.
        const Dimension::DimensionType types[4] = {Dimension::DIMENSION_X, Dimension::DIMENSION_Y,
                                                   Dimension::DIMENSION_Z, Dimension::DIMENSION_DISTANCE};
        for (Dimension::DimensionType type : types) {
            if (Dimension::checkDimensionData(pickedDimensionVertices.at(0), pickedDimensionVertices.at(1),
                                              pickedDimensionCompositions.at(0), pickedDimensionCompositions.at(1),
                                              type) == 0)
                continue; // -1 (the measured axis is the only difference) is drawn as well
            Dimension dimension(pickedDimensionVertices.at(0), pickedDimensionVertices.at(1),
                                pickedDimensionCompositions.at(0), pickedDimensionCompositions.at(1), proj, type);
            if (dimension.shape().IsNull())
                continue;
            // Stored before it is displayed, so clearDimensions can find and remove it later.
            dimensions.append(dimension);
            // Displayed inside a push and pop so that the picking level stays on every presentation; 7.6 keeps
            // no local contexts, so nothing more is needed to keep the presentation through level changes.
            OCCContextMng state(context);
            state.pushState();
            // Displaying may switch on picking for the new presentation, so it is deactivated at
            // once. Otherwise a dimension line could catch the pick meant for a vertex behind it.
            context->Display(dimension.shape(), Standard_False);
            context->Deactivate(dimension.shape());
            state.popState();
        }
        if (core)
            core->rescaleData();
        emit signalDimensioningEnd();
    } catch (const Standard_Failure& e) {
        const QString t =
            QStringLiteral("OpenCASCADE exception while dimensioning") + QString::fromLatin1(e.GetMessageString());
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + t + t);
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + QStringLiteral("Exception while dimensioning") +
                                    QStringLiteral("Exception while dimensioning") + e.getMessage());
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + QStringLiteral("Unknown exception while dimensioning") +
                                    QStringLiteral("Unknown exception while dimensioning"));
    }
}

// ------------------------------------------------------------------------------------ transparency

void Designer3D::setTransparency(QList<CompositionPtr> compositions)
{
    // The animation deletes itself once the call returns.
    auto* animation = new TransparencyAnimation(framesPerAnimation, framesPerSecond, animationsEnabled);
    animation->animateTransparency(compositions, getView());
}

void Designer3D::resetTransparency(QList<CompositionPtr> compositions)
{
    auto* animation = new TransparencyAnimation(framesPerAnimation, framesPerSecond, animationsEnabled);
    animation->animateResetTransparency(compositions, getView());
}

void Designer3D::showComposition(CompositionPtr composition)
{
    if (!composition || !core)
        return;
    core->showComposition(composition);
    const Bnd_Box box = composition->getBoundingBox(false, true);
    // A composition without extent is still shown, but the camera stays where it is.
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    gp_Pnt min(x0, y0, z0), max(x1, y1, z1);
    auto* animation = new ViewAnimation(framesPerAnimation, framesPerSecond, animationsEnabled);
    animation->animateFit(core, &min, &max);
}

// ------------------------------------------------------------------------------------ pasted objects

void Designer3D::setPastedObjects3D(QList<std::shared_ptr<Object3D>> objects)
{
    // Names the open project as the source, so with a project GUID the overload below finds both
    // equal and works out the centre from the objects themselves.
    PGUID own;
    if (project && project->getPGUID())
        own = *project->getPGUID();
    setPastedObjects3D(std::move(objects), own);
}

void Designer3D::setPastedObjects3D(QList<std::shared_ptr<Object3D>> objects, PGUID source)
{
    gp_Pnt point;
    const bool sameProject = project && project->getPGUID() && source == *project->getPGUID();
    if (sameProject || !project) {
        point = Object3D::calculateCenterOfGravity(objects);
    } else {
        QList<Object3D*> leftOut;
        // The raw pointers only borrow the objects; the list of shared pointers keeps them alive
        // during the call.
        for (const auto& object : objects)
            leftOut.append(object.get());
        point = project->getCenterOfGravityOfObjects(leftOut);
    }
    // Tells mouseRelease that a drag ending inside another part goes beside the scene instead of
    // back to its start. An empty list clears the mark.
    placingPasted = !objects.isEmpty();
    if (core)
        core->setPastedObjects(objects, point);
    if (project && project->selector()) {
        // The old selection goes first, otherwise earlier objects would move along with the pasted
        // ones.
        project->selector()->unselectAllObjects3D();
        for (const auto& object : objects)
            project->selector()->selectObject3D(object, SelectionModes::ControlSelection);
        // The pasted objects snap by their bonds while they follow the pointer (onto a rail, to a free place).
        if (snappingEnabled)
            project->initializeSnappingLists();
    }
}

bool Designer3D::isPasteEnable()
{
    return core && !core->getPastedObjects().isEmpty();
}

// ------------------------------------------------------------------------------------ active plane, grid

void Designer3D::setActivePlane(float a, float b, float c, float d)
{
    // The four numbers are the plane ax + by + cz + d = 0, so (0, 0, 1, -5) is the plane z = 5.
    // The normal (a, b, c) must not have zero length, because Geom_Plane raises an exception then.
    activePlane = new Geom_Plane(a, b, c, d);
    if (!viewer.IsNull()) {
        const gp_Pln plane = activePlane->Pln();
        viewer->SetPrivilegedPlane(gp_Ax3(plane.Location(), plane.Axis().Direction()));
    }
}

void Designer3D::getActivePlane(float& a, float& b, float& c, float& d)
{
    // Without a plane the four outputs keep what the caller put in them, so the caller must set
    // them beforehand.
    if (activePlane.IsNull())
        return;
    Standard_Real ra, rb, rc, rd;
    // The coefficients come back with a normal of length 1. A plane set as (0, 0, 2, -10) is read
    // as (0, 0, 1, -5).
    activePlane->Coefficients(ra, rb, rc, rd);
    a = float(ra);
    b = float(rb);
    c = float(rc);
    d = float(rd);
}

void Designer3D::pickActivePlane()
{
    Handle(SelectMgr_EntityOwner) owner;
    TopoDS_Shape shape = firstPickedShape(context, &owner);
    if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE)
        return;
    // The face in scene axes: with the placement of the presentation that shows it.
    if (!owner.IsNull() && owner->HasSelectable() && owner->Selectable()->HasTransformation())
        shape.Move(TopLoc_Location(owner->Selectable()->Transformation()));
    // The negative tolerance makes the finder work with the shape's own tolerances. A face that
    // lies in no plane, such as a cylinder's side, is not found, and the previous active plane
    // stays.
    BRepBuilderAPI_FindPlane finder(TopoDS::Face(shape), -1);
    if (finder.Found())
        activePlane = finder.Plane();
}

void Designer3D::moveGrid(Vec3f v)
{
    if (grid)
        grid->translate(v);
}
