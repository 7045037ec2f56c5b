#pragma once

#include "io/dxf/entities/dxftext.h"

/// MTEXT: text of several lines. secondPoint is the x-axis direction when hasXAxisDirection; the
/// MTEXT groups 41, 71, 72 and 73 (reference width, attachment point, drawing direction, line
/// spacing style) land in widthScale, generationFlags, horizontalAlignment and verticalAlignment.
class DATAVAULT_EXPORT DxfMText : public DxfText
{
public:
    DxfMText();
    DxfMText(const DxfMText&) = default;
    DxfMText(DxfMText&&) = default;
    DxfMText& operator=(const DxfMText&) = default;
    DxfMText& operator=(DxfMText&&) = default;
    void parseCode(int code, DxfReader* reader);
    /// Recomputes angle (degrees) from the x-axis direction, when the record has one.
    void updateAngle();

    double lineSpacingFactor = 1.0;
    bool hasXAxisDirection = false;
};
