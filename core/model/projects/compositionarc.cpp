/*
 * Captures a circular edge of a kernel shape as plain values: three points along the arc, centre,
 * radius, normal and closure. Those values can then be moved by a transformation or written to and
 * read from a stream. The write and read methods must keep the same field order, since the data
 * carries no field names.
 */
#include "core/model/projects/compositionarc.h"

#include <BRepAdaptor_Curve.hxx>
#include <gp_Circ.hxx>

#include <QDataStream>

#include <cmath>

CompositionArc::CompositionArc()
    : startPoint(0.0, 0.0, 0.0), middlePoint(0.0, 0.0, 0.0), endPoint(0.0, 0.0, 0.0), center(0.0, 0.0, 0.0),
      normal(0.0, 0.0, 0.0)
{
    type = ARC;
}

// The curve must be a circle: Circle() raises a kernel exception for any other curve type.
CompositionArc::CompositionArc(const BRepAdaptor_Curve& curve) : CompositionArc()
{
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    startPoint = curve.Value(first);
    // The parameter of a circle is its angle, so the mean halves the arc: 0 to pi/2 gives pi/4. On
    // a full circle the first and last points coincide and this one lies opposite them.
    middlePoint = curve.Value((first + last) * 0.5);
    endPoint = curve.Value(last);
    const gp_Circ circle = curve.Circle();
    center = circle.Location();
    radius = float(circle.Radius());
    normal = gp_Vec(circle.Axis().Direction());
    closed = curve.IsClosed();
}

CompositionArc::CompositionArc(const CompositionArc& other) = default;
CompositionArc& CompositionArc::operator=(const CompositionArc& other) = default;
CompositionArc::~CompositionArc() = default;

void CompositionArc::transform(const gp_Trsf& transformation)
{
    startPoint.Transform(transformation);
    middlePoint.Transform(transformation);
    endPoint.Transform(transformation);
    center.Transform(transformation);
    // A gp_Vec ignores the translation part, so a pure move leaves the normal as it is.
    normal.Transform(transformation);
    // A scaled arc is a larger circle: its radius follows the scale factor.
    radius = float(radius * std::abs(transformation.ScaleFactor()));
}

CompositionArc CompositionArc::trandformed(const gp_Trsf& transformation) const
{
    CompositionArc copy(*this);
    copy.transform(transformation);
    return copy;
}

void CompositionArc::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << index;
    path.serialize(stream);
    writePoint(stream, startPoint);
    writePoint(stream, middlePoint);
    writePoint(stream, endPoint);
    writePoint(stream, center);
    stream << radius;
    // The normal travels as a point so that it shares the three-coordinate format; deserialize()
    // turns it back into a vector.
    writePoint(stream, gp_Pnt(normal.XYZ()));
    stream << closed;
    write_end(stream);
}

void CompositionArc::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    qint32 readIndex = -1;
    stream >> readIndex;
    ZOKID readZokid(zokid);
    CompositionPath readPath(path);
    readOwner(stream, v, v >= FIRST_VERSION_WITH_PATH, readZokid, readPath);
    const gp_Pnt start = readPoint(stream);
    const gp_Pnt middle = readPoint(stream);
    const gp_Pnt end = readPoint(stream);
    const gp_Pnt centre = readPoint(stream);
    float readRadius = 0.0f;
    stream >> readRadius;
    const gp_Pnt readNormal = readPoint(stream);
    bool readClosed = false;
    stream >> readClosed;
    read_end(stream);
    // Fields are assigned only after read_end(), so an exception thrown while reading leaves the
    // arc unchanged.
    index = readIndex;
    zokid = readZokid;
    path = readPath;
    startPoint = start;
    middlePoint = middle;
    endPoint = end;
    center = centre;
    radius = readRadius;
    normal = gp_Vec(readNormal.XYZ());
    closed = readClosed;
}
