// Placement of a composition in project space: moves, turns, baking, the base sub-composition,
// bounding boxes and the shapes that make the composition up.

#include "core/model/projects/composition.h"

#include "core/model/geometry/geometry.h"
#include "core/model/geometry/vec3f.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/model.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/compositionbond.h"
#include "system/logger/emessage.h"

#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <gce_MakeRotation.hxx>
#include <gp_Ax1.hxx>

#include <cmath>

// Moves and turns a composition with everything below it, and derives its boxes, shapes and volume
// from the result. Each placement is held in project space, not relative to the parent, so a move
// or turn is repeated on the children. translate, the rotate overloads and transform change
// placement first and then call updateTransformations, which copies it onto the displayed objects.
// translate and rotate do nothing once transformationsBlocked is set. The bounding box and the
// summed volume are cached.
void Composition::translate(const gp_Vec& v, bool moveArrows)
{
    if (transformationsBlocked)
        return;
    placement.translate(v);
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->translate(v, true);
    if (moveArrows)
        for (const std::shared_ptr<Arrow>& arrow : arrows)
            arrow->translate(v, true);
    updateTransformations(true);
}

// Angles are in degrees: k is pi / 180, so 90 becomes about 1.5708 radians. The extrinsic order
// turns about the fixed X axis, then Y, then Z.
void Composition::rotate(float a, float b, float c)
{
    const float k = 0.017453292f;
    gp_Quaternion q;
    q.SetEulerAngles(gp_Extrinsic_XYZ, double(a * k), double(b * k), double(c * k));
    rotate(q);
}

namespace {

/// Turns the placement by q about the point c (both in project space).
void turnAbout(Placement& placement, const gp_Quaternion& q, const gp_Pnt& c)
{
    // Turning by q alone would carry c to turned; the vector from turned to c cancels that. For c
    // = (10, 0, 0) and 90 degrees about Z, turned is (0, 10, 0) and the correction is (10, -10,
    // 0).
    const gp_Pnt turned(q.Multiply(gp_Vec(c.XYZ())).XYZ());
    placement.rotate(q);
    placement.translate(gp_Vec(turned, c));
}

} // namespace

// Turns about the composition's own centre of gravity and hands that centre to the children, so
// the group turns as one body.
void Composition::rotate(gp_Quaternion q)
{
    if (transformationsBlocked)
        return;
    turnAbout(placement, q, getCenterOfGravity(false));
    const gp_Pnt c2 = getCenterOfGravity(false);
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->rotate(q, c2);
    const gp_Pnt c3 = getCenterOfGravity(false);
    for (const std::shared_ptr<Arrow>& arrow : arrows)
        arrow->rotate(q, c3);
    updateTransformations(true);
}

// Works in two steps: the orientation changes about the composition's own centre, then that centre
// is carried round p.
void Composition::rotate(gp_Quaternion q, gp_Pnt p)
{
    if (transformationsBlocked)
        return;
    turnAbout(placement, q, getCenterOfGravity(false));
    gp_Vec axis;
    double angle = 0.0;
    q.GetVectorAndAngle(axis, angle);
    // gp_Dir raises an exception for a null vector, and a zero angle would not move the centre.
    if (axis.Magnitude() > gp::Resolution() && std::fabs(angle) > 0.0) {
        const gp_Trsf r = gce_MakeRotation(gp_Ax1(p, gp_Dir(axis)), angle).Value();
        const gp_Pnt c1 = getCenterOfGravity(false);
        // With p at the origin, c1 = (10, 0, 0) and 90 degrees about Z, the centre belongs at (0,
        // 10, 0), so the placement shifts by (-10, 10, 0).
        placement.translate(gp_Vec(c1, c1.Transformed(r)));
    }
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->rotate(q, p);
    updateTransformations(true);
}

void Composition::transform(const Placement& t)
{
    placement.revMultiply(t.getTransformation());
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->transform(t);
    updateTransformations(true);
}

// Puts t on the left of the placement, so it acts last: a location of (1, 0, 0) under 90 degrees
// about Z becomes (0, 1, 0). The displayed objects are not touched here and follow at the next
// updateTransformations.
void Composition::updateTransformationUsingParentTransformation(const Placement& t)
{
    placement.setTransformation(t.getTransformation() * placement.getTransformation());
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->updateTransformationUsingParentTransformation(t);
}

// Sets the whole placement on each object instead of adding a step, so calling it again changes
// nothing. The children's shapes are left out, as each child has its own placement.
void Composition::updateTransformations(bool withBonds)
{
    const gp_Trsf t = placement.getTransformation();
    const QList<opencascade::handle<AIS_InteractiveObject>> shown = getShapes(false, withBonds);
    // Picking follows the new placement once the queued selection update runs. A composition not
    // owned by a shared pointer has nothing registered to queue.
    if (const CompositionPtr self = weak_from_this().lock())
        updateSelectionOfAISLater(self);
    for (const opencascade::handle<AIS_InteractiveObject>& object : shown)
        if (!object.IsNull())
            object->SetLocalTransformation(t);
    if (!temporaryShapeBox.IsNull())
        temporaryShapeBox->SetLocalTransformation(t);
    if (!holesVisualisation.IsNull())
        holesVisualisation->SetLocalTransformation(t);
    if (isSelected() && !selectionBox.IsNull())
        selectionBox->SetLocalTransformation(t);
    for (const std::shared_ptr<CompositionBond>& bond : bonds)
        if (const std::shared_ptr<Figure> figure = bond->getFigure())
            figure->updatePositionUsingShape();
}

void Composition::resetTranslation()
{
    translate(-placement.getLocation(), true);
    updateTransformations(true);
}

// Turns by the inverse quaternion, the conjugate divided by the squared norm n. This also works
// without unit length: (0, 0, 0, 2) has n = 4 and gives W = 0.5. The turn is about the centre of
// gravity, so the location may change.
void Composition::resetRotation()
{
    const gp_Quaternion q = placement.getOrientation();
    const double n = q.X() * q.X() + q.Y() * q.Y() + q.Z() * q.Z() + q.W() * q.W();
    rotate(gp_Quaternion(-q.X() / n, -q.Y() / n, -q.Z() / n, q.W() / n));
    updateTransformations(true);
}

// The flag is set last, since translate and rotate return at once when it is on. Turning about the
// centre of gravity can leave a location behind, which placement.zero() then clears.
void Composition::resetAndBlockTransformations()
{
    const gp_Vec location = placement.getLocation();
    const gp_Quaternion q = placement.getOrientation();
    translate(-location, true);
    rotate(gp_Quaternion(-q.X(), -q.Y(), -q.Z(), q.W()));
    placement.zero();
    updateTransformations(true);
    transformationsBlocked = true;
}

void Composition::applyTransformationsPermamently()
{
    if (cuid.isFromLibrary())
        return;
    // Hole descriptions are in the old frame: the holes already cut stay in the baked shapes.
    holes.clear();
    const gp_Trsf t = placement.getTransformation();
    for (const std::shared_ptr<Model>& model : models) {
        model->applyTransformationPermanent(t);
        if (!context.IsNull())
            model->redisplay(true);
    }
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        if (!child->cuid.isFromLibrary())
            child->applyTransformationsPermamently();
    updateTransformations(true);
    for (const std::shared_ptr<CompositionBond>& bond : bonds)
        bond->applyTransformationsPermanent(gp_Trsf());
    placement.zero();
    // The baked geometry already contains t. The shapes must take over the cleared placement now,
    // or they would be drawn with t applied twice.
    updateTransformations(true);
    setRecalculateBoundingBoxLater();
    updateSelectionBox(true);
}

// Works from the outermost ancestor inwards: each level turns p back about its own centre of
// gravity, then subtracts its location. The point is changed in place and rounded to float.
void Composition::reversePlacementTransformations(gp_Pnt& p)
{
    if (const CompositionPtr parent = getParentComposition())
        parent->reversePlacementTransformations(p);
    const gp_Vec location = placement.getLocation();
    const gp_Quaternion q = placement.getOrientation();
    Vec3f axis(float(q.X()), float(q.Y()), float(q.Z()));
    if (axis.lengthSquared() > 1e-5f)
        axis.normalize();
    // Rounding can push W just past 1, where acos returns NaN. For W = 0.7071 the angle is -2 *
    // 0.7854, a quarter turn backwards.
    const float w = std::max(-1.0f, std::min(1.0f, float(q.W())));
    const float angle = -2.0f * std::acos(w);
    Geometry::rotatePointAroundPoint(p, getCenterOfGravity(false), angle, axis);
    p.SetCoord(float(p.X() - float(location.X())), float(p.Y() - float(location.Y())),
               float(p.Z() - float(location.Z())));
}

void Composition::setBlocked(bool value)
{
    blocked = value;
    if (value)
        hide();
    else
        show(false);
}

CompositionPtr Composition::findBase()
{
    for (const CompositionPtr& child : compositions)
        if (child->base)
            return child;
    if (!compositions.isEmpty())
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot find base for this composition"));
    return CompositionPtr();
}

// Gives the parent this composition's location while the children end where they began. With this
// one at X = 5 and a sibling at 8, the loop brings them to 0 and 3; the parent then starts from
// zero and moves by 5, which returns the children to 5 and 8.
void Composition::setAsBase()
{
    const CompositionPtr parent = getParentComposition();
    if (!parent)
        return;
    // Copied before the loop, because this composition is among the siblings and is moved along
    // with them.
    const gp_Vec location = placement.getLocation();
    const QList<CompositionPtr> siblings = parent->compositions;
    for (const CompositionPtr& sibling : siblings) {
        sibling->base = false;
        sibling->translate(-location, true);
    }
    base = true;
    parent->placement.zeroLocation();
    parent->translate(location, true);
}

Bnd_Box Composition::getBoundingBox(bool recalculate, bool transformed)
{
    const gp_Trsf own = placement.getTransformation();
    if (recalculate || recalculateBoundingBoxLater)
        recalculateBoundingBox(own);
    if (transformed && !boundingBox.IsVoid())
        return boundingBox.Transformed(own);
    return boundingBox;
}

Bnd_Box Composition::getBoundingBox(gp_Trsf frame)
{
    recalculateBoundingBox(frame);
    return boundingBox;
}

void Composition::recalculateBoundingBox(gp_Trsf frame)
{
    // For a frame at (10, 0, 0) and a placement at (12, 0, 0), s is a shift of (2, 0, 0). Children
    // get the same frame, so their boxes can be added directly.
    const gp_Trsf s = frame.Inverted() * placement.getTransformation();
    boundingBox.SetVoid();
    boundingBox.SetGap(0.0);
    for (const std::shared_ptr<Model>& model : models)
        if (model->isVisible())
            boundingBox.Add(model->getBoundingBox(s));
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        if (child->isVisible()) {
            child->recalculateBoundingBox(frame);
            boundingBox.Add(child->boundingBox);
        }
    // A void box leaves the flag as it is, so a pending recalculation is tried again at the next
    // request.
    if (!boundingBox.IsVoid())
        recalculateBoundingBoxLater = false;
}

QList<opencascade::handle<AIS_InteractiveObject>> Composition::getShapes(bool recursive, bool withBonds)
{
    QList<opencascade::handle<AIS_InteractiveObject>> shapes;
    for (const std::shared_ptr<Model>& model : models)
        shapes.append(model->getAISShape());
    if (recursive) {
        const QList<CompositionPtr> children = compositions;
        for (const CompositionPtr& child : children)
            shapes += child->getShapes(recursive, withBonds);
    }
    if (withBonds)
        for (const std::shared_ptr<CompositionBond>& bond : bonds)
            if (const std::shared_ptr<Figure> figure = bond->getFigure())
                shapes.append(figure->shape());
    return shapes;
}

// Compares handles, so it finds the displayed object itself and not an equal shape. Own shapes
// come before the children; bond figures are not searched.
CompositionPtr Composition::findCompositionContainingShape(const opencascade::handle<AIS_InteractiveObject>& object)
{
    for (const opencascade::handle<AIS_InteractiveObject>& own : getShapes(false, false))
        if (own == object)
            return shared_from_this();
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        if (CompositionPtr found = child->findCompositionContainingShape(object))
            return found;
    return CompositionPtr();
}

// Hidden models are skipped whatever the flags say; withHiddenCompositions concerns child
// compositions only.
QList<TopoDS_Shape> Composition::getTopoShapes(bool recursive, bool withPlacement, bool withHiddenCompositions,
                                               bool withOpaqueModels, bool withTransparentModels)
{
    QList<TopoDS_Shape> shapes;
    if (hadleProvider() && !isCurrentProvider())
        return shapes;
    const TopLoc_Location location(placement.getTransformation());
    for (const std::shared_ptr<Model>& model : models) {
        if (!model->isVisible())
            continue;
        const bool wanted = model->hasTransparentMaterial() ? withTransparentModels : withOpaqueModels;
        if (!wanted)
            continue;
        TopoDS_Shape shape = model->getCurrentTopoShape();
        if (shape.IsNull())
            continue;
        // The local shape is a copy, so the new location does not reach the model. The placement
        // stands on the left and acts after the location the shape already has.
        if (withPlacement)
            shape.Location(location * shape.Location());
        shapes.append(shape);
    }
    if (recursive) {
        const QList<CompositionPtr> children = compositions;
        for (const CompositionPtr& child : children)
            if (withHiddenCompositions || child->isVisible())
                shapes += child->getTopoShapes(recursive, withPlacement, withHiddenCompositions, withOpaqueModels,
                                               withTransparentModels);
    }
    return shapes;
}

TopoDS_Compound Composition::makeCompoundShape(bool withHiddenCompositions, bool withOpaqueModels,
                                               bool withTransparentModels)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape :
         getTopoShapes(true, true, withHiddenCompositions, withOpaqueModels, withTransparentModels))
        builder.Add(compound, shape);
    return compound;
}

// A value below 1e-5 counts as not yet calculated, so a composition without volume is summed again
// on each call.
float Composition::getSummaryBasisVolume()
{
    if (summaryBasisVolume < 1e-5f)
        recalculateSummaryBasisVolume();
    return summaryBasisVolume;
}

void Composition::recalculateSummaryBasisVolume()
{
    float sum = 0.0f;
    for (const std::shared_ptr<Model>& model : models)
        sum += model->getBoundingBoxVolume();
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        sum += child->getSummaryBasisVolume();
    summaryBasisVolume = sum;
}
