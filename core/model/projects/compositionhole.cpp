#include "core/model/projects/compositionhole.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/projects/parameters/streamlimits.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Dir.hxx>

#include <QDataStream>

#include <cmath>

CompositionHole::CompositionHole(const TopoDS_Shape& shape, HoleType type, float margin, HoleDir dir)
    : holeShape(shape), holeType(type), margin(margin), holeDir(dir)
{
}

CompositionHole::CompositionHole(const CompositionHole& other) = default;
CompositionHole::CompositionHole() = default;
CompositionHole& CompositionHole::operator=(const CompositionHole& other) = default;
CompositionHole::~CompositionHole() = default;

void CompositionHole::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << margin << qint32(holeType) << qint32(holeDir);
    FigureShape figure(holeShape);
    figure.serialize(stream);
    write_end(stream);
}

void CompositionHole::deserialize(QDataStream& stream, int version)
{
    const int blockVersion = read_begin(stream, version, VERSION);
    qint32 type = Undefined;
    qint32 dir = Automatic;
    stream >> margin >> type >> dir;
    if (blockVersion < 100) {
        qint32 unused = 0;
        stream >> unused;
    }
    streamlimits::requireOk(stream);
    FigureShape figure;
    figure.deserialize(stream, blockVersion);
    holeType = HoleType(type);
    holeDir = HoleDir(dir);
    holeShape = figure.topoShape();
    read_end(stream);
}

Bnd_Box CompositionHole::getBoundingBox() const
{
    Bnd_Box box;
    if (!holeShape.IsNull())
        BRepBndLib::Add(holeShape, box, true);
    return box;
}

TopoDS_Face CompositionHole::createCircleArea(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c)
{
    gp_Pnt centre;
    float radius = 0.0f;
    Vec3f normal;
    Geometry::getCircumcircleFrom3Points(a, b, c, centre, radius, normal);
    return createCircleArea(centre, gp_Vec(normal.x(), normal.y(), normal.z()), radius);
}

TopoDS_Face CompositionHole::createCircleArea(const gp_Pnt& centre, const gp_Vec& normal, float radius)
{
    const gp_Circ circle(gp_Ax2(centre, gp_Dir(normal)), radius);
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle);
    const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(edge);
    return BRepBuilderAPI_MakeFace(wire, false);
}

TopoDS_Face CompositionHole::createRectangleArea(const gp_Pnt& centre, float first, float second, const gp_Vec& normal)
{
    const double tolerance = 1e-5;
    gp_Vec t(0, 1, 0);
    if (normal.IsParallel(gp_Vec(0, 1, 0), tolerance))
        t = gp_Vec(1, 0, 0);
    const gp_Vec n = normal.Normalized();
    const gp_Vec u = n.Crossed(t);
    const gp_Vec a = u * first;
    const gp_Vec b = t * second;
    BRepBuilderAPI_MakePolygon polygon;
    polygon.Add(centre.Translated(a + b));
    polygon.Add(centre.Translated(-a + b));
    polygon.Add(centre.Translated(-a - b));
    polygon.Add(centre.Translated(a - b));
    polygon.Close();
    return BRepBuilderAPI_MakeFace(polygon.Wire(), true);
}
