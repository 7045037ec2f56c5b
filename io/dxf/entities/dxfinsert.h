/*
 * Declares the record that places a named block, whose defaults stand for groups the file leaves
 * out: one instance, unscaled and unrotated.
 */
#pragma once

#include "io/dxf/entities/dxfpoint.h"

/// INSERT of a block at point.
class DATAVAULT_EXPORT DxfInsert : public DxfPoint
{
public:
    DxfInsert();
    DxfInsert(const DxfInsert&) = default;
    DxfInsert(DxfInsert&&) = default;
    DxfInsert& operator=(const DxfInsert&) = default;
    DxfInsert& operator=(DxfInsert&&) = default;
    void parseCode(int code, DxfReader* reader);

    QString name;
    double xScale = 1.0;
    double yScale = 1.0;
    double zScale = 1.0;
    double angle = 0;
    int columnCount = 1;
    int rowCount = 1;
    // The spacings matter only when columnCount or rowCount is above 1.
    double columnSpacing = 0;
    double rowSpacing = 0;
};
