/*
 * Turns a list of points into a displayable edge. createTopoShape does the geometric work; the
 * constructors reach it through buildPresentation, deserialize through updateShape. Points changed
 * through as_points show only after another update.
 */
#include "core/model/models/figures/curve.h"

#include <QDataStream>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <NCollection_Array1.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Edge.hxx>

#include <algorithm>

Curve::Curve(const QList<gp_Pnt>& list, CurveType t) : Figure(true), points(list), curveType(t)
{
    type = CURVE;
    buildPresentation();
}

Curve::Curve(const gp_Pnt& first, const gp_Pnt& second, CurveType t) : Curve(QList<gp_Pnt>{first, second}, t) {}

// The base copy carries no presentation over, so the new curve builds its own.
Curve::Curve(const Curve& other) : Figure(other), points(other.points), curveType(other.curveType)
{
    type = CURVE;
    buildPresentation();
}

Curve& Curve::operator=(const Curve& other)
{
    // Unlike the copy constructor, this takes over the presentation handle, so both curves then
    // refer to one display object.
    Figure::operator=(other);
    points = other.points;
    curveType = other.curveType;
    return *this;
}

Curve::~Curve() = default;

void Curve::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID) << qint32(curveType);
    writePoints(stream, points);
    write_end(stream);
}

void Curve::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0, t = 0;
    stream >> id >> t;
    // Members are set only after read_end, so an exception while reading leaves the curve
    // unchanged.
    QList<gp_Pnt> read = readPoints(stream);
    read_end(stream);
    figureID = quint32(id);
    curveType = CurveType(t);
    points = std::move(read);
    updateShape(false);
}

QList<gp_Pnt*> Curve::as_points()
{
    return pointersTo(points);
}

bool Curve::getPlane(float&, float&, float&, float&)
{
    // Without a plane, isCoplanarWith answers false for a curve.
    return false;
}

std::shared_ptr<Figure> Curve::clone()
{
    return std::make_shared<Curve>(*this);
}

TopoDS_Shape Curve::createTopoShape()
{
    // The first two points always stay; a later one goes when it repeats its list predecessor.
    QList<gp_Pnt> kept;
    // The comparison is with the neighbour in points, not the last kept one: x = 0, 1, 1.000006,
    // 1.000012 keeps just 0 and 1, as each later step is 6e-6.
    for (int i = 0; i < points.size(); ++i)
        if (i < 2 || !(points[i].Distance(points[i - 1]) < 1e-5))
            kept.append(points[i]);
    while (kept.size() < 2)
        kept.append(gp_Pnt(0, 0, 0));
    // All in one place (the two origin points of a curve the factory is about to read): no curve,
    // and nothing worth a log line, as for arcs and ellipses whose points all coincide.
    if (std::all_of(kept.begin(), kept.end(), [&](const gp_Pnt& p) { return coincide(p, kept.first()); }))
        return TopoDS_Shape();

    return guardedShape("a curve", [&] {
        TColgp_Array1OfPnt array(0, kept.size() - 1);
        for (int i = 0; i < kept.size(); ++i)
            array.SetValue(i, kept[i]);
        switch (curveType) {
        case BEZIER:
            return TopoDS_Shape(BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_BezierCurve(array))).Edge());
        case BSPLINE: {
            // Degrees 3 to 8, C2 continuity and a 3D tolerance of 0.001 bound the approximation.
            GeomAPI_PointsToBSpline fit(array, 3, 8, GeomAbs_C2, 0.001);
            return TopoDS_Shape(BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(fit.Curve())).Edge());
        }
        }
        // guardedShape catches this, so an unknown type read from a stream gives a null shape
        // rather than a failed load.
        throw Standard_ConstructionError("unknown curve type");
    });
}
