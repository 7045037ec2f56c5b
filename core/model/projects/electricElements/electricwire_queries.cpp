// Read-only questions about a wire: segments at points, crossings, grid snap points, loops, equal routes,
// connectivity and length.

#include "core/model/geometry/geometry.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-5;

bool isDiagonal(Segment::Orientation o)
{
    return o == Segment::DIAGONAL_RISING || o == Segment::DIAGONAL_FALLING;
}

/// A shared pointer that only names the wire (no ownership), for sets keyed by identity.
std::shared_ptr<ElectricWire> identityOf(const ElectricWire* wire)
{
    // The aliasing constructor with an empty owner gives a use count of zero, so no copy ever
    // deletes the wire. Shared pointers compare by stored address, so this one equals an owning
    // pointer to the same wire. It must not outlive the wire.
    return std::shared_ptr<ElectricWire>(std::shared_ptr<ElectricWire>(), const_cast<ElectricWire*>(wire));
}

double planarDistance(const gp_Pnt& a, const gp_Pnt& b)
{
    return a.Distance(b);
}

} // namespace

// Takes a point in model coordinates, Y not negated. The first match in route order wins, also at
// a junction shared by two segments.
std::shared_ptr<Segment> ElectricWire::getSegmentWithPos(const Vec2f& point) const
{
    const double px = point.x();
    const double py = point.y();
    for (const auto& segment : segments) {
        if (!segment)
            continue;
        const gp_Pnt* p = segment->getPoints();
        const double x0 = p[0].X(), y0 = p[0].Y(), x1 = p[1].X(), y1 = p[1].Y();
        const bool inX = px + kTolerance > std::min(x0, x1) && px - kTolerance < std::max(x0, x1);
        const bool inY = py + kTolerance > std::min(y0, y1) && py - kTolerance < std::max(y0, y1);
        const Segment::Orientation o = segment->getOrientation();
        bool match = false;
        if (o == Segment::VERTICAL)
            match = inY && std::fabs(px - x0) < kTolerance;
        else if (o == Segment::HORIZONTAL)
            match = inX && std::fabs(py - y0) < kTolerance;
        else if (isDiagonal(o)) {
            // Line through the first point with slope s: for (0,0) to (2,2), the point (1,1) gives
            // s = 1 and residual 0. A zero-length diagonal gives 0/0, a NaN, whose comparison is
            // false, so it does not match.
            const float s = float((y0 - y1) / (x0 - x1));
            const float residual = s * float(px) + (float(y0) - s * float(x0)) - float(py);
            match = inY && std::fabs(residual) < float(kTolerance);
        }
        if (match)
            return segment;
    }
    return nullptr;
}

std::shared_ptr<Segment> ElectricWire::getSegmentWithNode(std::shared_ptr<ElectricNode> node) const
{
    if (!node)
        return nullptr;
    return getSegmentWithPos(node->getPosition());
}

// Returns the first segment closer than the tolerance, which need not be the closest one. Read
// nearest only if a segment comes back, as the same variable is passed for each segment tried.
std::shared_ptr<Segment> ElectricWire::collisiton(std::shared_ptr<ElectricNode> node, gp_Pnt& nearest,
                                                  float tolerance) const
{
    if (!node)
        return nullptr;
    for (const auto& segment : segments) {
        if (!segment)
            continue;
        if (node->distance(*segment, nearest) < tolerance)
            return segment;
    }
    return nullptr;
}

QList<QPointF> ElectricWire::collision(std::shared_ptr<ElectricWire> other) const
{
    QList<QPointF> points;
    if (!other || segments.isEmpty() || other->segments.isEmpty())
        return points;
    for (const auto& a : segments) {
        for (const auto& b : other->segments) {
            // Segments of equal orientation are skipped, so wires overlapping along a line report
            // no points for that pair. Results stay in model coordinates, and duplicates are not
            // removed.
            if (!a || !b || a->getOrientation() == b->getOrientation())
                continue;
            gp_Pnt at;
            if (Geometry::segmentSegmentIntersection(*a, *b, at))
                points.append(QPointF(at.X(), at.Y()));
        }
    }
    return points;
}

bool ElectricWire::collision(const QRectF& sceneRect) const
{
    QPainterPath path;
    for (const auto& segment : segments) {
        if (!segment)
            continue;
        const gp_Pnt* p = segment->getPoints();
        // The rectangle is in scene coordinates, hence the negated Y. Each segment is its own
        // two-point subpath and encloses no area, so a rectangle lying in the bend of a wire is no
        // hit unless it meets a segment.
        path.moveTo(p[0].X(), -p[0].Y());
        path.lineTo(p[1].X(), -p[1].Y());
    }
    return path.intersects(sceneRect);
}

// During a segment drag, a diagonal snaps by its two ends and a straight segment by its middle.
// Otherwise the wire offers points only if both end nodes are selected; if not, the set is empty.
QSet<QPointF> ElectricWire::getGridSnapPoints() const
{
    QSet<QPointF> points;
    if (moveableSegment) {
        if (isDiagonal(moveableSegment->getOrientation())) {
            const gp_Pnt* p = moveableSegment->getPoints();
            points.insert(QPointF(p[0].X(), p[0].Y()));
            points.insert(QPointF(p[1].X(), p[1].Y()));
        } else {
            const gp_Pnt m = moveableSegment->getMiddlePoint();
            points.insert(QPointF(m.X(), m.Y()));
        }
        return points;
    }
    const auto n0 = getNodeNo(0);
    const auto n1 = getNodeNo(1);
    if (n0 && n1 && n0->isSelected() && n1->isSelected())
        return ElectricComponent::getGridSnapPoints();
    return points;
}

// Two wires between the same pair of nodes make a loop, whichever way round each one runs.
bool ElectricWire::closedLoop(std::shared_ptr<ElectricWire> other) const
{
    if (!other)
        return false;
    const auto a0 = getNodeNo(0);
    const auto a1 = getNodeNo(1);
    const auto b0 = other->getNodeNo(0);
    const auto b1 = other->getNodeNo(1);
    return (b0 == a0 && b1 == a1) || (b1 == a0 && b0 == a1);
}

bool ElectricWire::compareSegments(std::shared_ptr<ElectricWire> other) const
{
    if (!other)
        return false;
    // Zero-length segments do not change the visible route, so they are dropped before counting.
    // Two routes with nothing left count as equal.
    auto solid = [](const QList<std::shared_ptr<Segment>>& list) {
        QList<std::shared_ptr<Segment>> kept;
        for (const auto& s : list)
            if (s && s->length() > kTolerance)
                kept.append(s);
        return kept;
    };
    const auto a = solid(segments);
    const auto b = solid(other->segments);
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    const int n = a.size();
    // If the start points differ, a is walked backwards and the ends are compared crosswise. For a
    // = (0,0)-(0,2)-(3,2) and b = (3,2)-(0,2)-(0,0), b's first segment is checked against a's
    // last, start against end.
    const bool reversed = planarDistance(a.first()->getPoints()[0], b.first()->getPoints()[0]) > kTolerance;
    for (int i = 0; i < n; ++i) {
        const gp_Pnt* pa = (reversed ? a.at(n - 1 - i) : a.at(i))->getPoints();
        const gp_Pnt* pb = b.at(i)->getPoints();
        const bool same =
            reversed ? planarDistance(pa[0], pb[1]) <= kTolerance && planarDistance(pa[1], pb[0]) <= kTolerance
                     : planarDistance(pa[0], pb[0]) <= kTolerance && planarDistance(pa[1], pb[1]) <= kTolerance;
        if (!same)
            return false;
    }
    return true;
}

bool ElectricWire::isConnectedWith(std::shared_ptr<ElectricComponent> component) const
{
    if (!component)
        return false;
    for (int end = 0; end < 2; ++end) {
        const auto node = getNodeNo(end);
        if (!node)
            continue;
        if (node.get() == component.get() || node->getConnectedComponents()->contains(component))
            return true;
    }
    return false;
}

bool ElectricWire::isConnectedWithWire(std::shared_ptr<ElectricWire> target) const
{
    // Each query needs a fresh set, since a wire already in it answers false.
    QSet<std::shared_ptr<ElectricWire>> visited;
    return isConnectedWith(std::move(target), visited);
}

// Depth-first search over the wires. Each wire enters visited before its neighbours are asked,
// which ends the recursion on loops. The set does not own the wires, so they must stay alive
// during the search.
bool ElectricWire::isConnectedWith(std::shared_ptr<ElectricWire> target,
                                   QSet<std::shared_ptr<ElectricWire>>& visited) const
{
    const auto self = identityOf(this);
    if (visited.contains(self))
        return false;
    if (target.get() == this)
        return true;
    visited.insert(self);
    for (int end = 0; end < 2; ++end) {
        const auto node = getNodeNo(end);
        if (!node)
            continue;
        QList<std::shared_ptr<ElectricWire>> candidates = node->getElectricWires();
        // A node on an element also leads to the other wires of that element, so the search passes
        // through elements, unlike connectedWires(), which goes by nodes alone.
        if (node->isElementChild())
            if (const auto element = node->getParentElectricElement())
                candidates += element->getConnectedWires();
        QSet<ElectricWire*> seen;
        for (const auto& candidate : candidates) {
            if (!candidate || candidate.get() == this || seen.contains(candidate.get()))
                continue;
            seen.insert(candidate.get());
            if (candidate->isConnectedWith(target, visited))
                return true;
        }
    }
    return false;
}

// result is both the output and the visited mark: a wire already in it is not followed further, so
// pass an empty set to get the whole net. This wire is not filtered out.
void ElectricWire::connectedWires(QSet<std::shared_ptr<ElectricWire>>& result) const
{
    QList<std::shared_ptr<ElectricNode>> work{getNodeNo(0), getNodeNo(1)};
    // work grows inside the loop, so it is walked by index and the node is held by value; append()
    // may reallocate the list.
    for (int i = 0; i < work.size(); ++i) {
        const auto node = work.at(i);
        if (!node)
            continue;
        const auto connected = *node->getConnectedComponents();
        for (const auto& component : connected) {
            if (!component || component->getType() != ELECTRIC_WIRE_TYPE)
                continue;
            auto wire = std::static_pointer_cast<ElectricWire>(component);
            if (result.contains(wire))
                continue;
            result.insert(wire);
            work.append(wire->getNodeNo(0) == node ? wire->getNodeNo(1) : wire->getNodeNo(0));
        }
    }
}

float ElectricWire::calculateSummarySegmentsLen() const
{
    float total = 0.0f;
    for (const auto& segment : segments)
        if (segment)
            total += segment->length();
    return total;
}
