#pragma once

#include "datavault_export.h"

#include "io/files/basefile.h"

/// A write-only file task whose bytes are the data themselves (exports such as CSV tables).
/// Reading through it fails in the transfer, as every BaseFile without a readStep does.
class DATAVAULT_EXPORT OtherFile : public BaseFile
{
    Q_OBJECT

public:
    OtherFile() = default;

protected:
    /// Writes the frame's bytes to the file unchanged; a short write throws.
    int writeStep(QByteArray frame) override;
};
