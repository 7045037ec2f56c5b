/*
 * Keeps a circle in space as centre, normal and radius, and makes its edge from these three on
 * demand. The constructors end in buildPresentation and deserialize in updateShape, once the
 * members are set; circleFrom3Points changes the members without either.
 */
#include "core/model/models/figures/circle.h"

#include "core/model/geometry/geometry.h"

#include <QDataStream>

#include <AIS_ColoredShape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Dir.hxx>

#include <cmath>

Circle::Circle(bool is3d) : Circle(gp_Pnt(0, 0, 0), 0.0f, Vec3f(0, 0, 1), is3d) {}

Circle::Circle(const gp_Pnt& centre, float r, bool is3d) : Circle(centre, r, Vec3f(0, 0, 1), is3d) {}

Circle::Circle(const gp_Pnt& centre, float r, const Vec3f& n, bool is3d)
    : Figure(is3d), center(centre), normal(n), radius(r)
{
    type = CIRCLE;
    buildPresentation();
}

Circle::Circle(const Circle& other) : Figure(other), center(other.center), normal(other.normal), radius(other.radius)
{
    type = CIRCLE;
    buildPresentation();
}

Circle::~Circle() = default;

// figureID is not copied: the target keeps its own.
Circle& Circle::operator=(const Circle& other)
{
    if (this == &other)
        return *this;
    center = other.center;
    normal = other.normal;
    radius = other.radius;
    is3d = other.is3d;
    if (is3d)
        presentation = new AIS_ColoredShape(createTopoShape());
    return *this;
}

bool Circle::operator==(const Circle& other) const
{
    return center.Distance(other.center) <= 1e-5 && radius == other.radius;
}

bool Circle::contains(gp_Pnt* p)
{
    if (!p)
        return false;
    // Comes before the normal is looked at, so the centre counts as contained even with a null
    // normal.
    if (p->Distance(center) < 1e-5)
        return true;
    const Vec3f v = Geometry::diff(*p, center);
    // The distance from the plane along the unit normal, on either side: the signed product let any
    // point below the plane pass.
    const float n = normal.length();
    if (!(n > 0.0f))
        return false;
    // Dividing by n turns the product into a true distance: with normal (0, 0, 2) a point 1 above
    // the plane gives 2 / 2 = 1. The rim itself is inside.
    return std::fabs(v.dot(normal) / n) <= 1e-5f && v.length() <= radius;
}

// The order of the fields is the format: id, normal, centre, radius. deserialize must read them in
// the same order.
void Circle::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID);
    stream << normal.x() << normal.y() << normal.z();
    writePoint(stream, center);
    stream << radius;
    write_end(stream);
}

void Circle::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0;
    float nx = 0, ny = 0, nz = 0, r = 0;
    stream >> id >> nx >> ny >> nz;
    const gp_Pnt c = readPoint(stream);
    stream >> r;
    read_end(stream);
    // Members are set after read_end, so an exception while reading leaves the circle as it was.
    // The cast undoes the qint32 one in serialize.
    figureID = quint32(id);
    normal = Vec3f(nx, ny, nz);
    center = c;
    radius = r;
    updateShape(true);
}

QList<gp_Pnt*> Circle::as_points()
{
    return {&center};
}

Vec3f* Circle::as_normal()
{
    return &normal;
}

bool Circle::getPlane(float& a, float& b, float& c, float& d)
{
    Geometry::planeEquation(gp_Vec(normal.x(), normal.y(), normal.z()), center, a, b, c, d);
    return true;
}

std::shared_ptr<Figure> Circle::clone()
{
    return std::make_shared<Circle>(*this);
}

void Circle::clearData() {}

TopoDS_Shape Circle::createTopoShape()
{
    return guardedShape("a circle", [this] {
        // gp_Dir raises on a null normal, and Value() raises when GC_MakeCircle failed, as for a
        // negative radius; both happen inside the guard.
        const gp_Dir direction(double(normal.x()), double(normal.y()), double(normal.z()));
        GC_MakeCircle make(center, direction, radius);
        return TopoDS_Shape(BRepBuilderAPI_MakeEdge(make.Value()).Edge());
    });
}

gp_Pnt Circle::getCenterOfGravity()
{
    return center;
}

void Circle::circleFrom3Points(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c)
{
    Geometry::getCircumcircleFrom3Points(a, b, c, center, radius, normal);
}
