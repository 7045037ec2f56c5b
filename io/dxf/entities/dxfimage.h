#pragma once

#include "io/dxf/entities/dxfline.h"

/// IMAGE: a raster image at point with the U vector in secondPoint and the V vector in vVector;
/// its picture is the IMAGEDEF whose handle imageDefHandle names.
class DATAVAULT_EXPORT DxfImage : public DxfLine
{
public:
    DxfImage();
    DxfImage(const DxfImage&) = default;
    DxfImage(DxfImage&&) = default;
    DxfImage& operator=(const DxfImage&) = default;
    DxfImage& operator=(DxfImage&&) = default;
    void parseCode(int code, DxfReader* reader);

    QString imageDefHandle;
    DxfCoord vVector;
    double sizeU = 0;
    double sizeV = 0;
    int clipping = 0;
    int brightness = 50;
    int contrast = 50;
    int fade = 0;
};
