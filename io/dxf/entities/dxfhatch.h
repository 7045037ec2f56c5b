#pragma once

#include "io/dxf/entities/dxfhatchloop.h"
#include "io/dxf/entities/dxfpoint.h"

class DxfArc;
class DxfEllipse;
class DxfLine;
class DxfLWPolyline;
class DxfSpline;

/// HATCH with its boundary loops, read from the flat stream of groups with a set of cursors.
class DATAVAULT_EXPORT DxfHatch : public DxfPoint
{
public:
    DxfHatch();
    /// Copies the loops; the copy's parse cursors are empty.
    DxfHatch(const DxfHatch& other);
    DxfHatch& operator=(const DxfHatch& other);
    ~DxfHatch() override;
    void parseCode(int code, DxfReader* reader);

    /// Appends the loop; the hatch owns it from now on.
    void appendLoop(DxfHatchLoop* loop);

    QString patternName;
    int solid = 1;
    int associative = 0;
    int hatchStyle = 0;
    int patternType = 1;
    int doubleFlag = 0;
    int loopCount = 0; ///< as the file states it
    double angle = 0;
    double scale = 0;
    int definitionLineCount = 0;
    std::vector<std::unique_ptr<DxfHatchLoop>> loops;

private:
    void addLine();
    void addArc();
    void addEllipse();
    void addSpline();
    void clearEntities();

    DxfHatchLoop* currentLoop = nullptr;
    DxfLine* currentLine = nullptr;
    DxfArc* currentArc = nullptr;
    DxfEllipse* currentEllipse = nullptr;
    DxfSpline* currentSpline = nullptr;
    DxfLWPolyline* currentPolyline = nullptr;
    DxfPoint* currentPoint = nullptr;
    int currentVertex = -1; ///< index into currentPolyline's vertices
    bool polylineBoundary = false;
};
