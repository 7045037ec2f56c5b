#pragma once

// Stored blocks of materials and groups for their tests: writing and reading one, and damaged copies
// for the robustness tests (every prefix of a good block and seeded mutations of it, deterministic, so
// that a failure names the input that caused it).

#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include <functional>
#include <random>

namespace objectstest {

/// The bytes the object writes, on a stream of the given version (0: the stream's own default).
inline QByteArray storedBytes(Serializable& object, int streamVersion = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    if (streamVersion != 0)
        out.setVersion(streamVersion);
    object.serialize(out);
    return bytes;
}

/// Reads the bytes into the object with the outer version given.
inline void readBytes(Serializable& object, const QByteArray& bytes, int version)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    object.deserialize(in, version);
}

/// Peak resident memory of the process in KiB, from /proc/self/status.
inline qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

/// Reads every prefix of good and `mutations` seeded mutations of it (bytes overwritten with random
/// values or with all-ones words, which make huge counts and lengths). Each read must return or throw
/// a BaseException; the process must not grow by more than maxGrowthMiB while doing so.
inline void feedDamaged(const QByteArray& good, const std::function<void(const QByteArray&)>& read, int mutations = 600,
                        unsigned seed = 13, qint64 maxGrowthMiB = 256)
{
    const qint64 before = peakResidentKiB();
    auto attempt = [&](const QByteArray& bytes, const char* what, int index) {
        try {
            read(bytes);
        } catch (const BaseException&) {
        } catch (...) {
            ADD_FAILURE() << what << " " << index << ": an exception other than BaseException";
        }
    };
    for (int length = 0; length < good.size(); ++length)
        attempt(good.left(length), "prefix", length);

    std::mt19937 random(seed);
    for (int i = 0; i < mutations; ++i) {
        QByteArray bytes = good;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = int(random() % unsigned(bytes.size()));
            if (random() % 3 == 0) {
                for (int k = at; k < qMin(at + 4, bytes.size()); ++k)
                    bytes[k] = char(0xFF);
            } else {
                bytes[at] = char(random() & 0xFF);
            }
        }
        attempt(bytes, "mutation", i);
    }
    EXPECT_LT(peakResidentKiB() - before, zoktest::residentAllowanceKiB(maxGrowthMiB * 1024))
        << "reading damaged blocks used too much memory";
}

} // namespace objectstest
