#pragma once

#include "io/dxf/private/dxfgroupsource.h"

#include <QByteArray>

/// Groups of a binary DXF file after its 22-byte sentinel, as the published format defines them:
/// group codes of two bytes (R13 and later) or of one byte with 255 introducing a two-byte code
/// (R12); values by the group code's range: zero-terminated strings, 8-byte reals, 16-, 32- and
/// 64-bit integers, one-byte booleans and length-prefixed binary chunks, all little-endian.
class DxfBinarySource : public DxfGroupSource
{
public:
    /// The binary sentinel's length and its first bytes, by which a binary file is known.
    static constexpr int sentinelSize = 22;
    static constexpr const char* signature = "AutoCAD Binary DXF";

    DxfBinarySource(QIODevice* device, int64_t fileSize);

    Status next() override;
    QString position() const override;
    bool isBinary() const override { return true; }

private:
    Status truncated();

    bool twoByteCodes = true;
    QByteArray chunkText;
};
