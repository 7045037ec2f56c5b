#pragma once

#include "core/model/models/figures/figure2d.h"

/// An axis-parallel rectangle given by two opposite corners.
class CORPUS_EXPORT Rectangle2d : public Figure2d
{
public:
    Rectangle2d();
    Rectangle2d(const QPointF& first, const QPointF& opposite);
    /// Copies the geometry; visibility and selection start as for a new figure.
    Rectangle2d(const Rectangle2d& other);
    /// Copies the geometry only; this figure keeps its visibility and selection.
    Rectangle2d& operator=(const Rectangle2d& other);
    ~Rectangle2d() override;

    /// Both corners equal within the toolkit's 1e-12.
    bool operator==(const Rectangle2d& other) const;

    QPointF getCenterOfGravity() const override;
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    QPointF getFirstPoint() const { return firstPoint; }
    QPointF getSecondPoint() const { return secondPoint; }
    void setFirstPoint(const QPointF& p) { firstPoint = p; }
    void setSecondPoint(const QPointF& p) { secondPoint = p; }

private:
    QPointF firstPoint;
    QPointF secondPoint;
};
