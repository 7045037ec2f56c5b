#include "io/files/recordbuffer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <random>

namespace {

/// The same stream operations on a QBuffer over a byte array and on a record buffer.
struct Pair
{
    QByteArray expected;
    QBuffer reference{&expected};
    RecordBuffer buffer;
    QDataStream left;
    QDataStream right;

    explicit Pair(qint64 reserve) : buffer(reserve)
    {
        reference.open(QIODevice::WriteOnly);
        left.setDevice(&reference);
        right.setDevice(&buffer);
        for (QDataStream* stream : {&left, &right})
            stream->setVersion(QDataStream::Qt_4_6);
    }

    template <typename T> void put(const T& value)
    {
        left << value;
        right << value;
    }
};

// A stored record is written as many small writes with seeks back to the heads of its blocks (and on
// to the end again); the bytes, the position and the stream's state are those of a QBuffer after the
// same operations, for every arrangement of writes and seeks, a seek past the end included.
TEST(RecordBuffer, holdsTheBytesAQBufferHoldsAfterTheSameWritesAndSeeks)
{
    std::mt19937 random(20261230);
    for (int round = 0; round < 200; ++round) {
        const qint64 reserve = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 0 : random() % 70000;
        Pair pair(reserve);
        const int steps = std::uniform_int_distribution<int>(0, 400)(random);
        QString trail;
        for (int step = 0; step < steps; ++step) {
            const int kind = std::uniform_int_distribution<int>(0, 7)(random);
            const qint64 end = pair.reference.size();
            switch (kind) {
            case 0:
                pair.put(qint32(random()));
                break;
            case 1:
                pair.put(double(random()) / 7.0);
                break;
            case 2:
                pair.put(QString(std::uniform_int_distribution<int>(0, 40)(random), QChar(0x41 + int(random() % 26))));
                break;
            case 3: {
                // A large raw block, as a model's stored shape.
                QByteArray raw(std::uniform_int_distribution<int>(0, 20000)(random), char(random()));
                pair.left.writeRawData(raw.constData(), raw.size());
                pair.right.writeRawData(raw.constData(), raw.size());
                break;
            }
            case 4:
            case 5: {
                // Back into what was written, as a block's end going back to its head.
                const qint64 to = end == 0 ? 0 : qint64(random() % quint64(end + 1));
                ASSERT_EQ(pair.reference.seek(to), pair.buffer.seek(to));
                break;
            }
            case 6: {
                // Past the end: the gap is zero bytes.
                const qint64 to = end + std::uniform_int_distribution<int>(0, 300)(random);
                ASSERT_EQ(pair.reference.seek(to), pair.buffer.seek(to));
                break;
            }
            default:
                ASSERT_EQ(pair.reference.seek(end), pair.buffer.seek(end));
                break;
            }
            trail += QString::number(kind);
            ASSERT_EQ(pair.reference.pos(), pair.buffer.pos()) << "round " << round << ", steps " << qPrintable(trail);
            ASSERT_EQ(pair.reference.size(), pair.buffer.size())
                << "round " << round << ", steps " << qPrintable(trail);
        }
        EXPECT_EQ(pair.left.status(), pair.right.status()) << "round " << round;
        EXPECT_EQ(pair.buffer.take(), pair.expected) << "round " << round << ", steps " << qPrintable(trail);
        EXPECT_EQ(pair.buffer.size(), 0);
    }
}

TEST(RecordBuffer, refusesANegativeSeekAndReadsNothing)
{
    RecordBuffer buffer;
    QDataStream stream(&buffer);
    stream << qint32(7);
    EXPECT_FALSE(buffer.seek(-1));
    EXPECT_EQ(buffer.pos(), 4);
    char byte = 0;
    EXPECT_EQ(buffer.read(&byte, 1), -1);
    EXPECT_EQ(buffer.take(), QByteArray::fromHex("00000007"));
}

} // namespace
