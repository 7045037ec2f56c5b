#include "core/model/models/figures/rectangle2d.h"

Rectangle2d::Rectangle2d() : Figure2d(RECTANGLE2D_TYPE) {}

Rectangle2d::Rectangle2d(const QPointF& first, const QPointF& opposite)
    : Figure2d(RECTANGLE2D_TYPE), firstPoint(first), secondPoint(opposite)
{
}

Rectangle2d::Rectangle2d(const Rectangle2d& other)
    : Figure2d(RECTANGLE2D_TYPE), firstPoint(other.firstPoint), secondPoint(other.secondPoint)
{
}

Rectangle2d& Rectangle2d::operator=(const Rectangle2d& other)
{
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    return *this;
}

Rectangle2d::~Rectangle2d() = default;

bool Rectangle2d::operator==(const Rectangle2d& other) const
{
    return firstPoint == other.firstPoint && secondPoint == other.secondPoint;
}

QPointF Rectangle2d::getCenterOfGravity() const
{
    return (firstPoint + secondPoint) / 2.0;
}

QList<QPointF*> Rectangle2d::as_points()
{
    return {&firstPoint, &secondPoint};
}

std::shared_ptr<Figure2d> Rectangle2d::clone() const
{
    return std::make_shared<Rectangle2d>(*this);
}
