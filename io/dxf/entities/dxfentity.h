#pragma once

#include "datavault_export.h"
#include "io/dxf/dxfcoord.h"

#include <QString>

class DxfReader;

/// The common part of every DXF entity record: its kind, handle, owner, layer and display
/// properties. Records take their fields group by group from a reader (parseCode) and are handed
/// to a DxfInterface, or filled by the document and written by a DxfWriter.
class DATAVAULT_EXPORT DxfEntity
{
public:
    enum Type {
        POINT = 0,
        LINE = 1,
        CIRCLE = 2,
        ARC = 3,
        ELLIPSE = 4,
        TRACE = 5,
        SOLID = 6,
        BLOCK = 7,
        INSERT = 8,
        LWPOLYLINE = 9,
        POLYLINE = 10,
        VERTEX = 11,
        SPLINE = 12,
        HATCH = 13,
        TEXT = 14,
        MTEXT = 15,
        E3DFACE = 16,
        IMAGE = 17,
        LEADER = 18,
        DIMENSION = 19,
        DIMALIGNED = 20,
        DIMLINEAR = 21,
        DIMRADIAL = 22,
        DIMDIAMETRIC = 23,
        DIMANGULAR = 24,
        DIMANGULAR3P = 25,
        DIMORDINATE = 26,
        RAY = 27,
        XLINE = 28,
        UNKNOWN = 29
    };

    DxfEntity();
    /// Copies every field but the arbitrary axes, which start as (0, 0, 0).
    DxfEntity(const DxfEntity& other);
    DxfEntity& operator=(const DxfEntity& other);
    virtual ~DxfEntity();

    /// Turns the record's coordinates from its object coordinate system into world coordinates,
    /// where the record's kind has any and a 210 group was read.
    virtual void applyExtrusion() = 0;

    int entityType = UNKNOWN;
    QString handle;
    QString parentHandle;
    QString layer = QStringLiteral("0");
    QString lineType = QStringLiteral("BYLAYER");
    int color = 256;
    int lineWeight = -1;
    double lineTypeScale = 1.0;
    bool visible = true;
    int color24 = -1; ///< -1 while no true colour was given
    QString colorName;
    int space = 0;
    bool hasExtrusion = false;
    DxfCoord axisX;
    DxfCoord axisY;

protected:
    void parseCode(int code, DxfReader* reader);
    /// Reads the extrusion direction's groups (210, 220, 230) into the given coordinate; a 210 group
    /// also marks the record as having one. False for any other code.
    bool parseExtrusion(int code, DxfReader* reader, DxfCoord& extrusion);
    /// The arbitrary axes of the extrusion direction (taken as given, not normalised).
    void calculateAxis(DxfCoord extrusionDirection);
    /// Moves the point from the object coordinate system into world coordinates.
    void extrudePoint(DxfCoord extrusionDirection, DxfCoord* point);
};
