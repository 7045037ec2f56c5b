#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDataStream;

/// Ceilings for data read from files, kept in one place, and the bounded readers that apply them.
/// A length read from a file is checked against what the file can still hold before anything is
/// allocated for it.
class StreamLimits
{
public:
    /// Size field and body length of a container are signed 32-bit numbers.
    static constexpr qint64 MAX_BODY_SIZE = 2147483647;
    /// Deflate cannot expand one input byte to more than 1032 output bytes; a frame that claims
    /// more is corrupt whatever the declared length says.
    static constexpr qint64 MAX_INFLATE_RATIO = 1032;
    /// Header records carry a thumbnail and a few names.
    static constexpr qint64 MAX_HEADER_RECORD_SIZE = 64 * 1024 * 1024;
    /// Widest and tallest thumbnail decoded from a header record.
    static constexpr int MAX_THUMBNAIL_SIDE = 4096;

    /// Bytes left on the stream's device after its position; -1 when the device cannot tell.
    static qint64 remaining(QDataStream& stream);

    /// Reads a data-stream byte array (uint32 length, 0xFFFFFFFF for null). A length beyond the
    /// bytes left on the device or above maxLength sets the stream's status (ReadPastEnd or
    /// ReadCorruptData), clears out and reads nothing further. Returns the stream's state.
    static bool readByteArray(QDataStream& stream, QByteArray& out, qint64 maxLength);

    /// Decompresses data in qCompress's form (big-endian length, then a zlib stream) into out,
    /// allocating no more than the data can expand to. The declared length must not exceed
    /// maxLength and must equal what the stream yields. On failure returns false, clears out and
    /// describes the fault in error.
    static bool inflate(const QByteArray& data, QByteArray& out, qint64 maxLength, QString* error = nullptr);
};
