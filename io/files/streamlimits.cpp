/*
 * Reads length-prefixed arrays and compressed data whose lengths come from the input and may be
 * false. Both readers compare the claimed length with what the source can hold or expand to before
 * they size a buffer, and both leave the output empty when they fail. readByteArray reports a
 * fault through the stream's status, while inflate works on bytes in memory and reports through
 * its result and a text.
 */
#include "io/files/streamlimits.h"

#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>

qint64 StreamLimits::remaining(QDataStream& stream)
{
    QIODevice* device = stream.device();
    if (!device || device->isSequential())
        return -1;
    // A position beyond the end counts as nothing left, so that -1 keeps its one meaning of
    // unknown.
    return std::max<qint64>(0, device->size() - device->pos());
}

bool StreamLimits::readByteArray(QDataStream& stream, QByteArray& out, qint64 maxLength)
{
    out.clear();
    if (stream.status() != QDataStream::Ok)
        return false;
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu)
        return true;
    const qint64 left = remaining(stream);
    // Tested before maxLength, so a length that breaks both bounds is reported as ReadPastEnd: 500
    // claimed with 100 left and a limit of 50 counts as cut short. With an unknown remainder,
    // maxLength is the sole bound.
    if (left >= 0 && qint64(length) > left) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    if (qint64(length) > maxLength) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    out.resize(int(length));
    // A device may deliver less than asked for; the partial bytes are dropped, so out is complete
    // or empty.
    if (length > 0 && stream.readRawData(out.data(), int(length)) != int(length)) {
        out.clear();
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

bool StreamLimits::inflate(const QByteArray& data, QByteArray& out, qint64 maxLength, QString* error)
{
    out.clear();
    auto fail = [&](const QString& why) {
        out.clear();
        if (error)
            *error = why;
        return false;
    };
    if (data.size() < 4)
        return fail(QStringLiteral("compressed data shorter than its length field"));
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // The first byte is the highest: 00 01 00 00 declares 65536 bytes.
    const quint32 declared =
        (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    const qint64 input = data.size() - 4;
    // Four zero bytes with nothing behind them are how qCompress writes empty data; there is no
    // zlib stream to open.
    if (declared == 0 && input == 0)
        return true;
    if (qint64(declared) > maxLength)
        return fail(QStringLiteral("declared length %1 exceeds the limit %2").arg(declared).arg(maxLength));
    if (qint64(declared) > input * MAX_INFLATE_RATIO)
        return fail(QStringLiteral("declared length %1 cannot come from %2 compressed bytes").arg(declared).arg(input));

    // The declared length is only a claim: the buffer grows with what the stream really yields, so
    // a frame that claims a gigabyte and holds a few bytes allocates a few bytes.
    const qint64 firstGuess = std::max<qint64>(64 * 1024, input * 8);
    // With 100,000 input bytes and 5,000,000 declared, the buffer starts at 800,000 and grows to
    // 1,600,000, 3,200,000 and finally 5,000,000, where the declared length caps it.
    out.resize(int(std::min<qint64>(declared, firstGuess)));
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return fail(QStringLiteral("zlib could not start"));
    zs.next_in = const_cast<Bytef*>(bytes + 4);
    zs.avail_in = uInt(input);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    int rc = Z_OK;
    for (;;) {
        rc = ::inflate(&zs, Z_FINISH);
        // Growing helps just when zlib stopped for want of output room and the declared length is
        // not reached. Otherwise the stream has ended, is corrupt or has run out of input.
        if (rc != Z_BUF_ERROR || zs.avail_out != 0 || qint64(zs.total_out) >= qint64(declared))
            break;
        const qint64 grown = std::min<qint64>(declared, qint64(out.size()) * 2);
        out.resize(int(grown));
        // The resize may have moved the buffer, so the write position is worked out again from the
        // bytes produced so far.
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
        zs.avail_out = uInt(grown - qint64(zs.total_out));
    }
    if (rc == Z_BUF_ERROR && zs.avail_out == 0) {
        // The output is full: the stream either ends exactly here or holds more than it declared.
        unsigned char probe = 0;
        // One spare byte tells the cases apart: if the stream ends without using it, the length
        // was exact; if the byte gets filled, there is more data than declared.
        zs.next_out = &probe;
        zs.avail_out = 1;
        rc = ::inflate(&zs, Z_FINISH);
        if (rc != Z_STREAM_END || zs.avail_out == 0) {
            inflateEnd(&zs);
            return fail(QStringLiteral("compressed data holds more than its declared length %1").arg(declared));
        }
    }
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return fail(QStringLiteral("compressed data is corrupt (zlib %1)").arg(rc));
    // Past this test out is exactly declared bytes long, since its growth stops at that length and
    // the stream filled it.
    if (produced != declared)
        return fail(QStringLiteral("compressed data yields %1 bytes, %2 declared").arg(produced).arg(declared));
    return true;
}
