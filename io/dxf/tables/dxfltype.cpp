#include "io/dxf/tables/dxfltype.h"

#include "io/dxf/dxfreader.h"

#include <cmath>

DxfLType::DxfLType()
{
    tableType = LTYPE;
}

void DxfLType::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 3:
        description = reader->getString();
        break;
    case 73:
        elementCount = reader->getInt();
        dashes.reserve(reader->boundedCapacity(elementCount));
        break;
    case 40:
        patternLength = reader->getDouble();
        break;
    case 49:
        dashes.append(reader->getDouble());
        ++dashIndex;
        break;
    default:
        DxfTableEntry::parseCode(code, reader);
        break;
    }
}

void DxfLType::update()
{
    elementCount = dashes.size();
    double sum = 0;
    for (double dash : dashes)
        sum += std::fabs(dash);
    patternLength = sum;
}
