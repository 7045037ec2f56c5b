/*
 * Checks the byte layout, copying and loading of a VersionPack tree. The pack helper makes single
 * records, the tests nest them with addChild, and serialized turns a tree into bytes that are
 * compared or read back through deserialize. The last two tests feed cut or altered bytes and
 * expect a BaseException.
 */
#include "core/model/versionpack.h"

#include "system/exceptions/baseexception.h"

#include "parameter_testsupport.h"

#include <gtest/gtest.h>

#include <QDataStream>

using paramtest::serialized;

namespace {

std::shared_ptr<VersionPack> pack(int version, int first, int second)
{
    auto p = std::make_shared<VersionPack>();
    p->setCompositionVersion(version);
    p->setFirstSymbolId(first);
    p->setSecondSymbolId(second);
    return p;
}

} // namespace

TEST(VersionPack, defaultRecordLayout)
{
    VersionPack p;
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    // The head takes 4 + 4 + 8 bytes, and its qint64 holds the length of the four numbers after
    // it, 4 * 4 = 16. A record without children therefore has 32 bytes.
    out << qint32(101) << qint32(101) << qint64(16) << qint32(1) << qint32(-1) << qint32(-1) << qint32(0);
    EXPECT_EQ(serialized(p).toHex(), expected.toHex());
}

TEST(VersionPack, deepCopyIsIndependentAssignmentShares)
{
    VersionPack source;
    source.addChild(pack(2, 10, 11));
    VersionPack copy(source);
    copy.getChildren().first()->setCompositionVersion(99);
    EXPECT_EQ(source.getChildren().first()->getCompositionVersion(), 2);

    // Assignment keeps the same child pointer, so the 77 shows in the source, while the 99 above
    // went to the copy's own child.
    VersionPack assigned;
    assigned = source;
    assigned.getChildren().first()->setCompositionVersion(77);
    EXPECT_EQ(source.getChildren().first()->getCompositionVersion(), 77);
}

TEST(VersionPack, threeLevelTreeReadsAndWritesBackByteForByte)
{
    VersionPack root;
    root.setCompositionVersion(5);
    auto a = pack(3, 1, -1);
    a->addChild(pack(7, -1, 4));
    a->addChild(pack(8, 2, 2));
    root.addChild(a);
    root.addChild(pack(1, -1, -1));
    const QByteArray data = serialized(root);

    VersionPack read;
    QDataStream in(data);
    read.deserialize(in, 101);
    ASSERT_EQ(read.getChildren().size(), 2);
    EXPECT_EQ(read.getChildren()[0]->getChildren().size(), 2);
    EXPECT_EQ(read.getChildren()[0]->getChildren()[1]->getFirstSymbolId(), 2);
    EXPECT_EQ(serialized(read), data);
}

TEST(VersionPack, damagedRecordsFailTheLoad)
{
    VersionPack root;
    root.addChild(pack(3, 1, -1));
    const QByteArray data = serialized(root);
    // Two records of 32 bytes give 64 bytes, so the cuts run from 0 to 63 and end both between
    // fields and inside them.
    for (int cut = 0; cut < data.size(); ++cut) {
        VersionPack target;
        QDataStream in(data.left(cut));
        EXPECT_THROW(target.deserialize(in, 101), BaseException) << cut;
    }

    // A child count far beyond the data.
    QByteArray huge;
    QDataStream out(&huge, QIODevice::WriteOnly);
    // The length of 16 fits the four numbers, so the child count is the only wrong value here.
    out << qint32(101) << qint32(101) << qint64(16) << qint32(1) << qint32(-1) << qint32(-1) << qint32(0x7fffffff);
    VersionPack target;
    QDataStream in(huge);
    EXPECT_THROW(target.deserialize(in, 101), BaseException);
}

TEST(VersionPack, nestingDeeperThanAnyCompositionTreeIsCorruptData)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    const int depth = 1000;
    // Each record announces one child, so deserialize calls itself once more for each record it
    // reads.
    for (int i = 0; i < depth; ++i)
        out << qint32(101) << qint32(101) << qint64(-1) << qint32(1) << qint32(-1) << qint32(-1) << qint32(1);
    VersionPack target;
    QDataStream in(data);
    try {
        target.deserialize(in, 101);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
        EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT);
    }
}
