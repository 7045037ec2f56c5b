#include "core/model/projects/pguid.h"

#include "system/exceptions/baseexception.h"

#include "parameter_testsupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>

using paramtest::serialized;

namespace {

PGUID read(const QByteArray& data, int version)
{
    PGUID id;
    QDataStream in(data);
    id.deserialize(in, version);
    return id;
}

// A version-101 block: the five numbers and no uuid.
QByteArray oldBlock(qint64 creation, qint32 random)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(101) << qint32(101) << qint64(8 + 8 + 4 + 1 + 4) << creation << qint64(0) << qint32(0) << qint8(0)
        << random;
    return data;
}

} // namespace

TEST(PGUID, copiesAndReadBackCompareEqual)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch() - PGUID::TIME_ORIGIN_MS;
    PGUID id;
    EXPECT_GE(id.getCreationTime(), before);
    EXPECT_GE(id.getRandomNumber(), 0);
    EXPECT_LE(id.getRandomNumber(), 32767);
    PGUID copy(id);
    EXPECT_TRUE(copy == id);
    PGUID assigned;
    assigned = id;
    EXPECT_TRUE(assigned == id);
    EXPECT_TRUE(read(serialized(id), 102) == id);
}

TEST(PGUID, layoutWritesZerosInTheUnusedFields)
{
    PGUID id;
    const QByteArray data = serialized(id);
    ASSERT_EQ(data.size(), 16 + 8 + 8 + 4 + 1 + 4 + 16);
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 version = 0, compatible = 0, random = 0, extraNumber = -1;
    qint64 length = 0, creation = 0, extraTime = -1;
    qint8 extraByte = -1;
    QUuid uuid;
    in >> version >> compatible >> length >> creation >> extraTime >> extraNumber >> extraByte >> random >> uuid;
    EXPECT_EQ(version, 102);
    EXPECT_EQ(compatible, 101);
    EXPECT_EQ(length, data.size() - 16);
    EXPECT_EQ(creation, id.getCreationTime());
    EXPECT_EQ(extraTime, 0);
    EXPECT_EQ(extraNumber, 0);
    EXPECT_EQ(extraByte, 0);
    EXPECT_EQ(random, id.getRandomNumber());
    EXPECT_EQ(uuid, id.getUuid());
}

TEST(PGUID, twoMadeInOneMillisecondDiffer)
{
    // Make pairs until one pair shares its millisecond; they must still differ.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        PGUID a;
        PGUID b;
        if (a.getCreationTime() != b.getCreationTime())
            continue;
        EXPECT_FALSE(a == b);
        EXPECT_NE(a.getUuid(), b.getUuid());
        return;
    }
    GTEST_SKIP() << "no two identities were made in the same millisecond";
}

TEST(PGUID, oldDataWithoutUuidReadsTheSameEveryTime)
{
    const QByteArray data = oldBlock(123456789, 4242);
    const PGUID first = read(data, 102);
    const PGUID second = read(data, 102);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first.getUuid().isNull());
    EXPECT_EQ(first.getCreationTime(), 123456789);
    EXPECT_EQ(first.getRandomNumber(), 4242);
    // Other stored numbers give another identity.
    EXPECT_FALSE(read(oldBlock(123456789, 4243), 102) == first);

    // Data from before blocks: no head, the same rule.
    const QByteArray headless = data.mid(16);
    EXPECT_TRUE(read(headless, 100) == read(headless, 100));
    EXPECT_EQ(read(headless, 100).getUuid(), first.getUuid());
}

TEST(PGUID, truncatedIdentityIsAReadError)
{
    PGUID id;
    const QByteArray data = serialized(id);
    for (int cut = 0; cut < data.size(); cut += 5) {
        PGUID target;
        QDataStream in(data.left(cut));
        EXPECT_THROW(target.deserialize(in, 102), BaseException) << cut;
    }
}
