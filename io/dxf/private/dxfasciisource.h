#pragma once

#include "io/dxf/private/dxfgroupsource.h"

/// Groups of an ASCII DXF file: the group code on one line, the value on the next. A line ends at
/// LF; a CR before it is dropped. Codes and numbers may carry surrounding white space.
class DxfAsciiSource : public DxfGroupSource
{
public:
    DxfAsciiSource(QIODevice* device, int64_t fileSize);

    Status next() override;
    QString position() const override;
    bool isBinary() const override { return false; }

private:
    enum class Line { Ok, End, TooLong };
    Line readLine(const char*& begin, int& size);
    bool restIsBlank();

    int64_t lineNumber = 0;
};
