#pragma once

#include "core/model/models/figures/figure2d.h"

/// A circle given by its centre and radius.
class CORPUS_EXPORT Circle2d : public Figure2d
{
public:
    Circle2d();
    Circle2d(const QPointF& centre, float radius);
    /// Copies the geometry; visibility and selection start as for a new figure.
    Circle2d(const Circle2d& other);
    /// Copies everything: visibility, selection, type and geometry.
    Circle2d& operator=(const Circle2d& other) = default;
    ~Circle2d() override;

    /// Centres closer than 1e-5 and radii differing by less than 1e-5.
    bool operator==(const Circle2d& other) const;

    QPointF getCenterOfGravity() const override;
    QList<QPointF*> as_points() override;
    std::shared_ptr<Figure2d> clone() const override;

    QPointF getCenter() const { return center; }
    void setCenter(const QPointF& p) { center = p; }
    float getRadius() const { return radius; }
    void setRadius(float r) { radius = r; }

private:
    QPointF center;
    float radius = 0.0f;
};
