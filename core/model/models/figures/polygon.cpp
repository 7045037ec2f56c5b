/*
 * Keeps an ordered point list, a normal and a closed flag, and derives a wire of straight edges
 * from the points. The normal is stored on its own: neither the plane nor the edges are computed
 * from it. Construction, assignment and loading refresh the wire once the members are set, whereas
 * edits through the setters or the returned pointers show only after updateShape.
 */
#include "core/model/models/figures/polygon.h"

#include "core/model/geometry/geometry.h"
#include "system/logger/emessage.h"

#include <QDataStream>

#include <AIS_ColoredShape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

NonconvexPolygon::NonconvexPolygon(bool is3d) : Figure(is3d)
{
    type = POLYGON;
    createPresentation(TopoDS_Shape());
}

// The normal needs a non-zero length: (0, 0, 2) is stored as (0, 0, 1), but a zero vector has no
// direction to keep. A null list means no points.
NonconvexPolygon::NonconvexPolygon(const QList<gp_Pnt>* list, const Vec3f& n, bool is3d)
    : Figure(is3d), normal(n / n.length()), points(list ? *list : QList<gp_Pnt>())
{
    type = POLYGON;
    buildPresentation();
}

NonconvexPolygon::NonconvexPolygon(const NonconvexPolygon& other)
    : Figure(other), normal(other.normal), points(other.points), closed(other.closed)
{
    // The type came with the base copy, so a rectangle stays a rectangle.
    buildPresentation();
}

NonconvexPolygon::~NonconvexPolygon() = default;

NonconvexPolygon& NonconvexPolygon::operator=(const NonconvexPolygon& other)
{
    if (this == &other)
        return *this;
    normal = other.normal;
    type = other.type;
    points = other.points;
    closed = other.closed;
    is3d = other.is3d;
    if (is3d) {
        Handle(AIS_ColoredShape) target = shapePresentation();
        // Runs last because createTopoShape reads the points and flag assigned above. No redisplay
        // is requested here.
        if (!target.IsNull())
            target->Set(createTopoShape());
    }
    return *this;
}

bool NonconvexPolygon::operator==(const NonconvexPolygon& other) const
{
    if (this == &other)
        return true;
    if (closed != other.closed || points.size() != other.points.size())
        return false;
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(normal[i] - other.normal[i]) <= 1e-5f))
            return false;
    for (int i = 0; i < points.size(); ++i)
        if (!(points[i].Distance(other.points[i]) <= 1e-5))
            return false;
    return true;
}

void NonconvexPolygon::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID) << normal.x() << normal.y() << normal.z() << qint32(closed ? 1 : 0);
    writePoints(stream, points);
    write_end(stream);
}

void NonconvexPolygon::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0, closedValue = 0;
    float nx = 0, ny = 0, nz = 0;
    stream >> id >> nx >> ny >> nz >> closedValue;
    QList<gp_Pnt> read = readPoints(stream);
    read_end(stream);
    figureID = quint32(id);
    normal = Vec3f(nx, ny, nz);
    // Values other than 1 load as an open polygon.
    closed = closedValue == 1;
    points = std::move(read);
    updateShape(false);
}

QList<gp_Pnt*> NonconvexPolygon::as_points()
{
    // The pointers lead into the list itself and hold only until it is resized or replaced.
    return pointersTo(points);
}

Vec3f* NonconvexPolygon::as_normal()
{
    return &normal;
}

bool NonconvexPolygon::getPlane(float& a, float& b, float& c, float& d)
{
    // Later points are not tried: (0,0,0), (1,0,0), (2,0,0), (2,1,0) gives false although the four
    // points span a plane.
    if (points.size() < 3 || Geometry::collinear3points(points[0], points[1], points[2]))
        return false;
    Geometry::planeEquation(points[0], points[1], points[2], a, b, c, d);
    return true;
}

std::shared_ptr<Figure> NonconvexPolygon::clone()
{
    return std::make_shared<NonconvexPolygon>(*this);
}

void NonconvexPolygon::clearData() {}

TopoDS_Shape NonconvexPolygon::createTopoShape()
{
    return guardedShape("a polygon", [this] {
        BRepBuilderAPI_MakeWire wire;
        auto addEdge = [&wire](const gp_Pnt& a, const gp_Pnt& b) {
            // Coinciding neighbours are skipped, as the kernel makes no segment between them and
            // that failure would cost the whole wire. Points A, A, B give the single edge A-B.
            if (a.Distance(b) > 1e-5)
                wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeSegment(a, b).Value()).Edge());
        };
        for (int i = 0; i + 1 < points.size(); ++i)
            addEdge(points[i], points[i + 1]);
        // Four corners get their fourth edge here. If the list already repeats the first corner at
        // its end, the closing edge has no length and is skipped.
        if (closed && points.size() >= 2)
            addEdge(points.last(), points.first());
        // Without a single edge the wire is not done, so an empty list or a lone point gives a
        // null shape.
        return wire.IsDone() ? TopoDS_Shape(wire.Wire()) : TopoDS_Shape();
    });
}

void NonconvexPolygon::updatePositionUsingShape()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

gp_Pnt NonconvexPolygon::getCenterOfGravity()
{
    // Averages the corners, not the outline or area, so a repeated point counts twice: x values 0,
    // 4, 4 give about 2.67.
    return floatMean(pointersTo(points));
}
