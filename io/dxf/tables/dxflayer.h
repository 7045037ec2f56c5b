#pragma once

#include "io/dxf/tables/dxftableentry.h"

/// LAYER entry.
class DATAVAULT_EXPORT DxfLayer : public DxfTableEntry
{
public:
    DxfLayer();
    void parseCode(int code, DxfReader* reader);

    QString lineType = QStringLiteral("CONTINUOUS");
    int color = 7;
    bool plotFlag = true;
    int lineWeight = -3;
    QString plotStyleHandle;
    QString materialHandle;
};
