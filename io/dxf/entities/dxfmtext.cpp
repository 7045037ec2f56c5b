/*
 * Extends the text record with long content, line spacing and an angle that updateAngle derives
 * from a direction once parsing is done.
 */
#include "io/dxf/entities/dxfmtext.h"

#include "io/dxf/dxfreader.h"

#include <cmath>

DxfMText::DxfMText()
{
    entityType = MTEXT;
    verticalAlignment = 2;
}

void DxfMText::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 1:
    case 3:
        // Long content is split over several 3 groups and a closing 1, so the pieces are appended
        // in file order.
        text += reader->getString();
        break;
    case 11:
        hasXAxisDirection = true;
        DxfText::parseCode(code, reader);
        break;
    case 44:
        lineSpacingFactor = reader->getDouble();
        break;
    default:
        DxfText::parseCode(code, reader);
        break;
    }
}

void DxfMText::updateAngle()
{
    if (!hasXAxisDirection)
        return;
    const double x = secondPoint.x;
    const double y = secondPoint.y;
    // A nearly vertical direction is handled apart, to avoid dividing by an x close to 0.
    if (std::fabs(x) < 1e-12)
        angle = y > 0 ? 90.0 : 270.0;
    else
        angle = std::atan(y / x) * 180.0 / M_PI;
}
