#include "core/model/projects/compositiongeomprimitive.h"

#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpoint.h"

#include <QDataStream>

CompositionGeomPrimitive::CompositionGeomPrimitive() = default;
CompositionGeomPrimitive::CompositionGeomPrimitive(const CompositionGeomPrimitive& other) = default;
CompositionGeomPrimitive& CompositionGeomPrimitive::operator=(const CompositionGeomPrimitive& other) = default;
CompositionGeomPrimitive::~CompositionGeomPrimitive() = default;

gp_Pnt CompositionGeomPrimitive::getMainPoint() const
{
    return gp_Pnt(0.0, 0.0, 0.0);
}

void CompositionGeomPrimitive::transform(const gp_Trsf&) {}

void CompositionGeomPrimitive::serialize_child(QDataStream& stream,
                                               const std::shared_ptr<CompositionGeomPrimitive>& primitive)
{
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(primitive->type);
    primitive->serialize(stream);
}

std::shared_ptr<CompositionGeomPrimitive> CompositionGeomPrimitive::deserialize_child(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 kind = -1;
    stream >> kind;
    std::shared_ptr<CompositionGeomPrimitive> primitive;
    switch (kind) {
    case POINT:
        primitive = std::make_shared<CompositionPoint>();
        break;
    case ARC:
        primitive = std::make_shared<CompositionArc>();
        break;
    case EDGE:
        primitive = std::make_shared<CompositionEdge>();
        break;
    default:
        return primitive;
    }
    primitive->deserialize(stream, version);
    return primitive;
}

void CompositionGeomPrimitive::readOwner(QDataStream& stream, int version, bool pathStored, ZOKID& readZokid,
                                         CompositionPath& readPath)
{
    if (pathStored)
        readPath.deserialize(stream, version);
    else
        readZokid.deserialize(stream, version);
}

void CompositionGeomPrimitive::writePoint(QDataStream& stream, const gp_Pnt& point)
{
    stream << float(point.X()) << float(point.Y()) << float(point.Z());
}

gp_Pnt CompositionGeomPrimitive::readPoint(QDataStream& stream)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    stream >> x >> y >> z;
    return gp_Pnt(x, y, z);
}
