// The constraint of a snapped pair over the following drag steps, the candidate points where other
// bonds cross the constraint, and the snap onto one of them.

#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond_snapping_p.h"
#include "io/files/basecompositionbonds.h"

#include <limits>

using namespace bondsnapping;

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

// A capacity hint for the two candidate lists; they still grow past it when more candidates turn
// up.
constexpr int CANDIDATE_RESERVE = 50;

/// A bond whose connection limit is reached.
bool saturated(const BondPtr& bond)
{
    return bond->isMaxConnected();
}

/// The bond a candidate stands for; the candidate itself when that is gone.
BondPtr originOf(const BondPtr& candidate)
{
    const BondPtr origin = candidate->getOriginBond();
    return origin ? origin : candidate;
}

/// Moves the bond's composition (arrows too) and rebuilds the bond's projected figure.
void trialMove(const BondPtr& bond, const gp_Vec& v)
{
    // The move comes before the rebuild, so the projected figure matches the new position. Callers
    // undo a trial by calling again with the negated vector, which rebuilds the figure at the old
    // place.
    if (const std::shared_ptr<Composition> parent = bond->getParentComposition())
        parent->translate(v, true);
    bond->buildProjectedShape();
}

// Returns v or its opposite, whichever makes at most a right angle with the drag. With v = (1,0,0)
// and drag = (-2,1,0) the angle is about 153 degrees, so (-1,0,0) comes back. The magnitude tests
// must stay in front of Angle, which raises an exception on a null vector.
gp_Vec reversedAgainst(const gp_Vec& v, const gp_Vec& drag)
{
    // A zero drag has no direction to compare with.
    if (drag.Magnitude() > gp::Resolution() && v.Magnitude() > gp::Resolution() && v.Angle(drag) > M_PI / 2)
        return v.Reversed();
    return v;
}

} // namespace

// Drops the pair, the state and the marked bonds, but leaves snapType and summaryTranslation
// alone; callers clear the sum themselves. The result is false in every case, so that a caller can
// return it directly as "the constraint no longer holds".
bool CompositionBond::releaseConstraint()
{
    snappedBond.reset();
    snappedToBond.reset();
    bondState = Free;
    markedBonds.clear();
    return false;
}

// Collects the drag that the constraint refuses and lets go once the sum is longer than
// snappingRadius. With a radius of 10 and three steps of 4 in one direction the sums are 4, 8 and
// 12: the first two are held, the third releases and hands out all 12, so the figure catches up
// with the cursor. Steps in opposite directions cancel, since vectors are summed. While the pair
// holds, result is not written, so callers set the permitted step beforehand.
bool CompositionBond::holdBack(const gp_Vec& v, gp_Vec& result)
{
    summaryTranslation += v;
    if (summaryTranslation.Magnitude() > snappingRadius) {
        result = summaryTranslation;
        summaryTranslation = gp_Vec(0, 0, 0);
        return releaseConstraint();
    }
    return true;
}

// Turns the raw drag into the step the snapped pair permits. True means the constraint stands;
// false comes with a release, where result carries the drag held back so far, or from an internal
// snap that swallows the step. The drag is taken by reference and may be replaced by a longer one
// when an internal snap ends. Several cases move compositions on trial and must put them back
// before returning, because the step itself is reported through result and not left applied.
bool CompositionBond::applyConstraint(gp_Vec& drag, gp_Vec& result, const QList<BondPtr>& snapToList)
{
    // The pair is kept here: a release empties the class-wide pointers.
    const BondPtr moving = snappedBond ? snappedBond : shared_from_this();
    const BondPtr fixed = snappedToBond;

    // An internal snap, set up by snap2dWithConstraint3d, sits on top of the pair's own constraint
    // and is served first. Until its own sum exceeds snappingRadius, the switch below is not
    // reached.
    if (internalTranslationOccured) {
        // The lambda captures nothing, so what it changes is class-wide state. Unmarking has to
        // come before the resets, which drop the pointers it needs.
        auto endInternalSnap = [] {
            internalSummaryTranslation = gp_Vec(0, 0, 0);
            internalCursorTranslation = gp_Vec(0, 0, 0);
            internalTranslationOccured = false;
            unmarkAsSnapped(internalSnappedBond);
            unmarkAsSnapped(internalSnappedToBond);
            internalSnappedBond.reset();
            internalSnappedToBond.reset();
        };
        // Only when all three bonds are segments can the figure still slide during an internal
        // snap, along the moving segment's own direction. Otherwise the internal snap holds it in
        // place.
        const bool slides = snapType == SegmentToSegment && internalSnappedBond && internalSnappedToBond &&
                            internalSnappedBond->getType() == Figure::SEGMENT &&
                            internalSnappedToBond->getType() == Figure::SEGMENT && moving->getType() == Figure::SEGMENT;
        if (slides) {
            // The part along the segment passes through as the step and the rest is held back. For
            // a segment along X and a drag of (3,4,0) the step is (3,0,0) and the sum grows by
            // (0,4,0).
            result = componentAlong(drag, moving->asSegment()->asVector());
            internalSummaryTranslation += drag - result;
            if (internalSummaryTranslation.Magnitude() <= snappingRadius)
                return true;
            // On breaking away, the drag is rebuilt from the offset noted at the jump, the drag
            // held back since then and this step's sliding part. Sliding parts of earlier steps
            // were already handed out and must not be added again. The ordinary constraint below
            // then treats the total as one step.
            drag = internalCursorTranslation + internalSummaryTranslation + result;
        } else {
            internalSummaryTranslation += drag;
            if (internalSummaryTranslation.Magnitude() <= snappingRadius) {
                result = gp_Vec(0, 0, 0);
                // False here is not a release: snappedBond, snappedToBond and bondState keep their
                // values, and the step is zero.
                return false;
            }
            drag = internalCursorTranslation + internalSummaryTranslation;
        }
        // Must follow the rebuilding of drag above, because it zeroes the two vectors used there.
        endInternalSnap();
    }
    if (!fixed)
        return true;

    switch (snapType) {
    case PointToPoint:
        // The zero step is set first because holdBack writes result only on release.
        result = gp_Vec(0, 0, 0);
        return holdBack(drag, result);

    case PointToSegment:
    case SegmentToPoint: {
        // Both references bind to the local pointers, so they stay valid after releaseConstraint
        // empties the class-wide ones. The same pattern serves the later cases.
        const BondPtr& pointBond = snapType == PointToSegment ? moving : fixed;
        const BondPtr& segmentBond = snapType == PointToSegment ? fixed : moving;
        const gp_Pnt p = pointBond->asPoint()->getPoint();
        const gp_Pnt a = segmentBond->asSegment()->getPointNo(0);
        const gp_Pnt b = segmentBond->asSegment()->getPointNo(1);
        // Angle lies between 0 and pi, so a segment along the view direction shows up at either
        // end of that range, depending on the order of its end points. Both ends are tested.
        const double angle = gp_Vec(a, b).Angle(projectionVec);
        if (angle <= TOLERANCE || angle >= M_PI - TOLERANCE) {
            // Seen end-on the segment is a point: the pair behaves as a point on a point.
            result = gp_Vec(0, 0, 0);
            return holdBack(drag, result);
        }
        const gp_Vec d = reversedAgainst(gp_Vec(a, b), drag);
        // The drag is first cut down to the direction the segment has on the screen, then carried
        // back to a vector along the segment in space.
        const gp_Vec w = componentAlong(drag, projectVector(d));
        const gp_Vec v = Geometry::vectorToVectorProjectionPerpToFirst(w, d);
        const gp_Pnt pa = projectPoint(a);
        const gp_Pnt pb = projectPoint(b);
        const gp_Pnt pp = projectPoint(p);
        const gp_Vec t = reversedAgainst(gp_Vec(pa, pb), drag);
        // Only the part of the drag across the segment's image counts towards release; moving
        // along it is free. With the image along X, a drag of (5,2,0) adds (0,2,0).
        summaryTranslation += drag - componentAlong(drag, t);
        // Released when the held-back drag grows too long or the point leaves the segment on the screen.
        if (summaryTranslation.Magnitude() > snappingRadius || !Geometry::pointBetweenPoints(pa, pb, pp)) {
            result = summaryTranslation;
            summaryTranslation = gp_Vec(0, 0, 0);
            return releaseConstraint();
        }
        result = v;
        return true;
    }

    case PointToArc:
    case ArcToPoint: {
        const BondPtr& pointBond = snapType == PointToArc ? moving : fixed;
        const BondPtr& arcBond = snapType == PointToArc ? fixed : moving;
        const gp_Pnt p = pointBond->asPoint()->getPoint();
        // The nearest point n is sought on the arc's projected figure, so it is not yet a point of
        // the arc in space. A line through n along the view direction is therefore cut with the
        // plane of the arc's three points, which gives x.
        const gp_Pnt m = p.Translated(drag);
        gp_Pnt onPoint, n;
        const float distance = shapeShapeDistance(vertexAt(m), arcBond->getProjectedShape(), onPoint, n);
        const gp_Pnt* arc = arcBond->asArc()->getPoints();
        float pa = 0, pb = 0, pc = 0, pd = 0;
        Geometry::planeEquation(arc[0], arc[1], arc[2], pa, pb, pc, pd);
        gp_Pnt x;
        // Without a nearest point or a meeting point the drag is held back whole.
        if (distance < std::numeric_limits<float>::infinity() &&
            Geometry::linePlaneIntersectionPoint(n, n.Translated(projectionVec), pa, pb, pc, pd, x))
            result = gp_Vec(p, x);
        else
            result = gp_Vec(0, 0, 0);
        // What the permitted step does not cover is held back: a drag of (6,0,0) with a step of
        // (4,1,0) adds (2,-1,0). The difference is computed before holdBack runs, so its
        // overwriting result on release does no harm to the sum.
        return holdBack(drag - result, result);
    }

    case PointToPlane:
    case PlaneToPoint: {
        const BondPtr& planeBond = snapType == PointToPlane ? fixed : moving;
        float pa = 0, pb = 0, pc = 0, pd = 0;
        planeBond->getPlaneEquation3D(pa, pb, pc, pd);
        // Seen edge-on, the plane appears as the line from planeSegmentStart to planeSegmentEnd.
        // Movement along that line is free and the rest is held back; a line shorter than
        // TOLERANCE has no usable direction, so the whole drag is held.
        if (isEdgeOn(gp_Vec(pa, pb, pc), projectionVec)) {
            const gp_Vec line(planeBond->planeSegmentStart, planeBond->planeSegmentEnd);
            result = line.Magnitude() < TOLERANCE ? gp_Vec(0, 0, 0) : componentAlong(drag, line);
            return holdBack(drag - result, result);
        }
        result = intoPlaneAlongView(drag, pa, pb, pc, pd, projectionVec);

        // The points already lying on the plane must stay on it after the step.
        bool stays = true;
        gp_Vec v;
        gp_Pnt m, n;
        if (snapType == PointToPlane) {
            // The loop walks its own copy of the set, so a change to connectedCompositionBonds
            // during the trial moves cannot upset the iteration.
            for (const BondPtr& connected : QSet<BondPtr>(planeBond->connectedCompositionBonds)) {
                if (!connected->displayed || connected->getType() != Figure::POINT)
                    continue;
                // Each point is moved, tested and moved back on its own. The undo stands before
                // the break, so a failed test does not leave a composition displaced.
                trialMove(connected, drag);
                stays = connected->pointToPlaneSnap(fixed, v, m, n);
                trialMove(connected, -drag);
                if (!stays)
                    break;
            }
        } else {
            // Here the plane moves and the points rest, so one trial move serves all the tests,
            // and the single undo after the loop also covers the early exit.
            trialMove(moving, drag);
            for (const BondPtr& connected : QSet<BondPtr>(planeBond->connectedCompositionBonds)) {
                if (!connected->displayed || connected->getType() != Figure::POINT)
                    continue;
                stays = connected->pointToPlaneSnap(moving, v, m, n);
                if (!stays)
                    break;
            }
            trialMove(moving, -drag);
        }
        // A step that keeps the points on the plane starts the held-back sum afresh and lets the
        // in-plane step stand. With no displayed point connected, stays is still true and the step
        // passes.
        if (stays) {
            summaryTranslation = gp_Vec(0, 0, 0);
            return true;
        }
        // The in-plane step computed above is discarded and the whole drag is held back instead.
        result = gp_Vec(0, 0, 0);
        return holdBack(drag, result);
    }

    case SegmentToSegment: {
        moving->buildProjectedShape();
        fixed->buildProjectedShape();
        float pa = 0, pb = 0, pc = 0, pd = 0;
        calculatePlaneEquation(moving, fixed, pa, pb, pc, pd);
        // Segments on one line give no plane: the step is kept along that line.
        const gp_Vec h = hasNormal(pa, pb, pc) ? intoPlaneAlongView(drag, pa, pb, pc, pd, projectionVec)
                                               : componentAlong(drag, fixed->asSegment()->asVector());
        const std::shared_ptr<Composition> composition = moving->getParentComposition();
        auto moveBy = [&composition](const gp_Vec& v) {
            if (composition)
                composition->translate(v, true);
        };
        // The composition really moves, so that the snap tests below see it at its new place. Each
        // way out of this case must pass through moveBy(-h).
        moveBy(h);

        gp_Vec v;
        gp_Pnt m, n;
        for (const BondPtr& candidate : snapToList) {
            if (candidate->getType() != Figure::POINT)
                continue;
            const gp_Pnt q = candidate->asPoint()->getPoint();
            // Keeps points lying on the plane of the two segments. The negated comparison also
            // turns away a NaN, which a plain "greater or equal" would let through.
            if (!(std::fabs(pa * float(q.X()) + pb * float(q.Y()) + pc * float(q.Z()) + pd) < float(TOLERANCE)))
                continue;
            // The candidate must reach the moved segment while that segment still touches the
            // fixed one; otherwise jumping to the candidate would tear the pair apart.
            if (!candidate->pointToSegmentSnap(moving, v, m, n) ||
                !moving->segmentToSegmentSnap(fixed, v, m, n, float(TOLERANCE)))
                continue;
            gp_Vec jump;
            if (!moving->snap(candidate, jump, m, n))
                continue;
            // The trial move is undone and handed on, so that the whole selection ends where the
            // snapped composition belongs.
            moveBy(-h);
            // Rebuilt after the undo, so the projected figure agrees with the restored position.
            // With h = (2,0,0) and a jump of (0.3,0,0) the selection is told to move (2.3,0,0) in
            // one step.
            moving->buildProjectedShape();
            result = h + jump;
            return true;
        }

        // Without a candidate, the step counts if the segments still touch after it, and the sum
        // restarts. If not, the in-plane step h, rather than the raw drag, is added to the sum.
        if (moving->segmentToSegmentSnap(fixed, v, m, n, float(TOLERANCE))) {
            summaryTranslation = gp_Vec(0, 0, 0);
            result = h;
        } else {
            summaryTranslation += h;
        }
        moveBy(-h);
        moving->buildProjectedShape();
        // Tested after the undo, because the released vector is meant to be applied from the
        // position before the trial.
        if (summaryTranslation.Magnitude() > snappingRadius) {
            result = summaryTranslation;
            summaryTranslation = gp_Vec(0, 0, 0);
            return releaseConstraint();
        }
        return true;
    }

    case SegmentToPlane:
    case PlaneToSegment: {
        const BondPtr& planeBond = snapType == SegmentToPlane ? fixed : moving;
        const BondPtr& segmentBond = snapType == SegmentToPlane ? moving : fixed;
        float pa = 0, pb = 0, pc = 0, pd = 0;
        planeBond->getPlaneEquation3D(pa, pb, pc, pd);
        result = intoPlaneAlongView(drag, pa, pb, pc, pd, projectionVec);
        // The projected figures are refreshed before the test, which sees both bonds where they
        // stand: unlike the point and plane case, no trial move is made.
        moving->buildProjectedShape();
        fixed->buildProjectedShape();
        gp_Vec v;
        gp_Pnt m, n;
        if (segmentBond->segmentToPlaneSnap(planeBond, v, m, n)) {
            summaryTranslation = gp_Vec(0, 0, 0);
            return true;
        }
        result = gp_Vec(0, 0, 0);
        return holdBack(drag, result);
    }

    default:
        return true;
    }
}

// Prepares the candidates that snap2dWithConstraint3d later compares: points on the moved side,
// points on the fixed side, and for each moved type the fixed candidates it may connect to. The
// directions and planes come from the current pair, so snapType, snappedBond and snappedToBond
// must be set beforehand, and the candidates hold only for that constraint.
void CompositionBond::calculateIntersectionPoints(const QList<BondPtr>& snappedList, const QList<BondPtr>& snapToList)
{
    // Cleared before the switch, so a constraint type without candidates ends with empty lists
    // instead of those of an earlier pair.
    temporarySnappedPoints.clear();
    temporarySnappedToPoints.clear();
    temporarySnappedPoints.reserve(CANDIDATE_RESERVE);
    temporarySnappedToPoints.reserve(CANDIDATE_RESERVE);
    temporaryBondRelations.clear();

    // A candidate keeps the types and limits of the bond it stands for.
    auto candidateAt = [](const BondPtr& bond, const gp_Pnt& at) {
        auto candidate = std::make_shared<CompositionBond>(std::make_shared<Point3>(at));
        candidate->copyTypeData(bond);
        candidate->connectionRadius = bond->connectionRadius;
        // The link back to the real bond lets later steps check its connection limit, test its
        // type and mark it, none of which the bare point could answer for.
        candidate->originBond = bond;
        return candidate;
    };
    auto candidateOf = [&candidateAt](const BondPtr& bond) { return candidateAt(bond, bond->asPoint()->getPoint()); };
    QList<BondPtr> movedPoints;
    for (const BondPtr& bond : snappedList)
        if (!saturated(bond) && bond->getType() == Figure::POINT)
            movedPoints.append(bond);

    switch (snapType) {
    case PointToSegment:
    case SegmentToPoint: {
        const BondPtr& constraint = snapType == PointToSegment ? snappedToBond : snappedBond;
        if (!constraint)
            break;
        // The pair can move along this direction only, so each crossing below is sought along d.
        const gp_Vec d = constraint->asSegment()->asVector();
        // Where the line through the point along the constraint meets the segment.
        auto alongFromPoint = [&d](const BondPtr& point, const BondPtr& segment, gp_Pnt& x) {
            const gp_Pnt q = point->asPoint()->getPoint();
            Segment line(q, q.Translated(d));
            return Geometry::lineSegmentIntersection(line, *segment->asSegment(), x);
        };
        // Where the segment's line meets the plane swept by the other segment along the constraint.
        auto acrossSweep = [&d](const BondPtr& swept, const BondPtr& segment, gp_Pnt& x) {
            const Segment* sweep = swept->asSegment();
            float a = 0, b = 0, c = 0, e = 0;
            // Shifting the middle point by d takes it off the segment's line unless the two are
            // parallel, so the three points fix the plane. For a segment from (0,0,0) to (2,0,0)
            // and d = (0,0,1) the third point is (1,0,1) and the plane is y = 0; another segment
            // from (1,-1,0) to (1,3,0) is met at (1,0,0).
            Geometry::planeEquation(sweep->getFirstPoint(), sweep->getLastPoint(),
                                    sweep->getMiddlePoint().Translated(d), a, b, c, e);
            return Geometry::segmentPlaneIntersectionPoint(segment->asSegment()->getFirstPoint(),
                                                           segment->asSegment()->getLastPoint(), a, b, c, e, x);
        };
        // The candidates lie on the first argument and stand for it, not for the bonds in others.
        // That is why the moved and the fixed side each call this with the roles exchanged.
        auto crossings = [&](const BondPtr& segment, const QList<BondPtr>& others, QList<BondPtr>& into) {
            for (const BondPtr& other : others) {
                if (saturated(other) || !segment->checkConnectivity(other))
                    continue;
                gp_Pnt x;
                const bool found = other->getType() == Figure::POINT     ? alongFromPoint(other, segment, x)
                                   : other->getType() == Figure::SEGMENT ? acrossSweep(other, segment, x)
                                                                         : false;
                if (found)
                    into.append(candidateAt(segment, x));
            }
        };
        for (const BondPtr& s : snappedList) {
            if (saturated(s))
                continue;
            if (s->getType() == Figure::POINT)
                temporarySnappedPoints.append(candidateOf(s));
            else if (s->getType() == Figure::SEGMENT)
                crossings(s, snapToList, temporarySnappedPoints);
        }
        for (const BondPtr& f : snapToList) {
            if (saturated(f))
                continue;
            if (f->getType() == Figure::POINT) {
                temporarySnappedToPoints.append(candidateOf(f));
            } else if (f->getType() == Figure::SEGMENT) {
                crossings(f, snappedList, temporarySnappedToPoints);
            } else if (f->getType() == Figure::SHAPE) {
                float a = 0, b = 0, c = 0, e = 0;
                f->getPlaneEquation3D(a, b, c, e);
                const gp_Vec normal(a, b, c);
                // A plane parallel to d has no single meeting point, so it is skipped. The normal
                // must be tested first, since Angle raises an exception on a null vector.
                if (!hasNormal(a, b, c) || std::fabs(M_PI / 2 - normal.Angle(d)) <= TOLERANCE)
                    continue;
                for (const BondPtr& s : movedPoints) {
                    gp_Pnt x;
                    const gp_Pnt p = s->asPoint()->getPoint();
                    // Only the plane's coefficients are used, so x may lie outside the face
                    // itself. The distance on the screen is tested later, in
                    // snap2dWithConstraint3d.
                    if (f->checkConnectivity(s) &&
                        Geometry::linePlaneIntersectionPoint(p, p.Translated(d), a, b, c, e, x))
                        temporarySnappedToPoints.append(candidateAt(f, x));
                }
            }
        }
        break;
    }
    case PointToPlane:
    case PlaneToPoint: {
        const BondPtr& planeBond = snapType == PointToPlane ? snappedToBond : snappedBond;
        if (!planeBond)
            break;
        float a = 0, b = 0, c = 0, e = 0;
        planeBond->getPlaneEquation3D(a, b, c, e);
        const gp_Vec normal(a, b, c);
        for (const BondPtr& s : movedPoints)
            temporarySnappedPoints.append(candidateOf(s));
        for (const BondPtr& f : snapToList) {
            if (saturated(f))
                continue;
            if (f->getType() == Figure::POINT) {
                temporarySnappedToPoints.append(candidateOf(f));
                continue;
            }
            if (f->getType() != Figure::SEGMENT || !hasNormal(a, b, c))
                continue;
            const Segment* segment = f->asSegment();
            // A segment parallel to the plane is skipped, as it would have no single crossing.
            if (std::fabs(M_PI / 2 - normal.Angle(segment->asVector())) <= TOLERANCE)
                continue;
            for (const BondPtr& s : movedPoints) {
                if (!f->checkConnectivity(s))
                    continue;
                // The plane through the point parallel to the constraint's plane.
                const gp_Pnt p = s->asPoint()->getPoint();
                // A moved point travels parallel to the constraint's plane, so it can meet the
                // segment only at its own height over that plane. With the normal (0,0,1) and the
                // point (4,5,3) the constant is -3, the plane is z = 3, and a segment from (0,0,0)
                // to (0,0,10) gives (0,0,3).
                const float through = -(a * float(p.X()) + b * float(p.Y()) + c * float(p.Z()));
                gp_Pnt x;
                if (Geometry::segmentPlaneIntersectionPoint(segment->getFirstPoint(), segment->getLastPoint(), a, b, c,
                                                            through, x))
                    temporarySnappedToPoints.append(candidateAt(f, x));
            }
        }
        break;
    }
    case SegmentToSegment: {
        // If either bond of the pair is gone, the coefficients stay zero, hasNormal turns the
        // segments away and the fixed side collects points alone.
        float a = 0, b = 0, c = 0, e = 0;
        if (snappedBond && snappedToBond)
            calculatePlaneEquation(snappedBond, snappedToBond, a, b, c, e);
        for (const BondPtr& s : movedPoints)
            temporarySnappedPoints.append(candidateOf(s));
        for (const BondPtr& f : snapToList) {
            if (saturated(f))
                continue;
            gp_Pnt x;
            if (f->getType() == Figure::POINT)
                temporarySnappedToPoints.append(candidateOf(f));
            else if (f->getType() == Figure::SEGMENT && hasNormal(a, b, c) &&
                     Geometry::linePlaneIntersectionPoint(f->asSegment()->getFirstPoint(),
                                                          f->asSegment()->getLastPoint(), a, b, c, e, x))
                temporarySnappedToPoints.append(candidateAt(f, x));
        }
        break;
    }
    default:
        // Other constraints collect no candidates.
        break;
    }

    // One entry per distinct type keeps the table lookups few: 30 moved candidates of 2 types
    // against 40 fixed ones need 80 lookups, not 1200.
    for (const BondPtr& moved : temporarySnappedPoints) {
        const QString type = moved->getCompositionBondType();
        if (!temporaryBondRelations.contains(type))
            temporaryBondRelations.insert(type, QList<BondPtr>());
    }
    const std::shared_ptr<BaseCompositionBonds> table = BaseCompositionBonds::getInstance();
    for (const BondPtr& fixedCandidate : temporarySnappedToPoints)
        for (auto it = temporaryBondRelations.begin(); it != temporaryBondRelations.end(); ++it)
            if (table->isConnectivity(it.key(), fixedCandidate->getCompositionBondType()))
                it.value().append(fixedCandidate);
}

// Looks for a prepared candidate pair close enough for a second snap inside the existing
// constraint. On success result is the jump and the internal snap begins, which applyConstraint
// then holds or ends; on failure result and the internal state stay as they were. Needs the lists
// from calculateIntersectionPoints.
bool CompositionBond::snap2dWithConstraint3d(gp_Vec& result)
{
    // One internal snap at a time: a new one would overwrite the sum and the marked pair of the
    // current one.
    if (internalTranslationOccured)
        return false;

    gp_Vec jump;
    BondPtr movedSide;
    BondPtr fixedSide;
    auto pointOf = [](const BondPtr& bond) { return bond->asPoint()->getPoint(); };

    if (snapType == SegmentToSegment && snappedBond && snappedBond->getType() == Figure::SEGMENT) {
        const Segment* segment = snappedBond->asSegment();
        // A fixed candidate near the snapped segment: the segment's nearest point jumps onto it, and the
        // moved side is a point there that stands for the segment.
        auto ontoSnappedSegment = [&](const BondPtr& t) {
            const gp_Pnt q = pointOf(t);
            float distance = 0;
            const gp_Pnt r = nearestOnSegment(segment->getFirstPoint(), segment->getLastPoint(), q, distance);
            if (!(distance < snappingRadius) || !t->checkConnectivity(snappedBond))
                return;
            jump = gp_Vec(r, q);
            snappedBond->originBond = snappedBond;
            // This point carries little more than its origin, which is what originOf needs at the
            // end to arrive at the snapped segment.
            movedSide = std::make_shared<CompositionBond>(std::make_shared<Point3>(q));
            movedSide->originBond = snappedBond;
            fixedSide = t;
        };
        if (temporarySnappedPoints.isEmpty()) {
            for (const BondPtr& t : temporarySnappedToPoints) {
                if (saturated(originOf(t)))
                    continue;
                ontoSnappedSegment(t);
            }
        } else {
            for (const BondPtr& s : temporarySnappedPoints) {
                // Limits are checked again on the real bond, since it may have filled up after the
                // candidates were collected.
                if (saturated(originOf(s)))
                    continue;
                const gp_Pnt p = pointOf(s);
                // value() yields an empty list for an unknown type and, unlike operator[], adds no
                // entry.
                for (const BondPtr& t : temporaryBondRelations.value(s->getCompositionBondType())) {
                    if (saturated(originOf(t)))
                        continue;
                    const gp_Pnt q = pointOf(t);
                    if (p.Distance(q) < snappingRadius && s->checkConnectivity(t)) {
                        jump = gp_Vec(p, q);
                        movedSide = s;
                        fixedSide = t;
                        break;
                    }
                    ontoSnappedSegment(t);
                }
            }
        }
    } else if (snapType != SegmentToSegment) {
        for (const BondPtr& s : temporarySnappedPoints) {
            // The first match ends both loops, so list order decides between several candidates in
            // reach.
            if (movedSide)
                break;
            if (saturated(originOf(s)))
                continue;
            const gp_Pnt p = pointOf(s);
            for (const BondPtr& t : temporaryBondRelations.value(s->getCompositionBondType())) {
                if (saturated(originOf(t)))
                    continue;
                const bool accepts = s->checkConnectivity(t);
                // For PointToPlane the refusal is merely put off: both routes below also demand
                // accepts, so no refused pair gets through.
                if (snapType != PointToPlane && !accepts)
                    continue;
                const gp_Pnt q = pointOf(t);
                const BondPtr origin = originOf(t);
                // For these pairs closeness is judged on the screen, between the point and the
                // projected figure of the real bond. The candidate q may lie far off in depth.
                // Other pairs compare squared distances in space, such as 81 against 100 for a
                // radius of 10.
                const bool projectedRoute = ((snapType == PointToPlane && origin->getType() == Figure::SEGMENT) ||
                                             (snapType == PointToSegment && origin->getType() == Figure::SHAPE)) &&
                                            accepts;
                if (projectedRoute) {
                    s->buildProjectedShape();
                    origin->buildProjectedShape();
                    if (!(s->distance2d(origin) < snappingRadius))
                        continue;
                    // The jump's opposite, kept so that breaking away takes the jump back. With p
                    // = (0,0,0) and q = (0,0,50) it is (0,0,-50); once drags of (12,0,0) exceed a
                    // radius of 10, applyConstraint goes on with (12,0,-50).
                    internalCursorTranslation = gp_Vec(q, p);
                } else if (!(float(p.SquareDistance(q)) < snappingRadius * snappingRadius) || !accepts) {
                    continue;
                }
                jump = gp_Vec(p, q);
                movedSide = s;
                fixedSide = t;
                break;
            }
        }
    }

    if (!movedSide)
        return false;
    result = jump;
    internalTranslationOccured = true;
    internalSummaryTranslation = gp_Vec(0, 0, 0);
    // The real bonds are stored, not the candidates: the marks belong to them, and applyConstraint
    // checks them for type SEGMENT to decide on sliding, which a point candidate would fail.
    internalSnappedBond = originOf(movedSide);
    internalSnappedToBond = originOf(fixedSide);
    markAsSnapped(internalSnappedBond);
    markAsSnapped(internalSnappedToBond);
    return true;
}
