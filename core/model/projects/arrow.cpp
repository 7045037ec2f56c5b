/*
 * Draws the cone-shaped handles of a composition and turns a drag on one into a change of the
 * composition's size. translate either moves just the arrow or hands over to drag, which sets the
 * dimension on the parent, reads back what it became and moves the arrows to match. The cone is
 * modelled at the origin along direction, and updateTransformation places it by the stored
 * placement. So direction must be set before buildArrow, and placement changes made without a
 * context show only at a later update.
 */
#include "core/model/projects/arrow.h"

#include "core/model/projects/composition.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <AIS_ColoredShape.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_NameOfMaterial.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <gce_MakeRotation.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

// The cone of an arrow of scale 1 before the size factor.
constexpr double CONE_RADIUS = 2.0;
constexpr double CONE_HEIGHT = 5.0;
// Scales from this value on give the smallest arrow.
constexpr float MAX_SCALE = 120.0f;

void logHandled(const QString& text, const QString& detail)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + text + detail);
}

} // namespace

Arrow::Arrow() = default;

// The copy shares the presentation handle, so rebuilding or moving one arrow also changes what the
// other shows.
Arrow::Arrow(const Arrow& other) = default;

Arrow& Arrow::operator=(const Arrow& other) = default;

Arrow::~Arrow() = default;

// Failures are logged and not passed on, so callers get no sign of them. If the geometry fails,
// the previous presentation stays as it was.
void Arrow::buildArrow(const Quantity_Color& color, float scale)
{
    try {
        TopoDS_Compound compound;
        BRep_Builder builder;
        builder.MakeCompound(compound);

        BRepPrimAPI_MakeCone cone(gp_Ax2(gp::Origin(), direction), CONE_RADIUS, 0.0, CONE_HEIGHT);
        // Only the slanted face is used; the cone has no base disc.
        const TopoDS_Face face = cone.Cone().LateralFace();
        gp_Trsf size;
        // The factor falls as scale grows: 50 gives 2, a cone of radius 4 and height 10, while 120
        // and above give about 0.83. The scale is a divisor and must be above zero.
        size.SetScale(gp::Origin(), 100.0 / double(std::min(MAX_SCALE, scale)));
        // The kernel forbids scaled locations; the scaling goes into the geometry instead.
        builder.Add(compound, BRepBuilderAPI_Transform(face, size, true).Shape());

        if (!shape.IsNull()) {
            if (Handle(AIS_Shape) presentation = Handle(AIS_Shape)::DownCast(shape))
                presentation->Set(compound);
            // The new compound carries no location, so the placement has to be applied again after
            // Set.
            updateTransformation();
        } else {
            Handle(AIS_ColoredShape) presentation = new AIS_ColoredShape(compound);
            presentation->SetMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Plastered));
            // The colour takes effect only when the presentation is first made. The black that
            // updateScale passes therefore leaves an existing arrow's colour alone.
            presentation->SetColor(color);
            shape = presentation;
        }
    } catch (const Standard_Failure& failure) {
        const QString message = QString::fromLatin1(failure.GetMessageString());
        logHandled(message, message);
    } catch (const BaseException& e) {
        logHandled(QStringLiteral("Error while creating arrow"), e.getMessage());
    } catch (...) {
        logHandled(QStringLiteral("Unknown exception while creating arrow"),
                   QStringLiteral("Unknown exception while creating arrow"));
    }
}

void Arrow::updateScale(float scale)
{
    buildArrow(Quantity_Color(Quantity_NOC_BLACK), scale);
}

void Arrow::updateTransformation()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    if (Handle(AIS_Shape) presentation = Handle(AIS_Shape)::DownCast(shape)) {
        const TopoDS_Shape own = presentation->Shape();
        // Located replaces the shape's location instead of adding to it, so repeated calls do not
        // accumulate.
        presentation->Set(own.Located(TopLoc_Location(placement.getTransformation())));
        context->Redisplay(presentation, false);
    }
}

void Arrow::translate(gp_Vec v, bool moveOnly)
{
    // This also keeps zero vectors from drag, where Angle and Normalize would raise an exception.
    if (v.Magnitude() < 1e-5)
        return;
    if (moveOnly) {
        placement.translate(v);
        updateTransformation();
        return;
    }
    drag(v);
}

void Arrow::drag(gp_Vec v)
{
    const gp_Dir d = direction.Transformed(placement.getTransformation());
    // The sign alone depends on the angle; the full drag length counts. A drag of 10 at 60 degrees
    // to the arrow requests +10, one at 120 degrees requests -10.
    const float sign = v.Angle(gp_Vec(d)) > M_PI / 2.0 ? -1.0f : 1.0f;
    const float delta = float(v.Magnitude()) * sign;

    if (type == NONE) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Arrow unknown type"));
        return;
    }
    if (type < PLUS_X || type > NONE)
        return;
    const std::shared_ptr<Composition> parent = getParentComposition();
    if (!parent)
        return;

    float before = 0.0f;
    float after = 0.0f;
    float requested = 0.0f;
    bool ok = false;
    switch (type) {
    case PLUS_X:
    case MINUS_X:
        before = parent->getXdimension();
        requested = before + delta;
        ok = parent->setXdimension(requested, false);
        // The value is read back because the moves below follow the change actually made, which
        // can differ from the requested one.
        after = parent->getXdimension();
        break;
    case PLUS_Y:
    case MINUS_Y:
        before = parent->getYdimension();
        requested = before + delta;
        ok = parent->setYdimension(requested, false);
        after = parent->getYdimension();
        break;
    default:
        before = parent->getZdimension();
        requested = before + delta;
        ok = parent->setZdimension(requested, false);
        after = parent->getZdimension();
        break;
    }
    const float change = requested - before;

    v.Normalize();
    const float made = std::fabs(before - after);
    // From here v keeps the direction of the drag but has the length of the change made.
    v *= made;

    const bool minusFace = type == MINUS_X || type == MINUS_Y || type == MINUS_Z;
    // Growing a MINUS_X side from 50 to 60 by dragging along -X also moves the composition by
    // (-10, 0, 0). Arrows on plus sides leave its position alone.
    if (minusFace && ok)
        parent->translate(v, false);

    const float s = std::fabs(change) > 1e-5f ? change / std::fabs(change) : 1.0f;
    if (!ok)
        return;
    parent->updateTemporaryShapeBox();
    const double length = v.Magnitude();
    for (const std::shared_ptr<Arrow>& other : *parent->getArrows()) {
        if (other.get() == this)
            continue;
        // The arrow facing the opposite way stays put and the others move half the distance,
        // keeping them centred on their sides: for a growth of 10, side arrows move 5 and the
        // dragged one 10. Passing true matters, since false would make those arrows resize the
        // parent too.
        if (M_PI - other->direction.Angle(direction) > 1e-5)
            other->translate(gp_Vec(d) * (length * 0.5 * s), true);
    }
    // The move uses d instead of v, so the arrow stays on its own axis even when the drag was
    // oblique.
    placement.translate(gp_Vec(d) * (length * s));
    updateTransformation();
}

void Arrow::rotate(const gp_Quaternion& q, const gp_Pnt& p)
{
    gp_Vec axis;
    double angle = 0.0;
    q.GetVectorAndAngle(axis, angle);
    // A rotation by zero has no usable axis, and gp_Dir would raise an exception for a null
    // vector.
    if (axis.Magnitude() < gp::Resolution() || std::fabs(angle) < 1e-12)
        return;
    const gp_Trsf rotation = gce_MakeRotation(gp_Ax1(p, gp_Dir(axis)), angle).Value();
    // The rotation acts before the existing placement, so p and the axis are in the arrow's
    // unplaced coordinates, unlike in Placement::rotate.
    placement.multiply(rotation);
    updateTransformation();
}

void Arrow::resetPlacement()
{
    placement.zero();
    updateTransformation();
}

void Arrow::resetDirection()
{
    // Only the stored direction changes; a cone already built keeps its old orientation until
    // buildArrow runs again. Other types keep their current direction.
    switch (type) {
    case PLUS_X:
        direction = gp_Dir(1, 0, 0);
        break;
    case MINUS_X:
        direction = gp_Dir(-1, 0, 0);
        break;
    case PLUS_Y:
        direction = gp_Dir(0, 1, 0);
        break;
    case MINUS_Y:
        direction = gp_Dir(0, -1, 0);
        break;
    case PLUS_Z:
        direction = gp_Dir(0, 0, 1);
        break;
    case MINUS_Z:
        direction = gp_Dir(0, 0, -1);
        break;
    default:
        break;
    }
}

void Arrow::setContext(const opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex)
{
    // Nothing is displayed or moved here, and the mutex stays owned by the caller, so it must
    // outlive its use by the arrow.
    context = newContext;
    contextMutex = mutex;
}
