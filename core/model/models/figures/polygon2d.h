#pragma once

#include "core/model/models/figures/figure2d.h"

#include <deque>

/// An open or closed polyline. Its points live at stable addresses for as long as the polygon
/// keeps them (appending does not move them), so pointers from as_points stay valid; a copy holds
/// points of its own.
class CORPUS_EXPORT Polygon2d : public Figure2d
{
public:
    Polygon2d();
    explicit Polygon2d(const QList<QPointF>& points, bool closed = true);
    /// Copies everything: visibility, selection, type, points and the closed flag.
    Polygon2d(const Polygon2d& other) = default;
    Polygon2d& operator=(const Polygon2d& other) = default;
    ~Polygon2d() override;

    /// Equal closed flags and counts, and every pair of points no farther apart than 1e-5.
    bool operator==(const Polygon2d& other) const;

    /// Mean of the points, each sum accumulated in single precision; (0, 0) without points.
    QPointF getCenterOfGravity() const override;
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    QList<QPointF> getPoints() const;
    /// Replaces every point; earlier pointers into the polygon become invalid.
    void setPoints(const QList<QPointF>& points);
    /// Appends a point; pointers to the points already held stay valid.
    void addPoint(const QPointF& point);
    int getPointsCount() const { return int(points.size()); }
    bool isClosed() const { return closed; }
    void setClosed(bool value) { closed = value; }

private:
    std::deque<QPointF> points;
    bool closed = true;
};
