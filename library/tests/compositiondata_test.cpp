// Library entries: the stored record in every version it was written in, the electric symbol slots,
// catalogue paths, copies and the meta-type streams.

#include "librarytestsupport.h"

#include "library/libraries/compositiondata.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/plabel.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QVariant>

using namespace librarytest;

namespace {

// Writes the entry in the layout of the given version and reads it back as that version.
// consumedAll tells whether the reader used every byte, which exposes a layout that is out of step
// even when the values look right. Exceptions from the reader pass through to the caller.
std::shared_ptr<CompositionData> readOld(int version, const OldEntry& e, bool* consumedAll = nullptr)
{
    const QByteArray bytes = written([&](QDataStream& out) { writeOldEntry(out, version, e); });
    auto entry = std::make_shared<CompositionData>();
    Reading in(bytes);
    entry->deserialize(in.stream, version);
    if (consumedAll)
        *consumedAll = in.atEnd();
    return entry;
}

// One combination is enough for the tests to tell kept lists (size 1) from emptied ones.
QMap<QString, ParameterModifyListManager::ListValue> oneCombination()
{
    ParameterModifyListManager::ListValue value;
    value.parameterKeys = QStringList{QStringLiteral("k")};
    value.parameterValues = QStringList{QStringLiteral("v")};
    return {{QStringLiteral("a:1"), value}};
}

// Two records share the numbers 3 and 1 and differ only in their text, and the record starting
// with 1 is added last, so both grouping and order matter when packs are compared.
CompositionData::ChangePackIndexes samplePacks()
{
    CompositionData::ChangePackIndexes packs;
    packs.addRecord(3, 1, QStringLiteral("width"));
    packs.addRecord(3, 1, QStringLiteral("height"));
    packs.addRecord(1, 9, QStringLiteral("colour"));
    return packs;
}

} // namespace

// In version 11 the flag follows from the thumbnail size, whatever was stored: size 0 gives false
// and size 40 gives true. In version 12 the stored flag counts. Every case stores the opposite of
// what its size suggests, so the two rules can never agree by chance.
TEST(CompositionDataVersions, containSymbolFlagFollowsTheThumbnailBeforeVersion12)
{
    struct Case
    {
        int version;
        qint64 thumbnail;
        bool stored;
        bool expected;
    };
    const Case cases[] = {
        {11, 0, true, false},
        {11, 40, false, true},
        {12, 0, true, true},
        {12, 40, false, false},
    };
    for (const Case& c : cases) {
        OldEntry e;
        e.electricThumbnailSize = c.thumbnail;
        e.containSymbol = c.stored;
        bool all = false;
        const auto entry = readOld(c.version, e, &all);
        EXPECT_TRUE(all) << "version " << c.version;
        EXPECT_EQ(entry->isContainElectricSymbol(), c.expected) << "version " << c.version;
        EXPECT_EQ(entry->getElectricThumbnailSize(), c.thumbnail);
    }
}

// The versions sit on both sides of each limit: 6 and 20 must come back empty, 7 and 19 filled.
TEST(CompositionDataVersions, changePacksAreReadFrom7To19AndNeverWritten)
{
    for (int version : {6, 7, 19, 20}) {
        OldEntry e;
        e.changePacks = samplePacks();
        bool all = false;
        const auto entry = readOld(version, e, &all);
        EXPECT_TRUE(all) << "version " << version;
        const bool filled = version >= 7 && version <= 19;
        // Compared with the full sample and not just tested for emptiness, so records read only in
        // part would fail too.
        EXPECT_EQ(*entry->getChangePackIndexes() == samplePacks(), filled) << "version " << version;
        EXPECT_EQ(entry->getChangePackIndexes()->isEmpty(), !filled) << "version " << version;

        // Written again and read back: the records are gone.
        CompositionData again;
        // This step tells something new only for 7 and 19, where the entry held records before it
        // was written again.
        readBytes(again, storedBytes(*entry), CompositionData::VERSION);
        EXPECT_TRUE(again.getChangePackIndexes()->isEmpty());
    }
}

// The same two children are written for both versions: read as version 4 the list is empty, read
// as version 5 it holds both.
TEST(CompositionDataVersions, childListIsKeptBeforeVersion5)
{
    OldEntry e;
    e.children = {makeCuid(2), makeCuid(2)};
    EXPECT_TRUE(readOld(4, e)->getCuidChildren()->isEmpty());
    const auto entry = readOld(5, e);
    // Must stop the test on a wrong size, because at(1) below requires a second element.
    ASSERT_EQ(entry->getCuidChildren()->size(), 2);
    EXPECT_TRUE(entry->getCuidChildren()->at(1) == e.children.at(1));
}

// The pairs lie on the steps of the mapping: 10 to 11 moves from format 1 to 2, and 16 to 17 from
// 2 to 3, which still holds at 100. The second half shows that these steps matter, by writing the
// parameter in a format the reader does not expect.
TEST(CompositionDataVersions, parameterFormatFollowsTheEntryVersion)
{
    // Each entry carries a label parameter in the format its version implies; read with any other
    // format, the record would go out of step.
    const QList<QPair<int, int>> cases = {{10, 1}, {11, 2}, {16, 2}, {17, 3}, {100, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(CompositionData::parameterFormatVersion(c.first), c.second);
        OldEntry e;
        e.parameterText = QStringLiteral("text of %1").arg(c.first);
        bool all = false;
        const auto entry = readOld(c.first, e, &all);
        EXPECT_TRUE(all) << "version " << c.first;
        // The cast gives null both for a missing parameter and for one of another type, so the
        // assertion below covers both before the label is used.
        const auto label = std::dynamic_pointer_cast<PLabel>(entry->findParameter(QStringLiteral("label")));
        ASSERT_TRUE(label) << "version " << c.first;
        EXPECT_EQ(label->getLabelText(), e.parameterText);
    }
    // At 101 the parameter format is the entry's own version number and no longer one of the small
    // numbers.
    EXPECT_EQ(CompositionData::parameterFormatVersion(101), 101);
    // The same entries with the parameter in a neighbouring format do not read as the value.
    const QList<QPair<int, int>> wrong = {{10, 2}, {11, 1}, {17, 2}};
    for (const auto& c : wrong) {
        OldEntry e;
        // Only the written format is changed; the reader still derives its own from the entry
        // version.
        e.parameterFormat = c.second;
        bool all = false;
        bool failed = false;
        try {
            const auto entry = readOld(c.first, e, &all);
            const auto label = std::dynamic_pointer_cast<PLabel>(entry->findParameter(QStringLiteral("label")));
            // A wrong format need not throw. Leftover bytes, a missing label or a different text
            // count as failure just as an exception does.
            failed = !all || !label || label->getLabelText() != e.parameterText;
        } catch (const BaseException&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << "version " << c.first << " read a parameter of format " << c.second;
    }
}

// All the fields expected to be missing are given values in the source first, so an empty or -1
// result shows that they were skipped and not that they were never set.
TEST(CompositionDataVersions, version102HasNoBruxPathFileNameOrSymbolIds)
{
    CompositionData source;
    source.setCUID(makeCuid(4));
    source.setBRUXhierarchy({QStringLiteral("Brux")});
    source.setDataFileName(QStringLiteral("file"));
    source.setElectricSymbolId(5, 0);
    source.setElectricSymbolId(6, 1);
    source.setNewThumbnailHandling(true);
    QByteArray bytes = storedBytes(source);
    // The same record stamped with block version 102: the reader stops after the thumbnail flag.
    QDataStream patch(&bytes, QIODevice::WriteOnly);
    // The version is the first 32-bit integer of the record, so these four bytes replace it in
    // place and everything after it stays as written.
    patch << qint32(102);

    CompositionData entry;
    // The call still passes the current version; the 102 inside the block decides how far the
    // reader goes.
    readBytes(entry, bytes, CompositionData::VERSION);
    // The flag is the last field expected to arrive, so a true here shows that the reader did get
    // that far.
    EXPECT_TRUE(entry.isNewThumbnailHandling());
    EXPECT_TRUE(entry.getBRUXhierarchy().isEmpty());
    EXPECT_TRUE(entry.getDataFileName().isEmpty());
    EXPECT_EQ(entry.getElectricSymbolId(0), -1);
    EXPECT_EQ(entry.getElectricSymbolId(1), -1);
}

// The numeric fields all get different values, so two fields swapped between writing and reading
// would show up. Reading to the end also proves that writer and reader agree on the length of the
// record.
TEST(CompositionDataStorage, currentRecordReadsBackWhole)
{
    CompositionData source;
    source.setCUID(makeCuid(4, 3));
    source.setname(QStringLiteral("Wyłącznik"));
    source.sethierarchy({QStringLiteral("A"), QStringLiteral("B")});
    source.setBRUXhierarchy({QStringLiteral("X")});
    source.setsize(123);
    source.setpos(456);
    source.setCompositionThumbnailPosition(7);
    source.setCompositionThumbnailSize(8);
    source.setElectricThumbnailPosition(9);
    // Size 0 together with a true symbol flag would come back as false under the rule used for
    // version 11, so this pair shows that the current format reads the stored flag.
    source.setElectricThumbnailSize(0);
    source.setContainElectricSymbol(true);
    source.setHide(true);
    source.setRemoved(true);
    source.setNewThumbnailHandling(true);
    source.setDataFileName(QStringLiteral("data"));
    source.setElectricSymbolId(11, 0);
    source.setElectricSymbolId(12, 1);
    source.setAncientElectricSymbolId(13, 0);
    source.setAncientElectricSymbolId(14, 1);
    source.addChildCUID(makeCuid(4));
    source.addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("k"),
                                                 QStringLiteral("v")));
    source.getParameterModifyListManager()->setCombinationMap(oneCombination());

    CompositionData entry;
    // Set before reading, so that a deserialize which reset or overwrote these two members would
    // be noticed.
    entry.compositionDataIndex = 5;
    entry.setParentLibraryName(QStringLiteral("lib"));
    Reading in(storedBytes(source));
    entry.deserialize(in.stream, CompositionData::VERSION);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(entry.getCUID().isEqualVersion(source.getCUID()));
    EXPECT_EQ(entry.getname(), source.getname());
    EXPECT_EQ(entry.gethierarchy(), source.gethierarchy());
    EXPECT_EQ(entry.getBRUXhierarchy(), source.getBRUXhierarchy());
    EXPECT_EQ(entry.getsize(), 123);
    EXPECT_EQ(entry.getpos(), 456);
    EXPECT_EQ(entry.getCompositionThumbnailPosition(), 7);
    EXPECT_EQ(entry.getCompositionThumbnailSize(), 8);
    EXPECT_EQ(entry.getElectricThumbnailPosition(), 9);
    EXPECT_TRUE(entry.isContainElectricSymbol());
    EXPECT_TRUE(entry.isHide());
    EXPECT_TRUE(entry.isRemoved());
    EXPECT_TRUE(entry.isNewThumbnailHandling());
    EXPECT_EQ(entry.getDataFileName(), QStringLiteral("data"));
    EXPECT_EQ(entry.getElectricSymbolId(0), 11);
    EXPECT_EQ(entry.getElectricSymbolId(1), 12);
    EXPECT_EQ(entry.getAncientElectricSymbolId(0), 13);
    EXPECT_EQ(entry.getAncientElectricSymbolId(1), 14);
    // The source added one child; a second one here would mean that reading had appended something
    // of its own.
    ASSERT_EQ(entry.getCuidChildren()->size(), 1);
    EXPECT_EQ(entry.getParameterValue(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(entry.getParameterModifyListManager()->getCombinationMap().size(), 1);
    // Not part of the record.
    EXPECT_EQ(entry.compositionDataIndex, 5);
    EXPECT_EQ(entry.getParentLibraryName(), QStringLiteral("lib"));
}

// Each slot takes an ancient id once: slot 0 refuses a second value while slot 1 can still be set.
// Type 0 maps to the first slot, and the other types tried here (1, 3 and 7) share the second.
TEST(CompositionDataSymbols, ancientIdIsSetOnceAndSlotsSplitByType)
{
    CompositionData entry;
    entry.setAncientElectricSymbolId(5, 0);
    EXPECT_EQ(entry.getAncientElectricSymbolId(0), 5);
    try {
        entry.setAncientElectricSymbolId(6, 0);
        // Reached only when the call above does not throw. It records the failure without leaving
        // the test, so the later checks still run.
        ADD_FAILURE() << "second ancient id accepted";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), 0x3000000);
        EXPECT_EQ(e.getSubcode(), 0);
        EXPECT_EQ(e.getMessage(), QStringLiteral("Próba zmiany ancientSymbolId!!"));
    }
    // The refused call must leave the first id in place.
    EXPECT_EQ(entry.getAncientElectricSymbolId(0), 5);
    EXPECT_NO_THROW(entry.setAncientElectricSymbolId(8, 1));
    // Type 7 reads the value stored under type 1, since both lead to the second slot.
    EXPECT_EQ(entry.getAncientElectricSymbolId(7), 8);

    // Ordinary symbol ids split the same way: stored under type 3, read under type 1, with slot 0
    // still at its unset value of -1.
    entry.setElectricSymbolId(21, 3);
    EXPECT_EQ(entry.getElectricSymbolId(1), 21);
    EXPECT_EQ(entry.getElectricSymbolId(0), -1);
}

// Empty pieces are dropped, whether from a doubled slash or from one at either end: "/a/" followed
// by "c" gives "a" and "c". An empty list stays empty.
TEST(CompositionDataHierarchy, translatedLevelsSplitAtSlashes)
{
    struct Case
    {
        QStringList levels;
        QStringList expected;
    };
    const Case cases[] = {
        {{QStringLiteral("a/b")}, {QStringLiteral("a"), QStringLiteral("b")}},
        {{QStringLiteral("a//b")}, {QStringLiteral("a"), QStringLiteral("b")}},
        {{QStringLiteral("/a/"), QStringLiteral("c")}, {QStringLiteral("a"), QStringLiteral("c")}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CompositionData entry;
        entry.sethierarchy(c.levels);
        // The levels are joined with '|' in the failure text because they contain slashes
        // themselves.
        EXPECT_EQ(entry.getTranslateHierarchy(), c.expected) << c.levels.join(QLatin1Char('|')).toStdString();
    }
}

// The two ways of copying differ: CompositionData::copy starts with empty modification lists,
// while the copy constructor keeps the combination in a manager of its own. In neither case may
// the manager be shared with the source.
TEST(CompositionDataCopies, copyClonesParametersAndStartsEmptyModificationLists)
{
    auto source = std::make_shared<CompositionData>();
    source->setCUID(makeCuid(2));
    source->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("k"),
                                                  QStringLiteral("v")));
    source->getParameterModifyListManager()->setCombinationMap(oneCombination());
    const auto copy = CompositionData::copy(source);
    const auto mine = copy->findParameter(QStringLiteral("k"));
    const auto theirs = source->findParameter(QStringLiteral("k"));
    ASSERT_TRUE(mine && theirs);
    // Different objects with equal content: a shared parameter would let a change to the copy
    // reach the source.
    EXPECT_NE(mine.get(), theirs.get());
    EXPECT_TRUE(Parameter::isEqual(mine, theirs));
    EXPECT_TRUE(copy->getParameterModifyListManager()->getCombinationMap().isEmpty());
    EXPECT_NE(copy->getParameterModifyListManager(), source->getParameterModifyListManager());
    EXPECT_TRUE(copy->isParameterPack(source));

    // A plain copy owns its own modification lists too: both are destroyed once each.
    CompositionData plain(*source);
    EXPECT_NE(plain.getParameterModifyListManager(), source->getParameterModifyListManager());
    EXPECT_EQ(plain.getParameterModifyListManager()->getCombinationMap().size(), 1);
    // Assignment has to replace the contents of an existing manager, and must not take over the
    // pointer from the right-hand side.
    plain = *copy;
    EXPECT_NE(plain.getParameterModifyListManager(), copy->getParameterModifyListManager());

    // An empty list matches, and so does an equal clone; the same key "k" with another value does
    // not.
    EXPECT_TRUE(source->compareExchangeParameters({}));
    EXPECT_TRUE(source->compareExchangeParameters({theirs->clone()}));
    EXPECT_FALSE(source->compareExchangeParameters({std::make_shared<PLabel>(
        Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("k"), QStringLiteral("other"))}));
}

// A null pointer and a composition with another CUID are both refused with the same type, so only
// the message tells them apart. Once the CUID matches, the entry's parameters are carried over
// into the composition.
TEST(CompositionDataCopies, loadParametersChecksTheComposition)
{
    CompositionData entry;
    entry.setCUID(makeCuid(2));
    entry.addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("k"),
                                                QStringLiteral("v")));
    for (const bool null : {true, false}) {
        try {
            entry.loadParameters(null ? nullptr : std::make_shared<Composition>());
            ADD_FAILURE() << "accepted";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getType(), 0x1000000);
            EXPECT_EQ(e.getMessage(), null ? QStringLiteral("Composition NULL pointer") : QStringLiteral("Wrong CUID"));
        }
    }
    auto composition = std::make_shared<Composition>();
    // Without this the fresh composition would be refused like the one in the loop above.
    composition->setCUID(entry.getCUID());
    entry.loadParameters(composition);
    EXPECT_EQ(composition->getParameterValue(QStringLiteral("k")), QStringLiteral("v"));
}

TEST(CompositionDataMetaTypes, changePacksTravelInOrderAndPointersAreRefused)
{
    // An entry is constructed before the first QVariant is streamed, because a custom type inside
    // a QVariant needs its stream operators registered.
    const CompositionData registers;
    Q_UNUSED(registers);
    const auto packs = samplePacks();
    QVariant variant = QVariant::fromValue(packs);
    const QByteArray bytes = written([&](QDataStream& out) { out << variant; });
    QVariant back;
    Reading in(bytes);
    in.stream >> back;
    ASSERT_TRUE(back.canConvert<CompositionData::ChangePackIndexes>());
    const auto read = back.value<CompositionData::ChangePackIndexes>();
    // Comparing the value lists checks the order of the records as well as their content.
    EXPECT_EQ(read.getRecords().values(), packs.getRecords().values());
    EXPECT_TRUE(read == packs);

    // A record cut short empties the records and leaves the stream failed.
    CompositionData::ChangePackIndexes cut = samplePacks();
    // Three bytes are taken off the end, so the stream runs out only near the end of the data and
    // not at its start.
    Reading shortIn(written([&](QDataStream& out) { out << packs; }).chopped(3));
    shortIn.stream >> cut;
    EXPECT_TRUE(cut.isEmpty());
    EXPECT_NE(shortIn.stream.status(), QDataStream::Ok);

    const auto entry = std::make_shared<CompositionData>();
    QVariant pointer = QVariant::fromValue(entry);
    try {
        // The exception has to come out through QVariant's stream operator and the written helper
        // to reach the handler below.
        written([&](QDataStream& out) { out << pointer; });
        ADD_FAILURE() << "pointer streamed";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("CompositionData operator << not implemented"));
        EXPECT_EQ(e.getCode(), int(0x44000000));
    }
}

// The second entry is a copy of the first, yet the set holds both, while adding the first again
// changes nothing: identity counts here, not content.
TEST(CompositionDataMetaTypes, hashGoesByAddress)
{
    const auto a = std::make_shared<CompositionData>();
    const auto b = std::make_shared<CompositionData>(*a);
    QSet<std::shared_ptr<CompositionData>> set{a, b, a};
    EXPECT_EQ(set.size(), 2);
    const quint64 address = quint64(reinterpret_cast<quintptr>(a.get()));
    // The upper address bits are folded into the lower ones before the cut to 32 bits. For address
    // 0x180000010 the shift gives 3, the xor gives 0x180000013, and 0x80000013 remains.
    EXPECT_EQ(qHash(a), uint((address >> 31) ^ address));
}
