/*
 * Answers which wires pass near given points by filing a slightly widened box for each segment
 * under the cells it touches. Entering a wire records the keys used, and dropping it follows that
 * record instead of searching every cell. A question looks in one cell per point and then through
 * the boxes kept apart for their size. Filing and lookup must round alike, so both go through
 * segmentCell.
 */
#include "core/model/projects/electricElements/segmentplaces.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/gridcells.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

qint64 segmentCell(double t)
{
    return gridcells::cellOf(t, SegmentPlaces::cellSide);
}

bool boxHolds(const QRectF& box, const QPointF& p)
{
    return box.left() <= p.x() && p.x() <= box.right() && box.top() <= p.y() && p.y() <= box.bottom();
}

} // namespace

QRectF wireSegmentBox(const Segment& segment, bool& accepts)
{
    // Slack well above the 1e-5 of the point-on-segment test; "no bound" for flat slanted segments.
    constexpr double slack = 1e-4;
    constexpr double unbounded = 1e12;
    const gp_Pnt* p = segment.getPoints();
    const double x0 = p[0].X(), y0 = p[0].Y(), x1 = p[1].X(), y1 = p[1].Y();
    const double left = std::min(x0, x1), right = std::max(x0, x1);
    const double low = std::min(y0, y1), high = std::max(y0, y1);
    accepts = true;
    switch (segment.getOrientation()) {
    case Segment::HORIZONTAL:
        return QRectF(QPointF(left - slack, y0 - slack), QPointF(right + slack, y0 + slack));
    case Segment::VERTICAL:
        return QRectF(QPointF(x0 - slack, low - slack), QPointF(x0 + slack, high + slack));
    case Segment::DIAGONAL_RISING:
    case Segment::DIAGONAL_FALLING: {
        // Held by its y range and the distance (in y) to the line: the x range widens as the slope flattens.
        const double slope = std::fabs((y0 - y1) / (x0 - x1));
        // A slack in y reaches slack / slope sideways along a slanted line: at slope 0.5 the box
        // widens by 0.0001 + 0.0001 / 0.5 = 0.0003. At a slope of 1e-6 or less, or one that is not
        // finite because both x are equal, the unbounded value stays.
        double widen = unbounded;
        if (std::isfinite(slope) && slope > 1e-6)
            widen = slack + slack / slope;
        return QRectF(QPointF(std::max(-unbounded, left - widen), low - slack),
                      QPointF(std::min(unbounded, right + widen), high + slack));
    }
    default:
        // The null rectangle would still hold the origin in a closed test, so callers must look at
        // accepts before using the box.
        accepts = false;
        return QRectF();
    }
}

void SegmentPlaces::clear()
{
    cells.clear();
    wide.clear();
    entered.clear();
}

void SegmentPlaces::enter(const ElectricWire* wire, const QList<std::shared_ptr<Segment>>& segments)
{
    // Takes out the boxes of an earlier entry first, or the wire would still be found where it
    // used to lie.
    drop(wire);
    // The reference stays good through the loop, which inserts into cells and wide but not into
    // entered.
    Entry& entry = entered[wire];
    for (const auto& segment : segments) {
        bool accepts = false;
        const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
        if (!accepts)
            continue;
        const bool finite = std::isfinite(box.left()) && std::isfinite(box.right()) && std::isfinite(box.top()) &&
                            std::isfinite(box.bottom());
        const qint64 c0 = finite ? segmentCell(box.left()) : 0, c1 = finite ? segmentCell(box.right()) : 0;
        const qint64 r0 = finite ? segmentCell(box.top()) : 0, r1 = finite ? segmentCell(box.bottom()) : 0;
        // A box from 0 to 320 both ways touches cells 0 to 20, and 21 * 21 = 441 is over the limit
        // of 256, so it goes to the wide list.
        if (!finite || double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(mostCells)) {
            // A NaN box holds no point, as in the walk it stands for; kept apart all the same.
            wide.push_back({wire, box});
            entry.wide = true;
            continue;
        }
        for (qint64 c = c0; c <= c1; ++c)
            for (qint64 r = r0; r <= r1; ++r) {
                const quint64 key = gridcells::keyOf(c, r);
                cells[key].push_back({wire, box});
                entry.keys.push_back(key);
            }
    }
}

void SegmentPlaces::drop(const ElectricWire* wire)
{
    const auto it = entered.find(wire);
    if (it == entered.end())
        return;
    const auto ofThisWire = [wire](const Box& b) { return b.wire == wire; };
    std::vector<quint64> keys = std::move(it->keys);
    // Segments of one wire that share a cell recorded its key more than once; one pass per cell is
    // enough, as it removes all of the wire's boxes there.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const quint64 key : keys) {
        const auto cell = cells.find(key);
        if (cell == cells.end())
            continue;
        cell->erase(std::remove_if(cell->begin(), cell->end(), ofThisWire), cell->end());
        if (cell->empty())
            cells.erase(cell);
    }
    if (it->wide)
        wide.erase(std::remove_if(wide.begin(), wide.end(), ofThisWire), wide.end());
    entered.erase(it);
}

std::vector<const ElectricWire*> SegmentPlaces::wiresAt(const QVector<QPointF>& points) const
{
    std::vector<const ElectricWire*> found;
    QSet<const ElectricWire*> seen;
    const auto take = [&](const Box& b, const QPointF& p) {
        if (boxHolds(b.box, p) && !seen.contains(b.wire)) {
            seen.insert(b.wire);
            found.push_back(b.wire);
        }
    };
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue; // no box holds it
        // One cell is enough, because a box is filed in every cell between its edges and cellOf
        // keeps the order of coordinates.
        const auto cell = cells.constFind(gridcells::keyOf(segmentCell(p.x()), segmentCell(p.y())));
        if (cell != cells.cend())
            for (const Box& b : *cell)
                take(b, p);
        for (const Box& b : wide)
            take(b, p);
    }
    return found;
}
