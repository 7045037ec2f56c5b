#pragma once

// Helpers shared by the container and library file tests: containers built byte by byte (so a
// test controls every field, including ones this program never writes), file access and a small
// stored object.

#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "testsupport/testenv.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace zokfiletest {

using zoktest::readFile;

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray int32(qint64 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(value);
    return bytes;
}

inline QByteArray byteArray(const QByteArray& content)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << content;
    return bytes;
}

/// A container written field by field.
struct ContainerBytes
{
    QByteArray magic = QByteArray("ZOK2", 5);
    qint64 containerVersion = 1;
    qint64 tag = 0x44494E46;
    qint64 formatVersion = 101;
    QByteArray signatureBlock; ///< type 3 only; written as given
    QByteArray record;         ///< serialized record; compressed when hasRecord
    bool hasRecord = false;
    qint64 savedMs = 1700000000000;
    qint64 sizeField = -1;    ///< -1: the real length
    QList<QByteArray> frames; ///< raw frame contents (already compressed unless rawBody)
    QByteArray rawBody;       ///< written after the header without frames

    QByteArray bytes() const
    {
        QByteArray out = magic + int32(containerVersion) + int32(tag) + int32(formatVersion) + signatureBlock;
        if (hasRecord)
            out += byteArray(qCompress(record, 9));
        QByteArray time;
        QDataStream stream(&time, QIODevice::WriteOnly);
        stream << qint64(savedMs);
        out += time;
        QByteArray body;
        for (const QByteArray& frame : frames)
            body += byteArray(frame);
        body += rawBody;
        const qint64 length = out.size() + 4 + body.size();
        out += int32(sizeField >= 0 ? sizeField : length);
        return out + body;
    }
};

/// Frames of a written container, decoded: the uncompressed length of each.
inline QList<int> frameLengths(const QByteArray& file, int headerLength)
{
    QList<int> lengths;
    QDataStream stream(file.mid(headerLength));
    while (!stream.atEnd()) {
        QByteArray frame;
        stream >> frame;
        if (stream.status() != QDataStream::Ok)
            return {-1};
        lengths.append(qUncompress(frame).size());
    }
    return lengths;
}

/// Body bytes that look like stored objects: blocks, texts and numbers, not zeros.
inline QByteArray realisticBody(int size, quint32 seed = 1)
{
    QByteArray out;
    out.reserve(size + 256);
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    quint32 state = seed;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    while (out.size() < size) {
        stream << qint32(101 + next() % 3) << qint32(101) << qint64(next() % 4000);
        stream << QStringLiteral("Wyłącznik S30%1-B%2").arg(next() % 10).arg(next() % 64);
        stream << double(next() % 100000) / 7.0 << double(next() % 5000) / 3.0 << qint32(next() % 1000);
    }
    out.resize(size);
    return out;
}

/// A stored object: a version-101 block with a counted list of names and a byte array. Its
/// writer version can be raised to play a newer program.
class Shelf : public Serializable
{
public:
    explicit Shelf(int writerVersion = 101) : writerVersion(writerVersion) {}

    void serialize(QDataStream& stream) override
    {
        write_begin(stream, writerVersion, 101);
        stream << qint32(names.size());
        for (const QString& name : names)
            stream << name;
        stream << blob;
        write_end(stream);
    }

    void deserialize(QDataStream& stream, int version) override
    {
        read_begin(stream, version, 101);
        qint32 count = 0;
        stream >> count;
        checkedCount(stream, count, 4);
        names.clear();
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QString name;
            stream >> name;
            names.append(name);
        }
        stream >> blob;
        read_end(stream);
    }

    QStringList names;
    QByteArray blob;
    int writerVersion;
};

} // namespace zokfiletest
