#pragma once

#include "io/dxf/entities/dxfpoint.h"

/// The start of a BLOCK: its name, flags and base point.
class DATAVAULT_EXPORT DxfBlock : public DxfPoint
{
public:
    DxfBlock();
    DxfBlock(const DxfBlock&) = default;
    DxfBlock(DxfBlock&&) = default;
    DxfBlock& operator=(const DxfBlock&) = default;
    DxfBlock& operator=(DxfBlock&&) = default;
    void parseCode(int code, DxfReader* reader);

    QString name = QStringLiteral("*U0");
    int flags = 0;
};
