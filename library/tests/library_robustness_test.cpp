// Damaged library data: every cut and seeded mutations of a full library body, of exchange
// information, of deeply nested groups and of compiled picture bundles either read or fail with a
// BaseException, allocate no more than the input justifies and never register a bundle that failed
// the check.

#include "librarytestsupport.h"

#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"
#include "library/libraries/readguard.h"
#include "library/libraries/resourcebundle.h"

#include "core/model/material.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/parameters/plabel.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QResource>

using namespace librarytest;

namespace {

// Passed whole as a mutation count by three tests and halved for each of three bundle formats, so
// the bundle test asks for 3 × 1000.
constexpr int MUTATIONS = 2000;

/// Every exception leaves a dump in the temporary folder; thousands of damaged reads would fill it.
class DumpSweeper
{
public:
    void tick()
    {
        // The counter goes up before the test, so the first sweep comes on the 256th tick. After
        // 1000 ticks three sweeps have run, at 256, 512 and 768, and the destructor clears what
        // the last 232 left.
        if (++calls % 256 == 0)
            sweep();
    }
    ~DumpSweeper() { sweep(); }

private:
    static void sweep()
    {
        // Files are matched by suffix alone, so a dump goes whichever test wrote it. Dumps in
        // subfolders stay.
        QDir temp(System::getTempPath());
        for (const QString& name : temp.entryList({QStringLiteral("*.dmp")}, QDir::Files))
            temp.remove(name);
    }
    int calls = 0;
};

/// Looks at every picture of the registered bundles, as the catalogue would. A walk that does not
/// end (a folder that contains itself) fails the test instead of eating the machine's memory.
void touchPictures()
{
    QDirIterator it(QStringLiteral(":/symbols"), QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator also yields folders, which have no data. For files, asking for the
        // uncompressed data forces the payload to be unpacked, so damage past the names and
        // offsets is exercised too.
        QResource resource(path);
        (void)resource.uncompressedData();
        // ADD_FAILURE does not leave the function, so the return is what ends the walk. The path
        // is cut to 200 characters because a folder inside itself makes it longer with every
        // level.
        if (++seen > 10000) {
            ADD_FAILURE() << "the registered tree does not end: " << path.left(200).toStdString();
            return;
        }
    }
}

// Builds a chain, not a tree: the depth counts the top group, so depth 3 gives the top, "level 1"
// and "level 2". It works in a loop, so that a depth of 10000 uses no stack here. The top group
// has no name or identity until the caller sets them.
Metadata::GroupItem* nestedGroups(int depth, const CUID& cuid)
{
    auto* top = new Metadata::GroupItem();
    Metadata::GroupItem* current = top;
    for (int i = 1; i < depth; ++i) {
        auto* sub = new Metadata::GroupItem();
        sub->name = QStringLiteral("level %1").arg(i);
        sub->cuids = {cuid};
        current->subGroups = {sub};
        current = sub;
    }
    return top;
}

// Fills the tables of a library with more than one item where it can, so that cuts and mutations
// land inside counts, strings, nested groups and the bundle alike. The caller owns the result.
Library* sampleLibrary(const QByteArray& bundle)
{
    auto* library = new Library();
    library->setLibraryKey(5);
    library->setName(QStringLiteral("Próbna"));
    library->setParameterKeys({QStringLiteral("width")});
    Metadata::EntryList entries;
    for (int i = 0; i < 50; ++i) {
        auto entry = std::make_shared<CompositionData>();
        // The second argument cycles through 1, 2 and 3, while the key 5 matches the library's
        // own.
        entry->setCUID(makeCuid(5, quint32(1 + i % 3)));
        entry->setname(QStringLiteral("entry %1").arg(i));
        entry->sethierarchy({QStringLiteral("A"), QStringLiteral("B%1").arg(i % 4)});
        // Ten of the fifty entries get a parameter and eight get a child (0, 7, up to 49). Entries
        // 0 and 35 have both, most have neither, so full and empty lists alternate in the body.
        if (i % 5 == 0)
            entry->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                         QStringLiteral("k"), QStringLiteral("v%1").arg(i)));
        if (i % 7 == 0)
            entry->addChildCUID(makeCuid(5));
        entries.append(entry);
    }
    auto* table = new Metadata(entries);
    for (int g = 0; g < 5; ++g) {
        // Takes the identities of entries 0, 10, 20, 30 and 40, so the groups refer to entries
        // that exist.
        Metadata::GroupItem* group = nestedGroups(3, entries[g * 10]->getCUID());
        group->name = QStringLiteral("group %1").arg(g);
        table->addNewGoup(group);
    }
    auto materials = std::make_shared<ParameterMaterialManager>();
    materials->addMaterial(QStringLiteral("steel"), std::make_shared<Material>(Graphic3d_NOM_STEEL));
    materials->addMaterial(QStringLiteral("gold"), std::make_shared<Material>(Graphic3d_NOM_GOLD));
    table->setParameterMaterialManager(materials);
    library->setMetaData(table);
    // setMoved throws for an old identity of another library, so these need key 5 and the key must
    // be set before this loop.
    for (int m = 0; m < 3; ++m)
        library->setMoved(makeCuid(5), makeCuid(5));
    library->addCompositionConnection(entries[0]->getCUID(), entries[1]->getCUID());
    library->addCompositionConnection(entries[2]->getCUID(), entries[3]->getCUID());
    library->setResource(bundle);
    return library;
}

} // namespace

TEST(LibraryRobustness, damagedLibraryBodiesFailCleanly)
{
    std::unique_ptr<Library> source(sampleLibrary(compileBundle({1, 2, 3}, 3)));
    const QByteArray body = bodyBytes(*source);
    {
        // The undamaged body has to read and register first. Otherwise the failures below could
        // come from the sample itself and prove nothing about damage.
        Library whole;
        readBody(whole, body);
        ASSERT_TRUE(whole.isResourceRegistered());
        ASSERT_EQ(whole.getCompositionDataList()->size(), 50);
    }
    DumpSweeper sweeper;
    int registered = 0;
    feedDamaged(
        body,
        [&](const QByteArray& bytes) {
            sweeper.tick();
            Library library;
            try {
                readBody(library, bytes);
            } catch (...) {
                // A read can fail after the bundle was registered, so the check is repeated on
                // this path as well. The exception is then passed on to feedDamaged, as in the
                // tests whose callbacks let it escape.
                if (library.isResourceRegistered()) {
                    EXPECT_TRUE(ResourceBundle::check(library.getResource()));
                }
                throw;
            }
            if (library.isResourceRegistered()) {
                ++registered;
                EXPECT_TRUE(ResourceBundle::check(library.getResource()));
                touchPictures();
            }
        },
        MUTATIONS, 26, 64);
    // If no damaged body had registered its bundle, the expectations inside the callback would not
    // have run after a successful read, and the test would pass without testing them.
    EXPECT_GT(registered, 0);
}

TEST(LibraryRobustness, damagedExchangeInformationFailsCleanly)
{
    LibraryInfo info;
    // Four libraries with ten entries of two records each give 80 records, spread over three
    // levels of counts that damage can hit.
    for (int library = 0; library < 4; ++library) {
        LibraryInfo::EntryMap entries;
        for (int index = 0; index < 10; ++index) {
            CompositionData::ChangePackIndexes records;
            records.addRecord(library, index + 1, QStringLiteral("width"));
            records.addRecord(library, index + 1, QStringLiteral("height"));
            entries.insert(index, records);
        }
        info.setExchangeInfo(library, entries);
    }
    DumpSweeper sweeper;
    feedDamaged(
        storedBytes(info),
        [&](const QByteArray& bytes) {
            // The tick comes before the read because a throwing read skips the rest of the
            // callback, and those are the reads that leave dumps.
            sweeper.tick();
            LibraryInfo read;
            readBytes(read, bytes, LibraryInfo::VERSION);
        },
        MUTATIONS, 27, 64);
}

TEST(LibraryRobustness, damagedSymbolBodiesFailCleanly)
{
    LibrarySymbols symbols;
    for (int i = 0; i < 6; ++i) {
        auto symbol = std::make_shared<ElectricSymbol>(i % 2);
        symbol->setElectricName(QStringLiteral("symbol %1").arg(i));
        symbols.addNewSymbol(symbol, QStringLiteral("name %1").arg(i), QStringLiteral("description %1").arg(i));
    }
    symbols.setOld(2, true);
    symbols.setResources(compileBundle({1, 2, 3}, 3));
    DumpSweeper sweeper;
    int registered = 0;
    feedDamaged(
        storedBytes(symbols),
        [&](const QByteArray& bytes) {
            sweeper.tick();
            LibrarySymbols read;
            readBytes(read, bytes, LibrarySymbols::VERSION);
            // Reached only when the whole body was read, since an exception leaves the callback
            // earlier. A bundle registered by then must pass the same check as the one in a
            // library body.
            if (read.isResourceRegistered()) {
                ++registered;
                EXPECT_TRUE(ResourceBundle::check(read.getResources()));
                touchPictures();
            }
        },
        MUTATIONS, 28, 64);
    EXPECT_GT(registered, 0);
}

TEST(LibraryRobustness, tenThousandNestedGroupsAreAReadError)
{
    // The depth limit has to hold in both layouts, because they store groups differently. Both
    // inputs are well formed, so depth is the reason left for the expected exception.
    const CUID cuid = makeCuid(1);
    // The current layout, written by the program itself.
    Metadata table(Metadata::EntryList{});
    table.setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    table.addNewGoup(nestedGroups(10000, cuid));
    const QByteArray current = storedBytes(table);
    {
        Reading in(current);
        EXPECT_THROW(Metadata(in.stream, Metadata::VERSION, QString()), BaseException);
    }
    // The layout before blocks, where each group starts with a bare version.
    QByteArray old = written([&](QDataStream& out) {
        out << qint32(0) << qint32(1); // no entries, one group
        // The last number is the count of subgroups: 1 for groups 0 to 9998 and 0 for group 9999,
        // so the chain closes properly and nothing is cut short.
        for (int i = 0; i < 10000; ++i)
            out << qint32(15) << QStringLiteral("g") << QStringList() << qint32(0) << qint32(i + 1 < 10000 ? 1 : 0);
    });
    {
        Reading in(old);
        EXPECT_THROW(Metadata(in.stream, 15, QString()), BaseException);
    }
    // Sixty-four levels are still read.
    Metadata shallow(Metadata::EntryList{});
    shallow.setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    // Exactly the limit, to show that it is inclusive. The size checked below counts top groups,
    // hence 1 and not 64.
    shallow.addNewGoup(nestedGroups(readguard::MAX_GROUP_DEPTH, cuid));
    Reading in(storedBytes(shallow));
    Metadata read(in.stream, Metadata::VERSION, QString());
    EXPECT_EQ(read.getGroups()->size(), 1);
}

TEST(LibraryRobustness, mutatedCompilerOutputIsCheckedBeforeRegistration)
{
    DumpSweeper sweeper;
    for (int format = 1; format <= 3; ++format) {
        // Format 2 is compiled with zlib and threshold 0, so that small pictures may be compressed
        // as well and mutations also reach packed data. The other formats use the compiler's
        // defaults.
        const QByteArray bundle =
            compileBundle({1, 2, 3, 4, 5}, format,
                          format == 2 ? QStringList{QStringLiteral("--compress-algo"), QStringLiteral("zlib"),
                                                    QStringLiteral("--threshold"), QStringLiteral("0")}
                                      : QStringList{});
        int accepted = 0;
        // The fourth argument becomes 41, 42 and 43, so the formats do not share one value.
        feedDamaged(
            bundle,
            [&](const QByteArray& bytes) {
                sweeper.tick();
                // A refused bundle may show as a false result as well as an exception. The result
                // is kept in a variable so that the registration is still held while the pictures
                // are walked.
                auto registration = ResourceBundle::registerBundle(bytes, QStringLiteral("mutated"));
                if (registration) {
                    ++accepted;
                    touchPictures();
                }
            },
            MUTATIONS / 2, 40 + unsigned(format), 64);
        EXPECT_GT(accepted, 0) << "format " << format;
    }
}
