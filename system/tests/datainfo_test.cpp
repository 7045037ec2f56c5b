/*
 * Treats DataInfo as a record of separate maps: raw and shared pointers under integer keys, and
 * flags, integers and values under names. The tests cover what absent entries answer, replacement
 * by a second set, the release of shared objects and the independence of copies. They share no
 * records, so they can run in any order.
 */
#include "system/datainfo.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DataInfoRecord, freshRecordAnswersDefaults)
{
    const DataInfo info;
    EXPECT_EQ(info.getDataPtr(0), nullptr);
    EXPECT_EQ(info.getDataSharedPtr(0), nullptr);
    EXPECT_TRUE(info.getDataFlag(QStringLiteral("f"), true));
    EXPECT_FALSE(info.getDataFlag(QStringLiteral("f"), false));
    EXPECT_FALSE(info.hasDataFlag(QStringLiteral("f")));
    EXPECT_EQ(info.getDataInt(QStringLiteral("posx"), -7), -7);
    // Called without a default, an absent value shows itself as an invalid QVariant.
    EXPECT_FALSE(info.getDataValue(QStringLiteral("dropPoint")).isValid());
}

TEST(DataInfoRecord, falseFlagIsStillAnEntry)
{
    DataInfo info;
    info.setDataFlag(QStringLiteral("dropped"), false);
    EXPECT_TRUE(info.hasDataFlag(QStringLiteral("dropped")));
    // The stored false must win over the default true, which is for absent entries only.
    EXPECT_FALSE(info.getDataFlag(QStringLiteral("dropped"), true));
    EXPECT_FALSE(info.hasDataFlag(QStringLiteral("Dropped"))); // names are case-sensitive
}

TEST(DataInfoRecord, secondSetReplacesAndReleasesFirstSharedObject)
{
    DataInfo info;
    // A weak_ptr watches the object without owning it, so expired() tells whether the record still
    // holds the last reference.
    std::weak_ptr<int> first;
    {
        auto object = std::make_shared<int>(1);
        first = object;
        info.setDataSharedPtr(3, object);
    }
    EXPECT_FALSE(first.expired()); // the record keeps it alive
    info.setDataSharedPtr(3, std::make_shared<int>(2));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(*std::static_pointer_cast<int>(info.getDataSharedPtr(3)), 2);

    int a = 0;
    int b = 0;
    info.setDataPtr(1, &a);
    info.setDataPtr(1, &b);
    EXPECT_EQ(info.getDataPtr(1), &b);
    info.setDataInt(QStringLiteral("posx"), 10);
    info.setDataInt(QStringLiteral("posx"), 20);
    EXPECT_EQ(info.getDataInt(QStringLiteral("posx"), 0), 20);
    info.setDataValue(QStringLiteral("dropPoint"), QVariant(1));
    info.setDataValue(QStringLiteral("dropPoint"), QVariant(QStringLiteral("p")));
    EXPECT_EQ(info.getDataValue(QStringLiteral("dropPoint")), QVariant(QStringLiteral("p")));
}

TEST(DataInfoRecord, destroyingRecordReleasesSharedObjects)
{
    std::weak_ptr<int> watched;
    {
        DataInfo info;
        auto object = std::make_shared<int>(5);
        watched = object;
        info.setDataSharedPtr(0, object);
        DataInfo copy = info;
        DataInfo moved = std::move(copy);
        // Drops the test's own reference. From here only the records keep the object alive, so
        // both checks depend on them alone.
        object.reset();
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

TEST(DataInfoRecord, copyIsIndependent)
{
    int target = 0;
    DataInfo info;
    info.setDataPtr(0, &target);
    info.setDataInt(QStringLiteral("posy"), 5);
    info.setDataFlag(QStringLiteral("f"), true);

    DataInfo copy = info;
    EXPECT_EQ(copy.getDataPtr(0), &target);
    EXPECT_EQ(copy.getDataInt(QStringLiteral("posy"), 0), 5);
    copy.setDataInt(QStringLiteral("posy"), 6);
    // Storing null under key 0 of the copy must leave the original answering &target.
    copy.setDataPtr(0, nullptr);
    copy.setDataFlag(QStringLiteral("g"), true);
    EXPECT_EQ(info.getDataInt(QStringLiteral("posy"), 0), 5);
    EXPECT_EQ(info.getDataPtr(0), &target);
    EXPECT_FALSE(info.hasDataFlag(QStringLiteral("g")));

    DataInfo assigned;
    assigned = info;
    EXPECT_TRUE(assigned.getDataFlag(QStringLiteral("f"), false));
}

TEST(DataInfoRecord, mapsAreIndependent)
{
    DataInfo info;
    int target = 0;
    info.setDataPtr(0, &target);
    EXPECT_EQ(info.getDataSharedPtr(0), nullptr);
    info.setDataSharedPtr(0, std::make_shared<int>(1));
    EXPECT_EQ(info.getDataPtr(0), &target);

    info.setDataInt(QStringLiteral("x"), 3);
    // The integer stored under "x" must not surface as a flag or a value, and the flag set later
    // under the same name must leave the 3 in place.
    EXPECT_FALSE(info.hasDataFlag(QStringLiteral("x")));
    EXPECT_FALSE(info.getDataValue(QStringLiteral("x")).isValid());
    info.setDataFlag(QStringLiteral("x"), true);
    EXPECT_EQ(info.getDataInt(QStringLiteral("x"), 0), 3);
}
