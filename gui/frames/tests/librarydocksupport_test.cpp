// The dock fixtures hold what the dock tests rely on: the fixture libraries as the manager loads them
// (keys, duplicates, hidden, removed and foreign entries, groups, pictures), private-folder files
// that the header readers take, damaged ones they refuse, and a big library that loads.

#include "librarydocksupport.h"

#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"

#include <QResource>

using namespace docktest;

namespace {

// One DockLibrary serves all tests of this suite, so a test that changes it changes what later
// tests see. Tests that need another layout build their own instance, as DockFixtureLayout does.
class DockFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dock = new DockLibrary(); }
    static void TearDownTestSuite()
    {
        delete dock;
        dock = nullptr;
    }
    static DockLibrary* dock;
};

// A static data member needs this definition outside the class. It stays null until SetUpTestSuite
// runs.
DockLibrary* DockFixture::dock = nullptr;

// Gives an empty string for a null entry, for a missing parameter and for a parameter without text
// alike. A test that must tell these apart has to call findParameter as well.
QString text(const std::shared_ptr<CompositionData>& entry, const char* key)
{
    const auto p = entry ? entry->findParameter(QString::fromLatin1(key)) : nullptr;
    return p ? p->getShortContainDesc() : QString();
}

} // namespace

TEST_F(DockFixture, librariesLoadWithTheirKeysAndEntryFlags)
{
    // The ASSERTs end the test before a null library is dereferenced below, and a failed load
    // prints the manager's own error reports.
    ASSERT_TRUE(dock->ready()) << dock->libraryManager()->getErrorReports().toStdString();
    ASSERT_TRUE(dock->accessories());
    ASSERT_TRUE(dock->equipment());
    EXPECT_EQ(dock->accessories()->getLibraryKeyAsString(), QStringLiteral("1095401450"));
    EXPECT_EQ(dock->equipment()->getLibraryKeyAsString(), QStringLiteral("5275"));
    // The counts are exact, so an entry added to or taken from a fixture library must be matched
    // here.
    EXPECT_EQ(dock->accessories()->getCompositionDataList()->size(), 9);
    EXPECT_EQ(dock->equipment()->getCompositionDataList()->size(), 3);

    // Two entry names share one CUID, so a CUID alone does not pick out a single entry.
    EXPECT_EQ(dock->entry(name::TWIN)->getCUID(), dock->entry(name::TERMINAL)->getCUID());
    EXPECT_TRUE(dock->entry(name::END_PLATE)->isHide());
    EXPECT_TRUE(dock->entry(name::CLAMP)->isRemoved());
    EXPECT_FALSE(dock->entry(name::FOREIGN)->isCurrentProvider());
    EXPECT_TRUE(dock->entry(name::TERMINAL)->isCurrentProvider());
    EXPECT_EQ(dock->entry(name::TERMINAL)->gethierarchy(),
              (QStringList{QStringLiteral("Terminals"), QStringLiteral("Screw terminals")}));

    EXPECT_EQ(text(dock->entry(name::TERMINAL), "serialNumber"), QString::fromLatin1(TERMINAL_SERIAL));
    EXPECT_EQ(text(dock->entry(name::TERMINAL), "keywords"), QString::fromLatin1(TERMINAL_KEYWORDS));
    // Two kinds of "no serial number" are kept apart: the DIN rail has the parameter with empty
    // text, while the cable duct lacks the parameter altogether.
    EXPECT_TRUE(dock->entry(name::DIN_RAIL)->findParameter(QStringLiteral("serialNumber")));
    EXPECT_TRUE(text(dock->entry(name::DIN_RAIL), "serialNumber").isEmpty());
    EXPECT_FALSE(dock->entry(name::CABLE_DUCT)->findParameter(QStringLiteral("serialNumber")));
    EXPECT_EQ(text(dock->entry(name::SYMBOL), "electricSymbol"), QString::fromLatin1(SYMBOL_TEXT));
    EXPECT_FALSE(dock->entry(name::BREAKER)->findParameter(QStringLiteral("electricSymbol")));
}

TEST_F(DockFixture, groupsAreReadAndTheirMembersCountAsGrouped)
{
    ASSERT_TRUE(dock->ready());
    const auto library = dock->accessories();
    Metadata::GroupItem* fuses = dock->group(ACCESSORIES_KEY, QString::fromLatin1(name::FUSE_GROUP));
    Metadata::GroupItem* spare = dock->group(ACCESSORIES_KEY, QString::fromLatin1(name::EMPTY_GROUP));
    ASSERT_TRUE(fuses);
    ASSERT_TRUE(spare);
    // The two members are the 10 and 16 fuses, which the isGrouped checks below confirm one by
    // one.
    EXPECT_EQ(fuses->cuids.size(), 2);
    EXPECT_FALSE(library->groupIsEmpty(fuses, true));
    EXPECT_EQ(library->getDefaultCompositinData(fuses, true)->getname(), QString::fromLatin1(name::FUSE_10));
    EXPECT_TRUE(library->groupIsEmpty(spare, true));
    // A group without members has no default entry and yields null, so callers must test the
    // result before using it.
    EXPECT_FALSE(library->getDefaultCompositinData(spare, true));

    Metadata* table = library->getMetaData();
    EXPECT_TRUE(table->isGrouped(dock->entry(name::FUSE_10)));
    EXPECT_TRUE(table->isGrouped(dock->entry(name::FUSE_16)));
    EXPECT_FALSE(table->isGrouped(dock->entry(name::TERMINAL)));
}

TEST_F(DockFixture, thumbnailsAndElectricPicturesComeFromTheLibraryData)
{
    ASSERT_TRUE(dock->ready());
    LibraryManager* manager = dock->libraryManager();
    struct Case
    {
        const char* entry;
        bool thumbnail;
        // A value above zero names the electric symbol whose colour is expected; -1 means the
        // entry must have no electric picture.
        int symbolId;
    };
    // The rows cover an entry with both pictures, with a thumbnail only (cable duct) and with
    // neither (DIN rail).
    const Case cases[] = {
        {name::TERMINAL, true, TERMINAL_SYMBOL_ID}, {name::CABLE_DUCT, true, -1}, {name::DIN_RAIL, false, -1},
        {name::BREAKER, true, BREAKER_SYMBOL_ID},   {name::CONTACTOR, true, -1},  {name::SYMBOL, true, XS_SYMBOL_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto entry = dock->entry(c.entry);
        ASSERT_TRUE(entry);
        const QImage thumbnail = manager->getCompositionThumbnailFromLibrary(entry, -1);
        // Comparing presence with the flag makes both a missing picture and an unexpected one
        // fail. For the DIN rail the flag is false, so the image must be null.
        EXPECT_EQ(!thumbnail.isNull(), c.thumbnail);
        if (c.thumbnail) {
            // The expected colour is computed from the entry name, so the table needs no colour
            // column.
            EXPECT_TRUE(nearColour(thumbnail, colourOf(QString::fromLatin1(c.entry))));
        }
        const QImage electric = manager->getElectricThumbnailFromLibrary(entry);
        EXPECT_EQ(!electric.isNull(), c.symbolId > 0);
        if (c.symbolId > 0) {
            EXPECT_TRUE(nearColour(electric, symbolColour(c.symbolId), 2));
            // The cases may come from different libraries, so the owning one is found through the
            // key inside the entry's CUID.
            EXPECT_EQ(dock->library(entry->getCUID().getLibraryKey())->getElectricThumbnails(entry).size(), 1);
        }
    }
    // The first arg fills %1 with the CUID text and the second fills %2 with 0, so a CUID text of
    // X gives ":/lib/3DX0.png". The DIN rail has this picture although it has no thumbnail.
    const QString din3D =
        QStringLiteral(":/lib/3D%1%2.png").arg(dock->entry(name::DIN_RAIL)->getCUID().asString()).arg(0);
    // Checked apart from the colour, so that a resource that is not registered can be told from
    // one with the wrong picture.
    EXPECT_TRUE(QResource(din3D).isValid());
    EXPECT_TRUE(nearColour(QImage(din3D), din3DResourceColour(), 2));
}

TEST_F(DockFixture, entriesLoadTheirCompositions)
{
    ASSERT_TRUE(dock->ready());
    for (const char* n : {name::TERMINAL, name::BREAKER, name::SYMBOL}) {
        // Declared inside the loop so that a success from the previous entry cannot carry over.
        bool ok = false;
        auto composition = dock->libraryManager()->getCompositionFromLibraryAndUpdate(dock->entry(n), ok, nullptr,
                                                                                      nullptr, false, true, true, true);
        EXPECT_TRUE(ok) << n;
        EXPECT_TRUE(composition) << n;
    }
}

TEST(DockFixtureLayout, optionalLibrariesAreAddedOnRequest)
{
    // The layout flags must be set before the DockLibrary is constructed from them.
    DockLayout layout;
    layout.withUnpagedLibrary = true;
    layout.withHiddenLibrary = true;
    DockLibrary dock(layout);
    ASSERT_TRUE(dock.ready());
    ASSERT_TRUE(dock.library(UNPAGED_KEY));
    ASSERT_TRUE(dock.library(HIDDEN_LIBRARY_KEY));
    EXPECT_TRUE(dock.library(HIDDEN_LIBRARY_KEY)->isHiddenLibrary());
    EXPECT_FALSE(dock.library(UNPAGED_KEY)->isHiddenLibrary());
    EXPECT_TRUE(dock.entry(name::UNPAGED));
    EXPECT_TRUE(dock.entry(name::HIDDEN_LIBRARY_ENTRY));
}

TEST(DockPrivateFolder, containersReadBackThroughTheHeaderReaders)
{
    PrivateFolder folder;
    // Constructing the PrivateFolder is enough to point the setting at its path.
    EXPECT_EQ(Settings::getInstance()->getValue(QString::fromLatin1(PRIVATE_DIR_KEY)).toString(), folder.path());

    // The writer reports the CUID it used through this variable, and the reader fills a separate
    // one, so equality shows that the identity survived the file.
    CUID identity;
    const QString composition = folder.addComposition(QStringLiteral("Doors/d.ycf"), QColor(0, 0, 255), &identity);
    std::shared_ptr<CompositionHeaderData> header;
    CUID read;
    ASSERT_TRUE(Composition::readCompositionDataFromPath(composition, header, read));
    EXPECT_EQ(read, identity);
    EXPECT_TRUE(nearColour(header->thumbnail, QColor(0, 0, 255)));

    const QUuid uuid = QUuid::createUuid();
    // QUuid::toString includes the braces, so the file is called "Box.{uuid}.ykp", while the name
    // in the header is plain "Box".
    const QString project = folder.addProject(PrivateFolder::projectFileName(QStringLiteral("Box"), uuid));
    EXPECT_EQ(QFileInfo(project).fileName(), QStringLiteral("Box.") + uuid.toString() + QStringLiteral(".ykp"));
    std::shared_ptr<ProjectHeaderData> projectHeader;
    ASSERT_TRUE(Project::readProjectDataFromPath(project, projectHeader));
    EXPECT_EQ(projectHeader->name, QStringLiteral("Box"));
    EXPECT_TRUE(nearColour(projectHeader->thumbnail, QColor(200, 120, 0)));
}

TEST(DockPrivateFolder, damagedFilesAreRefusedByTheHeaderReaders)
{
    PrivateFolder folder;
    // Each kind of damage is applied to a composition and to a project, because the two have
    // separate readers.
    const QStringList damaged{
        folder.addTruncated(QStringLiteral("bad/truncated.ycf")),
        folder.addTruncated(QStringLiteral("bad/truncated.{00000000-0000-0000-0000-000000000001}.ykp"), 20),
        folder.addMutated(QStringLiteral("bad/mutated.ycf")),
        folder.addMutated(QStringLiteral("bad/mutated.{00000000-0000-0000-0000-000000000002}.ykp")),
        folder.addUnreadable(QStringLiteral("bad/locked.ycf")),
        folder.addUnreadable(QStringLiteral("bad/locked.{00000000-0000-0000-0000-000000000003}.ykp")),
    };
    for (const QString& path : damaged) {
        SCOPED_TRACE(path.toStdString());
        // Without this check a path that does not exist would also be refused, and the test would
        // pass for the wrong reason.
        EXPECT_TRUE(QFileInfo(path).isFile()) << "listed as a file by the private walk";
        // The suffix picks the reader: "bad/mutated.ycf" goes to Composition, and the names ending
        // in ".ykp" go to Project.
        if (path.endsWith(QStringLiteral(".ycf"))) {
            std::shared_ptr<CompositionHeaderData> header;
            CUID identity;
            EXPECT_FALSE(Composition::readCompositionDataFromPath(path, header, identity));
        } else {
            std::shared_ptr<ProjectHeaderData> header;
            EXPECT_FALSE(Project::readProjectDataFromPath(path, header));
        }
    }
    const QString foreign = folder.addForeign(QStringLiteral("notes.txt"));
    EXPECT_EQ(zokfiletest::readFile(foreign), QByteArray("not a container"));
}

TEST(DockBigLibrary, entriesCarryPathsKeywordsSerialsAndThumbnails)
{
    BigLibrary big(300, ACCESSORIES_KEY, 8);
    ASSERT_TRUE(big.ready());
    const auto library = big.manager->getLibraryByLibraryKey(ACCESSORIES_KEY);
    ASSERT_TRUE(library);
    // This must hold before at(123), which requires an index inside the list.
    ASSERT_EQ(library->getCompositionDataList()->size(), 300);
    const auto entry = library->getCompositionDataList()->at(123);
    // Entries keep their creation order, so position 123 must match what the BigLibrary helpers
    // compute for index 123. The serial number is spelled out instead and ends in the same 123.
    EXPECT_EQ(entry->getname(), BigLibrary::entryName(123));
    EXPECT_EQ(entry->gethierarchy(), BigLibrary::entryPath(123));
    EXPECT_EQ(text(entry, "serialNumber"), QStringLiteral("5SY600123"));
    EXPECT_EQ(text(entry, "keywords"), BigLibrary::entryKeywords(123));
    EXPECT_FALSE(big.manager->getCompositionThumbnailFromLibrary(entry, -1).isNull());
}

TEST(DockLibraryWriter, customLibrariesCarryTheirPictureResources)
{
    LibraryFolder folder;
    LibraryDef def;
    def.key = UNPAGED_KEY;
    def.name = QStringLiteral("Custom");
    EntryDef e;
    e.name = QStringLiteral("Custom part");
    // The two pictures get clearly different colours, blue and red, so mixing them up would show.
    e.resourceElectric = QColor(0, 0, 250);
    e.resource3D = QColor(250, 0, 0);
    def.entries = {e};
    // Filled by the writer, keyed by entry name. The resource paths below contain the CUID, which
    // the test cannot know beforehand.
    QHash<QString, CUID> cuids;
    ASSERT_TRUE(LibraryWriter::write(QDir(folder.path()), def, &cuids));
    // Created after the library is written, so that loadAll finds it. Being declared after the
    // folder, the manager is also destroyed before it.
    LibraryManager manager(false);
    manager.loadAll();
    ASSERT_TRUE(manager.getLibraryByLibraryKey(UNPAGED_KEY));
    const QString id = cuids.value(e.name).asString();
    EXPECT_TRUE(nearColour(QImage(QStringLiteral(":/lib/electric%1%2.png").arg(id).arg(0)), e.resourceElectric, 2));
    EXPECT_TRUE(nearColour(QImage(QStringLiteral(":/lib/3D%1%2.png").arg(id).arg(0)), e.resource3D, 2));
}
