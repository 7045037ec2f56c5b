#include "core/model/projects/compositionedge.h"

#include <QDataStream>

CompositionEdge::CompositionEdge()
{
    type = EDGE;
}

CompositionEdge::CompositionEdge(const gp_Pnt& start, const gp_Pnt& end) : startPoint(start), endPoint(end)
{
    type = EDGE;
}

CompositionEdge::CompositionEdge(const CompositionEdge& other) = default;
CompositionEdge& CompositionEdge::operator=(const CompositionEdge& other) = default;
CompositionEdge::~CompositionEdge() = default;

gp_Pnt CompositionEdge::getMainPoint() const
{
    return gp_Pnt((startPoint.XYZ() + endPoint.XYZ()) / 2.0);
}

void CompositionEdge::transform(const gp_Trsf& transformation)
{
    startPoint.Transform(transformation);
    endPoint.Transform(transformation);
}

void CompositionEdge::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << index;
    path.serialize(stream);
    writePoint(stream, startPoint);
    writePoint(stream, endPoint);
    write_end(stream);
}

void CompositionEdge::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    qint32 readIndex = -1;
    stream >> readIndex;
    CompositionPath readPath(path);
    readPath.deserialize(stream, v);
    const gp_Pnt start = readPoint(stream);
    const gp_Pnt end = readPoint(stream);
    read_end(stream);
    index = readIndex;
    path = readPath;
    startPoint = start;
    endPoint = end;
}
