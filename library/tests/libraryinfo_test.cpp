// Exchange information: the current layout read back in order, the old layouts consumed exactly
// and dropped, and the map operations.

#include "librarytestsupport.h"

#include "library/libraries/libraryinfo.h"

#include <gtest/gtest.h>

using namespace librarytest;

namespace {

// Puts two records under one pair of numbers and a third under another, so that order within a key
// can be checked. For seed 1 these are a1 and b1 under (1, 1) and c1 under (2, 0).
CompositionData::ChangePackIndexes packs(int seed)
{
    CompositionData::ChangePackIndexes records;
    records.addRecord(seed, 1, QStringLiteral("a%1").arg(seed));
    records.addRecord(seed, 1, QStringLiteral("b%1").arg(seed));
    records.addRecord(seed + 1, 0, QStringLiteral("c%1").arg(seed));
    return records;
}

// Written straight behind the map. A reader that takes too few or too many bytes makes the next
// number something else.
const qint32 SENTINEL = 0x5EA1ED;

} // namespace

TEST(LibraryInfoStorage, currentLayoutReadsBackWithRecordOrder)
{
    LibraryInfo info;
    info.setExchangeInfo(2, {{0, packs(1)}, {5, packs(2)}});
    info.setExchangeInfo(9, {{3, packs(3)}});
    LibraryInfo back;
    back.setExchangeInfo(77, {{1, packs(7)}}); // replaced by the read
    readBytes(back, storedBytes(info), LibraryInfo::VERSION);
    for (int key : {2, 9}) {
        const auto mine = info.getExchangeInfo(key);
        const auto read = back.getExchangeInfo(key);
        // Must stop the test on a mismatch, because the loop below compares the records key by
        // key. It compares them as lists, so their order counts too.
        ASSERT_EQ(read.keys(), mine.keys());
        for (int index : mine.keys())
            EXPECT_EQ(read.value(index).getRecords().values(), mine.value(index).getRecords().values());
    }
    EXPECT_TRUE(back.getExchangeInfo(77).isEmpty());
}

TEST(LibraryInfoStorage, oldLayoutsAreConsumedExactlyAndDropped)
{
    struct Case
    {
        int version;
        std::function<void(QDataStream&)> write;
        bool logsOldFormat;
    };
    const CUID cuid = makeCuid(1);
    const Case cases[] = {
        {3,
         [](QDataStream& out) {
             out << qint32(2) << qint32(1) << qint32(2) << qint32(3) << qint32(4) << qint32(5) << qint32(6);
         },
         false},
        {2,
         [&](QDataStream& out) {
             out << qint32(1) << qint32(4) << qint32(1) << cuid << qint32(1) << qint32(7) << qint32(8);
         },
         false},
        {1, [&](QDataStream& out) { out << qint32(1) << qint32(4) << qint32(1) << cuid << packs(2); }, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const QByteArray bytes = written([&](QDataStream& out) {
            c.write(out);
            out << SENTINEL;
        });
        LibraryInfo info;
        Reading in(bytes);
        // Reading an old layout must not throw. The data is dropped, but its bytes have to be
        // consumed so that whatever follows in the stream can be read.
        info.deserialize(in.stream, c.version);
        qint32 after = 0;
        in.stream >> after;
        EXPECT_EQ(after, SENTINEL) << "version " << c.version << " did not consume exactly its map";
        EXPECT_TRUE(in.atEnd());
        // The numbers 4 and 1 both occur in the old data, so these lookups would show entries that
        // were kept by mistake.
        EXPECT_TRUE(info.getExchangeInfo(4).isEmpty());
        EXPECT_TRUE(info.getExchangeInfo(1).isEmpty());
        const QString oldText = QStringLiteral(
            "Odczyt danych z informacji o bibliotekach w starym formacie - używano cuid zamiast indeksu");
        // The message is expected once for version 1 and not at all for 2 and 3, although version
        // 2 holds an identity as well.
        if (log.available()) {
            EXPECT_EQ(log.messages().filter(oldText).size(), c.logsOldFormat ? 1 : 0) << "version " << c.version;
        }
    }
}

TEST(LibraryInfoMaps, lookupsNeverInsertAndSetReplacesTheWholeLibrary)
{
    LibraryInfo info;
    info.setExchangeInfo(2, {{0, packs(1)}, {5, packs(2)}});
    // Library 2 has no entry 4 and library 3 does not exist. The size of 2 and the empty map below
    // prove that asking did not add them.
    EXPECT_TRUE(info.getCompositionChangePackIndexes(2, 4).isEmpty());
    EXPECT_TRUE(info.getCompositionChangePackIndexes(3, 0).isEmpty());
    EXPECT_EQ(info.getExchangeInfo(2).size(), 2);
    EXPECT_TRUE(info.getExchangeInfo(3).isEmpty());
    EXPECT_TRUE(info.getCompositionChangePackIndexes(2, 5) == packs(2));

    // The entries 0 and 5 are gone after this: the new map replaces the old one and is not merged
    // with it.
    info.setExchangeInfo(2, {{9, packs(4)}});
    EXPECT_EQ(info.getExchangeInfo(2).keys(), QList<int>{9});

    LibraryInfo moved(std::move(info));
    EXPECT_EQ(moved.getExchangeInfo(2).size(), 1);
    // Reading the source after the move is intended: it must be left empty and usable.
    EXPECT_TRUE(info.getExchangeInfo(2).isEmpty());
    moved.clearExchangeInfo();
    EXPECT_TRUE(moved.getExchangeInfo(2).isEmpty());
}
