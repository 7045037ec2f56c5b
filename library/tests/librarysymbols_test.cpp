// The electric symbols library: the symbols file body, ids and the revision,
// pictures from the registered bundle, and handing symbols to compositions.

#include "librarytestsupport.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/librarysymbols.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/versionpack.h"
#include "system/userinfo.h"

#include <gtest/gtest.h>

#include <QResource>

using namespace librarytest;

namespace {

// The name is stored beside the symbol and the electric name inside it, so tests can check the two
// separately.
struct StoredSymbol
{
    int id;
    QString name;
    QString electricName;
    int type = 0;
};

/// A symbols file body written by hand, so that the ids are the ones given.
QByteArray symbolsBody(const QList<StoredSymbol>& symbols, qint32 revision = 4, const QByteArray& resources = {},
                       const QList<int>& old = {})
{
    // The order of the writes is the layout the reader expects: header, revision and count, then
    // the symbols with name and description, the ids marked old, and the picture bundle last.
    return written([&](QDataStream& out) {
        out << qint32(101) << qint32(101) << qint64(-1) << revision << qint32(symbols.size());
        for (const StoredSymbol& s : symbols) {
            ElectricSymbol symbol(s.type);
            symbol.setSymbolId(s.id);
            symbol.setElectricName(s.electricName);
            symbol.serialize(out);
            // The description is derived from the name, so a symbol named seven has to come back
            // with "about seven".
            out << s.name << QStringLiteral("about %1").arg(s.name);
        }
        out << qint32(old.size());
        for (int id : old)
            out << qint32(id);
        out << resources;
    });
}

std::shared_ptr<LibrarySymbols> readSymbols(const QByteArray& body)
{
    auto symbols = std::make_shared<LibrarySymbols>();
    readBytes(*symbols, body, LibrarySymbols::VERSION);
    return symbols;
}

// The identity is what makes loadSymbols treat the composition as one from a library; a
// Composition without it follows the other rule.
std::shared_ptr<Composition> libraryComposition()
{
    auto composition = std::make_shared<Composition>();
    composition->setCUID(makeCuid(4));
    return composition;
}

// The electric name serves as a mark by which a test can tell where a loaded symbol came from.
std::shared_ptr<ElectricSymbol> namedSymbol(const QString& name, int type)
{
    auto symbol = std::make_shared<ElectricSymbol>(type);
    symbol->setElectricName(name);
    return symbol;
}

/// Counts the error messages raised through UserInfo.
struct ErrorCounter
{
    ErrorCounter()
    {
        UserInfo::initInstance(nullptr);
        // The handler keeps a pointer to this object, so the object must not be copied or moved
        // while connected, and the destructor has to disconnect it: the UserInfo instance lives
        // on.
        connection = QObject::connect(UserInfo::getInstance(), &UserInfo::sigShowMessageError,
                                      [this](const QString& message) { messages << message; });
    }
    ~ErrorCounter() { QObject::disconnect(connection); }
    QStringList messages;
    QMetaObject::Connection connection;
};

} // namespace

TEST(LibrarySymbolsIds, newIdsFollowTheGreatestAndChangesRaiseTheRevisionOnce)
{
    LibrarySymbols empty;
    // In an empty library the first id is 1, so 0 is never given to a new symbol.
    EXPECT_EQ(empty.addNewSymbol(std::make_shared<ElectricSymbol>(), QStringLiteral("a"), QString()), 1);

    const auto symbols =
        readSymbols(symbolsBody({{3, QStringLiteral("three"), QString()}, {7, QStringLiteral("seven"), QString(), 1}}));
    EXPECT_EQ(symbols->getRevision(), 4);
    EXPECT_FALSE(symbols->changed());
    auto added = std::make_shared<ElectricSymbol>();
    // The greatest id is 7, so the new one is 8; the gap between 3 and 7 is not filled. The id is
    // also written into the symbol passed in.
    EXPECT_EQ(symbols->addNewSymbol(added, QStringLiteral("eight"), QStringLiteral("d")), 8);
    EXPECT_EQ(added->getSymbolId(), 8);
    symbols->setOld(3, true);
    // Adding a symbol and marking one as old are two changes, but the revision goes from 4 to 5
    // only.
    EXPECT_EQ(symbols->getRevision(), 5);
    EXPECT_TRUE(symbols->changed());
    // The bytes are not needed, only the act of storing: a change made after it must not raise the
    // revision a second time.
    storedBytes(*symbols);
    symbols->setOld(3, false);
    EXPECT_EQ(symbols->getRevision(), 5);

    EXPECT_EQ(int(symbols->getSymbolType(7)), 1);
    // An unknown id gives 2, which differs from both symbol types, 0 and 1, so callers can tell it
    // apart.
    EXPECT_EQ(int(symbols->getSymbolType(42)), 2);
    EXPECT_EQ(symbols->getSymbolName(42), QString());
    EXPECT_EQ(symbols->getSymbolName(7), QStringLiteral("seven"));
    EXPECT_EQ(symbols->getSymbolDescription(7), QStringLiteral("about seven"));
}

TEST(LibrarySymbolsIds, namesChangeOnlyWhereTheyExist)
{
    const auto symbols = readSymbols(symbolsBody({{3, QStringLiteral("three"), QString()}}));
    // Naming an unknown id neither creates a symbol nor marks the library as changed.
    symbols->setSymbolName(5, QStringLiteral("five"));
    EXPECT_FALSE(symbols->changed());
    EXPECT_EQ(symbols->getSymbolName(5), QString());
    symbols->setSymbolName(3, QStringLiteral("trzy"));
    EXPECT_TRUE(symbols->changed());
    EXPECT_EQ(symbols->getSymbolName(3), QStringLiteral("trzy"));
    EXPECT_FALSE(symbols->updateModel(std::make_shared<ElectricSymbol>(), 5));
    // The new model takes over the content, but the library keeps id 3 for it, whatever id the
    // model came with.
    EXPECT_TRUE(symbols->updateModel(namedSymbol(QStringLiteral("new"), 0), 3));
    EXPECT_EQ(symbols->getSymbolById(3)->getElectricName(), QStringLiteral("new"));
    EXPECT_EQ(symbols->getSymbolById(3)->getSymbolId(), 3);
    EXPECT_NE(symbols->getSymbolById(3), symbols->getSymbolById(3)); // copies
    EXPECT_FALSE(symbols->getSymbolById(5));
}

TEST(LibrarySymbolsStorage, laterRecordOfAnIdWinsAndTheBodyReadsBack)
{
    const auto symbols = readSymbols(symbolsBody(
        {{3, QStringLiteral("first"), QStringLiteral("A")}, {3, QStringLiteral("second"), QStringLiteral("B")}}, 4,
        QByteArray(), {3}));
    // Two records with one id make a single symbol, so the id is listed once.
    EXPECT_EQ(symbols->getAllIDs(), QList<int>{3});
    EXPECT_EQ(symbols->getSymbolName(3), QStringLiteral("second"));
    EXPECT_EQ(symbols->getSymbolById(3)->getElectricName(), QStringLiteral("B"));
    EXPECT_TRUE(symbols->isOld(3));

    LibrarySymbols back;
    readBytes(back, storedBytes(*symbols), LibrarySymbols::VERSION);
    EXPECT_EQ(back.getAllIDs(), QList<int>{3});
    EXPECT_EQ(back.getSymbolName(3), QStringLiteral("second"));
    EXPECT_TRUE(back.isOld(3));
    // Reading and storing without an edit leave the revision alone.
    EXPECT_EQ(back.getRevision(), 4);
}

TEST(LibrarySymbolsPictures, bundlePicturesLoadAndReadingAgainReleasesTheEarlierBundle)
{
    LibrarySymbols symbols;
    // The bundle also holds a picture for 7, which has no symbol record. It can still be fetched,
    // so pictures are looked up by id alone.
    readBytes(symbols, symbolsBody({{3, QStringLiteral("three"), QString()}}, 1, compileBundle({3, 7})),
              LibrarySymbols::VERSION);
    // Both sides are brought to one pixel format, because images that differ only in format do not
    // compare equal.
    EXPECT_EQ(symbols.getImage(7).convertToFormat(QImage::Format_ARGB32),
              symbolPicture(7).convertToFormat(QImage::Format_ARGB32));
    QImage override(4, 4, QImage::Format_ARGB32);
    override.fill(Qt::red);
    symbols.setImage(3, override);
    // A picture set by hand takes precedence over the one from the bundle with the same id.
    EXPECT_EQ(symbols.getImage(3), override);

    readBytes(symbols, symbolsBody({{9, QStringLiteral("nine"), QString()}}, 1, compileBundle({9})),
              LibrarySymbols::VERSION);
    // Registered resources are visible to the whole process, so the first bundle's pictures would
    // still be found here if the second read had not released it.
    EXPECT_FALSE(QResource(QStringLiteral(":/symbols/7.png")).isValid());
    EXPECT_TRUE(QResource(QStringLiteral(":/symbols/9.png")).isValid());
    EXPECT_TRUE(symbols.getImage(7).isNull());
}

TEST(LibrarySymbolsLoading, entryIdsVersionPacksAndTheSourceDecide)
{
    const auto symbols = readSymbols(symbolsBody({{5, QStringLiteral("five"), QStringLiteral("library five")},
                                                  {6, QStringLiteral("six"), QStringLiteral("library six"), 1}}));
    auto source = std::make_shared<Composition>();
    source->setElectricSymbol(namedSymbol(QStringLiteral("source first"), 0), 0);
    source->setElectricSymbol(namedSymbol(QStringLiteral("source second"), 1), 1);

    auto entry = std::make_shared<CompositionData>();
    // For type 0 the entry names no symbol (id 0), for type 1 it names 6. Each call below
    // therefore has to decide the two types separately.
    entry->setElectricSymbolId(0, 0);
    entry->setElectricSymbolId(6, 1);

    // No pack, latest: type 0 has id 0 -> the source's symbol is copied; type 1
    // from the library.
    auto target = libraryComposition();
    symbols->loadSymbols(target, nullptr, entry, source, true);
    ASSERT_TRUE(target->getElectricSymbol(0));
    EXPECT_EQ(target->getElectricSymbol(0)->getElectricName(), QStringLiteral("source first"));
    EXPECT_NE(target->getElectricSymbol(0), source->getElectricSymbol(0));
    EXPECT_EQ(target->getElectricSymbol(1)->getElectricName(), QStringLiteral("library six"));

    // A pack naming id 0 for type 0: an empty symbol of that type.
    auto pack = std::make_shared<VersionPack>();
    pack->setFirstSymbolId(0);
    pack->setSecondSymbolId(5);
    // A fresh target for each call, so that symbols from the call before cannot pass for new ones.
    target = libraryComposition();
    symbols->loadSymbols(target, pack, entry, source, true);
    ASSERT_TRUE(target->getElectricSymbol(0));
    // The id -1 and the default name show an untouched new symbol: the pack's 0 asks for none, and
    // the source is not used as a substitute.
    EXPECT_EQ(target->getElectricSymbol(0)->getSymbolId(), -1);
    EXPECT_EQ(target->getElectricSymbol(0)->getElectricName(), ElectricSymbol().getElectricName());
    EXPECT_EQ(target->getElectricSymbol(1)->getElectricName(), QStringLiteral("library five"));

    // Not from a library: only positive pack ids count.
    auto plain = std::make_shared<Composition>();
    symbols->loadSymbols(plain, pack, entry, source, true);
    // The pack's 0 is not positive, so type 0 stays without even an empty symbol, while 5 is
    // loaded for type 1 as before.
    EXPECT_FALSE(plain->getElectricSymbol(0));
    EXPECT_EQ(plain->getElectricSymbol(1)->getElectricName(), QStringLiteral("library five"));
}

TEST(LibrarySymbolsLoading, missingSymbolShowsTheErrorOnceAndStops)
{
    const auto symbols = readSymbols(symbolsBody({{5, QStringLiteral("five"), QStringLiteral("five")}}));
    auto entry = std::make_shared<CompositionData>();
    // Id 9 is missing from the library while 5 is present. Type 1 could be loaded, so its absence
    // at the end shows that the work stopped at type 0.
    entry->setElectricSymbolId(9, 0);
    entry->setElectricSymbolId(5, 1);
    ErrorCounter errors;
    auto target = libraryComposition();
    symbols->loadSymbols(target, nullptr, entry, nullptr, true);
    EXPECT_EQ(errors.messages.size(), 1);
    // value(0) gives an empty text when no message came, so the test then fails here without
    // reading past the end.
    EXPECT_EQ(errors.messages.value(0), QStringLiteral("Dependencies error. Cannot find electric symbol. "
                                                       "Please try to update the program"));
    EXPECT_FALSE(target->getElectricSymbol(0));
    EXPECT_FALSE(target->getElectricSymbol(1)); // type 1 not handled after the stop
}
