#include "core/model/models/figures/segment2d.h"

Segment2d::Segment2d() : Figure2d(SEGMENT2D_TYPE) {}

Segment2d::Segment2d(const QPointF& first, const QPointF& second, qint32 attr)
    : Figure2d(SEGMENT2D_TYPE), firstPoint(first), secondPoint(second), attribute(attr)
{
}

Segment2d::Segment2d(const Segment2d& other)
    : Figure2d(SEGMENT2D_TYPE), firstPoint(other.firstPoint), secondPoint(other.secondPoint), attribute(other.attribute)
{
}

Segment2d& Segment2d::operator=(const Segment2d& other)
{
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    attribute = other.attribute;
    return *this;
}

Segment2d::~Segment2d() = default;

bool Segment2d::operator==(const Segment2d& other) const
{
    return attribute == other.attribute && firstPoint == other.firstPoint && secondPoint == other.secondPoint;
}

QPointF Segment2d::getCenterOfGravity() const
{
    return (firstPoint + secondPoint) / 2.0;
}

QList<QPointF*> Segment2d::as_points()
{
    return {&firstPoint, &secondPoint};
}

std::shared_ptr<Figure2d> Segment2d::clone() const
{
    return std::make_shared<Segment2d>(*this);
}
