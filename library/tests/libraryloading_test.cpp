/*
 * Builds small libraries in temporary folders and loads compositions from their part files, first
 * through a single Library, then through a LibraryManager. Tests add entries, which also writes
 * part files into a folder named by the library key, and then build the library or manager, which
 * reads the serialized bodies back. After that they must use the entries found by identity in what
 * was read, not the ones they added. Entries added after the build are not seen by it. Failure
 * tests remove or cut part files and then look at the cache, flags, logs and existing content.
 */
#include "library/tests/librarymanagertestsupport.h"

#include "library/libraries/parametermaterialmanager.h"

#include "core/model/color.h"
#include "core/model/material.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/parameters/plabel.h"
#include "io/files/libraryfile.h"
#include "system/exceptions/baseexception.h"
#include "system/userinfo.h"

#include <QSignalSpy>

#include <future>

using namespace managertest;
using compositiontest::boxModel;
using compositiontest::Probe;
using librarytest::LogCapture;

namespace {

/// One library of key 5 in a folder of the test: entries with part files written by the
/// composition writer, read back through the library body so that the indexes are real.
class LibraryLoading : public ::testing::Test
{
protected:
    static constexpr int KEY = 5;

    static void SetUpTestSuite() { compositiontest::silenceKernel(); }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Creates the instance that UserInfo::getInstance() returns. The test of the
        // self-containing entry attaches a signal spy to it.
        UserInfo::initInstance(nullptr);
    }

    /// An entry of the identity with a part file holding the composition.
    std::shared_ptr<CompositionData> addEntry(const CUID& cuid, const QString& file,
                                              const std::shared_ptr<Composition>& composition)
    {
        // A null composition gives an entry without a part file, for tests that must not read one
        // or that expect the entry alone. Otherwise the composition takes over the identity of the
        // entry before it is written.
        auto entry = std::make_shared<CompositionData>();
        entry->setCUID(cuid);
        entry->setname(file);
        entry->setDataFileName(file);
        entries.append(entry);
        if (composition) {
            composition->setCUID(cuid);
            EXPECT_TRUE(writePartFile(partsDir(), file, *composition));
        }
        return entry;
    }

    // Must match the folder that the library derives from its file path and key, here "5" below
    // the test folder, or the part files would not be found.
    QDir partsDir() const { return QDir(QDir(folder.path()).filePath(QString::number(KEY))); }

    /// The library as read from the body holding the entries.
    std::shared_ptr<Library> library(int key = KEY, const QList<QPair<CUID, CUID>>& moved = {})
    {
        // Goes through bytes instead of handing over the entries, so the entries of the result are
        // new objects with the index set by the reader.
        auto read = std::make_shared<Library>();
        librarytest::readBody(*read, libraryBody(key, 1, QStringLiteral("lib%1").arg(key), entries, moved));
        // Without the file path the library would not know the folder of its part files.
        read->setOrgFilepath(QDir(folder.path()), QStringLiteral("lib%1.ydb").arg(key));
        // Emptied so that a second call builds a library from the entries added since. A test with
        // two libraries adds and builds the first before it adds for the second.
        entries.clear();
        return read;
    }

    static std::shared_ptr<CompositionData> entryOf(Library& library, const CUID& cuid)
    {
        // No library list is passed, so a moved entry is returned as it is and not followed.
        return library.getCompositionDataByCUID(cuid, false);
    }

    /// A box composition with one plain sub-composition: two compositions in the tree.
    static std::shared_ptr<Probe> device(const QString& name)
    {
        // The outer box and the inner one are separate compositions with one model each. The
        // counts of 2 and 1 in the tests come from here.
        auto top = Probe::make(name);
        top->addModel(boxModel(10, 20, 30));
        auto inner = Probe::make(name + QStringLiteral(" inner"));
        inner->addModel(boxModel(1, 2, 3));
        top->addComposition(inner, false, false);
        return top;
    }

    QTemporaryDir folder;
    QList<std::shared_ptr<CompositionData>> entries;
};

// Fixes the arguments that these tests do not vary. Without a list, moved entries are not
// followed, and without versions the ones recorded in the file apply.
std::shared_ptr<Composition> load(Library& library, const std::shared_ptr<CompositionData>& entry,
                                  Library::LibraryList* list = nullptr, QList<unsigned>* versions = nullptr,
                                  bool electricOnly = false, bool withChildren = true)
{
    return library.getCompositionByCompositionData(entry, list, versions, nullptr, electricOnly, withChildren, true,
                                                   false);
}

} // namespace

TEST_F(LibraryLoading, secondRequestIsACloneOfTheCacheWithoutTheFile)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "device", device("device"));
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);
    Library::LibraryList list{lib};

    const auto first = load(*lib, entry, &list);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getCountWithAllChildrens(), 2);
    EXPECT_TRUE(lib->isLoaded(cuid));
    // With the file gone, a second result can come from nowhere but the cache.
    ASSERT_TRUE(QFile::remove(partsDir().filePath("device.ydbp")));

    // Attached after the first load, so it counts the signals of the cached request alone. The
    // expected 2 equals the number of compositions in the tree.
    QSignalSpy finished(lib.get(), &Library::signalFinishedLoadComposition);
    // The request takes one version off the list even though the cache answers it, so three become
    // two. A caller that shares the list between compositions relies on that.
    QList<unsigned> versions{1, 1, 1};
    const auto second = load(*lib, entry, &list, &versions);
    ASSERT_TRUE(second);
    // A different object with the same content: changing it does not change what the first caller
    // holds.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getCompositionName(), "device");
    EXPECT_EQ(second->getModelsCount(), 1);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(versions.size(), 2);
    EXPECT_EQ(second->getParentCompositionDataIndex(), entry->compositionDataIndex);
}

TEST_F(LibraryLoading, oldVersionEntryIsReadEveryTime)
{
    CUID cuid = librarytest::makeCuid(KEY);
    // The flag belongs to the identity, so it must be set before addEntry copies it into the entry
    // and the part file.
    cuid.setOldVersion(true);
    addEntry(cuid, "old", device("old"));
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(load(*lib, entry));
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
    // The load before this left the cache empty, so removing the file is enough to make the next
    // request fail.
    ASSERT_TRUE(QFile::remove(partsDir().filePath("old.ydbp")));
    EXPECT_FALSE(load(*lib, entry));
}

TEST_F(LibraryLoading, versionsOfOneIdentityKeepTheirOwnCacheSlots)
{
    const CUID one = librarytest::makeCuid(KEY, 1);
    // Copied, not made anew, so both entries share one identity and differ in the version alone.
    CUID two = one;
    two.setCompositionVersion(2);
    addEntry(one, "v1", device("first"));
    addEntry(two, "v2", device("second"));
    auto lib = library();
    const auto entryOne = entryOf(*lib, one);
    const auto entryTwo = entryOf(*lib, two);
    ASSERT_TRUE(entryOne && entryTwo);
    ASSERT_NE(entryOne, entryTwo);

    ASSERT_TRUE(load(*lib, entryOne));
    const auto second = load(*lib, entryTwo);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getCompositionName(), "second");
    // The third request comes after the second version was cached. It would return "second" if the
    // slots were keyed by identity without the version.
    const auto againOne = load(*lib, entryOne);
    ASSERT_TRUE(againOne);
    EXPECT_EQ(againOne->getCompositionName(), "first");
    EXPECT_EQ(lib->getCompositions()->size(), 2);
}

TEST_F(LibraryLoading, electricOnlyEntryWithoutSymbolIsASkeleton)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    const CUID childA = librarytest::makeCuid(KEY);
    const CUID childB = librarytest::makeCuid(KEY);
    auto entryIn = addEntry(cuid, "missing", nullptr);
    // Together with electricOnly this makes the loader skip the part file. None exists here, so
    // the result must be built from the entry itself.
    entryIn->setContainElectricSymbol(false);
    entryIn->addChildCUID(childA);
    entryIn->addChildCUID(childB);
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);

    // The last argument turns off loading of children. They still appear, in the order of the
    // child identities, but as bare compositions without sub-compositions of their own.
    const auto skeleton = load(*lib, entry, nullptr, nullptr, true, false);
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getCUID(), cuid);
    EXPECT_EQ(skeleton->getModelsCount(), 0);
    const auto children = skeleton->getCompositions();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0)->getCUID(), childA);
    EXPECT_EQ(children.at(1)->getCUID(), childB);
    EXPECT_EQ(children.at(0)->getCompositionsCount(), 0);
    // The skeleton must not be cached, or a later full request would get a composition without
    // models.
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
}

TEST_F(LibraryLoading, entryContainingItselfFailsTheLoad)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    auto top = device("loop");
    auto self = Probe::make("loop again");
    // The same identity that addEntry gives to the outer composition, so the part file refers to
    // itself.
    self->setCUID(cuid);
    top->addComposition(self, false, false);
    addEntry(cuid, "loop", top);
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);
    // The library is in the list, so the inner identity can be resolved and the failure comes from
    // the loop, not from a missing library.
    Library::LibraryList list{lib};

    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    EXPECT_FALSE(load(*lib, entry, &list));
    ASSERT_EQ(warnings.count(), 1);
    // The third argument of the signal is the message text. Just one warning is expected, although
    // the load is nested.
    EXPECT_TRUE(warnings.first().at(2).toString().startsWith("Cannot load one of the internal component of:"));
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
}

TEST_F(LibraryLoading, childFromAnUnloadedLibraryFailsTheLoad)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    auto top = device("cabinet");
    auto foreign = Probe::make("foreign");
    // Key 99 is not in the list below, so the child cannot be resolved and the whole load gives
    // null instead of a composition with a gap.
    foreign->setCUID(librarytest::makeCuid(99));
    top->addComposition(foreign, false, false);
    addEntry(cuid, "cabinet", top);
    auto lib = library();
    Library::LibraryList list{lib};
    LogCapture log;
    EXPECT_FALSE(load(*lib, entryOf(*lib, cuid), &list));
    EXPECT_EQ(log.handled().filter("Dependency error. Cannot find library required by composition.").size(), 1);
}

TEST_F(LibraryLoading, damagedPartFilesGiveNothingAndLeaveLocksAndCacheAlone)
{
    const CUID cached = librarytest::makeCuid(KEY);
    const CUID damaged = librarytest::makeCuid(KEY);
    addEntry(cached, "good", device("good"));
    addEntry(damaged, "bad", device("bad"));
    auto lib = library();
    // Fills the cache with an intact composition first, so the end of the test can show that the
    // failures beside it did not disturb it.
    ASSERT_TRUE(load(*lib, entryOf(*lib, cached)));
    const auto entry = entryOf(*lib, damaged);
    const QString partPath = partsDir().filePath("bad.ydbp");
    const QByteArray good = zokfiletest::readFile(partPath);

    // The part file is overwritten for each attempt, so no attempt builds on the damage of the one
    // before. The ASSERT leaves the lambda, not the test.
    auto attempt = [&](const QByteArray& bytes) {
        ASSERT_TRUE(zokfiletest::writeFile(partPath, bytes));
        const auto result = load(*lib, entry);
        // A mutation may leave a readable composition; a cut never does.
        if (bytes.size() < good.size()) {
            EXPECT_FALSE(result);
        }
    };
    // Covers an empty file, cuts near the start, half of the file and a file short of a single
    // byte.
    for (int length : {0, 3, 12, good.size() / 2, good.size() - 1})
        attempt(good.left(length));
    librarytest::feedDamaged(
        good, [&](const QByteArray& bytes) { attempt(bytes); }, 30);

    // The intact composition counts for one. A mutation that stayed readable may have put the
    // damaged entry into the cache as well, so the expected size is 1 or 2.
    EXPECT_EQ(lib->getCompositions()->size(), 1 + int(lib->isLoaded(damaged)));
    // Both locks are free: another thread takes them at once.
    auto locks = std::async(std::launch::async, [&] {
        LibraryFile::mutexLock();
        LibraryFile::mutexUnlock();
        return lib->isLoaded(cached);
    });
    ASSERT_EQ(locks.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(locks.get());
}

TEST_F(LibraryLoading, movedEntriesAreFollowedOnlyWithALibraryList)
{
    // Version 3 moves to a target recorded as version 1. The lookup keeps the version asked for,
    // so the entry expected in library 6 is version 3 of the target.
    const CUID old = librarytest::makeCuid(KEY, 3);
    const CUID target = librarytest::makeCuid(6, 1);
    CUID targetThree = target;
    targetThree.setCompositionVersion(3);
    addEntry(old, "old", nullptr);
    // Takes the entries added so far. The target entry is added after this call and so ends up in
    // library 6.
    auto lib = library(KEY, {{old, target}});
    addEntry(targetThree, "new", nullptr);
    auto other = library(6);
    Library::LibraryList list{lib, other};

    std::shared_ptr<Library> foundIn;
    const auto moved = lib->getCompositionDataByCUID(old, false, &list, &foundIn);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->getCUID().isEqualVersion(targetThree));
    EXPECT_EQ(foundIn, other);
    // Without a list the same call returns the old entry, which still exists in library 5.
    EXPECT_EQ(lib->getCompositionDataByCUID(old, false)->getCUID().getLibraryKey(), KEY);

    // The target library is missing from this list. The result is null with one log line, not the
    // old entry.
    Library::LibraryList withoutTarget{lib};
    LogCapture log;
    EXPECT_FALSE(lib->getCompositionDataByCUID(old, false, &withoutTarget));
    EXPECT_EQ(log.messages().filter("not loaded").size(), 1);
}

TEST_F(LibraryLoading, movedCycleIsNotFound)
{
    const CUID a = librarytest::makeCuid(KEY);
    const CUID b = librarytest::makeCuid(6);
    // Neither library has entries, just moved tables that point at each other: a to b in library 5
    // and b to a in library 6. Without a stop the lookup would go round for ever.
    auto first = library(KEY, {{a, b}});
    auto second = library(6, {{b, a}});
    Library::LibraryList list{first, second};
    LogCapture log;
    EXPECT_FALSE(first->getCompositionDataByCUID(a, true, &list));
    EXPECT_EQ(log.messages().filter("form a cycle").size(), 1);
}

TEST_F(LibraryLoading, clearUnusedKeepsWhatOthersHoldAndClearDropsAll)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "device", device("device"));
    auto lib = library();
    // Keeping this pointer is what makes the cached composition count as used. After the reset the
    // second clearUnused drops it.
    auto held = load(*lib, entryOf(*lib, cuid));
    ASSERT_TRUE(held);
    lib->clearUnused();
    EXPECT_TRUE(lib->isLoaded(cuid));
    held.reset();
    lib->clearUnused();
    EXPECT_FALSE(lib->isLoaded(cuid));

    // The returned pointer is dropped at once, so the cache is filled again with nobody holding
    // the content before clear() runs.
    ASSERT_TRUE(load(*lib, entryOf(*lib, cuid)));
    lib->clear();
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
}

TEST_F(LibraryLoading, forcedClearingDuringLoadsIsSafe)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "device", device("device"));
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    std::atomic<bool> done{false};
    // Clears in a tight loop, so the cache may be emptied at any point of a load. Each of the 40
    // loads must still give a composition, from the cache or from the file.
    std::thread clearing([&] {
        while (!done)
            lib->clear();
    });
    int built = 0;
    for (int i = 0; i < 40; ++i)
        built += load(*lib, entry) ? 1 : 0;
    // Must be set before the join, which would otherwise wait for a loop that does not end.
    done = true;
    clearing.join();
    EXPECT_EQ(built, 40);
}

namespace {

std::shared_ptr<Parameter> labelOf(const QString& key, const QString& text,
                                   Parameter::ModifyType modify = Parameter::Constant)
{
    return std::make_shared<PLabel>(modify, Parameter::OwnerAll, false, key, text);
}

/// Library folders read by the manager: entries with part files written by the composition writer,
/// libraries "lib<key>.ydb" with materials, and project compositions as a project file gives them
/// (identity, parameters, whatever content they were saved with).
class ManagerLoading : public ManagerFolder
{
protected:
    static constexpr int KEY = 5;

    static void SetUpTestSuite() { compositiontest::silenceKernel(); }

    void SetUp() override
    {
        // The base class goes first, as in any override of SetUp that extends its base.
        ManagerFolder::SetUp();
        UserInfo::initInstance(nullptr);
    }

    QDir partsDir(int key = KEY) const { return QDir(path(QString::number(key))); }

    std::shared_ptr<CompositionData> addEntry(const CUID& cuid, const QString& file,
                                              const std::shared_ptr<Composition>& composition,
                                              const ParameterList& parameters = {})
    {
        auto entry = std::make_shared<CompositionData>();
        entry->setCUID(cuid);
        entry->setname(file);
        entry->setDataFileName(file);
        for (const auto& parameter : parameters)
            entry->addParameter(parameter);
        // Sorted by the key inside the identity, so one test can fill several libraries and each
        // part file lands in the folder of its own library.
        entries[cuid.getLibraryKey()].append(entry);
        if (composition) {
            composition->setCUID(cuid);
            EXPECT_TRUE(writePartFile(partsDir(cuid.getLibraryKey()), file, *composition));
        }
        return entry;
    }

    // Just collects the material. It reaches a library when load() writes the file, so it has to
    // be added before that.
    void addMaterial(int key, const QString& name, const Color& colour)
    {
        auto material = std::make_shared<Material>();
        material->setColor(colour);
        materials[key].insert(name, material);
    }

    // Writes one library file for each key that has entries or materials and then lets a new
    // manager read them all. A second call rewrites the files and replaces the manager, so entries
    // and pointers taken from the earlier one should be fetched again.
    LibraryManager& load()
    {
        QSet<int> keys;
        for (int key : entries.keys())
            keys.insert(key);
        for (int key : materials.keys())
            keys.insert(key);
        // With nothing added an empty library 5 is written, so that a manager with one library
        // exists for tests about unknown ones.
        if (keys.isEmpty())
            keys.insert(KEY);
        for (int key : keys) {
            Library library;
            library.setLibraryKey(key);
            library.setVersion(1);
            library.setName(QStringLiteral("lib%1").arg(key));
            library.setMetaData(new Metadata(entries.value(key)));
            // Set before the loop below, which fetches it from the table to add the materials.
            library.getMetaData()->setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
            const auto own = materials.value(key);
            for (auto it = own.cbegin(); it != own.cend(); ++it)
                library.getMetaData()->getParamaterMaterialManager()->addMaterial(it.key(), it.value());
            put(QStringLiteral("lib%1.ydb").arg(key), libraryFile(librarytest::bodyBytes(library)));
        }
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        return *manager;
    }

    std::shared_ptr<CompositionData> held(const CUID& cuid) const
    {
        // The entry as the manager read it. It differs from the one addEntry returned and has the
        // index assigned by the reader.
        return manager->getCompositionDataByCUID(cuid, false);
    }

    /// A composition as a project file gives it: the identity and no library content.
    static std::shared_ptr<Composition> stored(const CUID& cuid)
    {
        // The name tells whether a load replaced the content: it stays "as stored" until the
        // library's name takes its place.
        auto composition = Probe::make(QStringLiteral("as stored"));
        composition->setCUID(cuid);
        return composition;
    }

    /// A box with one plain sub-composition.
    static std::shared_ptr<Probe> device(const QString& name)
    {
        auto top = Probe::make(name);
        top->addModel(boxModel(10, 20, 30));
        auto inner = Probe::make(name + QStringLiteral(" inner"));
        inner->addModel(boxModel(1, 2, 3));
        top->addComposition(inner, false, false);
        return top;
    }

    /// A box holding a library composition of the identity given.
    static std::shared_ptr<Probe> holder(const QString& name, const CUID& child)
    {
        auto top = Probe::make(name);
        top->addModel(boxModel(5, 5, 5));
        // Has an identity and no content of its own. The loader has to fill it from the entry of
        // that identity.
        auto sub = Probe::make(QStringLiteral("sub"));
        sub->setCUID(child);
        top->addComposition(sub, false, false);
        return top;
    }

    QMap<int, QList<std::shared_ptr<CompositionData>>> entries;
    QMap<int, QHash<QString, std::shared_ptr<Material>>> materials;
    std::unique_ptr<LibraryManager> manager;
};

// Works on a copy, so versions made from the same identity stay versions of one composition.
CUID versionOf(const CUID& cuid, unsigned version, bool old = false)
{
    CUID copy(cuid);
    copy.setCompositionVersion(version);
    copy.setOldVersion(old);
    return copy;
}

} // namespace

TEST_F(ManagerLoading, userCompositionLoadsEveryLibrarySubEvenAfterAFailure)
{
    const CUID good = librarytest::makeCuid(KEY);
    addEntry(good, "good", device("good"));
    load();
    auto user = Probe::make("user");
    // No entry has this identity. It is added before the good one, so stopping at the first
    // failure would leave the good one unloaded.
    auto missing = stored(librarytest::makeCuid(KEY));
    auto loaded = stored(good);
    user->addComposition(missing, false, false);
    user->addComposition(loaded, false, false);

    // Starts as true so that the false below must have been set by the call. Tests that expect
    // success start with false for the same reason.
    bool ok = true;
    manager->loadComposition(user, ok, nullptr, nullptr, false, true, false);
    EXPECT_FALSE(ok);
    EXPECT_EQ(loaded->getCompositionName(), "good");
    EXPECT_EQ(loaded->getModelsCount(), 1);
    EXPECT_EQ(loaded->getCompositionsCount(), 1);
    EXPECT_EQ(missing->getModelsCount(), 0);
}

TEST_F(ManagerLoading, recordedVersionComesBackUnlessTheNewestIsAsked)
{
    const CUID one = librarytest::makeCuid(KEY, 1);
    addEntry(one, "first", device("first"));
    addEntry(versionOf(one, 2), "second", device("second"));
    load();
    for (const bool latest : {false, true}) {
        auto composition = stored(one);
        bool ok = false;
        manager->loadComposition(composition, ok, nullptr, nullptr, false, true, latest);
        EXPECT_TRUE(ok);
        EXPECT_EQ(composition->getCompositionName(), latest ? "second" : "first");
        // Asking for the newest version also changes the identity stored in the composition from
        // version 1 to 2, not just its content.
        EXPECT_EQ(composition->getCUID().getCompositionVersion(), latest ? 2u : 1u);
    }
}

TEST_F(ManagerLoading, versionListFrontIsTheCompositionsOwnAndTheRestGoesToTheLibrary)
{
    const CUID sub = librarytest::makeCuid(KEY, 1);
    addEntry(sub, "s-one", device("s-one"));
    addEntry(versionOf(sub, 2), "s-two", device("s-two"));
    const CUID top = librarytest::makeCuid(KEY, 1);
    // The holder records its sub-composition as version 1. The list {3, 2} therefore shows that a
    // version from the list beats the recorded one.
    addEntry(top, "t-one", holder("t-one", sub));
    addEntry(versionOf(top, 3), "t-three", holder("t-three", sub));
    load();

    for (unsigned subVersion : {1u, 2u}) {
        auto composition = stored(top);
        // The composition is stored as version 1. The 3 at the front selects "t-three" for it, and
        // the second number selects the sub-composition. Both are taken off, so the list ends
        // empty.
        QList<unsigned> versions{3, subVersion};
        bool ok = false;
        manager->loadComposition(composition, ok, &versions, nullptr, false, true, false);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(versions.isEmpty());
        EXPECT_EQ(composition->getCompositionName(), "t-three");
        ASSERT_EQ(composition->getCompositionsCount(), 1);
        EXPECT_EQ(composition->getCompositions().first()->getCompositionName(), subVersion == 1 ? "s-one" : "s-two");
    }
}

TEST_F(ManagerLoading, storedValuesBeatTheLibrarysAndMissingKeysComeFromIt)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "supply", device("supply"), {labelOf("power", "500"), labelOf("colour", "grey")});
    load();
    auto composition = stored(cuid);
    // The entry says 500 and the project 600. The project's value stays, while the colour, which
    // the project lacks, is filled in from the entry.
    composition->addParameter(labelOf("power", "600"));
    bool ok = false;
    manager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(composition->getParameterValue("power"), "600");
    EXPECT_EQ(composition->getParameterValue("colour"), "grey");
    EXPECT_EQ(composition->getModelsCount(), 1);
}

TEST_F(ManagerLoading, storedExchangeValueSelectsTheFirstCurrentVariant)
{
    struct Variant
    {
        const char* value;
        bool old;
    };
    // The old variant with value "2" must be passed over, whether it comes after the current one
    // or before all the others. In the first order version 2 is expected, in the second version 3.
    const QList<QList<Variant>> orders{{{"1", false}, {"2", false}, {"2", true}},
                                       {{"2", true}, {"1", false}, {"2", false}}};
    // Dropped because load() writes everything collected, and the variants of the first order
    // would remain in the library.
    for (const auto& order : orders) {
        entries.clear();
        const CUID identity = librarytest::makeCuid(KEY, 1);
        QList<CUID> versions;
        for (int i = 0; i < order.size(); ++i) {
            const CUID version = versionOf(identity, unsigned(i + 1), order.at(i).old);
            versions << version;
            addEntry(version, QStringLiteral("v%1").arg(i + 1), device("variant"),
                     {labelOf("A", order.at(i).value, Parameter::Exchangeable)});
        }
        load();
        // The index exists only after the read, so it is looked up through the manager. One
        // variant in each order has the value "2" and is current, so the loop finds a single
        // match.
        int expected = -1;
        for (int i = 0; i < order.size(); ++i) {
            if (QString(order.at(i).value) == "2" && !order.at(i).old)
                expected = held(versions.at(i))->compositionDataIndex;
        }
        ASSERT_GE(expected, 0);

        // Starts from the variant with value "1" in both orders: version 1 in the first and
        // version 2 in the second. The stored value "2" then has to lead to another entry.
        const int loadedVersion = QString(order.first().value) == "1" ? 0 : 1;
        auto composition = stored(versions.at(loadedVersion));
        composition->addParameter(labelOf("A", "2", Parameter::Exchangeable));
        bool ok = false;
        manager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
        EXPECT_TRUE(ok);
        EXPECT_EQ(composition->getParentCompositionDataIndex(), expected);
    }
}

TEST_F(ManagerLoading, entryWithASymbolTakesACopyFromDeepInItsTree)
{
    auto top = Probe::make("cabinet");
    top->addModel(boxModel(10, 10, 10));
    auto middle = Probe::make("middle");
    auto low = Probe::make("low");
    // The symbol sits two levels down, in cabinet, middle, low, so looking at the direct children
    // alone would miss it.
    low->setElectricSymbol(std::make_shared<ElectricSymbol>(0), 0);
    middle->addComposition(low, false, false);
    top->addComposition(middle, false, false);
    const CUID cuid = librarytest::makeCuid(KEY);
    auto entry = addEntry(cuid, "cabinet", top);
    // Has to be set before load(), which writes the entry into the library body. Later changes to
    // this object do not reach the manager.
    entry->setContainElectricSymbol(true);
    load();

    bool ok = false;
    const auto built = manager->getCompositionFromLibrary(held(cuid), ok, nullptr, nullptr, false, true, true, true);
    ASSERT_TRUE(built);
    EXPECT_TRUE(ok);
    ASSERT_TRUE(built->hasElectricSymbol(true));
    const auto deep = built->getCompositions().first()->getCompositions().first();
    ASSERT_TRUE(deep->hasElectricSymbol(true));
    // Both have a symbol but not the same object, so changing one on the cabinet leaves the one
    // deep in the tree alone.
    EXPECT_NE(built->getElectricSymbol(0), deep->getElectricSymbol(0));
}

TEST_F(ManagerLoading, lastLibraryDefiningAMaterialWinsAndAnAbsentKeyResets)
{
    addMaterial(1, "steel", Color(1, 0, 0));
    addMaterial(2, "copper", Color(0, 1, 0));
    addMaterial(3, "steel", Color(0, 0, 1));
    load();
    const auto steel = manager->getMaterialByKey("steel");
    ASSERT_TRUE(steel);
    // Libraries 1 and 3 both define steel, red and blue, and the blue of library 3 wins. The list
    // of all materials still has both.
    EXPECT_EQ(steel->getColor(), Color(0, 0, 1));
    EXPECT_FALSE(manager->getMaterialByKey("gold"));
    EXPECT_EQ(manager->getAllMaterials().values("steel").size(), 2);

    auto top = Probe::make("top");
    top->addModel(boxModel(1, 1, 1));
    top->addParameter(labelOf("materialCombination", "steel"));
    auto child = Probe::make("child");
    child->addModel(boxModel(1, 1, 1));
    child->addParameter(labelOf("materialCombination", "gold"));
    Material painted;
    painted.setColor(Color(0.5f, 0.5f, 0.5f));
    // Painted grey first, so that the reset is visible. The key "gold" is unknown at this point,
    // and the model must go back to its own material instead of keeping the grey.
    child->setCurrentMaterial(painted);
    top->addComposition(child, false, false);

    manager->updateCompositionMaterial(top);
    EXPECT_EQ(top->getModels().first()->getCurrentMaterial()->getColor(), Color(0, 0, 1));
    const auto& model = child->getModels().first();
    EXPECT_EQ(model->getCurrentMaterial()->getColor(), model->getMaterial()->getColor());

    // A material added to a library afterwards is found by the next update.
    auto gold = std::make_shared<Material>();
    gold->setColor(Color(1, 1, 0));
    // Goes into a library that is already loaded. The update must look there again and not in a
    // list of materials collected earlier.
    manager->getLibraryByLibraryKey(2)->getMetaData()->getParamaterMaterialManager()->addMaterial("gold", gold);
    manager->updateCompositionMaterial(top);
    EXPECT_EQ(model->getCurrentMaterial()->getColor(), Color(1, 1, 0));
}

TEST_F(ManagerLoading, failedLoadClearsOnlyItsOwnFlag)
{
    const CUID good = librarytest::makeCuid(KEY);
    auto symbolic = device("good");
    symbolic->setElectricSymbol(std::make_shared<ElectricSymbol>(0), 0);
    addEntry(good, "good", symbolic)->setContainElectricSymbol(true);
    load();
    using Loader = void (LibraryManager::*)(const QList<std::shared_ptr<Composition>>&, bool&,
                                            const QList<QList<unsigned>>&, bool, bool);
    // Both loaders have the same signature, so one set of expectations runs for each through a
    // member pointer.
    for (const Loader loader : {&LibraryManager::loadCompositions, &LibraryManager::loadElectricEquipment}) {
        // The failing composition comes first. Its failure must neither stop the second one nor
        // mark it as failed, although the common flag turns false.
        auto failing = stored(librarytest::makeCuid(KEY));
        auto succeeding = stored(good);
        bool ok = true;
        (manager.get()->*loader)({failing, succeeding}, ok, {}, true, false);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(failing->isLibraryLoadOk());
        EXPECT_TRUE(succeeding->isLibraryLoadOk());
        EXPECT_EQ(succeeding->getModelsCount(), 1);
        EXPECT_TRUE(succeeding->hasElectricSymbol(true));

        (manager.get()->*loader)({}, ok, {}, true, false);
        // The flag was still false from the call above, so an empty list has to set it and cannot
        // just leave it alone.
        EXPECT_TRUE(ok);
    }
}

TEST_F(ManagerLoading, electricEquipmentHandsTheIthVersionListToTheIthComposition)
{
    const CUID one = librarytest::makeCuid(KEY, 1);
    for (const unsigned version : {1u, 2u}) {
        auto top = device(QStringLiteral("v%1").arg(version));
        top->setElectricSymbol(std::make_shared<ElectricSymbol>(0), 0);
        addEntry(versionOf(one, version), QStringLiteral("v%1").arg(version), top)->setContainElectricSymbol(true);
    }
    load();
    auto first = stored(one);
    auto second = stored(one);
    bool ok = false;
    // Both compositions are stored as version 1. The first gets the list {2} and becomes "v2", so
    // a swap of the lists or their loss would show in the names.
    manager->loadElectricEquipment({first, second}, ok, {{2}, {1}}, true, false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(first->getCompositionName(), "v2");
    EXPECT_EQ(second->getCompositionName(), "v1");
}

TEST_F(ManagerLoading, electricSymbolByNameTakesTheFirstEntryCarryingTheName)
{
    const CUID first = librarytest::makeCuid(KEY);
    const CUID second = librarytest::makeCuid(KEY);
    const CUID plain = librarytest::makeCuid(KEY);
    addEntry(plain, "plain", device("plain"));
    addEntry(first, "first", device("first"), {labelOf("electricSymbol", "K1"), labelOf("power", "500")});
    addEntry(second, "second", device("second"), {labelOf("electricSymbol", "K1")});
    load();
    // The order of these calls decides which entry wins: "first" and "second" both have the name
    // K1, and "first" is added earlier. "plain" has no such parameter.
    for (const CUID& cuid : {plain, first, second})
        manager->addElectricSymbol(held(cuid));

    const auto symbol = manager->getElectricSymbolByName("K1");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->getCompositionName(), "first");
    EXPECT_EQ(symbol->getModelsCount(), 1);
    ASSERT_TRUE(symbol->findParameter("power"));
    // The parameter was set on the entry and not on the composition in the part file, so the
    // result must combine the two.
    EXPECT_EQ(symbol->findParameter("power")->getShortContainDesc(), "500");
    EXPECT_FALSE(manager->getElectricSymbolByName("K2"));
    // An empty name finds nothing, although an entry without a symbol name was added.
    EXPECT_FALSE(manager->getElectricSymbolByName(QString()));
}

TEST_F(ManagerLoading, thumbnailsOfAnEntryWhoseLibraryIsNotLoadedAreNull)
{
    load();
    auto foreign = std::make_shared<CompositionData>();
    // load() wrote just library 5, so key 99 has no library. The picture functions answer with a
    // null image, unlike the composition calls of the next test.
    foreign->setCUID(librarytest::makeCuid(99));
    EXPECT_TRUE(manager->getCompositionThumbnailFromLibrary(foreign, 0).isNull());
    EXPECT_TRUE(manager->getElectricThumbnailFromLibrary(foreign).isNull());
    EXPECT_TRUE(manager->getCompositionThumbnailFromLibrary(nullptr, 0).isNull());
}

TEST_F(ManagerLoading, entryOfAnUnloadedLibraryThrows)
{
    load();
    auto foreign = std::make_shared<CompositionData>();
    foreign->setCUID(librarytest::makeCuid(99));
    // Two ways into the manager that must refuse in the same manner. They report the unknown
    // library with an exception and not through the flag.
    const QList<std::function<void()>> calls{
        [&] {
            bool ok = true;
            manager->getCompositionFromLibrary(foreign, ok, nullptr, nullptr, false, true, true, false);
        },
        [&] {
            bool ok = true;
            manager->getCompositionWithouLoading(foreign, ok);
        },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            // The level is compared as unsigned because 0x80000000 is above the largest positive
            // int.
            EXPECT_EQ(unsigned(e.getLevel()), 0x80000000u);
            EXPECT_EQ(e.getType(), 0x1000000);
            EXPECT_EQ(e.getSubcode(), 0);
            EXPECT_EQ(e.getMessage(), "Library not found");
        }
    }
}

TEST_F(ManagerLoading, loadCompositionFromLibraryReplacesContentsOnlyWhenBuilt)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "broken", device("broken"));
    load();
    const QString partPath = partsDir().filePath("broken.ydbp");
    const QByteArray whole = zokfiletest::readFile(partPath);

    // The value -1 stands for removing the file. The others keep the first 10 bytes or the first
    // half, so the failure comes at different stages of the read.
    for (const int length : {-1, 10, int(whole.size() / 2)}) {
        SCOPED_TRACE(length);
        if (length < 0)
            QFile::remove(partPath);
        else
            ASSERT_TRUE(zokfiletest::writeFile(partPath, whole.left(length)));
        // What the project holds: its own copy of the content, saved earlier.
        auto composition = device("as saved");
        composition->setCUID(cuid);
        // The lists hold shared pointers, so the comparisons below show that the very same objects
        // are still in place, not equal copies.
        const auto models = composition->getModels();
        const auto children = composition->getCompositions();
        QByteArray before;
        {
            QDataStream out(&before, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            composition->serializeComposition(out, true);
        }

        LogCapture log;
        bool ok = true;
        manager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
        EXPECT_FALSE(ok);
        EXPECT_EQ(log.messages().filter("Nie udało się załadować kompozycji ").size(), 1);
        EXPECT_EQ(composition->getModels(), models);
        EXPECT_EQ(composition->getCompositions(), children);
        EXPECT_EQ(composition->getCompositionName(), "as saved");

        // The next save still holds the sub-tree.
        QByteArray after;
        {
            QDataStream out(&after, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            composition->serializeComposition(out, true);
        }
        QDataStream in(after);
        // Has to be the same stream version as on the writing side, or values could be decoded
        // differently.
        in.setVersion(QDataStream::Qt_4_6);
        const auto reread = Composition::unserialize(in, 101, true, true);
        ASSERT_TRUE(reread);
        // The box and its inner box with one model each, as before the failed load. A loader that
        // emptied the composition first would have lost them with the next save.
        EXPECT_EQ(reread->getCountWithAllChildrens(), 2);
        EXPECT_EQ(reread->getAllModels().size(), 2);
    }
}

TEST_F(ManagerLoading, modelsAndUpdatedCompositionsComeFromTheirEntries)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    addEntry(cuid, "box", device("box"), {labelOf("power", "500")});
    load();

    auto bare = stored(cuid);
    // The second composition has no entry. It must not keep the models of the first from being
    // loaded.
    QList<std::shared_ptr<Composition>> list{bare, stored(librarytest::makeCuid(KEY))};
    manager->loadModels3D(&list);
    EXPECT_EQ(bare->getModelsCount(), 1);
    // This call brings in the models of the composition itself and leaves out the sub-composition
    // that the part file holds.
    EXPECT_EQ(bare->getCompositionsCount(), 0);

    bool ok = false;
    const auto updated =
        manager->getCompositionFromLibraryAndUpdate(held(cuid), ok, nullptr, nullptr, false, true, true, true);
    ASSERT_TRUE(updated);
    EXPECT_TRUE(ok);
    // The part file has no such parameter. The value and the index checked below come from the
    // entry.
    EXPECT_EQ(updated->getParameterValue("power"), "500");
    EXPECT_EQ(updated->getParentCompositionDataIndex(), held(cuid)->compositionDataIndex);

    const auto plain = manager->getCompositionWithouLoading(held(cuid), ok);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(ok);
    EXPECT_EQ(plain->getModelsCount(), 1);
}
