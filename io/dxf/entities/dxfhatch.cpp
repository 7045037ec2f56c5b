/*
 * Turns the flat run of DXF groups of a HATCH into a tree of loops and edges, and copies such a
 * tree deeply. parseCode takes one group at a time: 92 opens a loop, 72 adds an edge to it, and
 * the coordinate groups that follow go to whatever the cursors point at. The cursors are plain
 * pointers into objects that loops owns, so one group number can mean different things depending
 * on what was opened last. Groups therefore have to arrive in file order, and code that replaces
 * the loops has to reset the cursors too.
 */
#include "io/dxf/entities/dxfhatch.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/entities/dxflwpolyline.h"
#include "io/dxf/entities/dxfspline.h"

DxfHatch::DxfHatch()
{
    entityType = HATCH;
}

// Each loop sits behind a unique_ptr, so it is cloned here. The cursors are not in the list and
// keep their null defaults, since the source's cursors point into the source's loops.
DxfHatch::DxfHatch(const DxfHatch& other)
    : DxfPoint(other), patternName(other.patternName), solid(other.solid), associative(other.associative),
      hatchStyle(other.hatchStyle), patternType(other.patternType), doubleFlag(other.doubleFlag),
      loopCount(other.loopCount), angle(other.angle), scale(other.scale), definitionLineCount(other.definitionLineCount)
{
    loops.reserve(other.loops.size());
    for (const auto& loop : other.loops)
        loops.push_back(std::make_unique<DxfHatchLoop>(*loop));
}

DxfHatch& DxfHatch::operator=(const DxfHatch& other)
{
    if (this != &other) {
        // The loops are cloned before anything in this object changes, so an exception while
        // cloning leaves it as it was.
        DxfHatch copy(other);
        DxfPoint::operator=(other);
        patternName = copy.patternName;
        solid = copy.solid;
        associative = copy.associative;
        hatchStyle = copy.hatchStyle;
        patternType = copy.patternType;
        doubleFlag = copy.doubleFlag;
        loopCount = copy.loopCount;
        angle = copy.angle;
        scale = copy.scale;
        definitionLineCount = copy.definitionLineCount;
        loops = std::move(copy.loops);
        // The move above destroyed the old loops, so cursors into them would dangle.
        currentLoop = nullptr;
        clearEntities();
        polylineBoundary = false;
    }
    return *this;
}

DxfHatch::~DxfHatch() = default;

void DxfHatch::appendLoop(DxfHatchLoop* loop)
{
    loops.emplace_back(loop);
}

// Ends the current edge, so that later coordinate groups find no target. currentLoop and
// polylineBoundary stay as they are, because the next edge still belongs to the same loop.
void DxfHatch::clearEntities()
{
    currentLine = nullptr;
    currentArc = nullptr;
    currentEllipse = nullptr;
    currentSpline = nullptr;
    currentPolyline = nullptr;
    currentPoint = nullptr;
    currentVertex = -1;
}

void DxfHatch::addLine()
{
    clearEntities();
    if (!currentLoop)
        return;
    auto edge = std::make_unique<DxfLine>();
    // The raw pointers stay valid after the move and when edges grows, because the edge itself
    // does not move on the heap. currentPoint aliases the same edge, so groups 10 and 20 need not
    // know its kind.
    currentLine = edge.get();
    currentPoint = edge.get();
    currentLoop->edges.push_back(std::move(edge));
}

void DxfHatch::addArc()
{
    clearEntities();
    if (!currentLoop)
        return;
    auto edge = std::make_unique<DxfArc>();
    currentArc = edge.get();
    currentPoint = edge.get();
    currentLoop->edges.push_back(std::move(edge));
}

void DxfHatch::addEllipse()
{
    clearEntities();
    if (!currentLoop)
        return;
    auto edge = std::make_unique<DxfEllipse>();
    currentEllipse = edge.get();
    currentPoint = edge.get();
    currentLoop->edges.push_back(std::move(edge));
}

void DxfHatch::addSpline()
{
    clearEntities();
    if (!currentLoop)
        return;
    // A spline edge's own groups are not read: it stays a default spline.
    auto edge = std::make_unique<DxfSpline>();
    currentSpline = edge.get();
    currentLoop->edges.push_back(std::move(edge));
}

void DxfHatch::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 91:
        loopCount = reader->getInt();
        // Only capacity is reserved; loops grows by one with each 92, whatever count was stated
        // here.
        loops.reserve(size_t(reader->boundedCapacity(loopCount)));
        break;
    case 92: {
        auto loop = std::make_unique<DxfHatchLoop>(reader->getInt());
        currentLoop = loop.get();
        loops.push_back(std::move(loop));
        clearEntities();
        // Type 7 gives 7 & 2 = 2, so a polyline is opened at once; type 5 gives 0, and the loop
        // waits for 72 groups to add edges.
        polylineBoundary = (currentLoop->loopType & 2) != 0;
        if (polylineBoundary) {
            auto polyline = std::make_unique<DxfLWPolyline>();
            currentPolyline = polyline.get();
            currentLoop->edges.push_back(std::move(polyline));
        }
        break;
    }
    case 93:
        if (!currentLoop)
            break;
        // 93 counts vertices in a polyline boundary and edges in any other loop.
        if (currentPolyline) {
            currentPolyline->vertexCount = reader->getInt();
            currentPolyline->vertices.reserve(size_t(reader->boundedCapacity(currentPolyline->vertexCount)));
        } else {
            currentLoop->edgeCount = reader->getInt();
        }
        break;
    case 72:
        // In a polyline boundary 72 is the has-bulge flag, not an edge type. Taking its 1 for a
        // line would clear currentPolyline and send the vertices that follow to that line.
        if (polylineBoundary)
            break;
        switch (reader->getInt()) {
        case 1:
            addLine();
            break;
        case 2:
            addArc();
            break;
        case 3:
            addEllipse();
            break;
        case 4:
            addSpline();
            break;
        default:
            break;
        }
        break;
    case 10:
        if (currentPoint) {
            currentPoint->point.x = reader->getDouble();
        } else if (currentPolyline) {
            // Each 10 starts a new vertex, and its index is kept for the 20 and 42 that follow: 0
            // after the first, 1 after the second. An index survives reallocation of the vector, a
            // pointer would not.
            currentPolyline->addVertex()->x = reader->getDouble();
            currentVertex = int(currentPolyline->vertices.size()) - 1;
        }
        break;
    case 20:
        if (currentPoint)
            currentPoint->point.y = reader->getDouble();
        else if (currentPolyline && currentVertex >= 0)
            currentPolyline->vertices[size_t(currentVertex)].y = reader->getDouble();
        break;
    case 11:
        if (currentLine)
            currentLine->secondPoint.x = reader->getDouble();
        else if (currentEllipse)
            currentEllipse->secondPoint.x = reader->getDouble();
        break;
    case 21:
        if (currentLine)
            currentLine->secondPoint.y = reader->getDouble();
        else if (currentEllipse)
            currentEllipse->secondPoint.y = reader->getDouble();
        break;
    case 40:
        if (currentArc)
            currentArc->radius = reader->getDouble();
        else if (currentEllipse)
            currentEllipse->ratio = reader->getDouble();
        break;
    case 50:
        if (currentArc)
            currentArc->startAngle = reader->getDouble();
        else if (currentEllipse)
            currentEllipse->startParameter = reader->getDouble();
        break;
    case 51:
        if (currentArc)
            currentArc->endAngle = reader->getDouble();
        else if (currentEllipse)
            currentEllipse->endParameter = reader->getDouble();
        break;
    case 73:
        // The direction flag of an arc, but the closed flag of a polyline boundary.
        if (currentArc)
            currentArc->counterClockwise = double(reader->getInt());
        else if (currentPolyline)
            currentPolyline->flags = reader->getInt();
        break;
    case 42:
        if (currentPolyline && currentVertex >= 0)
            currentPolyline->vertices[size_t(currentVertex)].bulge = reader->getDouble();
        break;
    case 98:
        // 98 introduces the seed points. Their 10 and 20 groups would otherwise overwrite the last
        // edge's point or add vertices to the polyline.
        clearEntities();
        break;
    case 330:
        // After the first loop, 330 groups name the boundary's source objects, not the owner.
        if (!currentLoop)
            DxfPoint::parseCode(code, reader);
        break;
    case 2:
        patternName = reader->getString();
        break;
    case 41:
        scale = reader->getDouble();
        break;
    case 52:
        angle = reader->getDouble();
        break;
    case 70:
        solid = reader->getInt();
        break;
    case 71:
        associative = reader->getInt();
        break;
    case 75:
        hatchStyle = reader->getInt();
        break;
    case 76:
        patternType = reader->getInt();
        break;
    case 77:
        doubleFlag = reader->getInt();
        break;
    case 78:
        definitionLineCount = reader->getInt();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
