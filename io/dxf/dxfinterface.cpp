/*
 * Turns drawing geometry into DXF lines in the plane z = 0 and offers the point transforms that go
 * with it. Rectangles become four separate lines that run round the outline, each starting where
 * the one before ended. The transforms change the point passed in.
 */
#include "io/dxf/dxfinterface.h"

#include <cmath>

namespace {

DxfLine makeLine(double x1, double y1, double x2, double y2)
{
    DxfLine line;
    line.point = DxfCoord(x1, y1, 0);
    line.secondPoint = DxfCoord(x2, y2, 0);
    return line;
}

} // namespace

DxfInterface::~DxfInterface() = default;

DxfLine DxfInterface::lineToDxfLine(const QPointF& p1, const QPointF& p2, bool flipY) const
{
    // With flipY a y of 5 becomes -5, which turns a y axis pointing down into one pointing up.
    const float sign = flipY ? -1.0f : 1.0f;
    const double s = double(sign);
    return makeLine(p1.x(), s * p1.y(), p2.x(), s * p2.y());
}

QList<DxfLine> DxfInterface::rectangleToLines(const QPointF& p1, const QPointF& p2, bool) const
{
    // The two points are opposite corners: (0, 0) and (2, 1) give the path (0, 0), (0, 1), (2, 1),
    // (2, 0) and back.
    return {makeLine(p1.x(), p1.y(), p1.x(), p2.y()), makeLine(p1.x(), p2.y(), p2.x(), p2.y()),
            makeLine(p2.x(), p2.y(), p2.x(), p1.y()), makeLine(p2.x(), p1.y(), p1.x(), p1.y())};
}

QList<DxfLine> DxfInterface::rectangleToLines(const QPointF& p1, const QPointF& p2, const QPointF& p3,
                                              const QPointF& p4, bool) const
{
    // The corners are joined in the order given, so they must follow the outline; swapping two
    // neighbours makes the sides cross.
    return {makeLine(p1.x(), p1.y(), p2.x(), p2.y()), makeLine(p2.x(), p2.y(), p3.x(), p3.y()),
            makeLine(p3.x(), p3.y(), p4.x(), p4.y()), makeLine(p4.x(), p4.y(), p1.x(), p1.y())};
}

void DxfInterface::rotatePoint(QPointF& point, float angle, const QPointF& center) const
{
    // The angle is in degrees: 90 about (0, 0) takes (1, 0) to (0, 1), up to rounding.
    const float radians = angle * 0.017453292f;
    const double a = double(radians);
    const double vx = point.x() - center.x();
    const double vy = point.y() - center.y();
    point = QPointF(center.x() + vx * std::cos(a) - vy * std::sin(a), center.y() + vx * std::sin(a) + vy * std::cos(a));
}

void DxfInterface::scalePoint(QPointF& point, float factor) const
{
    const double f = double(factor);
    // Scales about the origin, not about a centre: (2, 3) with factor 2 gives (4, 6).
    point = QPointF(point.x() * f, point.y() * f);
}
