#pragma once

#include "io/dxf/tables/dxftableentry.h"

#include <QList>

/// LTYPE entry: a line type with its dash pattern.
class DATAVAULT_EXPORT DxfLType : public DxfTableEntry
{
public:
    DxfLType();
    void parseCode(int code, DxfReader* reader);
    /// Sets elementCount to the number of dashes and patternLength to the sum of their lengths.
    void update();

    QString description;
    int elementCount = 0;
    double patternLength = 0;
    QList<double> dashes; ///< negative for spaces
    int dashIndex = 0;
};
