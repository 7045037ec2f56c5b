#pragma once

#include "core/model/models/figures/figure2d.h"

/// A circular arc through a start point, a point on the arc and an end point. The centre is kept
/// apart: after the points move it is stale until recalculateCenter.
class CORPUS_EXPORT Arc2d : public Figure2d
{
public:
    Arc2d();
    Arc2d(const QPointF& start, const QPointF& onArc, const QPointF& end, const QPointF& centre);
    /// Copies the geometry with the centre; visibility and selection start as for a new figure.
    Arc2d(const Arc2d& other);
    /// Copies the geometry only; this figure keeps its visibility and selection.
    Arc2d& operator=(const Arc2d& other);
    ~Arc2d() override;

    /// Centres, start, on-arc and end points each closer than 1e-5.
    bool operator==(const Arc2d& other) const;

    /// The on-arc point.
    QPointF getCenterOfGravity() const override;
    /// Start, on-arc point and end; not the centre.
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    /// Centre of the circle through a, b and c.
    static QPointF centerFrom3Points(const QPointF& a, const QPointF& b, const QPointF& c);
    void recalculateCenter();
    /// Opening angle in radians, from the circumcentre of the three points (not the stored centre).
    float getAngle() const;

    QPointF getFirstPoint() const { return firstPoint; }
    QPointF getSecondPoint() const { return secondPoint; }
    QPointF getThirdPoint() const { return thirdPoint; }
    QPointF getCenter() const { return center; }
    void setFirstPoint(const QPointF& p) { firstPoint = p; }
    void setSecondPoint(const QPointF& p) { secondPoint = p; }
    void setThirdPoint(const QPointF& p) { thirdPoint = p; }
    void setCenter(const QPointF& p) { center = p; }

private:
    QPointF firstPoint;
    QPointF secondPoint;
    QPointF thirdPoint;
    QPointF center;
};
