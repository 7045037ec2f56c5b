#pragma once

#include "datavault_export.h"

#include <QMap>
#include <QString>

class DxfReader;

/// IMAGEDEF object: the image file of the IMAGE entities that name its handle.
class DATAVAULT_EXPORT DxfImageDef
{
public:
    void parseCode(int code, DxfReader* reader);

    QString handle;
    QString fileName;
    double sizeU = 0;
    double sizeV = 0;
    double pixelSizeU = 0;
    double pixelSizeV = 0;
    int loaded = 0;
    int resolutionUnits = 0;
    /// Reactor handle to image entity handle; filled by the writer.
    QMap<QString, QString> reactors;
};
