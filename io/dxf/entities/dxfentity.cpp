/*
 * Reads the groups common to all entities and does the extrusion arithmetic for the derived
 * records. A derived parseCode takes its own groups and passes the rest down to the one here. For
 * extrusion, calculateAxis fills axisX and axisY, which extrudePoint then reads, so they must be
 * called in that order with the same direction.
 */
#include "io/dxf/entities/dxfentity.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

#include <cmath>

DxfEntity::DxfEntity() = default;

// A new field must be added to this list by hand, while the defaulted assignment picks it up by
// itself and also copies the axes.
DxfEntity::DxfEntity(const DxfEntity& other)
    : entityType(other.entityType), handle(other.handle), parentHandle(other.parentHandle), layer(other.layer),
      lineType(other.lineType), color(other.color), lineWeight(other.lineWeight), lineTypeScale(other.lineTypeScale),
      visible(other.visible), color24(other.color24), colorName(other.colorName), space(other.space),
      hasExtrusion(other.hasExtrusion)
{
}

DxfEntity& DxfEntity::operator=(const DxfEntity& other) = default;

DxfEntity::~DxfEntity() = default;

void DxfEntity::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 5:
        handle = reader->getString();
        break;
    case 330:
        parentHandle = reader->getString();
        break;
    case 8:
        layer = reader->getString();
        break;
    case 6:
        lineType = reader->getString();
        break;
    case 62:
        color = reader->getInt();
        break;
    case 370:
        lineWeight = reader->getInt();
        break;
    case 48:
        lineTypeScale = reader->getDouble();
        break;
    case 60:
        // Inverted: 0 means visible, any other value hidden.
        visible = reader->getInt() == 0;
        break;
    case 420:
        color24 = reader->getInt();
        break;
    case 430:
        colorName = reader->getString();
        break;
    case 67:
        space = reader->getInt();
        break;
    default:
        break;
    }
}

bool DxfEntity::parseExtrusion(int code, DxfReader* reader, DxfCoord& extrusion)
{
    // Groups 220 and 230 alone do not set the flag.
    if (code == 210)
        hasExtrusion = true;
    return DxfCoordGroup::parse(code, 210, reader, extrusion);
}

void DxfEntity::calculateAxis(DxfCoord n)
{
    // The arbitrary axis algorithm of the DXF reference.
    const double threshold = 1.0 / 64.0;
    // Near the z axis, (-n.y, n.x, 0) would be almost zero in length and give no usable direction,
    // so the y axis is crossed with n instead. For n = (0, 0, 1) this gives axisX (1, 0, 0) and
    // axisY (0, 1, 0).
    if (std::fabs(n.x) < threshold && std::fabs(n.y) < threshold)
        axisX = DxfCoord(n.z, 0, -n.x);
    else
        axisX = DxfCoord(-n.y, n.x, 0);
    axisX.unitize();
    axisY = DxfCoord(n.y * axisX.z - n.z * axisX.y, n.z * axisX.x - n.x * axisX.z, n.x * axisX.y - n.y * axisX.x);
    axisY.unitize();
}

void DxfEntity::extrudePoint(DxfCoord n, DxfCoord* point)
{
    // A copy, since x is overwritten before y and z are computed from it. With n = (0, 0, -1) the
    // axes are (-1, 0, 0) and (0, 1, 0), and (5, 2, 0) becomes (-5, 2, 0).
    const DxfCoord p = *point;
    point->x = p.x * axisX.x + p.y * axisY.x + p.z * n.x;
    point->y = p.x * axisX.y + p.y * axisY.y + p.z * n.y;
    point->z = p.x * axisX.z + p.y * axisY.z + p.z * n.z;
}
