#include "core/model/models/figures/segment.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDataStream>

#include <AIS_ColoredShape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

namespace {

[[noreturn]] void throwIndex(int subcode)
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, subcode,
              QStringLiteral("Index out of bounds"));
}
} // namespace

Segment::Segment(bool is3d) : Figure(is3d)
{
    type = SEGMENT;
    points[0] = points[1] = gp_Pnt(0, 0, 0);
}

Segment::Segment(const gp_Pnt& first, const gp_Pnt& last, bool is3d) : Figure(is3d)
{
    type = SEGMENT;
    points[0] = first;
    points[1] = last;
    buildPresentation();
}

Segment::Segment(const Segment& other) : Figure(other), direction(other.direction)
{
    type = SEGMENT;
    points[0] = other.points[0];
    points[1] = other.points[1];
    buildPresentation();
}

Segment& Segment::operator=(const Segment& other)
{
    Figure::operator=(other);
    direction = other.direction;
    moveable = other.moveable;
    points[0] = other.points[0];
    points[1] = other.points[1];
    return *this;
}

Segment::~Segment() = default;

bool Segment::operator==(const Segment& other) const
{
    return points[0].Distance(other.points[0]) <= 1e-5 && points[1].Distance(other.points[1]) <= 1e-5;
}

void Segment::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID) << direction;
    writePoint(stream, points[0]);
    writePoint(stream, points[1]);
    write_end(stream);
}

void Segment::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0, code = 0;
    stream >> id >> code;
    const gp_Pnt first = readPoint(stream);
    const gp_Pnt last = readPoint(stream);
    read_end(stream);
    figureID = quint32(id);
    direction = code;
    points[0] = first;
    points[1] = last;
    updateShape(false);
}

QList<gp_Pnt*> Segment::as_points()
{
    return {&points[0], &points[1]};
}

bool Segment::getPlane(float& a, float& b, float& c, float& d)
{
    a = b = c = d = 0.0f;
    return false;
}

std::shared_ptr<Figure> Segment::clone()
{
    return std::make_shared<Segment>(*this);
}

TopoDS_Shape Segment::createTopoShape()
{
    if (!(points[0].Distance(points[1]) > 1e-5))
        return TopoDS_Shape();
    return guardedShape("a segment",
                        [this] { return TopoDS_Shape(BRepBuilderAPI_MakeEdge(points[0], points[1]).Edge()); });
}

void Segment::updatePositionUsingShape()
{
    if (points[0].Distance(points[1]) < 1e-5)
        return;
    try {
        Handle(AIS_ColoredShape) shown = shapePresentation();
        const TopoDS_Shape s = topoShape();
        if (shown.IsNull() || s.IsNull())
            return;
        double first = 0, last = 0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(s), first, last);
        if (curve.IsNull())
            return;
        Handle(Geom_TrimmedCurve) trimmed = new Geom_TrimmedCurve(curve, first, last);
        const gp_Trsf& t = shown->LocalTransformation();
        points[0] = trimmed->StartPoint().Transformed(t);
        points[1] = trimmed->EndPoint().Transformed(t);
    } catch (const Standard_Failure& failure) {
        const QString message = QString::fromLatin1(failure.GetMessageString());
        logHandled(message + QStringLiteral("Opencascade exception while updating segment: ") + message);
    } catch (const BaseException& e) {
        logHandled(QStringLiteral("Error while updating segment") + e.getMessage());
    } catch (...) {
        logHandled(QStringLiteral("Unknown exception while updating segmentUnknown exception while updating segment"));
    }
}

gp_Pnt Segment::getCenterOfGravity()
{
    return getMiddlePoint();
}

void Segment::reverseContourDirection()
{
    std::swap(points[0], points[1]);
}

gp_Pnt Segment::getMiddlePoint() const
{
    return gp_Pnt((points[0].XYZ() + points[1].XYZ()) * 0.5);
}

float Segment::length() const
{
    return float(points[0].Distance(points[1]));
}

gp_Pnt Segment::getPointNo(int index) const
{
    if (index < 0 || index > 1)
        throwIndex(1);
    return points[index];
}

void Segment::setPointNo(const gp_Pnt& p, int index)
{
    if (index < 0 || index > 1)
        throwIndex(2);
    points[index] = p;
    updateShape(true);
}

void Segment::setPoints(const gp_Pnt& first, const gp_Pnt& last)
{
    points[0] = first;
    points[1] = last;
    updateShape(true);
}

uint qHash(const std::shared_ptr<Segment>& segment)
{
    const quintptr address = reinterpret_cast<quintptr>(segment.get());
    return uint((address >> 31) ^ address);
}
