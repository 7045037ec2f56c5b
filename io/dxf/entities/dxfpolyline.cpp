/*
 * Reads the header groups of a POLYLINE and owns its vertices. The vertices do not come through
 * parseCode: they are added from outside with addVertex, which copies, or appendVertex, which
 * takes ownership.
 */
#include "io/dxf/entities/dxfpolyline.h"

#include "io/dxf/dxfreader.h"

DxfPolyline::DxfPolyline()
{
    entityType = POLYLINE;
}

DxfPolyline::DxfPolyline(const DxfPolyline& other)
    : DxfPoint(other), flags(other.flags), defaultStartWidth(other.defaultStartWidth),
      defaultEndWidth(other.defaultEndWidth), vertexCount(other.vertexCount), faceCount(other.faceCount),
      smoothM(other.smoothM), smoothN(other.smoothN), curveType(other.curveType)
{
    // The vertices are held by unique_ptr, so each one is cloned and the copies share nothing with
    // the source.
    vertices.reserve(other.vertices.size());
    for (const auto& vertex : other.vertices)
        vertices.push_back(std::make_unique<DxfVertex>(*vertex));
}

DxfPolyline& DxfPolyline::operator=(const DxfPolyline& other)
{
    if (this != &other) {
        // Cloning first means that a failed allocation leaves this polyline unchanged; the move
        // below then releases the old vertices.
        DxfPolyline copy(other);
        DxfPoint::operator=(other);
        flags = copy.flags;
        defaultStartWidth = copy.defaultStartWidth;
        defaultEndWidth = copy.defaultEndWidth;
        vertexCount = copy.vertexCount;
        faceCount = copy.faceCount;
        smoothM = copy.smoothM;
        smoothN = copy.smoothN;
        curveType = copy.curveType;
        vertices = std::move(copy.vertices);
    }
    return *this;
}

DxfPolyline::~DxfPolyline() = default;

void DxfPolyline::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 70:
        flags = reader->getInt();
        break;
    case 40:
        defaultStartWidth = reader->getDouble();
        break;
    case 41:
        defaultEndWidth = reader->getDouble();
        break;
    // 71 and 72 are stored as read and neither sizes nor limits vertices.
    case 71:
        vertexCount = reader->getInt();
        break;
    case 72:
        faceCount = reader->getInt();
        break;
    case 73:
        smoothM = reader->getInt();
        break;
    case 74:
        smoothN = reader->getInt();
        break;
    case 75:
        curveType = reader->getInt();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}

void DxfPolyline::addVertex(DxfVertex vertex)
{
    // Only the four values below are taken over; everything else in the new vertex keeps its
    // default.
    auto added = std::make_unique<DxfVertex>();
    added->point = vertex.point;
    added->startWidth = vertex.startWidth;
    added->endWidth = vertex.endWidth;
    added->bulge = vertex.bulge;
    vertices.push_back(std::move(added));
}

void DxfPolyline::appendVertex(DxfVertex* vertex)
{
    // The pointer must come from new and have no other owner, since the unique_ptr will delete it.
    vertices.emplace_back(vertex);
}
