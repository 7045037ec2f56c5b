#include "core/model/models/figures/polygon2d.h"

#include "core/model/geometry/geometry.h"

Polygon2d::Polygon2d() : Figure2d(POLYGON2D_TYPE) {}

Polygon2d::Polygon2d(const QList<QPointF>& list, bool isClosed)
    : Figure2d(POLYGON2D_TYPE), points(list.begin(), list.end()), closed(isClosed)
{
}

Polygon2d::~Polygon2d() = default;

bool Polygon2d::operator==(const Polygon2d& other) const
{
    if (closed != other.closed || points.size() != other.points.size())
        return false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (Geometry::pointPointDistance(points[i], other.points[i]) > Geometry::TOLERANCE)
            return false;
    }
    return true;
}

QPointF Polygon2d::getCenterOfGravity() const
{
    if (points.empty())
        return QPointF(0.0, 0.0);
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (const QPointF& p : points) {
        sumX += float(p.x());
        sumY += float(p.y());
    }
    const float count = float(points.size());
    return QPointF(sumX / count, sumY / count);
}

QList<QPointF*> Polygon2d::as_points()
{
    QList<QPointF*> result;
    result.reserve(int(points.size()));
    for (QPointF& p : points)
        result.append(&p);
    return result;
}

std::shared_ptr<Figure2d> Polygon2d::clone() const
{
    return std::make_shared<Polygon2d>(*this);
}

QList<QPointF> Polygon2d::getPoints() const
{
    return QList<QPointF>(points.begin(), points.end());
}

void Polygon2d::setPoints(const QList<QPointF>& list)
{
    points.assign(list.begin(), list.end());
}

void Polygon2d::addPoint(const QPointF& point)
{
    points.push_back(point);
}
