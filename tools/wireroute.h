#pragma once

// Routes of a drawn wire between two nodes that pass no other node: a wire that runs over a node of the
// scheme is split there by the clean-up, which would join the wire to something the user never drew.

#include "auxkit_export.h"

#include <QList>
#include <QPointF>
#include <QVector>

class AUXKIT_EXPORT WireRoute
{
public:
    /// Whether a corner or segment of the chain of points lies on one of the points (within tolerance).
    static bool passesAny(const QList<QPointF>& chain, const QVector<QPointF>& points, double tolerance = 1e-4);

    /// An axis-parallel route from `from` to `to` that passes none of the points to avoid: the given
    /// route when it passes none, else the first free one of the two L shapes (the given route's first
    /// direction first), else the shortest free three-leg route, whose middle leg keeps at least
    /// `clearance` from the points it steps around. Empty when none is found. Routes are point chains
    /// from `from` to `to`, corners between.
    static QList<QPointF> avoiding(const QPointF& from, const QPointF& to, const QList<QPointF>& given,
                                   const QVector<QPointF>& avoid, double clearance, double tolerance = 1e-4);
};
