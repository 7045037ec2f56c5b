#include "io/dxf/entities/dxfdimension.h"

#include "io/dxf/dxfreader.h"

DxfDimension::DxfDimension()
{
    entityType = DIMENSION;
}

DxfDimension::DxfDimension(const DxfDimension& other) : DxfEntity(other)
{
    *this = other;
    entityType = DIMENSION;
}

void DxfDimension::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 70:
        dimensionType = reader->getInt();
        break;
    case 2:
        name = reader->getString();
        break;
    case 10:
        defPoint.x = reader->getDouble();
        break;
    case 20:
        defPoint.y = reader->getDouble();
        break;
    case 30:
        defPoint.z = reader->getDouble();
        break;
    case 11:
        textPoint.x = reader->getDouble();
        break;
    case 21:
        textPoint.y = reader->getDouble();
        break;
    case 31:
        textPoint.z = reader->getDouble();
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
    case 12:
        pt2.x = reader->getDouble();
        break;
    case 22:
        pt2.y = reader->getDouble();
        break;
    case 32:
        pt2.z = reader->getDouble();
        break;
    case 13:
        pt3.x = reader->getDouble();
        break;
    case 23:
        pt3.y = reader->getDouble();
        break;
    case 33:
        pt3.z = reader->getDouble();
        break;
    case 14:
        pt4.x = reader->getDouble();
        break;
    case 24:
        pt4.y = reader->getDouble();
        break;
    case 34:
        pt4.z = reader->getDouble();
        break;
    case 50:
        an50 = reader->getDouble();
        break;
    case 52:
        ob52 = reader->getDouble();
        break;
    case 15:
        pt5.x = reader->getDouble();
        break;
    case 25:
        pt5.y = reader->getDouble();
        break;
    case 35:
        pt5.z = reader->getDouble();
        break;
    case 16:
        pt6.x = reader->getDouble();
        break;
    case 26:
        pt6.y = reader->getDouble();
        break;
    case 36:
        pt6.z = reader->getDouble();
        break;
    case 40:
        ra40 = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
