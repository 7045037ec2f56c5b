#include "tools/wireroute.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QElapsedTimer>
#include <QSet>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

bool onSegment(const QPointF& p, const QPointF& a, const QPointF& b, double tolerance)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2, 0.0, 1.0);
    const double ex = a.x() + t * dx - p.x();
    const double ey = a.y() + t * dy - p.y();
    return ex * ex + ey * ey < tolerance * tolerance;
}

bool same(const QPointF& a, const QPointF& b, double tolerance)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

/// The widest margin of a search is this many times the first one.
constexpr int MARGIN_GROWTH = 4;
constexpr int MARGIN_TRIES = 3;
/// The first margin around the ends' box, in grid steps.
constexpr double FIRST_MARGIN_STEPS = 8;
/// A search over more grid points than this is not begun: the drawn leg stays as it is.
constexpr qint64 MOST_POINTS = 4000000;
/// How far a symbol's body may reach beyond its terminals, in grid steps: an element is found through a
/// terminal standing this near the area.
constexpr double ELEMENT_REACH_STEPS = 64;

double widestMargin(double step)
{
    double margin = FIRST_MARGIN_STEPS * step;
    for (int i = 1; i < MARGIN_TRIES; ++i)
        margin *= MARGIN_GROWTH;
    return margin;
}

/// The lines of the grid from lo to hi and the given extra values, sorted, each once.
std::vector<double> gridLines(double lo, double hi, double step, std::initializer_list<double> extra, double tolerance)
{
    std::vector<double> lines;
    for (qint64 k = qint64(std::ceil(lo / step)); double(k) * step <= hi; ++k)
        lines.push_back(double(k) * step);
    for (double e : extra)
        lines.push_back(e);
    std::sort(lines.begin(), lines.end());
    std::vector<double> once;
    for (double v : lines)
        if (once.empty() || v - once.back() >= tolerance)
            once.push_back(v);
        else if (std::find(extra.begin(), extra.end(), v) != extra.end())
            once.back() = v; // the ends' own values win over a grid line next to them
    return once;
}

/// The grid of one search: points where columns and rows meet, and what of it the obstacles take.
class SearchGrid
{
public:
    SearchGrid(std::vector<double> xs, std::vector<double> ys, double tolerance)
        : xs(std::move(xs)), ys(std::move(ys)), tolerance(tolerance), nx(int(this->xs.size())),
          ny(int(this->ys.size())), takenPoint(size_t(nx) * size_t(ny), 0), takenRight(size_t(nx) * size_t(ny), 0),
          takenUp(size_t(nx) * size_t(ny), 0)
    {
    }

    int index(int i, int j) const { return j * nx + i; }

    void takeBody(const QRectF& r)
    {
        const auto [i0, i1] = within(xs, r.left() - tolerance, r.right() + tolerance);
        const auto [j0, j1] = within(ys, r.top() - tolerance, r.bottom() + tolerance);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                takenPoint[size_t(index(i, j))] = 1;
        // A step whose inside meets the closed body: both of its points may lie outside when the body
        // lies between two lines of the grid.
        const auto [a0, a1] = within(ys, r.top() - tolerance, r.bottom() + tolerance);
        for (int j = a0; j <= a1; ++j)
            for (int i = 0; i + 1 < nx; ++i)
                if (xs[size_t(i + 1)] > r.left() + tolerance && xs[size_t(i)] < r.right() - tolerance)
                    takenRight[size_t(index(i, j))] = 1;
        const auto [b0, b1] = within(xs, r.left() - tolerance, r.right() + tolerance);
        for (int i = b0; i <= b1; ++i)
            for (int j = 0; j + 1 < ny; ++j)
                if (ys[size_t(j + 1)] > r.top() + tolerance && ys[size_t(j)] < r.bottom() - tolerance)
                    takenUp[size_t(index(i, j))] = 1;
        // A body thinner than the tolerance across the steps that cross it.
        if (r.width() < 2 * tolerance)
            for (int j = a0; j <= a1; ++j)
                for (int i = 0; i + 1 < nx; ++i)
                    if (xs[size_t(i)] < r.left() - tolerance && xs[size_t(i + 1)] > r.right() + tolerance)
                        takenRight[size_t(index(i, j))] = 1;
        if (r.height() < 2 * tolerance)
            for (int i = b0; i <= b1; ++i)
                for (int j = 0; j + 1 < ny; ++j)
                    if (ys[size_t(j)] < r.top() - tolerance && ys[size_t(j + 1)] > r.bottom() + tolerance)
                        takenUp[size_t(index(i, j))] = 1;
    }

    void takeStretch(const QLineF& s)
    {
        if (std::abs(s.y1() - s.y2()) < tolerance) {
            const int j = lineAt(ys, s.y1());
            if (j < 0)
                return;
            const double lo = std::min(s.x1(), s.x2()), hi = std::max(s.x1(), s.x2());
            for (int i = 0; i + 1 < nx; ++i)
                if (xs[size_t(i + 1)] > lo + tolerance && xs[size_t(i)] < hi - tolerance)
                    takenRight[size_t(index(i, j))] = 1;
        } else if (std::abs(s.x1() - s.x2()) < tolerance) {
            const int i = lineAt(xs, s.x1());
            if (i < 0)
                return;
            const double lo = std::min(s.y1(), s.y2()), hi = std::max(s.y1(), s.y2());
            for (int j = 0; j + 1 < ny; ++j)
                if (ys[size_t(j + 1)] > lo + tolerance && ys[size_t(j)] < hi - tolerance)
                    takenUp[size_t(index(i, j))] = 1;
        }
    }

    void takePoint(const QPointF& p)
    {
        const int i = lineAt(xs, p.x());
        const int j = lineAt(ys, p.y());
        if (i >= 0 && j >= 0) {
            takenPoint[size_t(index(i, j))] = 1;
        } else if (j >= 0) {
            const int k = int(std::upper_bound(xs.begin(), xs.end(), p.x()) - xs.begin()) - 1;
            if (k >= 0 && k + 1 < nx)
                takenRight[size_t(index(k, j))] = 1;
        } else if (i >= 0) {
            const int k = int(std::upper_bound(ys.begin(), ys.end(), p.y()) - ys.begin()) - 1;
            if (k >= 0 && k + 1 < ny)
                takenUp[size_t(index(i, k))] = 1;
        }
    }

    void freePoint(int v) { takenPoint[size_t(v)] = 0; }

    /// The shortest route of fewest bends from point s to point t as grid points, empty when none.
    std::vector<int> search(int s, int t, bool horizontalFirst) const;

    std::vector<double> xs, ys;

private:
    /// The range of lines within [lo, hi] (empty when j1 < j0).
    static std::pair<int, int> within(const std::vector<double>& lines, double lo, double hi)
    {
        const int first = int(std::lower_bound(lines.begin(), lines.end(), lo) - lines.begin());
        const int last = int(std::upper_bound(lines.begin(), lines.end(), hi) - lines.begin()) - 1;
        return {first, last};
    }
    int lineAt(const std::vector<double>& lines, double v) const
    {
        const auto [first, last] = within(lines, v - tolerance, v + tolerance);
        return first <= last ? first : -1;
    }

    double tolerance;
    int nx, ny;
    std::vector<char> takenPoint, takenRight, takenUp;
};

std::vector<int> SearchGrid::search(int s, int t, bool horizontalFirst) const
{
    // Costs compare length first, then bends, then whether the first step goes the preferred way: one
    // 64-bit number, with the length in micrometres of whole coordinates so that sums are exact.
    constexpr qint64 BEND = 2;
    constexpr qint64 LENGTH = 1 << 12;
    auto fixed = [](double v) { return qint64(std::llround(v * 1e6)); };
    std::vector<qint64> fx(xs.size()), fy(ys.size());
    for (size_t i = 0; i < xs.size(); ++i)
        fx[i] = fixed(xs[i]);
    for (size_t j = 0; j < ys.size(); ++j)
        fy[j] = fixed(ys[j]);
    const int ti = t % nx, tj = t / nx;
    // Headings: 0 +x, 1 -x, 2 +y, 3 -y; 4 before the first step.
    static const int DI[4] = {1, -1, 0, 0};
    static const int DJ[4] = {0, 0, 1, -1};
    auto fewestBends = [&](int i, int j, int heading) -> qint64 {
        const qint64 dx = fx[size_t(ti)] - fx[size_t(i)], dy = fy[size_t(tj)] - fy[size_t(j)];
        if (dx == 0 && dy == 0)
            return 0;
        if (heading == 4)
            return dx == 0 || dy == 0 ? 0 : 1;
        const qint64 along = heading < 2 ? (heading == 0 ? dx : -dx) : (heading == 2 ? dy : -dy);
        const qint64 across = heading < 2 ? dy : dx;
        if (across == 0)
            return along > 0 ? 0 : 2;
        return along >= 0 ? 1 : 2;
    };
    auto estimate = [&](int v, int heading) {
        const int i = v % nx, j = v / nx;
        const qint64 manhattan = std::abs(fx[size_t(ti)] - fx[size_t(i)]) + std::abs(fy[size_t(tj)] - fy[size_t(j)]);
        return manhattan * LENGTH + fewestBends(i, j, heading) * BEND;
    };
    auto key = [](int v, int heading) { return qint64(v) * 5 + heading; };
    struct Open
    {
        qint64 f, g, order;
        int v, heading;
        // Of equal estimates the one further on first: on a plateau of equal routes the search then
        // follows one of them instead of widening over all.
        bool operator>(const Open& o) const
        {
            if (f != o.f)
                return f > o.f;
            return g != o.g ? g < o.g : order > o.order;
        }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    std::unordered_map<qint64, qint64> best;
    std::unordered_map<qint64, qint64> cameFrom;
    qint64 order = 0;
    open.push({estimate(s, 4), 0, order++, s, 4});
    best[key(s, 4)] = 0;
    while (!open.empty()) {
        const Open here = open.top();
        open.pop();
        if (here.g != best[key(here.v, here.heading)])
            continue; // a better way here was found after this one was queued
        if (here.v == t) {
            std::vector<int> points{t};
            for (qint64 k = key(here.v, here.heading); cameFrom.count(k); k = cameFrom[k])
                points.push_back(int(cameFrom[k] / 5));
            std::reverse(points.begin(), points.end());
            return points;
        }
        const int i = here.v % nx, j = here.v / nx;
        for (int heading = 0; heading < 4; ++heading) {
            if (here.heading != 4 && (here.heading ^ 1) == heading)
                continue; // no turning back
            const int ni = i + DI[heading], nj = j + DJ[heading];
            if (ni < 0 || nj < 0 || ni >= nx || nj >= ny)
                continue;
            const int nv = index(ni, nj);
            const bool stepTaken = heading < 2 ? takenRight[size_t(index(std::min(i, ni), j))]
                                               : takenUp[size_t(index(i, std::min(j, nj)))];
            if (stepTaken || takenPoint[size_t(nv)])
                continue;
            const qint64 length =
                heading < 2 ? std::abs(fx[size_t(ni)] - fx[size_t(i)]) : std::abs(fy[size_t(nj)] - fy[size_t(j)]);
            qint64 g = here.g + length * LENGTH;
            if (here.heading != 4 && here.heading != heading)
                g += BEND;
            if (here.heading == 4 && (heading < 2) != horizontalFirst)
                g += 1;
            const qint64 k = key(nv, heading);
            const auto known = best.find(k);
            if (known != best.end() && known->second <= g)
                continue;
            best[k] = g;
            cameFrom[k] = key(here.v, here.heading);
            open.push({g + estimate(nv, heading), g, order++, nv, heading});
        }
    }
    return {};
}

} // namespace

bool WireRoute::passesAny(const QList<QPointF>& chain, const QVector<QPointF>& points, double tolerance)
{
    for (const QPointF& p : points) {
        if (chain.size() == 1 && onSegment(p, chain.first(), chain.first(), tolerance))
            return true;
        for (int i = 0; i + 1 < chain.size(); ++i)
            if (onSegment(p, chain[i], chain[i + 1], tolerance))
                return true;
    }
    return false;
}

bool WireRoute::keepsOff(const QList<QPointF>& chain, const Obstacles& obstacles, double tolerance)
{
    if (passesAny(chain, obstacles.points, tolerance))
        return false;
    if (chain.isEmpty())
        return true;
    const QPointF from = chain.first(), to = chain.last();
    for (const QRectF& body : obstacles.bodies) {
        const QRectF closed = body.normalized().adjusted(-tolerance, -tolerance, tolerance, tolerance);
        for (int i = 0; i + 1 < chain.size(); ++i) {
            const QPointF a = chain[i], b = chain[i + 1];
            // The piece of the segment within the closed body, as a range of its own parameter.
            double t0 = 0, t1 = 1;
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            auto clip = [&](double p, double q) {
                // p * t <= q
                if (std::abs(p) < 1e-300)
                    return q >= 0;
                const double r = q / p;
                if (p < 0)
                    t0 = std::max(t0, r);
                else
                    t1 = std::min(t1, r);
                return true;
            };
            if (!clip(-dx, a.x() - closed.left()) || !clip(dx, closed.right() - a.x()) ||
                !clip(-dy, a.y() - closed.top()) || !clip(dy, closed.bottom() - a.y()) || t0 > t1)
                continue;
            const QPointF p0(a.x() + t0 * dx, a.y() + t0 * dy), p1(a.x() + t1 * dx, a.y() + t1 * dy);
            // Touching a body at the route's own end (its terminal) is where the route must touch it.
            const double touched = std::hypot(p1.x() - p0.x(), p1.y() - p0.y());
            const bool atEnd =
                touched <= 2 * tolerance && (same(p0, from, 2 * tolerance) || same(p0, to, 2 * tolerance));
            if (!atEnd)
                return false;
        }
    }
    for (const QLineF& s : obstacles.stretches)
        for (int i = 0; i + 1 < chain.size(); ++i) {
            const QPointF a = chain[i], b = chain[i + 1];
            const bool sh = std::abs(s.y1() - s.y2()) < tolerance, ch = std::abs(a.y() - b.y()) < tolerance;
            const bool sv = std::abs(s.x1() - s.x2()) < tolerance, cv = std::abs(a.x() - b.x()) < tolerance;
            double lo, hi;
            if (sh && ch && !cv && std::abs(s.y1() - a.y()) < tolerance) {
                lo = std::max(std::min(s.x1(), s.x2()), std::min(a.x(), b.x()));
                hi = std::min(std::max(s.x1(), s.x2()), std::max(a.x(), b.x()));
            } else if (sv && cv && !ch && std::abs(s.x1() - a.x()) < tolerance) {
                lo = std::max(std::min(s.y1(), s.y2()), std::min(a.y(), b.y()));
                hi = std::min(std::max(s.y1(), s.y2()), std::max(a.y(), b.y()));
            } else {
                continue;
            }
            if (hi - lo > tolerance)
                return false;
        }
    return true;
}

QRectF WireRoute::searchArea(const QPointF& from, const QPointF& to, double step)
{
    const double margin = widestMargin(step);
    return QRectF(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                  QPointF(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
        .adjusted(-margin, -margin, margin, margin);
}

QList<QPointF> WireRoute::shortest(const QPointF& from, const QPointF& to, const Obstacles& obstacles, double step,
                                   bool horizontalFirst, double tolerance)
{
    if (!(step > tolerance))
        return {};
    if (same(from, to, tolerance))
        return {from, to};
    // A body that holds an end strictly inside would leave that end no way out: such a symbol draws
    // beyond its terminal, and its body does not count.
    QVector<QRectF> bodies;
    for (const QRectF& given : obstacles.bodies) {
        const QRectF body = given.normalized();
        const QRectF inner = body.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        if (!(inner.isValid() && (inner.contains(from) || inner.contains(to))))
            bodies << body;
    }
    double margin = FIRST_MARGIN_STEPS * step;
    for (int attempt = 0; attempt < MARGIN_TRIES; ++attempt, margin *= MARGIN_GROWTH) {
        const double left = std::min(from.x(), to.x()) - margin, right = std::max(from.x(), to.x()) + margin;
        const double bottom = std::min(from.y(), to.y()) - margin, top = std::max(from.y(), to.y()) + margin;
        if (((right - left) / step + 3) * ((top - bottom) / step + 3) > double(MOST_POINTS))
            return {};
        SearchGrid grid(gridLines(left, right, step, {from.x(), to.x()}, tolerance),
                        gridLines(bottom, top, step, {from.y(), to.y()}, tolerance), tolerance);
        const QRectF area(QPointF(left, bottom), QPointF(right, top));
        for (const QRectF& body : bodies)
            if (body.adjusted(-tolerance, -tolerance, tolerance, tolerance).intersects(area))
                grid.takeBody(body);
        for (const QLineF& s : obstacles.stretches)
            grid.takeStretch(s);
        for (const QPointF& p : obstacles.points)
            if (!same(p, from, tolerance) && !same(p, to, tolerance))
                grid.takePoint(p);
        auto at = [&](const QPointF& p) {
            const int i = int(std::lower_bound(grid.xs.begin(), grid.xs.end(), p.x() - tolerance) - grid.xs.begin());
            const int j = int(std::lower_bound(grid.ys.begin(), grid.ys.end(), p.y() - tolerance) - grid.ys.begin());
            return grid.index(i, j);
        };
        const int s = at(from), t = at(to);
        grid.freePoint(s);
        grid.freePoint(t);
        const std::vector<int> found = grid.search(s, t, horizontalFirst);
        if (found.empty())
            continue;
        const int nx = int(grid.xs.size());
        auto point = [&](int v) { return QPointF(grid.xs[size_t(v % nx)], grid.ys[size_t(v / nx)]); };
        QList<QPointF> route{from};
        for (size_t k = 1; k + 1 < found.size(); ++k) {
            const QPointF a = point(found[k - 1]), b = point(found[k]), c = point(found[k + 1]);
            const bool straight = (std::abs(a.x() - b.x()) < tolerance && std::abs(b.x() - c.x()) < tolerance) ||
                                  (std::abs(a.y() - b.y()) < tolerance && std::abs(b.y() - c.y()) < tolerance);
            if (!straight)
                route << b;
        }
        route << to;
        return route;
    }
    return {};
}

WireRoute::Obstacles WireRoute::obstaclesOn(const ElectricScheme& scheme, const QRectF& area, const QPointF& from,
                                            const QPointF& to, const std::shared_ptr<ElectricWire>& drawn,
                                            const QList<std::shared_ptr<Segment>>& leg, double step, double tolerance)
{
    Obstacles obstacles;
    // Everything is found through the scheme's kept node places, never by a walk over the scheme: the
    // elements by their terminals and the wires by their nodes in the area widened by a symbol's reach,
    // and the wires that only pass through the area by the grid points of its edge (a stretch a route
    // could lie along runs on a line of the grid, so it meets the edge at one of them when its ends
    // stand outside).
    const double reach = ELEMENT_REACH_STEPS * step;
    const QRectF widened = area.adjusted(-reach, -reach, reach, reach);
    const QList<std::shared_ptr<ElectricNode>> nodes = scheme.getElectricNodes();
    QVector<int> found;
    QList<std::shared_ptr<ElectricNode>> near;
    if (scheme.indexesOfElectricNodesIn(widened, found)) {
        for (int k : found)
            near << nodes.at(k);
    } else {
        for (const auto& node : nodes)
            if (node && widened.contains(QPointF(double(node->x()), double(node->y()))))
                near << node;
    }
    QSet<const ElectricElement*> elements;
    QSet<const ElectricWire*> wires;
    for (const auto& node : near) {
        if (!node)
            continue;
        if (node->isElementChild())
            if (const auto element = node->getParentElectricElement())
                elements.insert(element.get());
        for (const auto& wire : node->getElectricWires())
            wires.insert(wire.get());
        const QPointF p(double(node->x()), double(node->y()));
        if (area.contains(p) && !same(p, from, tolerance) && !same(p, to, tolerance))
            obstacles.points << p;
    }
    QVector<QPointF> edge;
    const std::vector<double> xs = gridLines(area.left(), area.right(), step, {from.x(), to.x()}, tolerance);
    const std::vector<double> ys = gridLines(area.top(), area.bottom(), step, {from.y(), to.y()}, tolerance);
    if (!xs.empty() && !ys.empty()) {
        for (double x : xs)
            edge << QPointF(x, ys.front()) << QPointF(x, ys.back());
        for (double y : ys)
            edge << QPointF(xs.front(), y) << QPointF(xs.back(), y);
    }
    std::vector<const ElectricWire*> through;
    if (scheme.electricWiresThrough(edge, through)) {
        for (const ElectricWire* wire : through)
            wires.insert(wire);
    } else {
        for (const auto& wire : scheme.getElectricWires())
            wires.insert(wire.get());
    }

    for (const ElectricElement* element : elements) {
        const auto symbol = element->getElectricSymbol();
        if (!symbol || !element->isVisible())
            continue;
        // The symbol's drawing as the element shows it (the item's own rectangle also holds its labels).
        QRectF r = symbol->boundingRect();
        if (element->getVerticalMirror())
            r = QRectF(QPointF(-r.right(), r.top()), QPointF(-r.left(), r.bottom()));
        const QRectF scene = element->mapRectToScene(r);
        const QRectF body(QPointF(scene.left(), -scene.bottom()), QPointF(scene.right(), -scene.top()));
        if (body.adjusted(-tolerance, -tolerance, tolerance, tolerance).intersects(area))
            obstacles.bodies << body;
    }

    // The nets of the two ends: a leg may run along a wire it is joined to anyway.
    QSet<std::shared_ptr<ElectricWire>> joined;
    auto join = [&](const std::shared_ptr<ElectricNode>& node) {
        if (node)
            for (const auto& wire : node->getElectricWires())
                if (wire && wire != drawn && !joined.contains(wire))
                    wire->connectedWires(joined);
    };
    if (drawn) {
        join(drawn->getNodeNo(0));
        join(drawn->getNodeNo(1));
    }
    for (const auto& node : near)
        if (node && (same(QPointF(double(node->x()), double(node->y())), from, tolerance) ||
                     same(QPointF(double(node->x()), double(node->y())), to, tolerance)))
            join(node);
    QSet<const ElectricWire*> ownNet;
    for (const auto& wire : joined)
        ownNet.insert(wire.get());
    const QRectF around = area.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    auto keepOff = [&](const std::shared_ptr<Segment>& segment) {
        const gp_Pnt& a = segment->getFirstPoint();
        const gp_Pnt& b = segment->getLastPoint();
        if (std::max(a.X(), b.X()) < around.left() || std::min(a.X(), b.X()) > around.right() ||
            std::max(a.Y(), b.Y()) < around.top() || std::min(a.Y(), b.Y()) > around.bottom())
            return;
        const QLineF s(a.X(), a.Y(), b.X(), b.Y());
        if (std::abs(s.dx()) < tolerance || std::abs(s.dy()) < tolerance)
            obstacles.stretches << s;
    };
    for (const ElectricWire* wire : wires)
        if (wire && wire != drawn.get() && !ownNet.contains(wire))
            for (const auto& segment : *wire->getSegments())
                keepOff(segment);
    // The wire being drawn is looked at whole: a wire never runs back along its own earlier legs.
    if (drawn)
        for (const auto& segment : *drawn->getSegments())
            if (segment && !leg.contains(segment))
                keepOff(segment);
    return obstacles;
}
