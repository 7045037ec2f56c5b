/*
 * Builds a wire's route between two nodes and reshapes it when an end or a segment moves. The
 * segments form a chain in which each starts where the previous one ends, from node 0 to node 1,
 * and the reshaping code finds neighbours by that order. nodeTranslation() moves an end and
 * translate() a segment, the latter sharing moveableSegment, snapIndex and snapOffset with
 * snapSegments(). Edits may add zero-length segments that stretch as needed; fixWire() drops those
 * left at zero and puts the directions in order.
 */
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QRectF>

#include <algorithm>

#include <cmath>

// Routing and editing of a wire's segments. Routes are horizontal and vertical segments plus the 45-degree
// ones the drawing tool puts in; every reshaping moves a segment across its own direction or along it,
// lets a diagonal neighbour's junction slide along the diagonal and keeps junctions together.

namespace {
constexpr double TOLERANCE = 1e-5;

bool isDiagonal(const Segment& s)
{
    return s.getOrientation() == Segment::DIAGONAL_RISING || s.getOrientation() == Segment::DIAGONAL_FALLING;
}

void shiftPoint(gp_Pnt& p, double a, double b)
{
    p.SetX(p.X() + a);
    p.SetY(p.Y() + b);
}

void shiftSegment(Segment& s, double a, double b)
{
    shiftPoint(s.getPoints()[0], a, b);
    shiftPoint(s.getPoints()[1], a, b);
}

/// The point of the 45-degree line through d's first point whose y is that of s's first point.
gp_Pnt diagonalPointAtY(const Segment& d, const Segment& s)
{
    // A rising diagonal from (0,0) and a target y of 3 give (3,3), a falling one (-3,3). Only the
    // first point and the orientation of d are used, so its length does not matter.
    const double dy = s.getFirstPoint().Y() - d.getFirstPoint().Y();
    const double x =
        d.getOrientation() == Segment::DIAGONAL_RISING ? d.getFirstPoint().X() + dy : d.getFirstPoint().X() - dy;
    return gp_Pnt(x, s.getFirstPoint().Y(), 0.0);
}

/// The point of that line whose x is that of s's first point.
gp_Pnt diagonalPointAtX(const Segment& d, const Segment& s)
{
    const double dx = s.getFirstPoint().X() - d.getFirstPoint().X();
    const double y =
        d.getOrientation() == Segment::DIAGONAL_RISING ? d.getFirstPoint().Y() + dx : d.getFirstPoint().Y() - dx;
    return gp_Pnt(s.getFirstPoint().X(), y, 0.0);
}

void setJunction(Segment& a, Segment& b, const gp_Pnt& j)
{
    a.setLastPoint(j);
    b.setFirstPoint(j);
}

std::shared_ptr<Segment> newSegment(const gp_Pnt& a, const gp_Pnt& b, Segment::Orientation orientation)
{
    // Scheme segments are painted by the scheme and never shown in the 3D viewer: no kernel presentation.
    auto s = std::make_shared<Segment>(a, b, false);
    // Set explicitly because the points of a zero-length segment tell no direction, while the
    // reshaping code picks its branch by orientation.
    s->setOrientation(orientation);
    return s;
}

gp_Pnt nodePoint(const std::shared_ptr<ElectricNode>& node)
{
    return node ? gp_Pnt(node->x(), node->y(), 0.0) : gp_Pnt(0, 0, 0);
}
} // namespace

// Returns the new index of the segment that was at index, since the insertion pushes it up by one;
// translate() goes on with that value.
int ElectricWire::insertZeroLengthBefore(int index, const gp_Pnt& at, Segment::Orientation orientation)
{
    auto s = newSegment(at, at, orientation);
    changeSegments().insert(index, s);
    addedSegments.append(s);
    return index + 1;
}

void ElectricWire::appendZeroLength(const gp_Pnt& at, Segment::Orientation orientation)
{
    auto s = newSegment(at, at, orientation);
    addedSegments.append(s);
    addSegment(s);
}

// The argument first picks the corner: from (0,0) to (3,2), vertical turns at (0,2), any other
// value at (3,0). Nodes in line leave one of the two segments at zero length, coinciding nodes
// give a single zero-length one, and a null node counts as the origin.
std::shared_ptr<ElectricWire> ElectricWire::makeFromNodes(std::shared_ptr<ElectricNode> nodeA,
                                                          std::shared_ptr<ElectricNode> nodeB,
                                                          Segment::Orientation first)
{
    auto wire = std::make_shared<ElectricWire>();
    wire->setNodeNo(nodeA, 0);
    wire->setNodeNo(nodeB, 1);
    const gp_Pnt p1 = nodePoint(nodeA);
    const gp_Pnt p2 = nodePoint(nodeB);
    if (p1.Distance(p2) < TOLERANCE) {
        wire->addSegment(newSegment(p1, p1, first));
    } else if (first == Segment::VERTICAL) {
        const gp_Pnt corner(p1.X(), p2.Y(), 0.0);
        wire->addSegment(newSegment(p1, corner, Segment::VERTICAL));
        wire->addSegment(newSegment(corner, p2, Segment::HORIZONTAL));
    } else {
        const gp_Pnt corner(p2.X(), p1.Y(), 0.0);
        wire->addSegment(newSegment(p1, corner, Segment::HORIZONTAL));
        wire->addSegment(newSegment(corner, p2, Segment::VERTICAL));
    }
    wire->updateNamePos();
    return wire;
}

void ElectricWire::nodeTranslation(std::shared_ptr<ElectricNode> node, const Vec2f& v)
{
    nodeTranslation(getNodeIndex(node), v);
}

void ElectricWire::nodeTranslation(int index, const Vec2f& v)
{
    // In this mode translate() shifts the whole route, ends included, so following a node as well
    // would move that end twice.
    if (globalTranslation)
        return;
    const double dx = v.x();
    const double dy = v.y();
    if (segments.isEmpty()) {
        // A wire without route gets one from its two end nodes; both must be set.
        if (connectedNodes.size() < 2 || !connectedNodes.at(0) || !connectedNodes.at(1))
            return;
        gp_Pnt p0 = nodePoint(connectedNodes.at(0));
        gp_Pnt p1 = nodePoint(connectedNodes.at(1));
        // The offset is added to the node's position, so for a wire without route the node must
        // still be at its old place.
        shiftPoint(index == 0 ? p0 : p1, dx, dy);
        const gp_Pnt corner(p0.X(), p1.Y(), 0.0);
        for (auto s : {newSegment(p0, corner, Segment::VERTICAL), newSegment(corner, p1, Segment::HORIZONTAL)}) {
            addedSegments.append(s);
            addSegment(s);
        }
        return;
    }
    if (index == 0) {
        // The neighbour takes up the sideways part of the move, so a lone segment first gets a
        // zero-length one at its far end.
        if (segments.size() == 1) {
            const Segment& s = *segments.first();
            appendZeroLength(s.getLastPoint(),
                             s.getOrientation() == Segment::HORIZONTAL ? Segment::VERTICAL : Segment::HORIZONTAL);
        }
        // A diagonal cannot follow a free move and stay at 45 degrees, so a horizontal stub goes
        // in front. For a rising diagonal from (0,0) and a move of (1,0.5), the junction slides to
        // (0.5,0.5) and the stub runs there from (1,0.5).
        if (isDiagonal(*segments.first()))
            insertZeroLengthBefore(0, segments.first()->getFirstPoint(), Segment::HORIZONTAL);
        Segment& a = *segments.at(0);
        Segment& b = *segments.at(1);
        // The end segment first shifts across its direction, then the junction follows, and last
        // the free end moves along it. A move of (1,1) turns (0,0)-(0,2)-(3,2) into
        // (1,1)-(1,2)-(3,2).
        if (a.getOrientation() == Segment::VERTICAL) {
            shiftSegment(a, dx, 0);
            if (isDiagonal(b))
                setJunction(a, b, diagonalPointAtX(b, a));
            else
                shiftPoint(b.getPoints()[0], dx, 0);
            shiftPoint(a.getPoints()[0], 0, dy);
        } else {
            shiftSegment(a, 0, dy);
            if (isDiagonal(b))
                setJunction(a, b, diagonalPointAtY(b, a));
            else
                shiftPoint(b.getPoints()[0], 0, dy);
            shiftPoint(a.getPoints()[0], dx, 0);
        }
    } else if (index == 1) {
        if (segments.size() == 1) {
            const Segment& s = *segments.first();
            insertZeroLengthBefore(0, s.getFirstPoint(),
                                   s.getOrientation() == Segment::HORIZONTAL ? Segment::VERTICAL : Segment::HORIZONTAL);
        }
        if (isDiagonal(*segments.last()))
            appendZeroLength(segments.last()->getLastPoint(), Segment::HORIZONTAL);
        // Mirror image of the other end: a is now the last segment and b the one before it, so b
        // goes first into setJunction().
        Segment& a = *segments.at(segments.size() - 1);
        Segment& b = *segments.at(segments.size() - 2);
        if (a.getOrientation() == Segment::VERTICAL) {
            shiftSegment(a, dx, 0);
            if (isDiagonal(b))
                setJunction(b, a, diagonalPointAtX(b, a));
            else
                shiftPoint(b.getPoints()[1], dx, 0);
            shiftPoint(a.getPoints()[1], 0, dy);
        } else {
            shiftSegment(a, 0, dy);
            if (isDiagonal(b))
                setJunction(b, a, diagonalPointAtY(b, a));
            else
                shiftPoint(b.getPoints()[1], 0, dy);
            shiftPoint(a.getPoints()[1], dx, 0);
        }
    }
    stampSegments(); // the points moved in place
    updateEditRects();
    rebuildBoundingRect();
}

void ElectricWire::translate(const Vec2f& v, bool forced)
{
    if (globalTranslation) {
        translateTotal(v);
        return;
    }
    int i = moveableSegment ? segments.indexOf(moveableSegment) : -1;
    if (i < 0)
        return;
    const double dx = v.x();
    const double dy = v.y();
    Segment& m = *moveableSegment;
    // While snapped, unforced moves leave the segment where it is and add up in snapOffset until
    // that exceeds the snap radius.
    if (snapIndex >= 0 && !forced) {
        Vec2f part(0.0f, 0.0f);
        if (m.getOrientation() == Segment::VERTICAL) {
            part = Vec2f(v.x(), 0.0f);
        } else if (m.getOrientation() == Segment::HORIZONTAL) {
            part = Vec2f(0.0f, v.y());
        } else {
            // The allowed direction is read from the neighbours, so a diagonal at an end needs
            // stubs first. A lone diagonal gets a vertical one on both sides, and then only v.y()
            // counts.
            if (i == 0)
                i = insertZeroLengthBefore(0, m.getFirstPoint(),
                                           segments.size() + 1 == 2 ? Segment::VERTICAL
                                                                    : segments.last()->getOrientation());
            if (i == segments.size() - 1)
                appendZeroLength(m.getLastPoint(), segments.at(i - 1)->getOrientation());
            const Segment& p = *segments.at(i - 1);
            const Segment& n = *segments.at(i + 1);
            if (p.getOrientation() == Segment::VERTICAL && n.getOrientation() == Segment::VERTICAL)
                part = Vec2f(0.0f, v.y());
            else if (p.getOrientation() == Segment::HORIZONTAL && n.getOrientation() == Segment::HORIZONTAL)
                part = Vec2f(v.x(), 0.0f);
        }
        snapOffset += part;
        if (snapOffset.length() > ElectricScheme::segmentSnapRadius) {
            // Applies the saved offset in one step; forced keeps the call out of this branch. The
            // argument is a reference to snapOffset, so the snapping data is cleared only
            // afterwards.
            translate(snapOffset, true);
            clearSnappingData();
        }
        return;
    }
    const Segment::Orientation zeroOrientation =
        m.getOrientation() == Segment::VERTICAL ? Segment::HORIZONTAL : Segment::VERTICAL;
    // Stubs keep the outer points of the route in place. A lone horizontal segment (0,0)-(4,0)
    // moved by dy = 1 becomes (0,0)-(0,1)-(4,1)-(4,0).
    if (i == 0)
        i = insertZeroLengthBefore(0, m.getFirstPoint(), zeroOrientation);
    if (i == segments.size() - 1)
        appendZeroLength(m.getLastPoint(), zeroOrientation);
    Segment& p = *segments.at(i - 1);
    Segment& n = *segments.at(i + 1);
    // A straight segment moves only across its own direction; the other component is dropped. A
    // diagonal neighbour keeps its far end and its angle, so the junction slides along it.
    if (m.getOrientation() == Segment::VERTICAL) {
        shiftSegment(m, dx, 0);
        if (isDiagonal(p))
            setJunction(p, m, diagonalPointAtX(p, m));
        else
            shiftPoint(p.getPoints()[1], dx, 0);
        if (isDiagonal(n))
            setJunction(m, n, diagonalPointAtX(n, m));
        else
            shiftPoint(n.getPoints()[0], dx, 0);
    } else if (m.getOrientation() == Segment::HORIZONTAL) {
        shiftSegment(m, 0, dy);
        if (isDiagonal(p))
            setJunction(p, m, diagonalPointAtY(p, m));
        else
            shiftPoint(p.getPoints()[1], 0, dy);
        if (isDiagonal(n))
            setJunction(m, n, diagonalPointAtY(n, m));
        else
            shiftPoint(n.getPoints()[0], 0, dy);
    } else {
        // A diagonal slides along its neighbours, which grow or shrink. That works only if both
        // are vertical or both horizontal; otherwise it stays put.
        double a = 0.0;
        double b = 0.0;
        bool moves = false;
        if (p.getOrientation() == Segment::VERTICAL && n.getOrientation() == Segment::VERTICAL) {
            b = dy;
            moves = true;
        } else if (p.getOrientation() == Segment::HORIZONTAL && n.getOrientation() == Segment::HORIZONTAL) {
            a = dx;
            moves = true;
        }
        if (moves) {
            shiftPoint(p.getPoints()[1], a, b);
            shiftPoint(n.getPoints()[0], a, b);
            shiftSegment(m, a, b);
        }
    }
    stampSegments(); // the points moved in place
    // Only a free, unforced move may start snapping. Forced calls, which snap or release a
    // segment, pass by, so translate() and snapSegments() do not call each other without end.
    if (!forced && snapIndex == -1)
        snapSegments(i);
    updateEditRects();
    rebuildBoundingRect();
}

// i must be the index of moveableSegment, as translate() moves that one. Looks for a neighbour
// shorter than the snap radius, the previous one first, and moves a straight segment level with
// its far end, so that neighbour shrinks to zero length.
void ElectricWire::snapSegments(int i)
{
    snapIndex = -1;
    if (i < 0 || i >= segments.size())
        return;
    const Segment& m = *segments.at(i);
    gp_Pnt target;
    gp_Pnt side;
    if (i > 0 && segments.at(i - 1)->length() < ElectricScheme::segmentSnapRadius) {
        snapIndex = i - 1;
        target = segments.at(i - 1)->getFirstPoint();
        side = m.getFirstPoint();
    } else if (i + 1 < segments.size() && segments.at(i + 1)->length() < ElectricScheme::segmentSnapRadius) {
        snapIndex = i + 1;
        target = segments.at(i + 1)->getLastPoint();
        side = m.getLastPoint();
    }
    if (snapIndex == -1)
        return;
    if (m.getOrientation() == Segment::HORIZONTAL) {
        snapOffset = Vec2f(0.0f, float(target.Y() - m.getFirstPoint().Y()));
    } else if (m.getOrientation() == Segment::VERTICAL) {
        snapOffset = Vec2f(float(target.X() - m.getFirstPoint().X()), 0.0f);
    } else if (i > 0 && i + 1 < segments.size()) {
        const auto po = segments.at(i - 1)->getOrientation();
        const auto no = segments.at(i + 1)->getOrientation();
        if (po == Segment::VERTICAL && no == Segment::VERTICAL)
            snapOffset = Vec2f(0.0f, float(target.Y() - side.Y()));
        else if (po == Segment::HORIZONTAL && no == Segment::HORIZONTAL)
            snapOffset = Vec2f(float(target.X() - side.X()), 0.0f);
    }
    translate(snapOffset, true);
    // Now holds the way back to the unsnapped place. A segment snapped from y = 0.2 to 0 keeps
    // (0,0.2); with a radius of, say, 0.5, a further drag of 0.4 makes 0.6 and releases it to y =
    // 0.6, where the drag has led.
    snapOffset = -snapOffset;
}

void ElectricWire::translateTotal(const Vec2f& v)
{
    for (const auto& segment : segments)
        shiftSegment(*segment, v.x(), v.y());
    stampSegments(); // the points moved in place
    updateEditRects();
    rebuildBoundingRect();
}

void ElectricWire::translateSegmentByIndex(const Vec2f& v, int index)
{
    // Index 0, like one out of range, moves the whole wire; translateSegmentByPointer() moves
    // nothing for a segment it cannot find.
    if (index < 1 || index >= segments.size()) {
        translateTotal(v);
        return;
    }
    // translate() works on moveableSegment, so it is swapped for the call and put back afterwards.
    const auto previous = moveableSegment;
    moveableSegment = segments.at(index);
    translate(v, false);
    moveableSegment = previous;
}

void ElectricWire::translateSegmentByPointer(const Vec2f& v, std::shared_ptr<Segment> segment)
{
    const int index = segments.indexOf(segment);
    if (index < 0)
        return;
    const auto previous = moveableSegment;
    moveableSegment = segment;
    translate(v, false);
    moveableSegment = previous;
}

void ElectricWire::updateMoveableSegment(const QPointF& scenePoint)
{
    if (!isSelected())
        return;
    moveableSegment.reset();
    const double e = editRectSize;
    for (int i = 0; i < editPoints.size() && i < segments.size(); ++i) {
        const QPointF& p = editPoints.at(i);
        // The hit square is twice as wide as the drawn handle: with e = 0.06 it measures 0.24
        // against 0.12. Without a hit, moveableSegment stays empty.
        if (QRectF(p.x() - 2 * e, p.y() - 2 * e, 4 * e, 4 * e).contains(scenePoint)) {
            moveableSegment = segments.at(i);
            return;
        }
    }
}

void ElectricWire::fixSegmentsDirection()
{
    bool reversed = false;
    const auto reverse = [&reversed](Segment& segment) {
        segment.reverseContourDirection();
        reversed = true;
    };
    if (segments.size() == 1) {
        const auto node = connectedNodes.isEmpty() ? nullptr : connectedNodes.at(0);
        // A lone segment has no neighbour to compare with, so node 0 decides which end comes
        // first.
        if (node && node->distance(segments.first()->getFirstPoint()) > TOLERANCE)
            reverse(*segments.first());
    } else if (segments.size() >= 2) {
        const gp_Pnt first = segments.at(0)->getFirstPoint();
        // The first segment is backwards if its start touches the second. Later ones are checked
        // against a predecessor already turned, so the loop must run upwards: (0,2)-(0,0),
        // (3,2)-(0,2) becomes (0,0)-(0,2), (0,2)-(3,2).
        if (first.Distance(segments.at(1)->getFirstPoint()) < TOLERANCE ||
            first.Distance(segments.at(1)->getLastPoint()) < TOLERANCE)
            reverse(*segments.at(0));
        for (int i = 1; i < segments.size(); ++i)
            if (segments.at(i)->getLastPoint().Distance(segments.at(i - 1)->getLastPoint()) < TOLERANCE)
                reverse(*segments.at(i));
    }
    if (reversed)
        stampSegments(); // the points swapped in place
}

// The nodes and the list order are swapped before the points, since fixSegmentsDirection() goes by
// node 0 for a lone segment and by list order for longer routes.
void ElectricWire::reverseDirection()
{
    while (connectedNodes.size() < 2)
        connectedNodes.append(nullptr);
    const auto n0 = connectedNodes.at(0);
    setNodeNo(connectedNodes.at(1), 0);
    setNodeNo(n0, 1);
    auto& reversed = changeSegments();
    std::reverse(reversed.begin(), reversed.end());
    fixSegmentsDirection();
}

void ElectricWire::mergeSegmentsWithSameOrientation()
{
    for (int i = 1; i < segments.size();) {
        // i stays put after a merge, so a run of equal orientation collapses into one segment:
        // (0,0)-(2,0), (2,0)-(5,0) becomes (0,0)-(5,0). Both must face the same way, because the
        // second one's last point is taken over.
        if (segments.at(i)->getOrientation() == segments.at(i - 1)->getOrientation()) {
            segments.at(i - 1)->setLastPoint(segments.at(i)->getLastPoint());
            changeSegments().removeAt(i);
        } else {
            ++i;
        }
    }
}

void ElectricWire::removeZeroLenSegments()
{
    for (int i = 0; i < segments.size();) {
        // The last remaining segment is kept even at zero length, so a wire with a route does not
        // lose it.
        if (segments.at(i)->length() < TOLERANCE && segments.size() > 1)
            changeSegments().removeAt(i);
        else
            ++i;
    }
    // Removing a stub can leave two segments of equal orientation side by side, so merging comes
    // second. The indexes may have changed by then, so the snapping data is cleared and the
    // handles are rebuilt.
    mergeSegmentsWithSameOrientation();
    clearSnappingData();
    updateEditRects();
}

// moveableSegment is left alone: if that segment was removed or merged away, translate() finds no
// index for it and moves no single segment until another is picked.
void ElectricWire::fixWire()
{
    removeZeroLenSegments();
    fixSegmentsDirection();
}
