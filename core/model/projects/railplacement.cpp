#include "core/model/projects/railplacement.h"

#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"

#include <Bnd_Box.hxx>
#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using CompositionPtr = RailPlacement::CompositionPtr;
using BondPtr = RailPlacement::BondPtr;
using Stretch = RailPlacement::Stretch;

struct RailLine
{
    gp_Pnt origin;
    gp_Vec axis; // unit
    double length = 0;
};

bool lineOf(const BondPtr& rail, RailLine& line)
{
    if (!rail || rail->getType() != Figure::SEGMENT || !rail->getFigure())
        return false;
    const Segment* segment = rail->asSegment();
    const gp_Vec along(segment->getFirstPoint(), segment->getLastPoint());
    line.length = along.Magnitude();
    if (line.length < 1e-9)
        return false;
    line.origin = segment->getFirstPoint();
    line.axis = along / line.length;
    return true;
}

/// Where along the rail the point lies, when it lies on it.
bool positionOnRail(const gp_Pnt& p, const RailLine& line, double& t)
{
    const gp_Vec offset(line.origin, p);
    t = offset.Dot(line.axis);
    const double tol = RailPlacement::onRailTolerance;
    if (t < -tol || t > line.length + tol)
        return false;
    return (offset - line.axis * t).Magnitude() < tol;
}

QList<BondPtr> bondsOfKind(const CompositionPtr& composition, int kind)
{
    QList<BondPtr> found;
    for (const BondPtr& bond : composition->getCompositionBondsByAttributes(1, true))
        if (bond && bond->getFigure() && bond->getType() == kind)
            found.append(bond);
    return found;
}

/// Whether the composition is clipped on the rail, and where its clip sits along it.
bool clippedOn(const CompositionPtr& composition, const BondPtr& rail, const RailLine& line, double& t)
{
    for (const BondPtr& point : bondsOfKind(composition, Figure::POINT)) {
        if (!point->checkConnectivity(rail) && !rail->checkConnectivity(point))
            continue;
        if (positionOnRail(point->asPoint()->getPoint(), line, t))
            return true;
    }
    return false;
}

/// The stretch of the rail that the composition's body covers.
bool bodyOf(const CompositionPtr& composition, const RailLine& line, Stretch& body)
{
    const Bnd_Box box = composition->getBoundingBox(false, true);
    if (box.IsVoid())
        return false;
    double x[2], y[2], z[2];
    box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
    double low = std::numeric_limits<double>::max();
    double high = -low;
    for (double cx : x)
        for (double cy : y)
            for (double cz : z) {
                const double t = gp_Vec(line.origin, gp_Pnt(cx, cy, cz)).Dot(line.axis);
                low = std::min(low, t);
                high = std::max(high, t);
            }
    body = Stretch(low, high);
    return true;
}

CompositionPtr topOf(const CompositionPtr& composition)
{
    if (!composition)
        return nullptr;
    const CompositionPtr top = composition->getTopParent();
    return top ? top : composition;
}

bool listed(const QList<CompositionPtr>& list, const CompositionPtr& c)
{
    for (const CompositionPtr& entry : list)
        if (entry == c)
            return true;
    return false;
}

QString nameOf(const QList<CompositionPtr>& moving)
{
    for (const CompositionPtr& c : moving)
        if (c && !c->getCompositionName().isEmpty())
            return c->getCompositionName();
    return QString();
}

} // namespace

bool RailPlacement::nearestFreeShift(const QList<Stretch>& bodies, const QList<Stretch>& taken, double minShift,
                                     double maxShift, double& shift)
{
    const double slack = 1e-9;
    if (minShift > maxShift + slack)
        return false;
    // A body (a, b) moved by s overlaps a taken (c, d) for s inside (c - b, d - a).
    QList<Stretch> forbidden;
    QList<double> candidates{std::clamp(0.0, minShift, maxShift)};
    for (const Stretch& body : bodies)
        for (const Stretch& other : taken) {
            const double low = other.first - body.second;
            const double high = other.second - body.first;
            if (high - low <= 2 * touchTolerance)
                continue;
            forbidden.append(Stretch(low + touchTolerance, high - touchTolerance));
            candidates << low << high;
        }
    bool found = false;
    for (double s : candidates) {
        if (s < minShift - slack || s > maxShift + slack)
            continue;
        bool free = true;
        for (const Stretch& f : forbidden)
            if (s > f.first && s < f.second) {
                free = false;
                break;
            }
        if (free && (!found || std::abs(s) < std::abs(shift))) {
            shift = s;
            found = true;
        }
    }
    return found;
}

RailPlacement::Result RailPlacement::findPlace(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                                               const BondPtr& rail)
{
    Result result;
    BondPtr chosen = rail;
    RailLine line;
    double t = 0;
    if (!chosen) {
        for (const CompositionPtr& m : moving) {
            if (!m)
                continue;
            for (const CompositionPtr& other : all) {
                if (!other || listed(moving, other))
                    continue;
                for (const BondPtr& candidate : bondsOfKind(other, Figure::SEGMENT))
                    if (lineOf(candidate, line) && clippedOn(m, candidate, line, t)) {
                        chosen = candidate;
                        break;
                    }
                if (chosen)
                    break;
            }
            if (chosen)
                break;
        }
    }
    if (!chosen || !lineOf(chosen, line))
        return result;

    QList<Stretch> bodies;
    double minShift = -std::numeric_limits<double>::max();
    double maxShift = std::numeric_limits<double>::max();
    for (const CompositionPtr& m : moving) {
        Stretch body;
        if (!m || !clippedOn(m, chosen, line, t) || !bodyOf(m, line, body))
            continue;
        bodies.append(body);
        // The clip stays on the rail.
        minShift = std::max(minShift, -t);
        maxShift = std::min(maxShift, line.length - t);
    }
    if (bodies.isEmpty())
        return result;
    // The bodies stay on the rail too, unless they are longer than the rail itself.
    double low = bodies.first().first, high = bodies.first().second;
    for (const Stretch& body : bodies) {
        low = std::min(low, body.first);
        high = std::max(high, body.second);
    }
    if (high - low <= line.length + touchTolerance) {
        minShift = std::max(minShift, -low);
        maxShift = std::min(maxShift, line.length - high);
    }

    const CompositionPtr owner = topOf(chosen->getParentComposition());
    QList<Stretch> taken;
    for (const CompositionPtr& other : all) {
        Stretch body;
        if (!other || other == owner || listed(moving, other))
            continue;
        if (clippedOn(other, chosen, line, t) && bodyOf(other, line, body))
            taken.append(body);
    }

    result.rail = chosen;
    double shift = 0;
    if (!nearestFreeShift(bodies, taken, minShift, maxShift, shift)) {
        result.outcome = Full;
        const QString name = nameOf(moving);
        result.message = name.isEmpty() ? tr("The rail has no free place for the part: it stays where it was.")
                                        : tr("The rail has no free place for \"%1\": it stays where it was.").arg(name);
        return result;
    }
    result.outcome = Placed;
    result.shift = line.axis * shift;
    return result;
}

QList<gp_Vec> RailPlacement::settleEach(const QList<CompositionPtr>& compositions, const QList<CompositionPtr>& all,
                                        QStringList* refusals)
{
    QList<gp_Vec> shifts;
    for (int i = 0; i < compositions.size(); ++i) {
        const CompositionPtr& c = compositions.at(i);
        gp_Vec shift(0, 0, 0);
        if (c) {
            // The ones still to come are not in their places yet.
            QList<CompositionPtr> placed;
            for (const CompositionPtr& other : all)
                if (!listed(compositions.mid(i + 1), other))
                    placed.append(other);
            const Result place = findPlace({c}, placed);
            if (place.outcome == Placed && place.shift.Magnitude() > 0) {
                shift = place.shift;
                c->translate(shift, true);
            } else if (place.outcome == Full && refusals) {
                refusals->append(place.message);
            }
        }
        shifts.append(shift);
    }
    return shifts;
}
