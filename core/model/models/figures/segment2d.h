#pragma once

#include "core/model/models/figures/figure2d.h"

/// A line between two points, with an integer attribute that is carried, compared and stored but
/// not drawn.
class CORPUS_EXPORT Segment2d : public Figure2d
{
public:
    Segment2d();
    Segment2d(const QPointF& first, const QPointF& second, qint32 attribute = 0);
    /// Copies the geometry; visibility and selection start as for a new figure.
    Segment2d(const Segment2d& other);
    /// Copies the geometry only; this figure keeps its visibility and selection.
    Segment2d& operator=(const Segment2d& other);
    ~Segment2d() override;

    /// Equal attributes and both points equal within the toolkit's 1e-12.
    bool operator==(const Segment2d& other) const;

    QPointF getCenterOfGravity() const override;
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    QPointF getFirstPoint() const { return firstPoint; }
    QPointF getSecondPoint() const { return secondPoint; }
    void setFirstPoint(const QPointF& p) { firstPoint = p; }
    void setSecondPoint(const QPointF& p) { secondPoint = p; }
    qint32 getAttribute() const { return attribute; }
    void setAttribute(qint32 value) { attribute = value; }

private:
    QPointF firstPoint;
    QPointF secondPoint;
    qint32 attribute = 0;
};
