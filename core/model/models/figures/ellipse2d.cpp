/*
 * Holds the three points of a flat ellipse and derives nothing from them in advance, so a caller
 * may move it by writing through the pointers from as_points, and the centre of gravity, being the
 * third point, follows at once.
 */
#include "core/model/models/figures/ellipse2d.h"

Ellipse2d::Ellipse2d() : Figure2d(ELLIPSE2D_TYPE) {}

Ellipse2d::Ellipse2d(const QPointF& first, const QPointF& second, const QPointF& centre)
    : Figure2d(ELLIPSE2D_TYPE), firstPoint(first), secondPoint(second), thirdPoint(centre)
{
}

// The base is built afresh instead of copied from other, which is what leaves its state behind.
Ellipse2d::Ellipse2d(const Ellipse2d& other)
    : Figure2d(ELLIPSE2D_TYPE), firstPoint(other.firstPoint), secondPoint(other.secondPoint),
      thirdPoint(other.thirdPoint)
{
}

Ellipse2d& Ellipse2d::operator=(const Ellipse2d& other)
{
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    thirdPoint = other.thirdPoint;
    return *this;
}

Ellipse2d::~Ellipse2d() = default;

bool Ellipse2d::operator==(const Ellipse2d& other) const
{
    return firstPoint == other.firstPoint && secondPoint == other.secondPoint && thirdPoint == other.thirdPoint;
}

QPointF Ellipse2d::getCenterOfGravity() const
{
    return thirdPoint;
}

QList<QPointF*> Ellipse2d::as_points()
{
    return {&firstPoint, &secondPoint, &thirdPoint};
}

std::shared_ptr<Figure2d> Ellipse2d::clone() const
{
    return std::make_shared<Ellipse2d>(*this);
}
