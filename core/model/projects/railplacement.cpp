#include "core/model/projects/railplacement.h"

#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using CompositionPtr = RailPlacement::CompositionPtr;
using BondPtr = RailPlacement::BondPtr;
using Stretch = RailPlacement::Stretch;

/// A rail and its own frame: x along the rail from its first end, z out of the board it lies on.
struct RailLine
{
    BondPtr bond;
    gp_Pnt origin;
    gp_Vec axis; // unit
    double length = 0;
    gp_Trsf toFrame; // project space into the rail's frame
};

/// The board's normal as the rail's owner stands: the owner's own z, unless the rail runs along it.
gp_Dir boardNormal(const BondPtr& rail, const gp_Vec& axis)
{
    CompositionPtr owner = rail->getParentComposition();
    gp_Trsf placement;
    if (owner) {
        const CompositionPtr top = owner->getTopParent();
        placement = (top ? top : owner)->getPlacement().getTransformation();
    }
    for (const gp_Dir local : {gp_Dir(0, 0, 1), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0)}) {
        const gp_Dir turned = local.Transformed(placement);
        if (std::abs(gp_Vec(turned).Dot(axis)) < 0.5)
            return turned;
    }
    return gp_Dir(0, 0, 1);
}

bool lineOf(const BondPtr& rail, RailLine& line)
{
    if (!rail || rail->getType() != Figure::SEGMENT || !rail->getFigure())
        return false;
    const Segment* segment = rail->asSegment();
    const gp_Vec along(segment->getFirstPoint(), segment->getLastPoint());
    line.length = along.Magnitude();
    if (line.length < 1e-9)
        return false;
    line.bond = rail;
    line.origin = segment->getFirstPoint();
    line.axis = along / line.length;
    const gp_Ax3 frame(line.origin, boardNormal(rail, line.axis), gp_Dir(line.axis));
    line.toFrame.SetTransformation(frame);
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

bool mayClip(const BondPtr& point, const BondPtr& rail)
{
    return point->checkConnectivity(rail) || rail->checkConnectivity(point);
}

/// Whether the composition is clipped on the rail, and where its clip sits along it.
bool clippedOn(const CompositionPtr& composition, const RailLine& line, double& t)
{
    for (const BondPtr& point : bondsOfKind(composition, Figure::POINT)) {
        if (!mayClip(point, line.bond))
            continue;
        if (positionOnRail(point->asPoint()->getPoint(), line, t))
            return true;
    }
    return false;
}

/// Whether the composition carries a clip that the rail takes: a device that could sit on it.
bool isDeviceFor(const CompositionPtr& composition, const RailLine& line)
{
    for (const BondPtr& point : bondsOfKind(composition, Figure::POINT))
        if (mayClip(point, line.bond))
            return true;
    return false;
}

/// A box in some frame, as three ranges.
struct FrameBox
{
    double low[3] = {0, 0, 0};
    double high[3] = {0, 0, 0};
    bool empty = true;

    void moveBy(const gp_Vec& v)
    {
        for (int i = 0; i < 3; ++i) {
            low[i] += v.Coord(i + 1);
            high[i] += v.Coord(i + 1);
        }
    }
    /// Whether the two overlap by more than a touch across the rail (the frame's y and z).
    bool meetsAcross(const FrameBox& other) const
    {
        for (int i = 1; i < 3; ++i)
            if (std::min(high[i], other.high[i]) - std::max(low[i], other.low[i]) <= RailPlacement::touchTolerance)
                return false;
        return true;
    }
};

/// The box of the composition's visible parts, placed, in the frame: of its whole tree, or of its own
/// models. Taken from the placed solids themselves: the composition's own cached box leaves out the
/// location a model's shape may carry (an imported assembly's parts do).
Bnd_Box shapesBox(const CompositionPtr& composition, const gp_Trsf& toFrame, bool wholeTree = true)
{
    Bnd_Box box;
    const TopLoc_Location location(toFrame);
    for (const TopoDS_Shape& shape : composition->getTopoShapes(wholeTree, true, false, true, true)) {
        try {
            OCC_CATCH_SIGNALS
            BRepBndLib::Add(shape.Moved(location), box, false);
        } catch (const Standard_Failure&) {
            // A shape the kernel cannot box takes no room.
        }
    }
    return box;
}

FrameBox boxIn(const CompositionPtr& composition, const gp_Trsf& toFrame, bool wholeTree = true)
{
    Bnd_Box box = shapesBox(composition, toFrame, wholeTree);
    FrameBox result;
    if (box.IsVoid())
        return result;
    box.SetGap(0.0);
    box.Get(result.low[0], result.low[1], result.low[2], result.high[0], result.high[1], result.high[2]);
    result.empty = false;
    return result;
}

bool listed(const QList<CompositionPtr>& list, const CompositionPtr& c)
{
    for (const CompositionPtr& entry : list)
        if (entry == c)
            return true;
    return false;
}

/// Whether c lies inside (or is) one of the list's compositions.
bool insideAny(const CompositionPtr& c, const QList<CompositionPtr>& list)
{
    for (CompositionPtr up = c; up; up = up->getParentComposition())
        if (listed(list, up))
            return true;
    return false;
}

/// Whether one of the list's compositions lies inside c (c itself not counted).
bool holdsAny(const CompositionPtr& c, const QList<CompositionPtr>& list)
{
    for (const CompositionPtr& entry : list)
        if (entry && entry != c)
            for (CompositionPtr up = entry->getParentComposition(); up; up = up->getParentComposition())
                if (up == c)
                    return true;
    return false;
}

/// The list without entries that lie inside another entry, nor nulls, nor repeats.
QList<CompositionPtr> outermost(const QList<CompositionPtr>& list)
{
    QList<CompositionPtr> result;
    for (const CompositionPtr& c : list) {
        if (!c || listed(result, c))
            continue;
        const CompositionPtr parent = c->getParentComposition();
        if (parent && insideAny(parent, list))
            continue;
        result.append(c);
    }
    return result;
}

QString nameOf(const QList<CompositionPtr>& moving)
{
    for (const CompositionPtr& c : moving)
        if (c && !c->getCompositionName().isEmpty())
            return c->getCompositionName();
    return QString();
}

QString refusalFor(const QString& name)
{
    return name.isEmpty()
               ? RailPlacement::tr("The rail has no free place for the part: it stays where it was.")
               : RailPlacement::tr("The rail has no free place for \"%1\": it stays where it was.").arg(name);
}

/// Shifts s in (low, high) are forbidden, but for a touch at either end; the free one nearest to 0
/// within [minShift, maxShift].
bool nearestOutside(const QList<Stretch>& forbidden, double minShift, double maxShift, double& shift)
{
    const double slack = 1e-9;
    if (minShift > maxShift + slack)
        return false;
    QList<double> candidates{std::clamp(0.0, minShift, maxShift), minShift, maxShift};
    for (const Stretch& f : forbidden)
        candidates << f.first << f.second;
    bool found = false;
    for (double s : candidates) {
        if (s < minShift - slack || s > maxShift + slack || !std::isfinite(s))
            continue;
        bool free = true;
        for (const Stretch& f : forbidden)
            if (s > f.first + RailPlacement::touchTolerance && s < f.second - RailPlacement::touchTolerance) {
                free = false;
                break;
            }
        if (free && (!found || std::abs(s) < std::abs(shift) || (std::abs(s) == std::abs(shift) && s < shift))) {
            shift = s;
            found = true;
        }
    }
    return found;
}

/// A shift of a body (a, b) by s overlaps (c, d) for s inside the stretch given (by more than a touch
/// when s lies more than a touch inside it).
bool forbiddenShifts(const Stretch& body, const Stretch& other, Stretch& forbidden)
{
    const double low = other.first - body.second;
    const double high = other.second - body.first;
    if (high - low <= 2 * RailPlacement::touchTolerance)
        return false;
    forbidden = Stretch(low, high);
    return true;
}

/// A body that takes room: a composition's whole tree, or only its own models.
struct TakingBody
{
    CompositionPtr composition;
    bool wholeTree = true;
};

/// The placement problem of one call: the rails, the moving compositions and what stands around them.
class RailPlacer
{
public:
    RailPlacer(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all, const BondPtr& preferred,
               const QList<CompositionPtr>& leaving = {}, const RailPlacement::Holding& held = {})
        : moving(outermost(moving)), leaving(leaving)
    {
        const QList<CompositionPtr> others = outermost(all);
        for (const CompositionPtr& other : others) {
            if (insideAny(other, this->moving))
                continue;
            for (const BondPtr& candidate : bondsOfKind(other, Figure::SEGMENT)) {
                if (insideAny(candidate->getParentComposition(), this->moving))
                    continue;
                RailLine line;
                if (lineOf(candidate, line) && !hasRail(candidate))
                    rails.append(line);
            }
        }
        if (preferred && !hasRail(preferred)) {
            RailLine line;
            if (lineOf(preferred, line))
                rails.append(line);
        }
        this->others = others;
        for (const CompositionPtr& m : this->moving) {
            QList<QPair<int, double>> on;
            for (int r = 0; r < rails.size(); ++r) {
                double t = 0;
                if (clippedOn(m, rails.at(r), t) || (isHeld(m, rails.at(r).bond, held) && onLine(m, rails.at(r), t)))
                    on.append(qMakePair(r, t));
            }
            clips.append(on);
        }
    }

    bool onAnyRail() const
    {
        for (const auto& on : clips)
            if (!on.isEmpty())
                return true;
        return false;
    }

    BondPtr firstRail(const BondPtr& preferred) const
    {
        if (preferred && hasRail(preferred))
            return preferred;
        for (const auto& on : clips)
            if (!on.isEmpty())
                return rails.at(on.first().first).bond;
        return nullptr;
    }

    /// The nearest common shift for the moving compositions of `which` (indices into moving), placed
    /// among the standing units and the settled ones (each with the shift it has been given).
    bool commonShift(const QList<int>& which, const QList<QPair<int, gp_Vec>>& settled, gp_Vec& shift)
    {
        QList<int> used;
        for (int i : which)
            for (const auto& clip : clips.at(i))
                if (!used.contains(clip.first))
                    used.append(clip.first);
        if (used.isEmpty()) {
            shift = gp_Vec(0, 0, 0);
            return true;
        }
        const gp_Vec axis = rails.at(used.first()).axis;
        bool parallel = true;
        for (int r : used)
            if (std::abs(rails.at(r).axis.Dot(axis)) < 1 - 1e-6)
                parallel = false;
        double minShift = parallel ? -std::numeric_limits<double>::max() : 0.0;
        double maxShift = parallel ? std::numeric_limits<double>::max() : 0.0;
        QList<Stretch> forbidden;
        for (int r : used) {
            const RailLine& line = rails.at(r);
            // A shift s along the common axis moves by sign * s along this rail.
            const double sign = parallel && line.axis.Dot(axis) < 0 ? -1.0 : 1.0;
            const auto limit = [&](double low, double high) {
                // low <= sign * s <= high
                if (sign > 0) {
                    minShift = std::max(minShift, low);
                    maxShift = std::min(maxShift, high);
                } else {
                    minShift = std::max(minShift, -high);
                    maxShift = std::min(maxShift, -low);
                }
            };
            QList<FrameBox> bodies;
            double low = std::numeric_limits<double>::max(), high = -low;
            for (int i : which) {
                for (const auto& clip : clips.at(i)) {
                    if (clip.first != r)
                        continue;
                    // The clip stays on the rail.
                    limit(-clip.second, line.length - clip.second);
                    const FrameBox body = movingBox(i, r);
                    if (body.empty)
                        continue;
                    bodies.append(body);
                    low = std::min(low, body.low[0]);
                    high = std::max(high, body.high[0]);
                }
            }
            // The bodies stay on the rail too, unless they are longer than the rail itself.
            if (!bodies.isEmpty() && high - low <= line.length + RailPlacement::touchTolerance)
                limit(-low, line.length - high);
            QList<FrameBox> around;
            const Bnd_Box reach = reachOf(r, which);
            const QList<TakingBody>& units = standingOn(r);
            for (int u = 0; u < units.size(); ++u)
                if (!worldBox(units.at(u).composition).IsOut(reach))
                    around.append(standingBox(r, u));
            for (const auto& done : settled) {
                FrameBox other = movingBox(done.first, r);
                if (other.empty)
                    continue;
                other.moveBy(done.second.Transformed(line.toFrame));
                around.append(other);
            }
            for (const FrameBox& body : bodies)
                for (const FrameBox& other : around) {
                    if (other.empty || !body.meetsAcross(other))
                        continue;
                    Stretch f;
                    if (!forbiddenShifts(Stretch(body.low[0], body.high[0]), Stretch(other.low[0], other.high[0]), f))
                        continue;
                    forbidden.append(sign > 0 ? f : Stretch(-f.second, -f.first));
                }
        }
        double s = 0;
        if (!nearestOutside(forbidden, minShift, maxShift, s))
            return false;
        shift = axis * s;
        return true;
    }

    /// The moving compositions that sit on a rail, in their order along the rails: rail by rail in the
    /// project's order, then by where the clip sits, then by name.
    QList<int> railOrder() const
    {
        QList<int> order;
        for (int i = 0; i < moving.size(); ++i)
            if (!clips.at(i).isEmpty())
                order.append(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const auto& ca = clips.at(a).first();
            const auto& cb = clips.at(b).first();
            if (ca.first != cb.first)
                return ca.first < cb.first;
            if (std::abs(ca.second - cb.second) > RailPlacement::touchTolerance)
                return ca.second < cb.second;
            return moving.at(a)->getCompositionName() < moving.at(b)->getCompositionName();
        });
        return order;
    }

    QList<CompositionPtr> moving;
    QList<CompositionPtr> leaving;
    QList<RailLine> rails;
    QList<QList<QPair<int, double>>> clips; // per moving: (rail, position along it)

private:
    static bool isHeld(const CompositionPtr& m, const BondPtr& rail, const RailPlacement::Holding& held)
    {
        for (const auto& entry : held)
            if (entry.first == m && entry.second == rail)
                return true;
        return false;
    }

    /// Whether a clip of the composition that the rail takes lies on the rail's line, and where.
    static bool onLine(const CompositionPtr& m, const RailLine& line, double& t)
    {
        for (const BondPtr& point : bondsOfKind(m, Figure::POINT)) {
            if (!mayClip(point, line.bond))
                continue;
            const gp_Vec offset(line.origin, point->asPoint()->getPoint());
            t = offset.Dot(line.axis);
            if ((offset - line.axis * t).Magnitude() < RailPlacement::onRailTolerance)
                return true;
        }
        return false;
    }

    bool hasRail(const BondPtr& bond) const
    {
        for (const RailLine& line : rails)
            if (line.bond == bond)
                return true;
        return false;
    }

    /// What takes room on the rail: devices that may clip on it and lie outside the moving trees. A
    /// composition that holds a moving one or the rail itself counts by its other parts only.
    /// An assembly counts child by child (with its own models as one more body), so that the gaps
    /// between its devices stay free.
    void collectUnits(const CompositionPtr& c, const RailLine& line, const CompositionPtr& owner,
                      QList<TakingBody>& units) const
    {
        if (!c || listed(moving, c) || listed(leaving, c))
            return;
        const QList<CompositionPtr> children = c->getCompositions(false);
        if (c == owner) {
            // The rail's own composition takes no room on it; what it carries does.
            for (const CompositionPtr& child : children)
                if (child->isVisible())
                    collectUnits(child, line, owner, units);
            return;
        }
        const bool holds = holdsAny(c, moving) || holdsAny(c, leaving) || (owner && holdsAny(c, {owner}));
        if (isDeviceFor(c, line) && !holds && children.isEmpty()) {
            units.append({c, true});
            return;
        }
        if (!holds && isDeviceFor(c, line) && !c->getModels().isEmpty())
            units.append({c, false});
        for (const CompositionPtr& child : children)
            if (child->isVisible())
                collectUnits(child, line, owner, units);
    }

    /// Where in project space the moving bodies on the rail can be at any shift along it: no body
    /// outside can meet them.
    /// What stands on or over the rail, gathered when the rail is first looked at.
    const QList<TakingBody>& standingOn(int r)
    {
        auto found = standing.find(r);
        if (found == standing.end()) {
            QList<TakingBody> units;
            const RailLine& line = rails.at(r);
            const CompositionPtr owner = line.bond->getParentComposition();
            for (const CompositionPtr& other : others)
                collectUnits(other, line, owner, units);
            found = standing.insert(r, units);
        }
        return found.value();
    }

    Bnd_Box reachOf(int r, const QList<int>& which)
    {
        const RailLine& line = rails.at(r);
        double radius = 0;
        for (int i : which) {
            const Bnd_Box box = worldBox(moving.at(i));
            if (!box.IsVoid())
                radius = std::max(radius, box.CornerMin().Distance(box.CornerMax()));
        }
        Bnd_Box reach;
        reach.Add(line.origin);
        reach.Add(line.origin.Translated(line.axis * line.length));
        reach.Enlarge(radius + 1.0);
        return reach;
    }

    /// The placed box of the composition's whole tree in project space, taken once per call: the
    /// composition's own box where it holds, else the box of its placed solids.
    Bnd_Box worldBox(const CompositionPtr& c)
    {
        auto found = worldBoxes.find(c.get());
        if (found == worldBoxes.end())
            found = worldBoxes.insert(c.get(),
                                      carriesOwnLocation(c) ? shapesBox(c, gp_Trsf()) : c->getBoundingBox(false, true));
        return found.value();
    }

    /// Whether a model of the tree holds a shape with a location of its own, which the composition's
    /// own box leaves out.
    static bool carriesOwnLocation(const CompositionPtr& c)
    {
        for (const auto& model : c->getModels())
            if (model && !model->getCurrentTopoShape().Location().IsIdentity())
                return true;
        for (const CompositionPtr& child : c->getCompositions(false))
            if (child && carriesOwnLocation(child))
                return true;
        return false;
    }

    FrameBox movingBox(int i, int r)
    {
        const auto key = qMakePair(i, r);
        auto found = movingBoxes.find(key);
        if (found == movingBoxes.end())
            found = movingBoxes.insert(key, boxIn(moving.at(i), rails.at(r).toFrame));
        return found.value();
    }

    FrameBox standingBox(int r, int u)
    {
        const auto key = qMakePair(r, u);
        auto found = standingBoxes.find(key);
        if (found == standingBoxes.end())
            found = standingBoxes.insert(
                key, boxIn(standingOn(r).at(u).composition, rails.at(r).toFrame, standingOn(r).at(u).wholeTree));
        return found.value();
    }

    QList<CompositionPtr> others;
    QMap<int, QList<TakingBody>> standing; // per rail
    QMap<QPair<int, int>, FrameBox> movingBoxes;
    QMap<QPair<int, int>, FrameBox> standingBoxes;
    QHash<const Composition*, Bnd_Box> worldBoxes;
};

} // namespace

bool RailPlacement::nearestFreeShift(const QList<Stretch>& bodies, const QList<Stretch>& taken, double minShift,
                                     double maxShift, double& shift)
{
    QList<Stretch> forbidden;
    for (const Stretch& body : bodies)
        for (const Stretch& other : taken) {
            Stretch f;
            if (forbiddenShifts(body, other, f))
                forbidden.append(f);
        }
    return nearestOutside(forbidden, minShift, maxShift, shift);
}

RailPlacement::Result RailPlacement::findPlace(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                                               const BondPtr& rail, bool allowEach,
                                               const QList<CompositionPtr>& leaving, const Holding& held)
{
    Result result;
    RailPlacer placer(moving, all, rail, leaving, held);
    if (!placer.onAnyRail())
        return result;
    result.rail = placer.firstRail(rail);
    for (const CompositionPtr& m : moving) {
        const int index = m ? placer.moving.indexOf(m) : -1;
        result.rails.append(index >= 0 && !placer.clips.at(index).isEmpty()
                                ? placer.rails.at(placer.clips.at(index).first().first).bond
                                : nullptr);
    }

    const auto shiftsInListOrder = [&](const QList<gp_Vec>& perOutermost) {
        QList<gp_Vec> shifts;
        for (const CompositionPtr& m : moving) {
            const int index = m ? placer.moving.indexOf(m) : -1;
            shifts.append(index >= 0 ? perOutermost.at(index) : gp_Vec(0, 0, 0));
        }
        return shifts;
    };

    QList<int> everyone;
    for (int i = 0; i < placer.moving.size(); ++i)
        everyone.append(i);
    gp_Vec shift;
    if (placer.commonShift(everyone, {}, shift)) {
        result.outcome = Placed;
        result.shift = shift;
        QList<gp_Vec> same;
        for (int i = 0; i < placer.moving.size(); ++i)
            same.append(shift);
        result.shifts = shiftsInListOrder(same);
        return result;
    }

    const QList<int> order = placer.railOrder();
    if (allowEach && order.size() > 1) {
        QList<QPair<int, gp_Vec>> settled;
        QList<gp_Vec> each;
        for (int i = 0; i < placer.moving.size(); ++i)
            each.append(gp_Vec(0, 0, 0));
        bool all = true;
        for (int i : order) {
            gp_Vec own;
            if (!placer.commonShift({i}, settled, own)) {
                result.message = refusalFor(placer.moving.at(i)->getCompositionName());
                all = false;
                break;
            }
            settled.append(qMakePair(i, own));
            each[i] = own;
        }
        if (all) {
            result.outcome = Placed;
            result.each = true;
            result.shifts = shiftsInListOrder(each);
            return result;
        }
    }
    result.outcome = Full;
    if (result.message.isEmpty())
        result.message = refusalFor(nameOf(moving));
    return result;
}

QList<gp_Vec> RailPlacement::settleEach(const QList<CompositionPtr>& compositions, const QList<CompositionPtr>& all,
                                        QStringList* refusals)
{
    QList<gp_Vec> shifts;
    for (int i = 0; i < compositions.size(); ++i)
        shifts.append(gp_Vec(0, 0, 0));
    // The order along the rails, so that the list's order does not matter.
    const RailPlacer placer(compositions, all, nullptr);
    QList<CompositionPtr> order;
    for (int i : placer.railOrder())
        order.append(placer.moving.at(i));
    for (int k = 0; k < order.size(); ++k) {
        const CompositionPtr& c = order.at(k);
        // The ones still to come are not in their places yet.
        QList<CompositionPtr> placed;
        for (const CompositionPtr& other : all)
            if (!listed(order.mid(k + 1), other))
                placed.append(other);
        const Result place = findPlace({c}, placed);
        if (place.outcome == Placed && place.shift.Magnitude() > 0) {
            c->translate(place.shift, true);
            for (int i = 0; i < compositions.size(); ++i)
                if (compositions.at(i) == c)
                    shifts[i] = place.shift;
        } else if (place.outcome == Full && refusals) {
            refusals->append(place.message);
        }
    }
    return shifts;
}

gp_Vec RailPlacement::clipShift(const CompositionPtr& original, const CompositionPtr& replacement,
                                const QList<CompositionPtr>& all)
{
    const gp_Vec none(0, 0, 0);
    if (!original || !replacement)
        return none;
    const RailPlacer placer({original}, all, nullptr);
    if (placer.clips.isEmpty() || placer.clips.first().isEmpty())
        return none;
    const RailLine& line = placer.rails.at(placer.clips.first().first().first);
    gp_Pnt from;
    bool found = false;
    for (const BondPtr& point : bondsOfKind(original, Figure::POINT)) {
        double t = 0;
        if (mayClip(point, line.bond) && positionOnRail(point->asPoint()->getPoint(), line, t)) {
            from = point->asPoint()->getPoint();
            found = true;
            break;
        }
    }
    if (!found)
        return none;
    // Of several clips the replacement may have, the one nearest to where the original's sits.
    double nearest = std::numeric_limits<double>::max();
    gp_Vec shift = none;
    for (const BondPtr& point : bondsOfKind(replacement, Figure::POINT)) {
        if (!mayClip(point, line.bond))
            continue;
        const gp_Pnt clip = point->asPoint()->getPoint();
        if (clip.Distance(from) < nearest) {
            nearest = clip.Distance(from);
            shift = gp_Vec(clip, from);
        }
    }
    return shift;
}

QString RailPlacement::refusal(const QString& name)
{
    return refusalFor(name);
}

RailPlacement::Result RailPlacement::placeReplacement(const CompositionPtr& original, const CompositionPtr& replacement,
                                                      const QList<CompositionPtr>& all)
{
    Result result;
    if (!original || !replacement)
        return result;
    // The centres coincide, but a variant's clip may sit elsewhere in its body.
    const gp_Vec toClip = clipShift(original, replacement, all);
    replacement->translate(toClip, true);
    result = findPlace({replacement}, all, nullptr, true, {original});
    gp_Vec moved = toClip;
    if (result.outcome == Placed) {
        replacement->translate(result.shift, true);
        moved += result.shift;
    }
    // Off every rail nothing else keeps it out of its neighbours; on a rail a body that no rail counts
    // (one off the rail reaching over it) may still be in the way.
    if (result.outcome != Full && overlapsAnother({replacement}, all, {original})) {
        result.outcome = Full;
        result.message = refusal(replacement->getCompositionName());
    }
    if (result.outcome == Full) {
        replacement->translate(moved.Reversed(), true);
        moved = gp_Vec(0, 0, 0);
    }
    result.shift = moved;
    result.each = false;
    result.shifts = {moved};
    return result;
}

bool RailPlacement::overlapsAnother(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                                    const QList<CompositionPtr>& leaving)
{
    const QList<CompositionPtr> movers = outermost(moving);
    // A device is what has a clip that one of the rails takes: an enclosure or a plate with bonds of
    // other kinds holds the devices inside its box and is not one (its box is no measure of its body).
    QList<BondPtr> rails;
    std::function<void(const CompositionPtr&)> railsOf = [&](const CompositionPtr& c) {
        if (!c)
            return;
        for (const BondPtr& b : bondsOfKind(c, Figure::SEGMENT))
            rails.append(b);
        for (const CompositionPtr& child : c->getCompositions(false))
            railsOf(child);
    };
    for (const CompositionPtr& c : outermost(all))
        railsOf(c);
    const auto isDevice = [&](const CompositionPtr& c) {
        for (const BondPtr& point : bondsOfKind(c, Figure::POINT))
            for (const BondPtr& rail : rails)
                if (mayClip(point, rail))
                    return true;
        return false;
    };
    // The devices outside the moving trees; an assembly counts child by child.
    QList<CompositionPtr> devices;
    std::function<void(const CompositionPtr&)> collect = [&](const CompositionPtr& c) {
        if (!c || listed(movers, c) || listed(leaving, c) || !c->isVisible())
            return;
        const QList<CompositionPtr> children = c->getCompositions(false);
        if (children.isEmpty()) {
            if (isDevice(c))
                devices.append(c);
            return;
        }
        for (const CompositionPtr& child : children)
            collect(child);
    };
    for (const CompositionPtr& c : outermost(all))
        collect(c);
    QList<Bnd_Box> deviceBoxes;
    for (const CompositionPtr& other : devices)
        deviceBoxes.append(shapesBox(other, gp_Trsf()));
    for (const CompositionPtr& m : movers) {
        if (!isDevice(m))
            continue;
        gp_Trsf frame = m->getPlacement().getTransformation();
        frame.SetTranslationPart(gp_Vec(0, 0, 0));
        const gp_Trsf toFrame = frame.Inverted();
        const FrameBox own = boxIn(m, toFrame);
        const Bnd_Box world = shapesBox(m, gp_Trsf());
        if (own.empty)
            continue;
        for (int d = 0; d < devices.size(); ++d) {
            const CompositionPtr& other = devices.at(d);
            if (deviceBoxes.at(d).IsOut(world))
                continue;
            const FrameBox box = boxIn(other, toFrame);
            if (box.empty)
                continue;
            bool meets = true;
            for (int i = 0; i < 3 && meets; ++i)
                meets = std::min(own.high[i], box.high[i]) - std::max(own.low[i], box.low[i]) > touchTolerance;
            if (meets)
                return true;
        }
    }
    return false;
}
