#pragma once

// Routes of a drawn wire between two points that keep off what the clean-up or a reader would take for
// a connection: a wire that runs over a node is split there and joined to it, a wire through a symbol
// looks like a bridge over its poles, and a wire along a stretch of another net's wire prints as one
// conductor with it.

#include "auxkit_export.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;
class Segment;

class AUXKIT_EXPORT WireRoute
{
public:
    /// What a route keeps off, in scheme coordinates (y up).
    struct Obstacles
    {
        /// Symbol bodies, closed: a route touches one only at its own two ends.
        QVector<QRectF> bodies;
        /// Horizontal and vertical stretches of other nets' wires: a route may cross one at a point but
        /// never share a piece of it.
        QVector<QLineF> stretches;
        /// Nodes a route never passes through.
        QVector<QPointF> points;
    };

    /// Whether a corner or segment of the chain of points lies on one of the points (within tolerance).
    static bool passesAny(const QList<QPointF>& chain, const QVector<QPointF>& points, double tolerance = 1e-4);

    /// Whether the chain keeps off everything: no corner or segment on a point, nothing of it inside or
    /// on a body apart from the chain's two ends, no piece of it along a stretch.
    static bool keepsOff(const QList<QPointF>& chain, const Obstacles& obstacles, double tolerance = 1e-4);

    /// The shortest horizontal-and-vertical route from `from` to `to` that keeps off the obstacles, and of
    /// the shortest ones the one with the fewest bends; between routes of the same length and bends the
    /// one that starts horizontally when `horizontalFirst`, else vertically. Corners lie on the lines of
    /// the grid of `step` or on the ends' own rows and columns. The search is held to the ends' box
    /// widened by a margin that grows a few times when nothing is found, so its work follows the drawn
    /// distance and the obstacles near it, not the size of the scheme. Empty when there is no route.
    /// Routes are point chains from `from` to `to`, corners between.
    static QList<QPointF> shortest(const QPointF& from, const QPointF& to, const Obstacles& obstacles, double step,
                                   bool horizontalFirst, double tolerance = 1e-4);

    /// The box a search between the two points may look at: the points' box widened by the widest margin
    /// of shortest.
    static QRectF searchArea(const QPointF& from, const QPointF& to, double step);

    /// What a leg of `drawn` from `from` to `to` keeps off on the scheme within the area (searched on the
    /// grid of `step`): the body of every element, the stretches of every wire that is neither `drawn` nor
    /// joined through nodes to a wire at `from` or `to`, the drawn wire's own segments apart from those of
    /// the leg (a wire never runs back along itself), and every node apart from those standing at the two
    /// points. Looked up in the scheme's node and segment places, so the work follows the area, not the
    /// scheme: an element counts when a terminal of it stands near the area, a wire when a node of it
    /// does or when it runs through a grid point of the area's edge.
    static Obstacles obstaclesOn(const ElectricScheme& scheme, const QRectF& area, const QPointF& from,
                                 const QPointF& to, const std::shared_ptr<ElectricWire>& drawn,
                                 const QList<std::shared_ptr<Segment>>& leg, double step, double tolerance = 1e-4);
};
