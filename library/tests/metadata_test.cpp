// Content tables and groups: file order and indexes, lookups by version, the layouts written
// before blocks existed, group copies and ownership, and the library's materials.

#include "librarytestsupport.h"

#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"

#include "core/model/material.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

using namespace librarytest;

namespace {

// Sets nothing but the identity, which is all that the lookups and the grouping tests compare.
std::shared_ptr<CompositionData> entryOf(const CUID& cuid)
{
    auto entry = std::make_shared<CompositionData>();
    entry->setCUID(cuid);
    return entry;
}

// The group is created on the heap and takes over subs. Whoever receives it, a table through
// addNewGoup or another group through subGroups, deletes it, so a result must not be handed to two
// owners.
Metadata::GroupItem* groupOf(const QString& name, const QList<CUID>& cuids,
                             const QList<Metadata::GroupItem*>& subs = {})
{
    auto* group = new Metadata::GroupItem();
    group->name = name;
    group->cuids = cuids;
    group->subGroups = subs;
    group->sethierarchy({QStringLiteral("Top"), name});
    return group;
}

/// A group record of the layout before blocks: a bare version, name, path, bare identities, then
/// the sub-groups.
void writeOldGroup(QDataStream& out, int bareVersion, const QString& name, const QList<CUID>& cuids,
                   const std::function<void(QDataStream&)>& subGroups = {}, int subGroupCount = 0)
{
    // The version written first also decides how the identities below are laid out: writeOldCuid
    // puts an inner version 0 before each from 23 on and writes them bare for lower ones.
    out << qint32(bareVersion) << name << QStringList{name};
    out << qint32(cuids.size());
    for (const CUID& cuid : cuids)
        writeOldCuid(out, bareVersion, cuid);
    // The callback writes the sub-group records and cannot tell how many there are, so the caller
    // must pass a matching count. An empty std::function is skipped because calling it would
    // throw.
    out << qint32(subGroupCount);
    if (subGroups)
        subGroups(out);
}

// The constructor does the reading, and "lib" becomes the parent library name of the entries.
// consumedAll tells whether the reader stopped exactly at the end, which reveals a layout read
// with a wrong field even if the values look right.
Metadata readTable(const QByteArray& bytes, int version, bool* consumedAll = nullptr)
{
    Reading in(bytes);
    Metadata table(in.stream, version, QStringLiteral("lib"));
    if (consumedAll)
        *consumedAll = in.atEnd();
    return table;
}

} // namespace

TEST(MetadataTable, entriesKeepFileOrderAndLookupsFollowVersions)
{
    const CUID first = makeCuid(3, 1);
    // A copy keeps the identity and differs only in its version. makeCuid gives a new identity on
    // each call even for equal arguments, so other does not match first although both are made
    // from (3, 1).
    CUID third = first;
    third.setCompositionVersion(3);
    const CUID other = makeCuid(3, 1);

    // File order is version 1, version 3, the unrelated entry and version 1 again. The repeated
    // identity shows that duplicates are kept and which of them a lookup returns.
    Metadata source(Metadata::EntryList{entryOf(first), entryOf(third), entryOf(other), entryOf(first)});
    source.setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    bool all = false;
    Metadata table = readTable(storedBytes(source), Metadata::VERSION, &all);
    EXPECT_TRUE(all);

    const auto& entries = *table.getcompositionDataList();
    ASSERT_EQ(entries.size(), 4);
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->compositionDataIndex, i);
        EXPECT_EQ(entries[i]->getParentLibraryName(), QStringLiteral("lib"));
    }
    // With true the newest version of the identity is returned, here version 3 at index 1,
    // although version 1 was asked for. With false the version has to match.
    EXPECT_EQ(table.getCompositionDataByCUID(first, true), entries[1]);
    EXPECT_EQ(table.getCompositionDataByCUID(first, false), entries[0]); // the first of two equal ones
    EXPECT_EQ(table.getCompositionDataByCUID(first), entries[0]);
    CUID second = first;
    second.setCompositionVersion(2);
    // Version 2 lies between the stored 1 and 3. An exact lookup gives nothing and does not fall
    // back to a neighbour.
    EXPECT_FALSE(table.getCompositionDataByCUID(second, false));
    EXPECT_EQ(table.getCompositionDataByCUID(other, true), entries[2]);
    // A new identity is unknown to the table, so asking for the newest version finds nothing
    // either.
    EXPECT_FALSE(table.getCompositionDataByCUID(makeCuid(3), true));
}

TEST(MetadataTable, oldTablesGainGroupsAt14AndMaterialsAt16)
{
    const CUID a = makeCuid(1);
    const CUID b = makeCuid(1);
    // 13 has neither groups nor materials, 15 has groups only and 16 has both, so each part is
    // read once with and once without the part that follows it.
    for (int version : {13, 15, 16}) {
        const QByteArray bytes = written([&](QDataStream& out) {
            out << qint32(1);
            OldEntry e;
            e.cuid = a;
            writeOldEntry(out, version, e);
            if (version >= 14) {
                out << qint32(1);
                // A bare version of its own (30: identities as records); its sub-group is read with the
                // table's version, so its identities are bare.
                writeOldGroup(
                    out, 30, QStringLiteral("outer"), {a},
                    [&](QDataStream& o) { writeOldGroup(o, version, QStringLiteral("inner"), {b}); }, 1);
            }
            if (version >= 16) {
                // A material of the unframed layout: its type and nine values.
                out << qint32(1) << QStringLiteral("steel") << qint32(Graphic3d_NOM_STEEL);
                // Each 0.5 is a double and takes eight bytes. A value too few or too many would
                // leave the reader short of the end or past it, and the check of all below would
                // fail.
                for (int i = 0; i < 9; ++i)
                    out << 0.5;
            }
        });
        bool all = false;
        Metadata table = readTable(bytes, version, &all);
        EXPECT_TRUE(all) << "version " << version;
        // The manager exists even for versions that store no materials; it is then empty.
        ASSERT_TRUE(table.getParamaterMaterialManager()) << "version " << version;
        EXPECT_EQ(table.getParamaterMaterialManager()->getMateirals().size(), version >= 16 ? 1 : 0);
        EXPECT_EQ(table.getGroups()->size(), version >= 14 ? 1 : 0);
        if (version >= 14) {
            const Metadata::GroupItem* outer = table.getGroups()->first();
            EXPECT_EQ(outer->name, QStringLiteral("outer"));
            ASSERT_EQ(outer->subGroups.size(), 1);
            EXPECT_EQ(outer->subGroups.first()->name, QStringLiteral("inner"));
            // Comparing the identity and not just the count shows that the inner group was read
            // with the table's version. Taking the 30 of the outer group would expect an extra
            // inner version before it.
            EXPECT_TRUE(outer->subGroups.first()->cuids.first() == b);
            EXPECT_TRUE(table.isGrouped(table.getcompositionDataList()->first()));
        }
    }
}

TEST(MetadataGroups, storedGroupsReadBackAndBruxPathsNeed102)
{
    const CUID a = makeCuid(1);
    const CUID b = makeCuid(1);
    // a is in the outer group as well, so the two groups hold three identities but only two
    // different ones.
    Metadata::GroupItem* inner = groupOf(QStringLiteral("inner"), {b, a});
    Metadata::GroupItem group;
    group.name = QStringLiteral("outer");
    group.cuids = {a};
    group.subGroups = {inner};
    group.setBRUXhierarchy({QStringLiteral("Brux")});

    Reading in(storedBytes(group));
    // The reader is given 101, yet the BRUX path comes back: the version stored at the head of the
    // group's own block decides, not the argument.
    Metadata::GroupItem read(in.stream, 101);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.name, QStringLiteral("outer"));
    EXPECT_EQ(read.getBRUXhierarchy(), QStringList{QStringLiteral("Brux")});
    EXPECT_EQ(read.getAllCuids().size(), 2); // a repeated identity counts once
    // The group's own identities come before those of its sub-groups.
    EXPECT_TRUE(read.getFirstCuid() == a);

    // The same group stamped 101 has no BRUX path: the reader is then out of step and fails.
    QByteArray bytes = storedBytes(group);
    // Writing begins at byte 0 and replaces only the first four bytes, the version of the block.
    // The BRUX path stays in the data, where a reader of version 101 does not expect it.
    QDataStream patch(&bytes, QIODevice::WriteOnly);
    patch << qint32(101);
    Reading old(bytes);
    EXPECT_THROW(Metadata::GroupItem(old.stream, 101), BaseException);
}

TEST(MetadataGroups, emptyGroupHasNoFirstIdentity)
{
    Metadata::GroupItem empty;
    Metadata::GroupItem withEmptyFirst;
    // The first sub-group is empty and the second has an identity. The search does not go on to
    // the second, so this group fails just like the one without any content.
    withEmptyFirst.subGroups = {new Metadata::GroupItem(), groupOf(QStringLiteral("later"), {makeCuid(1)})};
    for (const Metadata::GroupItem* group : {&empty, &withEmptyFirst}) {
        try {
            group->getFirstCuid();
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getCode(), int(0x45000000));
            EXPECT_EQ(e.getMessage(), QStringLiteral("Group item is empty"));
        }
    }
}

TEST(MetadataGroups, groupedIdentitiesStayAsRead)
{
    const CUID a = makeCuid(1);
    const CUID b = makeCuid(1);
    Metadata source(Metadata::EntryList{entryOf(a), entryOf(b)});
    source.setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    // The group is added before storing, so its identity a is part of what the table reads. b is
    // stored as an entry without a group.
    source.addNewGoup(groupOf(QStringLiteral("g"), {a}));
    Metadata table = readTable(storedBytes(source), Metadata::VERSION);
    const auto entries = *table.getcompositionDataList();
    EXPECT_TRUE(table.isGrouped(entries[0]));
    EXPECT_FALSE(table.isGrouped(entries[1]));

    auto* added = groupOf(QStringLiteral("h"), {b});
    table.addNewGoup(added);
    // isGrouped answers from the identities collected while reading. Adding a group for b does not
    // make b grouped, and removing the group of a below does not release a.
    EXPECT_FALSE(table.isGrouped(entries[1]));
    Metadata::GroupItem* first = table.getGroups()->first();
    // Takes the group out of the list without deleting it, so the pointer stays valid and the test
    // has to delete it. The added group remains with the table.
    table.removeGroup(first);
    EXPECT_TRUE(table.isGrouped(entries[0]));
    EXPECT_EQ(table.getGroups()->size(), 1);
    delete first; // belongs to the caller again
}

TEST(MetadataGroups, copiesOwnTheirGroups)
{
    // Each copy deletes its own groups once; shared group objects would be deleted twice.
    auto* outer = groupOf(QStringLiteral("outer"), {makeCuid(1)}, {groupOf(QStringLiteral("inner"), {makeCuid(1)})});
    // Held by a pointer so that the table can be destroyed in the middle of the test while the
    // copies live on.
    auto table = std::make_unique<Metadata>(Metadata::EntryList{entryOf(makeCuid(1))});
    table->addNewGoup(outer);

    Metadata copied(*table);
    ASSERT_EQ(copied.getGroups()->size(), 1);
    EXPECT_NE(copied.getGroups()->first(), outer);
    EXPECT_EQ(copied.getGroups()->first()->subGroups.first()->name, QStringLiteral("inner"));
    // The copy constructor duplicates the groups but shares the entry objects, so a change to an
    // entry is seen through both tables.
    EXPECT_EQ(copied.getcompositionDataList()->first(), table->getcompositionDataList()->first());

    Metadata assigned;
    // The target already owns a group. Assignment has to replace it, so one group is left
    // afterwards and not two.
    assigned.addNewGoup(groupOf(QStringLiteral("replaced"), {makeCuid(1)}));
    assigned = *table;
    ASSERT_EQ(assigned.getGroups()->size(), 1);
    EXPECT_NE(assigned.getGroups()->first(), outer);
    // Assignment copies the entry objects.
    EXPECT_NE(assigned.getcompositionDataList()->first(), table->getcompositionDataList()->first());
    EXPECT_TRUE(assigned.getcompositionDataList()->first()->getCUID() ==
                table->getcompositionDataList()->first()->getCUID());

    Metadata::GroupItem groupCopy(*outer);
    EXPECT_NE(groupCopy.subGroups.first(), outer->subGroups.first());
    Metadata::GroupItem groupAssigned;
    // Assigning a group copies its sub-groups as deeply as the copy constructor does; a shared
    // inner group would be deleted by both owners.
    groupAssigned = *outer;
    EXPECT_NE(groupAssigned.subGroups.first(), outer->subGroups.first());
    // Destroys the table and with it outer, which must not be used from here on. The inner group
    // of groupCopy can still be read because it is an object of its own.
    table.reset();
    EXPECT_EQ(groupCopy.subGroups.first()->name, QStringLiteral("inner"));
}

TEST(MetadataMaterials, laterRecordWinsAndCopiesDifferFromAssignments)
{
    // Two records of one key, written by hand inside a block of version 101.
    const QByteArray twice = written([](QDataStream& out) {
        // The last value is the number of records. Each record is a key followed by a material,
        // and both use the key "k".
        out << qint32(101) << qint32(101) << qint64(-1) << qint32(2);
        Material first(Graphic3d_NOM_GOLD);
        Material second(Graphic3d_NOM_STEEL);
        out << QStringLiteral("k");
        first.serialize(out);
        out << QStringLiteral("k");
        second.serialize(out);
    });
    ParameterMaterialManager manager;
    Reading in(twice);
    manager.deserialize(in.stream, 101);
    ASSERT_EQ(manager.getMateirals().size(), 1);
    // The second record replaces the first under the same key, so steel is left and gold is gone.
    EXPECT_EQ(manager.getMateirals().value(QStringLiteral("k"))->getMaterialType(), Graphic3d_NOM_STEEL);

    ParameterMaterialManager empty;
    ParameterMaterialManager emptyBack;
    // An empty manager must survive the round trip too: a count of zero gives an empty map and no
    // error.
    readBytes(emptyBack, storedBytes(empty), 101);
    EXPECT_TRUE(emptyBack.getMateirals().isEmpty());

    // The copy constructor duplicates the material objects, while the assignment below shares them
    // with manager.
    const ParameterMaterialManager deep(manager);
    ParameterMaterialManager shared;
    shared = manager;
    // Changed through manager after both were made: deep keeps its old value, shared shows the new
    // one. 0.25 is exact in binary, so the values can be compared for equality.
    manager.getMateirals().value(QStringLiteral("k"))->setShininess(0.25f);
    EXPECT_NE(deep.getMateirals().value(QStringLiteral("k"))->getShininess(), 0.25f);
    EXPECT_EQ(shared.getMateirals().value(QStringLiteral("k"))->getShininess(), 0.25f);
}
