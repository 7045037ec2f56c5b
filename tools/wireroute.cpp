#include "tools/wireroute.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

double lengthOf(const QList<QPointF>& chain)
{
    double sum = 0;
    for (int i = 0; i + 1 < chain.size(); ++i)
        sum += std::abs(chain[i + 1].x() - chain[i].x()) + std::abs(chain[i + 1].y() - chain[i].y());
    return sum;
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

QList<QPointF> WireRoute::avoiding(const QPointF& from, const QPointF& to, const QList<QPointF>& given,
                                   const QVector<QPointF>& avoid, double clearance, double tolerance)
{
    if (!given.isEmpty() && !passesAny(given, avoid, tolerance))
        return given;

    const QList<QPointF> horizontalFirst{from, QPointF(to.x(), from.y()), to};
    const QList<QPointF> verticalFirst{from, QPointF(from.x(), to.y()), to};
    const bool givenStartsVertical = given.size() >= 2 && std::abs(given[1].x() - given[0].x()) < tolerance &&
                                     std::abs(given[1].y() - given[0].y()) >= tolerance;
    for (const auto& l : givenStartsVertical ? QList<QList<QPointF>>{verticalFirst, horizontalFirst}
                                             : QList<QList<QPointF>>{horizontalFirst, verticalFirst})
        if (!passesAny(l, avoid, tolerance))
            return l;

    // Three legs: the middle one crosses between the ends' rows (or columns) at a place chosen from the
    // midway and from beside every point to avoid.
    QList<double> xs{(from.x() + to.x()) / 2}, ys{(from.y() + to.y()) / 2};
    for (const QPointF& p : avoid) {
        xs << p.x() - clearance << p.x() + clearance;
        ys << p.y() - clearance << p.y() + clearance;
    }
    // Midway between neighbouring points, so that a leg may pass between two close nodes.
    auto between = [](QList<double> values, QList<double>& into) {
        std::sort(values.begin(), values.end());
        for (int i = 0; i + 1 < values.size(); ++i)
            into << (values[i] + values[i + 1]) / 2;
    };
    QList<double> px, py;
    for (const QPointF& p : avoid) {
        px << p.x();
        py << p.y();
    }
    between(px, xs);
    between(py, ys);
    xs << std::min(from.x(), to.x()) - clearance << std::max(from.x(), to.x()) + clearance;
    ys << std::min(from.y(), to.y()) - clearance << std::max(from.y(), to.y()) + clearance;
    QList<QPointF> best;
    double bestLength = std::numeric_limits<double>::max();
    auto consider = [&](const QList<QPointF>& chain) {
        const double length = lengthOf(chain);
        if (length < bestLength - tolerance && !passesAny(chain, avoid, tolerance)) {
            best = chain;
            bestLength = length;
        }
    };
    for (double x : xs)
        consider({from, QPointF(x, from.y()), QPointF(x, to.y()), to});
    for (double y : ys)
        consider({from, QPointF(from.x(), y), QPointF(to.x(), y), to});
    return best;
}
