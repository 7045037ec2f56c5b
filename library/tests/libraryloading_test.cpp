#include "library/tests/librarymanagertestsupport.h"

#include "io/files/libraryfile.h"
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
        UserInfo::initInstance(nullptr);
    }

    /// An entry of the identity with a part file holding the composition.
    std::shared_ptr<CompositionData> addEntry(const CUID& cuid, const QString& file,
                                              const std::shared_ptr<Composition>& composition)
    {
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

    QDir partsDir() const { return QDir(QDir(folder.path()).filePath(QString::number(KEY))); }

    /// The library as read from the body holding the entries.
    std::shared_ptr<Library> library(int key = KEY, const QList<QPair<CUID, CUID>>& moved = {})
    {
        auto read = std::make_shared<Library>();
        librarytest::readBody(*read, libraryBody(key, 1, QStringLiteral("lib%1").arg(key), entries, moved));
        read->setOrgFilepath(QDir(folder.path()), QStringLiteral("lib%1.ydb").arg(key));
        entries.clear();
        return read;
    }

    static std::shared_ptr<CompositionData> entryOf(Library& library, const CUID& cuid)
    {
        return library.getCompositionDataByCUID(cuid, false);
    }

    /// A box composition with one plain sub-composition: two compositions in the tree.
    static std::shared_ptr<Probe> device(const QString& name)
    {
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
    ASSERT_TRUE(QFile::remove(partsDir().filePath("device.ydbp")));

    QSignalSpy finished(lib.get(), &Library::signalFinishedLoadComposition);
    QList<unsigned> versions{1, 1, 1};
    const auto second = load(*lib, entry, &list, &versions);
    ASSERT_TRUE(second);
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
    cuid.setOldVersion(true);
    addEntry(cuid, "old", device("old"));
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(load(*lib, entry));
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
    ASSERT_TRUE(QFile::remove(partsDir().filePath("old.ydbp")));
    EXPECT_FALSE(load(*lib, entry));
}

TEST_F(LibraryLoading, versionsOfOneIdentityKeepTheirOwnCacheSlots)
{
    const CUID one = librarytest::makeCuid(KEY, 1);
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
    entryIn->setContainElectricSymbol(false);
    entryIn->addChildCUID(childA);
    entryIn->addChildCUID(childB);
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);

    const auto skeleton = load(*lib, entry, nullptr, nullptr, true, false);
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getCUID(), cuid);
    EXPECT_EQ(skeleton->getModelsCount(), 0);
    const auto children = skeleton->getCompositions();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0)->getCUID(), childA);
    EXPECT_EQ(children.at(1)->getCUID(), childB);
    EXPECT_EQ(children.at(0)->getCompositionsCount(), 0);
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
}

TEST_F(LibraryLoading, entryContainingItselfFailsTheLoad)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    auto top = device("loop");
    auto self = Probe::make("loop again");
    self->setCUID(cuid);
    top->addComposition(self, false, false);
    addEntry(cuid, "loop", top);
    auto lib = library();
    const auto entry = entryOf(*lib, cuid);
    ASSERT_TRUE(entry);
    Library::LibraryList list{lib};

    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    EXPECT_FALSE(load(*lib, entry, &list));
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_TRUE(warnings.first().at(2).toString().startsWith("Cannot load one of the internal component of:"));
    EXPECT_TRUE(lib->getCompositions()->isEmpty());
}

TEST_F(LibraryLoading, childFromAnUnloadedLibraryFailsTheLoad)
{
    const CUID cuid = librarytest::makeCuid(KEY);
    auto top = device("cabinet");
    auto foreign = Probe::make("foreign");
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
    ASSERT_TRUE(load(*lib, entryOf(*lib, cached)));
    const auto entry = entryOf(*lib, damaged);
    const QString partPath = partsDir().filePath("bad.ydbp");
    const QByteArray good = zokfiletest::readFile(partPath);

    auto attempt = [&](const QByteArray& bytes) {
        ASSERT_TRUE(zokfiletest::writeFile(partPath, bytes));
        const auto result = load(*lib, entry);
        // A mutation may leave a readable composition; a cut never does.
        if (bytes.size() < good.size()) {
            EXPECT_FALSE(result);
        }
    };
    for (int length : {0, 3, 12, good.size() / 2, good.size() - 1})
        attempt(good.left(length));
    librarytest::feedDamaged(
        good, [&](const QByteArray& bytes) { attempt(bytes); }, 30);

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
    const CUID old = librarytest::makeCuid(KEY, 3);
    const CUID target = librarytest::makeCuid(6, 1);
    CUID targetThree = target;
    targetThree.setCompositionVersion(3);
    addEntry(old, "old", nullptr);
    auto lib = library(KEY, {{old, target}});
    addEntry(targetThree, "new", nullptr);
    auto other = library(6);
    Library::LibraryList list{lib, other};

    std::shared_ptr<Library> foundIn;
    const auto moved = lib->getCompositionDataByCUID(old, false, &list, &foundIn);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->getCUID().isEqualVersion(targetThree));
    EXPECT_EQ(foundIn, other);
    EXPECT_EQ(lib->getCompositionDataByCUID(old, false)->getCUID().getLibraryKey(), KEY);

    Library::LibraryList withoutTarget{lib};
    LogCapture log;
    EXPECT_FALSE(lib->getCompositionDataByCUID(old, false, &withoutTarget));
    EXPECT_EQ(log.messages().filter("not loaded").size(), 1);
}

TEST_F(LibraryLoading, movedCycleIsNotFound)
{
    const CUID a = librarytest::makeCuid(KEY);
    const CUID b = librarytest::makeCuid(6);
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
    auto held = load(*lib, entryOf(*lib, cuid));
    ASSERT_TRUE(held);
    lib->clearUnused();
    EXPECT_TRUE(lib->isLoaded(cuid));
    held.reset();
    lib->clearUnused();
    EXPECT_FALSE(lib->isLoaded(cuid));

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
    std::thread clearing([&] {
        while (!done)
            lib->clear();
    });
    int built = 0;
    for (int i = 0; i < 40; ++i)
        built += load(*lib, entry) ? 1 : 0;
    done = true;
    clearing.join();
    EXPECT_EQ(built, 40);
}
