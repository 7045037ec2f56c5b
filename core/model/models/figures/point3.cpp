/*
 * Shows one point as a kernel vertex. The coordinates held here are the source and the vertex is
 * derived from them: constructors and loading push them into the presentation, and
 * updatePositionUsingShape pulls them back after a move in the view. The arithmetic operators
 * leave their operands alone and return new figures.
 */
#include "core/model/models/figures/point3.h"

#include <QDataStream>
#include <QDebug>

#include <AIS_ColoredShape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

Point3::Point3(bool is3d) : Point3(gp_Pnt(0, 0, 0), is3d) {}

Point3::Point3(float x, float y, float z, bool is3d) : Point3(gp_Pnt(x, y, z), is3d) {}

Point3::Point3(const gp_Pnt& p, bool is3d) : Figure(is3d), point(p)
{
    type = POINT;
    // Must run here and not in the base constructor, where the virtual createTopoShape would still
    // be the base's version. The point is already set by then.
    buildPresentation();
}

Point3::Point3(const Vec2f& v, bool is3d) : Point3(gp_Pnt(v.x(), v.y(), 0.0), is3d) {}

Point3::Point3(const Vec3f& v, bool is3d) : Point3(gp_Pnt(v.x(), v.y(), v.z()), is3d) {}

Point3::Point3(const Point3& other) : Figure(other), point(other.point)
{
    type = POINT;
    // The base copy brings no presentation along, so the copy gets a vertex of its own.
    buildPresentation();
}

Point3::Point3(const Point3* other) : Figure(true), point(other->point)
{
    type = POINT;
    // Set before the presentation is built, because the flag decides whether there is one. The
    // pointer must not be null; the initialiser list already reads through it.
    is3d = other->is3d;
    buildPresentation();
}

Point3::~Point3() = default;

Point3& Point3::operator=(const Point3& other)
{
    // The vertex on display stays where it was until updateShape is called.
    point = other.point;
    return *this;
}

bool Point3::operator==(const Point3& other) const
{
    // The tolerance makes equality non-transitive: x values 0 and 0.8e-5 are equal, as are 0.8e-5
    // and 1.6e-5, but 0 and 1.6e-5 are not.
    return point.Distance(other.point) <= 1e-5;
}

namespace {
// Narrows to float, so 16777217 becomes 16777216. The result is a 3D figure even for 2D operands,
// so each operator call also builds a vertex.
Point3 fromDouble(double x, double y, double z)
{
    return Point3(float(x), float(y), float(z), true);
}
} // namespace

Point3 Point3::operator-(const Point3& o) const
{
    return fromDouble(point.X() - o.point.X(), point.Y() - o.point.Y(), point.Z() - o.point.Z());
}

Point3 Point3::operator-(const Vec2f& o) const
{
    // The point's own z is dropped: (1, 2, 5) minus (1, 1) gives (0, 1, 0).
    return fromDouble(point.X() - o.x(), point.Y() - o.y(), 0.0);
}

Point3 Point3::operator-(const Vec3f& o) const
{
    return fromDouble(point.X() - o.x(), point.Y() - o.y(), point.Z() - o.z());
}

Point3 Point3::operator-(const gp_Vec& o) const
{
    return fromDouble(point.X() - o.X(), point.Y() - o.Y(), point.Z() - o.Z());
}

Point3 Point3::operator+(const Point3& o) const
{
    return fromDouble(point.X() + o.point.X(), point.Y() + o.point.Y(), point.Z() + o.point.Z());
}

Point3 Point3::operator+(const Vec2f& o) const
{
    return fromDouble(point.X() + o.x(), point.Y() + o.y(), 0.0);
}

Point3 Point3::operator+(const Vec3f& o) const
{
    return fromDouble(point.X() + o.x(), point.Y() + o.y(), point.Z() + o.z());
}

Point3 Point3::operator+(const gp_Vec& o) const
{
    return fromDouble(point.X() + o.X(), point.Y() + o.Y(), point.Z() + o.Z());
}

void Point3::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID);
    writePoint(stream, point);
    write_end(stream);
}

void Point3::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0;
    stream >> id;
    const gp_Pnt p = readPoint(stream);
    read_end(stream);
    figureID = quint32(id);
    point = p;
    updateShape(false);
}

QList<gp_Pnt*> Point3::as_points()
{
    return {&point};
}

bool Point3::getPlane(float& a, float& b, float& c, float& d)
{
    // Overwrites the four outputs although the answer is false, so values the caller kept there
    // are lost.
    a = b = c = d = 0.0f;
    return false;
}

std::shared_ptr<Figure> Point3::clone()
{
    return std::make_shared<Point3>(*this);
}

TopoDS_Shape Point3::createTopoShape()
{
    return guardedShape("a point", [this] { return TopoDS_Shape(BRepBuilderAPI_MakeVertex(point).Vertex()); });
}

void Point3::updatePositionUsingShape()
{
    Handle(AIS_ColoredShape) shown = shapePresentation();
    if (!is3d || shown.IsNull() || shown->Shape().IsNull())
        return;
    const TopoDS_Vertex vertex = TopoDS::Vertex(shown->Shape());
    // Starts from the vertex and not from the stored point, so repeated calls do not add up: a
    // vertex at (1, 0, 0) moved by (0, 0, 2) gives (1, 0, 2) each time.
    point = BRep_Tool::Pnt(vertex).Transformed(shown->LocalTransformation());
}

gp_Pnt Point3::getCenterOfGravity()
{
    return point;
}

float Point3::distance(const Point3* other) const
{
    return float(point.Distance(other ? other->point : gp_Pnt(0, 0, 0)));
}

float Point3::distance(const Point3& other) const
{
    return float(point.Distance(other.point));
}

float Point3::distance(const gp_Pnt& other) const
{
    return float(point.Distance(other));
}

float Point3::distance_squared(const Point3* other) const
{
    // No root is taken, so compare with a squared limit: points 3 apart give 9.
    return float(point.SquareDistance(other ? other->point : gp_Pnt(0, 0, 0)));
}

void Point3::print() const
{
    qDebug().noquote() << QString::asprintf("POINT: %f %f %f", point.X(), point.Y(), point.Z());
}
