#include "io/files/basecompositionbonds.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <random>

namespace {

// The instance is process-wide; every test case runs in a process of its own, so each starts
// from the initial table.
BaseCompositionBonds& table()
{
    return *BaseCompositionBonds::getInstance();
}

QByteArray serialized()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    table().serialize(stream);
    return bytes;
}

void deserialize(const QByteArray& bytes, int version)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    table().deserialize(stream, version);
}

QByteArray names(QStringList list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << quint32(list.size());
    for (const QString& name : list)
        stream << name;
    return bytes;
}

} // namespace

TEST(BaseCompositionBonds, freshTableConnectsDefaultWithEverything)
{
    EXPECT_TRUE(table().isConnectivity("default", "anything"));
    EXPECT_TRUE(table().isConnectivity("default", "default"));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::OldType), QStringList({"default"}));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default"}));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::BondType(7)), QStringList({"default"}));
    EXPECT_EQ(BaseCompositionBonds::getInstance().get(), &table());
}

TEST(BaseCompositionBonds, connectivityFollowsTheFirstTypesRule)
{
    ASSERT_TRUE(table().addBond("A", true, {"B"}));
    ASSERT_TRUE(table().addBond("D", false, {"B"}));
    struct Case
    {
        const char* first;
        const char* second;
        bool connects;
    };
    const Case cases[] = {
        {"A", "B", true},  {"A", "C", false}, {"D", "C", true},
        {"D", "B", false}, {"X", "B", true},  {"B", "A", true}, // B has no entry: admits everything
        {"a", "B", true},                                       // names are case-sensitive: "a" is not "A"
    };
    for (const Case& c : cases)
        EXPECT_EQ(table().isConnectivity(c.first, c.second), c.connects) << c.first << " -> " << c.second;
}

TEST(BaseCompositionBonds, addUpdateAndRemove)
{
    ASSERT_TRUE(table().addBond("A", true, {"B"}));
    EXPECT_FALSE(table().addBond("A", false, {}));
    EXPECT_TRUE(table().getIsConnectOtherBonds().value("A"));
    EXPECT_EQ(table().getOtherBonds().value("A"), QList<QString>({"B"}));

    EXPECT_FALSE(table().updateBond("Z", true, {"B"}));
    EXPECT_FALSE(table().getIsConnectOtherBonds().contains("Z"));
    EXPECT_TRUE(table().updateBond("A", false, {"C"}));
    EXPECT_FALSE(table().isConnectivity("A", "C"));

    EXPECT_TRUE(table().removeBond("A", BaseCompositionBonds::OldType));
    EXPECT_FALSE(table().removeBond("A", BaseCompositionBonds::OldType));
    EXPECT_FALSE(table().getOtherBonds().contains("A"));

    EXPECT_TRUE(table().addBondNewType("N"));
    EXPECT_FALSE(table().addBondNewType("N"));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default", "N"}));
    table().removeAllNewBond();
    EXPECT_TRUE(table().getbondsID(BaseCompositionBonds::NewType).isEmpty());
}

TEST(BaseCompositionBonds, removingANewTypeRemovesEveryOccurrence)
{
    // Two occurrences can only come from a file.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(0) << quint32(0);
    bytes += names({"N", "default", "N"});
    deserialize(bytes, 50);
    ASSERT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"N", "default", "N"}));
    EXPECT_TRUE(table().removeBond("N", BaseCompositionBonds::NewType));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default"}));
    EXPECT_FALSE(table().removeBond("N", BaseCompositionBonds::NewType));
}

TEST(BaseCompositionBonds, freshTableSerializesTwoEmptyHashesAndDefault)
{
    const QByteArray bytes = serialized();
    // Head: version 101, compatible 101, payload length.
    const QByteArray payload = QByteArray::fromHex("00000000") + QByteArray::fromHex("00000000") + names({"default"});
    EXPECT_EQ(bytes.left(8).toHex(), QByteArray("0000006500000065"));
    EXPECT_EQ(bytes.mid(8, 8).toHex(), QByteArray::number(qint64(payload.size()), 16).rightJustified(16, '0'));
    EXPECT_EQ(bytes.mid(16), payload);

    deserialize(bytes, 101);
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::OldType), QStringList({"default"}));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default"}));
}

TEST(BaseCompositionBonds, roundTripKeepsRulesAndNewTypes)
{
    table().addBond("A", true, {"B", "C"});
    table().addBond("D", false, {});
    table().addBondNewType("N1");
    const QByteArray bytes = serialized();

    table().removeBond("A", BaseCompositionBonds::OldType);
    table().removeBond("D", BaseCompositionBonds::OldType);
    table().removeAllNewBond();
    deserialize(bytes, 105);

    EXPECT_TRUE(table().isConnectivity("A", "C"));
    EXPECT_FALSE(table().isConnectivity("A", "D"));
    EXPECT_EQ(table().getOtherBonds().value("A"), QList<QString>({"B", "C"}));
    EXPECT_FALSE(table().getIsConnectOtherBonds().value("D", true));
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default", "N1"}));
    QStringList old = table().getbondsID(BaseCompositionBonds::OldType);
    old.sort();
    EXPECT_EQ(old, QStringList({"A", "D", "default"}));
}

TEST(BaseCompositionBonds, outerVersionOneReadsOnlyTheHashes)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(1) << QStringLiteral("A") << true;
    stream << quint32(2) << QStringLiteral("A") << quint32(1) << QStringLiteral("B") << QStringLiteral("Orphan")
           << quint32(0);
    table().addBondNewType("kept");
    deserialize(bytes, 1);
    EXPECT_TRUE(table().isConnectivity("A", "B"));
    EXPECT_FALSE(table().isConnectivity("A", "C"));
    EXPECT_FALSE(table().getIsConnectOtherBonds().contains("Orphan")); // only in the list hash
    EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default", "kept"}));
}

// A hostile count must not allocate or loop for billions of entries, and a damaged table must not
// change the one in memory.
TEST(BaseCompositionBonds, damagedDataThrowsAndLeavesTheTable)
{
    table().addBond("A", true, {"B"});
    table().addBond("B", true, {"A"});
    table().addBondNewType("N");
    const QByteArray good = serialized();

    auto expectUnchanged = [] {
        EXPECT_TRUE(table().isConnectivity("A", "B"));
        EXPECT_FALSE(table().isConnectivity("A", "C"));
        EXPECT_EQ(table().getbondsID(BaseCompositionBonds::NewType), QStringList({"default", "N"}));
    };

    QByteArray hugeCount = QByteArray::fromHex("7fffffff");
    EXPECT_THROW(deserialize(hugeCount, 50), BaseException);
    expectUnchanged();

    std::mt19937 random(7);
    int thrown = 0;
    for (int round = 0; round < 2000; ++round) {
        table().removeBond("X", BaseCompositionBonds::OldType);
        QByteArray data = good.left(int(random() % (good.size() + 1)));
        for (int i = 0, n = int(random() % 4); i < n && data.size() > 16; ++i)
            data[16 + int(random() % (data.size() - 16))] = char(random() % 256);
        try {
            deserialize(data, 101);
        } catch (const BaseException&) {
            ++thrown;
        }
        // Whatever was accepted, reset the table to its known content for the next round.
        table().updateBond("A", true, {"B"});
        table().updateBond("B", true, {"A"});
    }
    EXPECT_GT(thrown, 0);

    // A cut stream throws before it changes anything.
    table().removeAllNewBond();
    table().addBondNewType("default");
    table().addBondNewType("N");
    EXPECT_THROW(deserialize(good.left(good.size() - 3), 101), BaseException);
    expectUnchanged();
}
