#pragma once

#include "datavault_export.h"

#include <QString>

class DxfReader;

/// The common part of a symbol-table entry (line type, layer, dimension style, text style).
class DATAVAULT_EXPORT DxfTableEntry
{
public:
    enum TableType { PLAIN = 0, LTYPE = 1, LAYER = 2, DIMSTYLE = 3, STYLE = 5 };

    DxfTableEntry() = default;
    DxfTableEntry(const DxfTableEntry&) = default;
    DxfTableEntry(DxfTableEntry&&) = default;
    DxfTableEntry& operator=(const DxfTableEntry&) = default;
    DxfTableEntry& operator=(DxfTableEntry&&) = default;
    ~DxfTableEntry() = default;

    void parseCode(int code, DxfReader* reader);

    int tableType = PLAIN;
    QString handle;
    QString parentHandle;
    QString name;
    int flags = 0;
};
