/*
 * Keeps a corner point with the index and owner data of its base class, and moves, compares and
 * stores it. Reading gathers the whole block in locals before it changes the object, so an
 * exception on the way leaves the point unchanged.
 */
#include "core/model/projects/compositionpoint.h"

#include "core/model/geometry/geometry.h"

#include <QDataStream>

namespace {
constexpr double TOLERANCE = 1e-5;
} // namespace

CompositionPoint::CompositionPoint()
{
    // The type is a member of the base class, so it is assigned in the body; an initialiser list
    // can name only the class's own members and its bases.
    type = POINT;
}

CompositionPoint::CompositionPoint(const gp_Pnt& point) : point(point)
{
    type = POINT;
}

CompositionPoint::CompositionPoint(const CompositionPoint& other) = default;
CompositionPoint& CompositionPoint::operator=(const CompositionPoint& other) = default;
CompositionPoint::~CompositionPoint() = default;

bool CompositionPoint::operator==(const CompositionPoint& other) const
{
    // The limit itself still counts as equal: points 0.000008 apart match, points 0.00002 apart do
    // not.
    return point.Distance(other.point) <= TOLERANCE;
}

void CompositionPoint::transform(const gp_Trsf& transformation)
{
    point.Transform(transformation);
}

CompositionPoint CompositionPoint::transformed(const gp_Trsf& transformation) const
{
    // The copy brings the index and the owner data along; only the position changes.
    CompositionPoint copy(*this);
    copy.transform(transformation);
    return copy;
}

void CompositionPoint::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    writePoint(stream, point);
    stream << index;
    path.serialize(stream);
    stream << false; // reserved
    write_end(stream);
}

void CompositionPoint::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, VERSION);
    const gp_Pnt readPosition = readPoint(stream);
    qint32 readIndex = -1;
    stream >> readIndex;
    ZOKID readZokid(zokid);
    CompositionPath readPath(path);
    // The flag says whether data of this version holds a path. Both locals start from the present
    // values, so one that is not filled keeps its value.
    readOwner(stream, version, version >= FIRST_VERSION_WITH_PATH, readZokid, readPath);
    bool reserved = false;
    // Read only to step over the byte that serialize writes last.
    stream >> reserved;
    read_end(stream);
    point = readPosition;
    index = readIndex;
    zokid = readZokid;
    path = readPath;
}

uint qHash(const CompositionPoint& point, uint seed)
{
    return qHash(point.getPoint()) ^ seed;
}
