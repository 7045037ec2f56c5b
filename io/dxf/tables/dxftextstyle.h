#pragma once

#include "io/dxf/tables/dxftableentry.h"

/// STYLE entry: a text style, written from the document's list.
class DATAVAULT_EXPORT DxfTextstyle : public DxfTableEntry
{
public:
    DxfTextstyle();
    void parseCode(int code, DxfReader* reader);

    double height = 0;
    double width = 1.0;
    double oblique = 0;
    int generationFlags = 0;
    double lastHeight = 1.0;
    QString font = QStringLiteral("txt");
    QString bigFont;
    int fontFamily = 0;
};
