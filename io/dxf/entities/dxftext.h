#pragma once

#include "io/dxf/entities/dxfline.h"

/// TEXT: one line of text at the alignment points point and secondPoint.
class DATAVAULT_EXPORT DxfText : public DxfLine
{
public:
    DxfText();
    DxfText(const DxfText&) = default;
    DxfText(DxfText&&) = default;
    DxfText& operator=(const DxfText&) = default;
    DxfText& operator=(DxfText&&) = default;
    void parseCode(int code, DxfReader* reader);

    double height = 0;
    QString text;
    double angle = 0;
    double widthScale = 1.0;
    double oblique = 0;
    QString style = QStringLiteral("STANDARD");
    int generationFlags = 0;
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
};
