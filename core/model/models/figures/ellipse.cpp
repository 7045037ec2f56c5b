/*
 * Keeps three points and derives a full ellipse edge from them. The constructor, setPoints and
 * deserialize store the points first and then rebuild, since createTopoShape reads the members. It
 * may also reorder them, so a build can change what as_points, serialize and operator== see
 * afterwards.
 */
#include "core/model/models/figures/ellipse.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeEllipse.hxx>
#include <Geom_Ellipse.hxx>
#include <TopoDS_Edge.hxx>

FEllipse::FEllipse(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2, bool is3d) : Figure(is3d)
{
    type = ELLIPSE;
    points[0] = p0;
    points[1] = p1;
    points[2] = p2;
    buildPresentation();
}

FEllipse::FEllipse(const FEllipse& other) : Figure(other)
{
    type = ELLIPSE;
    for (int i = 0; i < 3; ++i)
        points[i] = other.points[i];
}

FEllipse& FEllipse::operator=(const FEllipse& other)
{
    Figure::operator=(other);
    for (int i = 0; i < 3; ++i)
        points[i] = other.points[i];
    return *this;
}

FEllipse::~FEllipse() = default;

bool FEllipse::operator==(const FEllipse& other) const
{
    // Written as a negated <= so that a NaN distance counts as different.
    for (int i = 0; i < 3; ++i)
        if (!(points[i].Distance(other.points[i]) <= 1e-5))
            return false;
    return true;
}

void FEllipse::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID);
    writePoints(stream, points, 3);
    write_end(stream);
}

void FEllipse::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0;
    stream >> id;
    gp_Pnt read[3];
    readPoints(stream, read, 3);
    read_end(stream);
    figureID = quint32(id);
    std::copy(read, read + 3, points);
    updateShape(false);
}

QList<gp_Pnt*> FEllipse::as_points()
{
    return {&points[0], &points[1], &points[2]};
}

std::shared_ptr<Figure> FEllipse::clone()
{
    // The point constructor is used because it builds a presentation, which the copy constructor
    // does not; the figure id is not carried over.
    return std::make_shared<FEllipse>(points[0], points[1], points[2], true);
}

TopoDS_Shape FEllipse::createTopoShape()
{
    // a and b are references, so the swap below rewrites the stored points: with centre (0,0,0),
    // the pair (1,0,0) and (0,3,0) becomes (0,3,0) and (1,0,0).
    gp_Pnt& a = points[0];
    gp_Pnt& b = points[1];
    const gp_Pnt& c = points[2];
    TopoDS_Shape shape;
    if (degenerateShape(a, b, c, shape))
        return shape;
    // The kernel takes the first point as the end of the major axis and rejects a minor radius
    // larger than the major one.
    if (b.Distance(c) > a.Distance(c))
        std::swap(a, b);
    // Point 1 on the major axis leaves no minor radius: the kernel refuses it and nothing is shown.
    return guardedShape("an ellipse", [&] {
        GC_MakeEllipse make(a, b, c);
        return TopoDS_Shape(BRepBuilderAPI_MakeEdge(make.Value()).Edge());
    });
}

gp_Pnt FEllipse::getPointNo(int index) const
{
    if (index < 0 || index > 2)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUT_OF_RANGE, 3,
                  QStringLiteral("Index out of bounds"));
    return points[index];
}

void FEllipse::setPoints(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2)
{
    points[0] = p0;
    points[1] = p1;
    points[2] = p2;
    updateShape(true);
}
