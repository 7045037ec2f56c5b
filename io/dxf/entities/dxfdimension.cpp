/*
 * Reads any kind of dimension into one general record, whose generic points and numbers the
 * subclasses later name.
 */
#include "io/dxf/entities/dxfdimension.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfDimension::DxfDimension()
{
    entityType = DIMENSION;
}

// The assignment in the body copies all fields, including the axes that the DxfEntity copy
// constructor leaves at zero.
DxfDimension::DxfDimension(const DxfDimension& other) : DxfEntity(other)
{
    *this = other;
    // Comes after the assignment, which would otherwise bring in the source's kind; subclass
    // constructors set theirs after this.
    entityType = DIMENSION;
}

void DxfDimension::parseCode(int code, DxfReader* reader)
{
    // Each call takes one point's three groups, for example 13, 23 and 33 for pt3, and the first
    // match ends the search.
    if (DxfCoordGroup::parse(code, 10, reader, defPoint) || DxfCoordGroup::parse(code, 11, reader, textPoint) ||
        DxfCoordGroup::parse(code, 12, reader, pt2) || DxfCoordGroup::parse(code, 13, reader, pt3) ||
        DxfCoordGroup::parse(code, 14, reader, pt4) || DxfCoordGroup::parse(code, 15, reader, pt5) ||
        DxfCoordGroup::parse(code, 16, reader, pt6))
        return;
    switch (code) {
    case 70:
        // Stored whole: 33, for instance, is kind 1 plus the flag 32.
        dimensionType = reader->getInt();
        break;
    case 2:
        name = reader->getString();
        break;
    case 1:
        text = reader->getString();
        break;
    case 3:
        style = reader->getString();
        break;
    case 71:
        align = reader->getInt();
        break;
    case 72:
        textLineStyle = reader->getInt();
        break;
    case 41:
        textLineFactor = reader->getDouble();
        break;
    case 53:
        dir = reader->getDouble();
        break;
    case 50:
        an50 = reader->getDouble();
        break;
    case 52:
        ob52 = reader->getDouble();
        break;
    case 40:
        ra40 = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
