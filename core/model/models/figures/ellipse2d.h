#pragma once

#include "core/model/models/figures/figure2d.h"

/// An axis-parallel ellipse: the first point ends the horizontal semi-axis, the second the vertical
/// one, the third is the centre.
class CORPUS_EXPORT Ellipse2d : public Figure2d
{
public:
    Ellipse2d();
    Ellipse2d(const QPointF& first, const QPointF& second, const QPointF& centre);
    /// Copies the geometry; visibility and selection start as for a new figure.
    Ellipse2d(const Ellipse2d& other);
    /// Copies the geometry only; this figure keeps its visibility and selection.
    Ellipse2d& operator=(const Ellipse2d& other);
    ~Ellipse2d() override;

    /// All three points equal within the toolkit's 1e-12.
    bool operator==(const Ellipse2d& other) const;

    QPointF getCenterOfGravity() const override;
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    QPointF getFirstPoint() const { return firstPoint; }
    QPointF getSecondPoint() const { return secondPoint; }
    QPointF getThirdPoint() const { return thirdPoint; }
    void setFirstPoint(const QPointF& p) { firstPoint = p; }
    void setSecondPoint(const QPointF& p) { secondPoint = p; }
    void setThirdPoint(const QPointF& p) { thirdPoint = p; }

private:
    QPointF firstPoint;
    QPointF secondPoint;
    QPointF thirdPoint;
};
