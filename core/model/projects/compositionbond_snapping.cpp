// Snapping one bond onto another: projection, the dispatcher, the pair operations, distances and
// plane equations of bonds.

#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond_snapping_p.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace bondsnapping;

namespace {

/// Below this cosine the viewing direction runs along the projection plane.
constexpr double PARALLEL = 1e-12;

void logInfo(const QString& text)
{
    ZOK_LOG(EMessage::INFO, text);
}

/// The first three vertices of the shape that lie apart from every one kept before; missing ones stay
/// at the origin.
void threePointsOf(const TopoDS_Shape& shape, const gp_Trsf& placement, gp_Pnt points[3])
{
    points[0] = points[1] = points[2] = gp_Pnt(0, 0, 0);
    int kept = 0;
    // The explorer reaches a vertex once through each edge that uses it, so corners repeat: a
    // square face yields eight visits for four corners. The distance test below drops the repeats.
    for (TopExp_Explorer explorer(shape, TopAbs_VERTEX); explorer.More() && kept < 3; explorer.Next()) {
        // The vertex is placed before it is compared and kept, so the points handed back are
        // already in the space of the placement.
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(explorer.Current())).Transformed(placement);
        bool apart = true;
        for (int i = 0; i < kept && apart; ++i)
            apart = p.Distance(points[i]) > TOLERANCE;
        if (apart)
            points[kept++] = p;
    }
}

void planeOfShape(const TopoDS_Shape& shape, const gp_Trsf& placement, float& a, float& b, float& c, float& d)
{
    gp_Pnt p[3];
    threePointsOf(shape, placement, p);
    // Three distinct corners fix the plane, so the shape is taken to be flat; further vertices are
    // not looked at.
    Geometry::planeEquation(p[0], p[1], p[2], a, b, c, d);
}

} // namespace

// ---- projection

gp_Pnt CompositionBond::projectPoint(const gp_Pnt& p)
{
    // The line-plane meeting of Geometry::linePlaneIntersectionPoint, with the plane's coefficients in
    // single precision, worked out directly: it runs several times for every pair of bonds on every
    // mouse move.
    double a = 0, b = 0, c = 0, d = 0;
    // The plane and the viewing direction are state outside the point itself, so results of two
    // calls compare only while both stay unchanged.
    projectionPlane.Coefficients(a, b, c, d);
    const double fa = float(a), fb = float(b), fc = float(c), fd = float(d);
    const gp_Dir along(projectionVec); // a zero viewing direction raises the kernel's construction error
    const double across = fa * along.X() + fb * along.Y() + fc * along.Z();
    // across divided by this length is the cosine between the view and the plane's normal.
    // Multiplying the limit by the length instead avoids a division and keeps the test independent
    // of the scale of the coefficients.
    const double normal = std::sqrt(fa * fa + fb * fb + fc * fc);
    if (std::fabs(across) <= PARALLEL * normal)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Error while projecting point. No intersection"));
    // The point p + t * along must satisfy the plane equation, which gives t. For the plane z = 0,
    // the direction (0, 0, -1) and p = (2, 3, 5), across is -1 and t is 5, so the result is (2, 3,
    // 0).
    const double t = -(fa * p.X() + fb * p.Y() + fc * p.Z() + fd) / across;
    return gp_Pnt(p.XYZ() + along.XYZ() * t);
}

gp_Vec CompositionBond::projectVector(const gp_Vec& v)
{
    // Projecting the tip alone would include the plane's offset from the origin; taking the
    // difference of two projections cancels it. With the plane z = 4 viewed along z, (1, 2, 3)
    // gives (0, 0, 4) and (1, 2, 4), hence (1, 2, 0).
    return gp_Vec(projectPoint(gp_Pnt(0, 0, 0)), projectPoint(gp_Pnt(v.XYZ())));
}

// ---- the dispatcher

bool CompositionBond::snap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint)
{
    // The cheap refusals come first: this runs for every pair of bonds on every mouse move.
    if (!target || !checkConnectivity(target))
        return false;
    // Either side having used up its connections is enough to refuse, since a snap would need a
    // free one on both.
    if (isMaxConnected() || target->isMaxConnected())
        return false;
    // A pair that is joined already must not be offered as a new snap.
    if (isConnectedWith(target))
        return false;

    bool snapped = false;
    // The moving bond's type picks the first branch here, and the target's type the second one
    // inside the chosen method. Combinations without an operation end in false.
    switch (getType()) {
    case Figure::POINT:
        snapped = pointToOtherSnap(target, translation, movingPoint, targetPoint);
        break;
    case Figure::SEGMENT:
        snapped = segmentToOtherSnap(target, translation, movingPoint, targetPoint);
        break;
    case Figure::ARC:
        snapped = arcToOtherSnap(target, translation, movingPoint, targetPoint);
        break;
    case Figure::SHAPE:
        snapped = planeToOtherSnap(target, translation, movingPoint, targetPoint);
        break;
    default:
        return false;
    }
    if (!snapped)
        return false;
    // The state is touched only after success, so a refused pair does not mark this bond as
    // snapped.
    bondState = Snapped;
    // This vector lies in the projection plane and points from target to moving point, against
    // translation. Viewed along z onto z = 0, a moving point (0, 0, 5) and a target (3, 0, 1) give
    // translation (3, 0, -4) but summaryTranslation (-3, 0, 0).
    summaryTranslation = gp_Vec(projectPoint(targetPoint), projectPoint(movingPoint));
    snappedBond = shared_from_this();
    snappedToBond = target;
    return true;
}

bool CompositionBond::pointToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                       gp_Pnt& targetPoint)
{
    bool snapped = false;
    // The type is chosen along with the operation but reaches the shared snap data only through
    // recordSnap, once the operation has succeeded.
    SnapType type = NoSnap;
    switch (target->getType()) {
    case Figure::POINT:
        snapped = pointToPointSnap(target, translation, movingPoint, targetPoint);
        type = PointToPoint;
        break;
    case Figure::SEGMENT:
        snapped = pointToSegmentSnap(target, translation, movingPoint, targetPoint);
        type = PointToSegment;
        break;
    case Figure::ARC:
        snapped = pointToArcSnap(target, translation, movingPoint, targetPoint);
        type = PointToArc;
        break;
    case Figure::SHAPE:
        snapped = pointToPlaneSnap(target, translation, movingPoint, targetPoint);
        type = PointToPlane;
        break;
    default:
        break;
    }
    // The short circuit keeps recordSnap from running after a refusal, so the type and pair of an
    // earlier snap are not overwritten by this one.
    return snapped && recordSnap(type, target);
}

bool CompositionBond::segmentToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                         gp_Pnt& targetPoint)
{
    bool snapped = false;
    SnapType type = NoSnap;
    switch (target->getType()) {
    case Figure::POINT:
        snapped = segmentToPointSnap(target, translation, movingPoint, targetPoint);
        type = SegmentToPoint;
        break;
    case Figure::SEGMENT:
        // Two segments have to meet in the view within TOLERANCE; the wider snappingRadius used
        // for points is not applied here.
        snapped = segmentToSegmentSnap(target, translation, movingPoint, targetPoint, float(TOLERANCE));
        type = SegmentToSegment;
        break;
    case Figure::SHAPE:
        snapped = segmentToPlaneSnap(target, translation, movingPoint, targetPoint);
        type = SegmentToPlane;
        break;
    // An arc as target lands here, since a segment has no operation with it.
    default:
        break;
    }
    return snapped && recordSnap(type, target);
}

bool CompositionBond::arcToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                     gp_Pnt& targetPoint)
{
    // An arc snaps to points only. The order of the terms matters: the type is checked before
    // arcToPointSnap treats the target as a point, and the snap is recorded last.
    return target->getType() == Figure::POINT && arcToPointSnap(target, translation, movingPoint, targetPoint) &&
           recordSnap(ArcToPoint, target);
}

bool CompositionBond::planeToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                       gp_Pnt& targetPoint)
{
    bool snapped = false;
    SnapType type = NoSnap;
    switch (target->getType()) {
    case Figure::POINT:
        snapped = planeToPointSnap(target, translation, movingPoint, targetPoint);
        type = PlaneToPoint;
        break;
    case Figure::SEGMENT:
        snapped = planeToSegmentSnap(target, translation, movingPoint, targetPoint);
        type = PlaneToSegment;
        break;
    // Arcs and other planes land here, so a plane snaps only to points and segments.
    default:
        break;
    }
    return snapped && recordSnap(type, target);
}

bool CompositionBond::recordSnap(SnapType type, const BondPtr& target)
{
    snapType = type;
    // shared_from_this needs the bond to be owned by a shared pointer already, so snapping cannot
    // be run on a bond that lives on the stack.
    snappedBond = shared_from_this();
    snappedToBond = target;
    // The constant true lets the callers end their condition with this call.
    return true;
}

void CompositionBond::swapSnapData(gp_Pnt& first, gp_Pnt& second)
{
    // The method is called without a bond, so the pair it exchanges is common to the whole class
    // and not kept per bond. After a successful mirrored operation recordSnap writes the pair
    // again with this bond as the moving one.
    std::swap(snappedBond, snappedToBond);
    std::swap(first, second);
}

// ---- pair operations

bool CompositionBond::pointToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                       gp_Pnt& targetPoint)
{
    const gp_Pnt a = asPoint()->getPoint();
    const gp_Pnt b = target->asPoint()->getPoint();
    // Closeness is judged as the user sees it, in the projection, while the translation below
    // covers the full distance. Viewed along z, (0, 0, 0) and (1, 0, 50) are 1 apart: a radius of
    // 2 snaps them with the translation (1, 0, 50). The negated comparison also refuses a distance
    // that is not a number.
    if (!(snappingRadius > float(projectPoint(a).Distance(projectPoint(b)))))
        return false;
    movingPoint = a;
    targetPoint = b;
    translation = gp_Vec(a, b);
    return true;
}

bool CompositionBond::pointToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                         gp_Pnt& targetPoint)
{
    const gp_Pnt a = asPoint()->getPoint();
    const Segment* segment = target->asSegment();
    const gp_Pnt s1 = segment->getFirstPoint();
    const gp_Pnt s2 = segment->getLastPoint();
    // The measuring is done on projected points; the originals are kept because the snap point has
    // to be found on the segment in space.
    const gp_Pnt pa = projectPoint(a);
    const gp_Pnt ps1 = projectPoint(s1);
    const gp_Pnt ps2 = projectPoint(s2);

    // A segment of zero length raises the kernel's null-magnitude failure here.
    const double angle = gp_Vec(s1, s2).Angle(projectionVec);
    // The angle runs from 0 to pi, and the segment is end-on whether it points along the view or
    // against it, so both limits are tested.
    const bool endOn = angle <= TOLERANCE || M_PI - angle <= TOLERANCE;
    // Seen end-on both ends project to nearly the same spot, which leaves no usable line to
    // measure to, so the distance to one end serves instead.
    const float distance = endOn ? float(ps1.Distance(pa)) : Geometry::pointSegmentDistance3D(ps1, ps2, pa);
    if (!(snappingRadius > distance))
        return false;

    if (endOn) {
        // The view tells nothing about the place along an end-on segment, so its middle is taken.
        targetPoint = Geometry::middlePoint(s1, s2);
    } else {
        const gp_Pnt foot = Geometry::pointToLineProjection(ps1, ps2, pa);
        // A point beyond an end may be within the radius of that end and still be refused here:
        // its foot has to fall between the ends.
        if (!Geometry::pointBetweenPoints(ps1, ps2, foot))
            return false;
        // Parallel projection keeps ratios along a line, so the foot's share carries over to
        // space. With projected ends (0, 0, 0) and (4, 0, 0) and the foot at (1, 0, 0) the ratio
        // is 0.25. For a segment from (0, 0, 0) to (4, 0, 3), of length 5, the target is 1.25
        // along it, at (1, 0, 0.75).
        const float ratio = float(foot.Distance(ps1) / ps1.Distance(ps2));
        const float length = float(s1.Distance(s2));
        targetPoint = s1.Translated(gp_Vec(s1, s2).Normalized() * (double(ratio) * double(length)));
    }
    movingPoint = a;
    translation = gp_Vec(a, targetPoint);
    return true;
}

bool CompositionBond::pointToArcSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                     gp_Pnt& targetPoint)
{
    // Neither projection is built here, so both bonds need buildProjectedShape to have run before.
    if (!hasProjectedShape() || !target->hasProjectedShape()) {
        logInfo(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D - point, arc"));
        return false;
    }
    const gp_Pnt a = asPoint()->getPoint();
    const gp_Pnt projected = projectPoint(a);
    // The box test costs far less than the kernel's distance search below. It uses the same
    // radius, so it drops only pairs that the exact test would refuse as well.
    if (target->projectedBoxApart(projected, snappingRadius))
        return false;
    gp_Pnt onPoint, q;
    // Only q is used afterwards, the nearest place on the projected arc; onPoint is there because
    // the call demands it.
    const float distance = shapeShapeDistance(vertexAt(projected), target->getProjectedShape(), onPoint, q);
    if (!(snappingRadius > distance))
        return false;
    // The first three points of the arc fix its plane in space.
    const gp_Pnt* arc = target->asArc()->getPoints();
    float pa = 0, pb = 0, pc = 0, pd = 0;
    Geometry::planeEquation(arc[0], arc[1], arc[2], pa, pb, pc, pd);
    gp_Pnt meeting;
    // The view along the arc's plane gives no meeting point: no snap then.
    if (!Geometry::linePlaneIntersectionPoint(q, q.Translated(projectionVec), pa, pb, pc, pd, meeting))
        return false;
    movingPoint = a;
    // The line of sight through q is followed back to the arc's plane, which turns the place found
    // in the view into a target in space.
    targetPoint = meeting;
    translation = gp_Vec(a, meeting);
    return true;
}

bool CompositionBond::pointToPlaneSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                       gp_Pnt& targetPoint)
{
    if (!hasProjectedShape() || !target->hasProjectedShape()) {
        logInfo(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D, point - plane"));
        return false;
    }
    const QString context = QStringLiteral("!!!HANDLE: Error while snapping to plane");
    // Projection, distance search and plane work can all throw. A failure here is logged and
    // counts as no snap, so it does not break off the drag.
    try {
        const gp_Pnt a = asPoint()->getPoint();
        const gp_Pnt projected = projectPoint(a);
        // Whether seen edge-on or face-on, no snap is made from farther than the larger radius.
        if (target->projectedBoxApart(projected, std::max(double(snappingRadius), TOLERANCE)))
            return false;
        gp_Pnt onPoint, q;
        const float distance = shapeShapeDistance(vertexAt(projected), target->getProjectedShape(), onPoint, q);
        float pa = 0, pb = 0, pc = 0, pd = 0;
        target->getPlaneEquation3D(pa, pb, pc, pd);
        const bool edgeOn = isEdgeOn(gp_Vec(pa, pb, pc), projectionVec);
        // Face-on, the projection of the point has to lie on the projected plane itself.
        const float radius = edgeOn ? snappingRadius : float(TOLERANCE);
        // Face-on the radius is TOLERANCE, so the point has to be seen inside the plane's outline
        // or on its edge; standing near the outline is not enough.
        if (!(radius > distance))
            return false;
        gp_Pnt meeting;
        if (edgeOn) {
            const gp_Pnt centre = target->getBondCenter();
            meeting = centre.Translated(gp_Vec(projectPoint(centre), q));
        } else if (!Geometry::linePlaneIntersectionPoint(q, q.Translated(projectionVec), pa, pb, pc, pd, meeting)) {
            return false;
        }
        movingPoint = a;
        // Face-on this is where the line of sight through the point meets the plane, so the
        // translation runs along the view and the point keeps its place on the screen.
        targetPoint = meeting;
        translation = gp_Vec(a, meeting);
        return true;
    } catch (const BaseException& e) {
        logInfo(context + e.getMessage());
    } catch (const Standard_Failure& failure) {
        logInfo(context + QStringLiteral("OpenCASCADE exception: ") + QString::fromLatin1(failure.GetMessageString()));
    } catch (...) {
        logInfo(context + QStringLiteral("Unknown type exception while trying to add new composition bond"));
    }
    return false;
}

bool CompositionBond::segmentToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                           gp_Pnt& targetPoint, float tolerance)
{
    // The moving segment's projection is refreshed here, while the target's is used as it was
    // built. When nothing has changed, isCurrent makes this call cheap.
    buildProjectedShape();
    if (!hasProjectedShape() || !target->hasProjectedShape()) {
        logInfo(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D- segment, semgent"));
        return false;
    }
    // A segment seen end-on projects to a point, which has no place along it: no snap.
    if (projectedFigure->getType() != Figure::SEGMENT || target->projectedFigure->getType() != Figure::SEGMENT)
        return false;
    // The limit is the tolerance used below, so the boxes refuse no pair that the exact distance
    // would accept.
    if (projectedBoxesApart(*target, tolerance))
        return false;
    // The casts rely on the type check above, which has ruled out segments collapsed to a point.
    const Segment& mine = *static_cast<Segment*>(projectedFigure.get());
    const Segment& others = *static_cast<Segment*>(target->projectedFigure.get());
    gp_Pnt x, y;
    // x lies on the projection of this bond and y on that of the target; they are still places in
    // the view and are carried back to space below.
    const float distance = Geometry::segmentSegmentDistance(mine, others, x, y);
    if (!(tolerance > distance))
        return false;

    // The 3D point of a segment that projects onto the given point of its projection.
    auto spacePoint = [](const Segment& segment, const Segment& projected, const gp_Pnt& at) {
        // The projection was built from the first and last point in that order, so the first
        // points of both segments belong together and distances can be counted from them.
        const gp_Pnt& p1 = segment.getFirstPoint();
        const gp_Vec u = gp_Vec(p1, segment.getLastPoint()).Normalized();
        const gp_Pnt& q1 = projected.getFirstPoint();
        // The share of the projected length is applied to the real length: 2 along a projection of
        // length 5 is 4 along a segment of length 10. The divisor is not zero, since shorter
        // projections than TOLERANCE are stored as points.
        const float along = float(segment.length() * q1.Distance(at) / q1.Distance(projected.getLastPoint()));
        return p1.Translated(u * double(along));
    };
    movingPoint = spacePoint(*asSegment(), mine, x);
    targetPoint = spacePoint(*target->asSegment(), others, y);
    translation = gp_Vec(movingPoint, targetPoint);
    return true;
}

bool CompositionBond::segmentToPlaneSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                         gp_Pnt& targetPoint, float* firstEnd, float* secondEnd)
{
    // The segment may have moved since its last projection, so it is refreshed before its box and
    // shape are used. The plane's projection has to be there already.
    buildProjectedShape();
    if (!hasProjectedShape() || !target->hasProjectedShape()) {
        logInfo(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D -segment, plane"));
        return false;
    }
    if (projectedBoxesApart(*target, TOLERANCE))
        return false;
    // The shape is copied, so it stays the same through the three measurements below.
    const TopoDS_Shape plane = target->getProjectedShape();
    gp_Pnt p1, p2;
    // This is the gap between the whole segment and the plane as seen in the view. The closest
    // points p1 and p2 are not needed and get overwritten by the next two calls.
    const float contact = shapeShapeDistance(getProjectedShape(), plane, p1, p2);
    const Segment* segment = asSegment();
    const gp_Pnt s1 = segment->getFirstPoint();
    const gp_Pnt s2 = segment->getLastPoint();
    const float e1 = shapeShapeDistance(vertexAt(projectPoint(s1)), plane, p1, p2);
    const float e2 = shapeShapeDistance(vertexAt(projectPoint(s2)), plane, p1, p2);
    // The end distances are handed out before the decision below, so a caller gets them even when
    // the segment does not snap. They are left untouched when a check above has already refused,
    // or when only one pointer is given.
    if (firstEnd && secondEnd) {
        *firstEnd = e1;
        *secondEnd = e2;
    }
    // Ends at 0 and 0 lie inside and snap. Ends at 2 and 3 with contact 0 belong to a segment that
    // crosses the whole plane, and snap too. Ends at 0 and 3 are refused.
    const float t = float(TOLERANCE);
    // A segment across the outline (one end inside, one outside) does not snap.
    if (!(contact < t) || !((e1 < t && e2 < t) || (e1 > t && e2 > t)))
        return false;
    float pa = 0, pb = 0, pc = 0, pd = 0;
    target->getPlaneEquation3D(pa, pb, pc, pd);
    gp_Pnt i1, i2;
    // Without a parent composition the plane equation is four zeros, so the normal is checked
    // first. After that both ends are followed along the view to the plane, and a view along the
    // plane refuses the snap.
    if (!hasNormal(pa, pb, pc) ||
        !Geometry::linePlaneIntersectionPoint(s1, s1.Translated(projectionVec), pa, pb, pc, pd, i1) ||
        !Geometry::linePlaneIntersectionPoint(s2, s2.Translated(projectionVec), pa, pb, pc, pd, i2))
        return false;
    // The end with the shorter way to the plane leads: with ways of 4 and 1 the second end is
    // moved by 1. When both are equal the first end is taken.
    if (i1.Distance(s1) > i2.Distance(s2)) {
        movingPoint = s2;
        targetPoint = i2;
    } else {
        movingPoint = s1;
        targetPoint = i1;
    }
    translation = gp_Vec(movingPoint, targetPoint);
    return true;
}

namespace {

/// The mirror of a pair operation run on the target: the translation turned round and the points and
/// the snapped pair exchanged, so that this bond is the moving one.
template <typename Mirrored>
bool mirrored(Mirrored operation, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint,
              void (*swap)(gp_Pnt&, gp_Pnt&))
{
    // The operation writes through references to the same translation and points that are changed
    // below, so it has to run before they are turned round; its answer is kept for the return.
    const bool snapped = operation();
    // The target's operation gives the way from the target to this bond. Here this bond moves, so
    // (1, 2, 3) becomes (-1, -2, -3).
    translation.Reverse();
    swap(movingPoint, targetPoint);
    return snapped;
}

} // namespace

bool CompositionBond::segmentToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                         gp_Pnt& targetPoint)
{
    // The operation takes its target as a shared pointer, so this bond has to be passed as one.
    const BondPtr self = shared_from_this();
    return mirrored([&] { return target->pointToSegmentSnap(self, translation, movingPoint, targetPoint); },
                    translation, movingPoint, targetPoint, &CompositionBond::swapSnapData);
}

bool CompositionBond::arcToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                     gp_Pnt& targetPoint)
{
    // Roles are exchanged: the target is the point and this bond supplies the projected arc, which
    // therefore has to be built beforehand.
    const BondPtr self = shared_from_this();
    return mirrored([&] { return target->pointToArcSnap(self, translation, movingPoint, targetPoint); }, translation,
                    movingPoint, targetPoint, &CompositionBond::swapSnapData);
}

bool CompositionBond::planeToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                       gp_Pnt& targetPoint)
{
    // The point's operation catches its own failures, so a kernel error ends here as a plain
    // refusal too.
    const BondPtr self = shared_from_this();
    return mirrored([&] { return target->pointToPlaneSnap(self, translation, movingPoint, targetPoint); }, translation,
                    movingPoint, targetPoint, &CompositionBond::swapSnapData);
}

bool CompositionBond::planeToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint,
                                         gp_Pnt& targetPoint, float* firstEnd, float* secondEnd)
{
    // The end distances, when asked for, are those of the target's segment and are not exchanged
    // with the rest. The segment also refreshes its own projection in that call, while this
    // plane's must exist.
    const BondPtr self = shared_from_this();
    return mirrored(
        [&] { return target->segmentToPlaneSnap(self, translation, movingPoint, targetPoint, firstEnd, secondEnd); },
        translation, movingPoint, targetPoint, &CompositionBond::swapSnapData);
}

// ---- distances and contact

float CompositionBond::shapeShapeDistance(const TopoDS_Shape& first, const TopoDS_Shape& second, gp_Pnt& onFirst,
                                          gp_Pnt& onSecond)
{
    QString detail;
    try {
        BRepExtrema_DistShapeShape extrema(first, second);
        // Several pairs of points may be equally close, as on parallel edges. The first one is
        // taken, and the kernel counts them from 1.
        if (extrema.IsDone() && extrema.NbSolution() > 0) {
            onFirst = extrema.PointOnShape1(1);
            onSecond = extrema.PointOnShape2(1);
            return float(extrema.Value());
        }
        detail = QStringLiteral("no solution");
    } catch (const Standard_Failure& failure) {
        detail = QString::fromLatin1(failure.GetMessageString());
    }
    // A distance that could not be measured is no contact.
    const QString text = QStringLiteral("OpenCASCADE exception while calculating distance: ") + detail;
    logInfo(QStringLiteral("!!!HANDLE: ") + text + text);
    // Infinity fails each test of the form radius > distance or distance < TOLERANCE, so callers
    // need no check of their own. The two points keep the values they came in with.
    return std::numeric_limits<float>::infinity();
}

float CompositionBond::distance2d(const BondPtr& other, gp_Pnt* mine, gp_Pnt* others)
{
    // Two points are projected afresh and need neither the kernel nor their stored projections.
    if (getType() == Figure::POINT && other->getType() == Figure::POINT) {
        const gp_Pnt a = projectPoint(asPoint()->getPoint());
        const gp_Pnt b = projectPoint(other->asPoint()->getPoint());
        if (mine)
            *mine = a;
        if (others)
            *others = b;
        return float(a.Distance(b));
    }
    gp_Pnt a, b;
    // Other pairs are measured on the stored projections, so the answer is as current as the last
    // buildProjectedShape of both bonds.
    const float distance = shapeShapeDistance(getProjectedShape(), other->getProjectedShape(), a, b);
    if (mine)
        *mine = a;
    if (others)
        *others = b;
    return distance;
}

float CompositionBond::distance3d(const BondPtr& other, gp_Pnt* mine, gp_Pnt* others, float tolerance)
{
    const int kind = getType();
    const int otherKind = other->getType();
    if (kind == Figure::POINT && otherKind == Figure::POINT)
        return float(asPoint()->getPoint().Distance(other->asPoint()->getPoint()));
    if ((kind == Figure::POINT && otherKind == Figure::SEGMENT) ||
        (kind == Figure::SEGMENT && otherKind == Figure::POINT)) {
        // Sorting the two bonds by role lets one call serve both orders of the pair.
        const CompositionBond& point = kind == Figure::POINT ? *this : *other;
        const CompositionBond& segment = kind == Figure::POINT ? *other : *this;
        return Geometry::pointSegmentDistance3D(segment.asSegment()->getFirstPoint(),
                                                segment.asSegment()->getLastPoint(), point.asPoint()->getPoint());
    }

    // Two straight edges need no kernel when no closest points are asked for: their distance is the
    // one between the segments of their placed ends.
    if (kind == Figure::SEGMENT && otherKind == Figure::SEGMENT && !mine && !others) {
        gp_Pnt ends[4];
        // If the placed ends of either segment cannot be had, the pair goes on to the kernel
        // below.
        if (placedSegmentEnds(ends[0], ends[1]) && other->placedSegmentEnds(ends[2], ends[3]))
            return float(Geometry::segmentsDistance3D(ends[0], ends[1], ends[2], ends[3]));
    }

    gp_Pnt a, b;
    float distance = shapeShapeDistance(get3dShape(), other->get3dShape(), a, b);
    if (mine)
        *mine = a;
    if (others)
        *others = b;
    const bool planeAndSegment = (kind == Figure::SHAPE && otherKind == Figure::SEGMENT) ||
                                 (kind == Figure::SEGMENT && otherKind == Figure::SHAPE);
    // The ends are examined only when contact is found, as a pair already apart needs no second
    // look at the cost of two more kernel searches.
    if (distance < tolerance && planeAndSegment) {
        const CompositionBond& segment = kind == Figure::SEGMENT ? *this : *other;
        const TopoDS_Shape plane = (kind == Figure::SHAPE ? *this : *other).get3dShape();
        gp_Pnt p, q;
        // For tolerance 0.01, end distances of 0 and 5 mean standing on one end, and the result is
        // raised to a large value. With 0 and 0, or with 2 and 3 on a segment piercing the plane,
        // the measured distance stays.
        const float f = shapeShapeDistance(vertexAt(segment.asSegment()->getFirstPoint()), plane, p, q);
        const float g = shapeShapeDistance(vertexAt(segment.asSegment()->getLastPoint()), plane, p, q);
        // A segment that meets the plane at one end only stands on it: apart.
        if ((tolerance > f && tolerance < g) || (tolerance < f && tolerance > g))
            distance = 100000.0f;
    }
    return distance;
}

bool CompositionBond::bond2dcollision(const BondPtr& other)
{
    gp_Pnt a, b;
    // This goes through the stored projections for all kinds, points included, unlike
    // checkConstraint2d. A failed measurement gives infinity and so counts as no collision.
    return shapeShapeDistance(getProjectedShape(), other->getProjectedShape(), a, b) < TOLERANCE;
}

bool CompositionBond::checkConstraint2d(const BondPtr& other)
{
    // Points are compared by their fresh projections here, and other kinds by the stored ones.
    return distance2d(other) < TOLERANCE;
}

bool CompositionBond::checkConstraint3d(const BondPtr& other)
{
    // Asking for no closest points opens the short way for two segments. The tolerance handed over
    // equals the one compared with, so a segment standing on a plane with one end does not hold
    // the constraint.
    return distance3d(other, nullptr, nullptr, float(TOLERANCE)) < TOLERANCE;
}

// ---- plane equations and centre

void CompositionBond::calculatePlaneEquation(const BondPtr& first, const BondPtr& second, float& a, float& b, float& c,
                                             float& d)
{
    // Four zeros stay when no plane can be found: fewer than three points, or points that lie on
    // one line.
    a = b = c = d = 0;
    // The points of the first bond come before those of the second, which decides the indices
    // tried below.
    QList<gp_Pnt> points;
    for (const BondPtr& bond : {first, second})
        if (bond && bond->figure)
            for (const gp_Pnt* p : bond->figure->as_points())
                points.append(*p);
    // Two segments AB and AC give the points A, B, A, C. The first three lie on one line because A
    // repeats, so the fourth is tried in place of the third, and A, B, C give the plane.
    if (points.size() >= 3 && !Geometry::collinear3points(points[0], points[1], points[2]))
        Geometry::planeEquation(points[0], points[1], points[2], a, b, c, d);
    else if (points.size() >= 4 && !Geometry::collinear3points(points[0], points[1], points[3]))
        Geometry::planeEquation(points[0], points[1], points[3], a, b, c, d);
}

void CompositionBond::getPlaneEquation2D(float& a, float& b, float& c, float& d)
{
    // Bonds that are not shapes keep four zeros.
    a = b = c = d = 0;
    if (getType() == Figure::SHAPE)
        planeOfShape(getProjectedShape(), gp_Trsf(), a, b, c, d);
}

void CompositionBond::getPlaneEquation3D(float& a, float& b, float& c, float& d) const
{
    a = b = c = d = 0;
    // The figure's shape is in the composition's own coordinates and needs the parent's placement
    // to stand in space. Without a parent the coefficients stay zero, and segmentToPlaneSnap
    // refuses such a plane.
    const std::shared_ptr<Composition> parent = getParentComposition();
    if (parent && getType() == Figure::SHAPE)
        planeOfShape(figureShape(figure), parent->getPlacement().getTransformation(), a, b, c, d);
}

gp_Pnt CompositionBond::getBondCenter() const
{
    switch (getType()) {
    case Figure::POINT:
        return asPoint()->getPoint();
    case Figure::SEGMENT:
        return asSegment()->getMiddlePoint();
    case Figure::ARC:
        // For an arc this is the centre of its circle, which is not a point on the arc itself.
        return asArc()->getCenter();
    case Figure::SHAPE:
        // The centre of the outline's box: a shape figure has no centre of gravity of its own.
        return figure->countCenterOfGravity();
    default:
        // Other kinds give the origin, which a caller cannot tell from a real centre lying there.
        return gp_Pnt(0, 0, 0);
    }
}
