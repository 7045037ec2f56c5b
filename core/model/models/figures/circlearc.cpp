/*
 * Keeps an arc in space as three points plus their circle's centre, and builds its edge from the
 * points. getCenter, getRadius, getNormal and getAngle work from the points on each call, so they
 * follow a write through as_points or getPoints, while the stored centre does not. setPoints and
 * setPointNo change the points first, then the centre, then the shape. updatePositionUsingShape
 * goes the other way and reads the points back from the presented edge.
 */
#include "core/model/models/figures/circlearc.h"

#include "core/model/geometry/geometry.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>

#include <AIS_ColoredShape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>

namespace {

// The subcode tells the callers apart: 1 is getPointNo, 2 is setPointNo.
[[noreturn]] void throwIndex(int subcode)
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_OUT_OF_RANGE, subcode,
              QStringLiteral("Point's index out of bounds"));
}

} // namespace

CircleArc::CircleArc(bool is3d) : Figure(is3d)
{
    type = ARC;
    points[0] = points[1] = points[2] = center = gp_Pnt(0, 0, 0);
    if (is3d)
        buildPresentation();
}

CircleArc::CircleArc(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end, bool is3d) : Figure(is3d)
{
    type = ARC;
    points[0] = start;
    points[1] = middle;
    points[2] = end;
    center = getCenter();
    buildPresentation();
}

CircleArc::CircleArc(const CircleArc& other) : Figure(other), center(other.center)
{
    type = ARC;
    for (int i = 0; i < 3; ++i)
        points[i] = other.points[i];
    buildPresentation();
}

CircleArc& CircleArc::operator=(const CircleArc& other)
{
    Figure::operator=(other);
    for (int i = 0; i < 3; ++i)
        points[i] = other.points[i];
    center = other.center;
    return *this;
}

CircleArc::~CircleArc() = default;

bool CircleArc::operator==(const CircleArc& other) const
{
    for (int i = 0; i < 3; ++i)
        if (!(points[i].Distance(other.points[i]) <= 1e-5))
            return false;
    return center.Distance(other.center) <= 1e-5;
}

void CircleArc::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID);
    writePoints(stream, points, 3);
    writePoint(stream, center);
    write_end(stream);
}

void CircleArc::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0;
    stream >> id;
    // The fourth slot takes the centre, which serialize writes right after the three points.
    // Reading into a local array keeps the members unchanged until read_end has passed.
    gp_Pnt read[4];
    readPoints(stream, read, 4);
    read_end(stream);
    figureID = quint32(id);
    std::copy(read, read + 3, points);
    center = read[3];
    updateShape(false);
}

QList<gp_Pnt*> CircleArc::as_points()
{
    return {&points[0], &points[1], &points[2]};
}

bool CircleArc::getPlane(float& a, float& b, float& c, float& d)
{
    // Zeroed so that the caller is not left with stale coefficients when told there is no plane.
    a = b = c = d = 0.0f;
    return false;
}

std::shared_ptr<Figure> CircleArc::clone()
{
    return std::make_shared<CircleArc>(*this);
}

TopoDS_Shape CircleArc::createTopoShape()
{
    TopoDS_Shape shape;
    // Coinciding points are settled here; a true result means shape already holds the answer and
    // the kernel is not asked.
    if (degenerateShape(points[0], points[1], points[2], shape))
        return shape;
    // Three distinct points on one line make no arc: the kernel refuses them and the figure shows nothing.
    return guardedShape("an arc", [&] {
        GC_MakeArcOfCircle make(points[0], points[1], points[2]);
        return TopoDS_Shape(BRepBuilderAPI_MakeEdge(make.Value()).Edge());
    });
}

void CircleArc::updatePositionUsingShape()
{
    Handle(AIS_ColoredShape) shown = shapePresentation();
    if (!is3d || shown.IsNull() || shown->Shape().IsNull())
        return;
    BRepAdaptor_Curve curve(TopoDS::Edge(shown->Shape()));
    const double f = curve.FirstParameter();
    const double l = curve.LastParameter();
    const gp_Trsf& t = shown->LocalTransformation();
    points[0] = curve.Value(f).Transformed(t);
    // The middle point is reset to the parameter midpoint, wherever it lay before: an arc from 0
    // to π/2 gets π/4. Shape and transformation are only read, so a second call gives the same
    // points.
    points[1] = curve.Value(f + (l - f) / 2).Transformed(t);
    points[2] = curve.Value(l).Transformed(t);
    center = getCenter();
}

gp_Pnt CircleArc::getCenterOfGravity()
{
    return points[1];
}

void CircleArc::reverseContourDirection()
{
    std::swap(points[0], points[2]);
}

gp_Pnt CircleArc::getCenter() const
{
    gp_Pnt c;
    float r = 0;
    circumcircle(c, r);
    return c;
}

float CircleArc::getRadius() const
{
    gp_Pnt c;
    float r = 0;
    circumcircle(c, r);
    return r;
}

void CircleArc::circumcircle(gp_Pnt& centre, float& radius) const
{
    Vec3f normal;
    Geometry::getCircumcircleFrom3Points(points[0], points[1], points[2], centre, radius, normal);
}

Vec3f CircleArc::getNormal() const
{
    const Vec3f n = Geometry::getPerpendicularVector(points[0], points[1], points[2]);
    return n / n.length();
}

float CircleArc::getAngle() const
{
    const gp_Pnt c = getCenter();
    const Vec3f a = Geometry::diff(points[0], c);
    const Vec3f b = Geometry::diff(points[1], c);
    const Vec3f d = Geometry::diff(points[2], c);
    const float r = Geometry::getAngleBetweenVectors(a, d);
    const float t = Geometry::getAngleBetweenVectors(a, b);
    const float u = Geometry::getAngleBetweenVectors(b, d);
    // The parts exceed r when the middle point lies on the long arc: start at 0°, middle at 180°
    // and end at 270° give 90 < 180 + 90, so 270°. The 1e-5 absorbs rounding where the parts add
    // up exactly.
    if (r < t + u - 1e-5)
        return float(2 * M_PI) - r;
    return r;
}

bool CircleArc::pointOnArc(const gp_Pnt& p) const
{
    const float distance = float(p.Distance(getCenter()));
    if (!(std::fabs(distance - getRadius()) < 1e-5f))
        return false;
    // The distance test alone would accept a whole sphere round the centre. The normal of start, p
    // and end must also be parallel to the arc's normal, which fixes the plane, and point the same
    // way, which picks the side of the chord that holds the middle point.
    const Vec3f w = Geometry::getPerpendicularVector(points[0], p, points[2]);
    const Vec3f n = getNormal();
    return Geometry::parallelVectors(w, n) && w.dot(n) > 1e-5f;
}

gp_Pnt CircleArc::getPointNo(int index) const
{
    if (index < 0 || index > 2)
        throwIndex(1);
    return points[index];
}

void CircleArc::setPoints(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end)
{
    points[0] = start;
    points[1] = middle;
    points[2] = end;
    center = getCenter();
    updateShape(true);
}

void CircleArc::setPointNo(const gp_Pnt& p, int index)
{
    // Checked first, so a bad index changes nothing.
    if (index < 0 || index > 2)
        throwIndex(2);
    points[index] = p;
    center = getCenter();
    updateShape(true);
}

void CircleArc::setAngle(float angle)
{
    // A half circle given as float π lies just above the double π; accept it within the tolerance.
    if (!(double(angle) <= M_PI + 1e-5))
        return;
    // Centre and normal come from the three points, so both are read before any point moves.
    // Turning keeps the points on the same circle, and the stored centre is left alone.
    const gp_Pnt c = getCenter();
    const Vec3f n = getNormal();
    gp_Pnt middle = points[0];
    gp_Pnt end = points[0];
    Geometry::rotatePointAroundPoint(middle, c, angle / 2, n);
    Geometry::rotatePointAroundPoint(end, c, angle, n);
    points[1] = middle;
    points[2] = end;
    updateShape(true);
}

void CircleArc::buildCircleArc(const gp_Pnt& start, const gp_Pnt& end, const gp_Pnt& centre, bool is3dFigure)
{
    const Vec3f p = Geometry::diff(start, centre);
    const Vec3f q = Geometry::diff(end, centre);
    // acos gives 0 to π, hence the shorter arc. Zero lengths, or rounding past ±1, give NaN, which
    // fails the comparison below and so throws.
    const float angle = std::acos(p.dot(q) / (q.length() * p.length()));
    const Vec3f axis = p.cross(q);
    // Checked before anything changes: opposite ends leave the plane open, and ends on the centre or
    // on one ray from it give no plane at all.
    if (!(std::fabs(angle - float(M_PI)) >= 1e-5f) || !(axis.length() > 0.0f))
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_CANNOT_BUILD, 0,
                  QStringLiteral("CircleArc::buildCircleArc : Cannot build CircleArc. Wrong data"));
    is3d = is3dFigure;
    points[0] = start;
    points[2] = end;
    gp_Pnt middle = start;
    Geometry::rotatePointAroundPoint(middle, centre, angle / 2, axis / axis.length());
    points[1] = middle;
    // Taken from the points, not from the argument: if start and end lie at different distances
    // from centre, the two differ.
    center = getCenter();
    type = ARC;
    if (is3d)
        updateShape(true);
}
