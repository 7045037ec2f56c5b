#include "io/dxf/entities/dxfspline.h"

#include "io/dxf/dxfreader.h"

DxfSpline::DxfSpline()
{
    entityType = SPLINE;
}

DxfSpline::DxfSpline(const DxfSpline& other)
    : DxfEntity(other), normal(other.normal), startTangent(other.startTangent), endTangent(other.endTangent),
      flags(other.flags), degree(other.degree), knotCount(other.knotCount), controlCount(other.controlCount),
      fitCount(other.fitCount), knotTolerance(other.knotTolerance), controlTolerance(other.controlTolerance),
      fitTolerance(other.fitTolerance), knots(other.knots), controlPoints(other.controlPoints),
      fitPoints(other.fitPoints)
{
}

DxfSpline& DxfSpline::operator=(const DxfSpline& other)
{
    if (this != &other) {
        DxfEntity::operator=(other);
        normal = other.normal;
        startTangent = other.startTangent;
        endTangent = other.endTangent;
        flags = other.flags;
        degree = other.degree;
        knotCount = other.knotCount;
        controlCount = other.controlCount;
        fitCount = other.fitCount;
        knotTolerance = other.knotTolerance;
        controlTolerance = other.controlTolerance;
        fitTolerance = other.fitTolerance;
        knots = other.knots;
        controlPoints = other.controlPoints;
        fitPoints = other.fitPoints;
        currentControlPoint = -1;
        currentFitPoint = -1;
    }
    return *this;
}

void DxfSpline::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 210:
        normal.x = reader->getDouble();
        break;
    case 220:
        normal.y = reader->getDouble();
        break;
    case 230:
        normal.z = reader->getDouble();
        break;
    case 12:
        startTangent.x = reader->getDouble();
        break;
    case 22:
        startTangent.y = reader->getDouble();
        break;
    case 32:
        startTangent.z = reader->getDouble();
        break;
    case 13:
        endTangent.x = reader->getDouble();
        break;
    case 23:
        endTangent.y = reader->getDouble();
        break;
    case 33:
        endTangent.z = reader->getDouble();
        break;
    case 70:
        flags = reader->getInt();
        break;
    case 71:
        degree = reader->getInt();
        break;
    case 72:
        knotCount = reader->getInt();
        knots.reserve(size_t(reader->boundedCapacity(knotCount)));
        break;
    case 73:
        controlCount = reader->getInt();
        controlPoints.reserve(size_t(reader->boundedCapacity(controlCount)));
        break;
    case 74:
        fitCount = reader->getInt();
        fitPoints.reserve(size_t(reader->boundedCapacity(fitCount)));
        break;
    case 42:
        knotTolerance = reader->getDouble();
        break;
    case 43:
        controlTolerance = reader->getDouble();
        break;
    case 44:
        fitTolerance = reader->getDouble();
        break;
    case 40:
        knots.push_back(reader->getDouble());
        break;
    case 10:
        controlPoints.emplace_back(reader->getDouble(), 0.0, 0.0);
        currentControlPoint = int(controlPoints.size()) - 1;
        break;
    case 20:
        if (currentControlPoint >= 0)
            controlPoints[size_t(currentControlPoint)].y = reader->getDouble();
        break;
    case 30:
        if (currentControlPoint >= 0)
            controlPoints[size_t(currentControlPoint)].z = reader->getDouble();
        break;
    case 11:
        fitPoints.emplace_back(reader->getDouble(), 0.0, 0.0);
        currentFitPoint = int(fitPoints.size()) - 1;
        break;
    case 21:
        if (currentFitPoint >= 0)
            fitPoints[size_t(currentFitPoint)].y = reader->getDouble();
        break;
    case 31:
        if (currentFitPoint >= 0)
            fitPoints[size_t(currentFitPoint)].z = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
