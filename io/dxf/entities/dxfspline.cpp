/*
 * Reads a SPLINE into three lists: knots, control points and fit points. The two point lists are
 * filled from repeated coordinate groups, each with its own cursor, while every knot is a complete
 * group by itself. The counts stated in the file are kept beside the lists and are not compared
 * with them.
 */
#include "io/dxf/entities/dxfspline.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfSpline::DxfSpline()
{
    entityType = SPLINE;
}

// Both cursors are absent from the list and start at -1, so a copy does not continue the source's
// parse.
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
        // The indices belonged to the lists that were just replaced.
        currentControlPoint = -1;
        currentFitPoint = -1;
    }
    return *this;
}

void DxfSpline::parseCode(int code, DxfReader* reader)
{
    // 10 and 11 repeat, once per control or fit point, so they go through the list reader; 210, 12
    // and 13 each fill one fixed coordinate.
    if (DxfCoordGroup::parse(code, 210, reader, normal) || DxfCoordGroup::parse(code, 12, reader, startTangent) ||
        DxfCoordGroup::parse(code, 13, reader, endTangent) ||
        DxfCoordGroup::parseListed(code, 10, reader, controlPoints, currentControlPoint) ||
        DxfCoordGroup::parseListed(code, 11, reader, fitPoints, currentFitPoint))
        return;
    switch (code) {
    case 70:
        flags = reader->getInt();
        break;
    case 71:
        degree = reader->getInt();
        break;
    case 72:
        knotCount = reader->getInt();
        // The stated count only sets capacity. With a count of 8 and 6 groups 40, knots ends with
        // 6 values.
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
        // Knots have no index in the file, so their order is the order of arrival.
        knots.push_back(reader->getDouble());
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
