#pragma once

#include "io/dxf/tables/dxftableentry.h"

/// DIMSTYLE entry: the dimension variables this system uses. Its handle is group 105; group 5 is
/// the arrow block name.
class DATAVAULT_EXPORT DxfDimstyle : public DxfTableEntry
{
public:
    DxfDimstyle();
    void parseCode(int code, DxfReader* reader);

    QString dimpost;
    QString dimapost;
    QString dimblk;
    QString dimblk1;
    QString dimblk2;
    double dimasz = 2.5;
    double dimexo = 0.625;
    double dimexe = 1.25;
    double dimtxt = 2.5;
    double dimgap = 0.625;
};
