#include "library/tests/librarymanagertestsupport.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "system/userinfo.h"

#include <QSignalSpy>

using namespace managertest;
using librarytest::LogCapture;

namespace {

std::shared_ptr<CompositionData> entryOf(const CUID& cuid, const QStringList& path = {})
{
    auto e = std::make_shared<CompositionData>();
    e->setCUID(cuid);
    e->sethierarchy(path);
    return e;
}

class LibraryResolution : public ManagerFolder
{
protected:
    void SetUp() override
    {
        ManagerFolder::SetUp();
        UserInfo::initInstance(nullptr);
    }

    std::unique_ptr<LibraryManager> loaded()
    {
        auto manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        return manager;
    }
};

} // namespace

TEST_F(LibraryResolution, unloadedKeyIsReportedOnceAndGivesNothing)
{
    put("a.ydb", libraryFile(libraryBody(1, 5)));
    auto manager = loaded();
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    LogCapture log;
    EXPECT_FALSE(manager->getCompositionDataByCUID(librarytest::makeCuid(9), false));
    EXPECT_EQ(log.handled().size(), 1);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(manager->getCompositionDatas(librarytest::makeCuid(9)).isEmpty());
    EXPECT_EQ(errors.count(), 2);
    EXPECT_TRUE(log.handled().isEmpty());
}

TEST_F(LibraryResolution, olderLibraryIsLoggedAndStillAnswers)
{
    CUID cuid = librarytest::makeCuid(1);
    put("a.ydb", libraryFile(libraryBody(1, 5, "lib", {entryOf(cuid)})));
    auto manager = loaded();
    cuid.setLibraryVersion(7);
    LogCapture log;
    const auto entry = manager->getCompositionDataByCUID(cuid, false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getCUID(), cuid);
    EXPECT_EQ(log.messages().filter("Old library version! Current: 5, requred: 7").size(), 1);
}

TEST_F(LibraryResolution, movedChainAcrossLibrariesEndsAtItsLastTarget)
{
    const CUID a = librarytest::makeCuid(1, 3);
    const CUID b = librarytest::makeCuid(2, 1);
    const CUID c = librarytest::makeCuid(1, 3);
    put("a.ydb", libraryFile(libraryBody(1, 1, "one", {entryOf(c)}, {{a, b}})));
    put("b.ydb", libraryFile(libraryBody(2, 1, "two", {}, {{b, c}})));
    auto manager = loaded();

    const auto entry = manager->getCompositionDataByCUID(a, false);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->getCUID().isEqualVersion(c));
    const CUID updated = manager->getCUIDupdated(a);
    EXPECT_EQ(updated, c);
    EXPECT_EQ(updated.getCompositionVersion(), 3u);
}

TEST_F(LibraryResolution, movedCycleEndsAsNotFound)
{
    const CUID a = librarytest::makeCuid(1);
    const CUID b = librarytest::makeCuid(2);
    put("a.ydb", libraryFile(libraryBody(1, 1, "one", {}, {{a, b}})));
    put("b.ydb", libraryFile(libraryBody(2, 1, "two", {}, {{b, a}})));
    auto manager = loaded();
    LogCapture log;
    EXPECT_FALSE(manager->getCompositionDataByCUID(a, true));
    EXPECT_EQ(manager->getCUIDupdated(a), a);
    EXPECT_EQ(log.messages().filter("form a cycle").size(), 2);

    const CUID stranger = librarytest::makeCuid(8);
    EXPECT_EQ(manager->getCUIDupdated(stranger), stranger);
    EXPECT_EQ(log.messages().filter("Nie znaleziono bilbioteki po cuid!").size(), 1);
}

TEST_F(LibraryResolution, categoriesCompareWholeCataloguePaths)
{
    const CUID ab = librarytest::makeCuid(1);
    const CUID abc = librarytest::makeCuid(1);
    const CUID ab2 = librarytest::makeCuid(1);
    put("a.ydb", libraryFile(libraryBody(
                     1, 1, "one", {entryOf(ab, {"A", "B"}), entryOf(abc, {"A", "B", "C"}), entryOf(ab2, {"A", "B"})})));
    auto manager = loaded();
    QList<std::shared_ptr<Composition>> parents;
    auto element = [&](const CUID& cuid) {
        auto parent = std::make_shared<Composition>();
        parent->setCUID(cuid);
        parents.append(parent);
        auto e = std::make_shared<ElectricElement>();
        e->setParentComposition(parent);
        return e;
    };
    EXPECT_FALSE(manager->hasSameCategory({}));
    EXPECT_TRUE(manager->hasSameCategory({element(ab)}));
    EXPECT_TRUE(manager->hasSameCategory({element(ab), element(ab2)}));
    EXPECT_FALSE(manager->hasSameCategory({element(ab), element(abc)}));
}

TEST_F(LibraryResolution, textLookupAndUpdatedIdentities)
{
    const CUID old = librarytest::makeCuid(1);
    const CUID now = librarytest::makeCuid(1);
    put("a.ydb", libraryFile(libraryBody(1, 1, "one", {entryOf(now)}, {{old, now}})));
    auto manager = loaded();
    ASSERT_TRUE(manager->getCompositionDataByCUID(now.asString()));
    EXPECT_FALSE(manager->getCompositionDataByCUID(QStringLiteral("77") + now.asString()));

    auto fromLibrary = std::make_shared<Composition>();
    fromLibrary->setCUID(old);
    auto user = std::make_shared<Composition>();
    CUID userCuid = old;
    userCuid.setLibraryKey(-1);
    user->setCUID(userCuid);
    manager->updateCuids({fromLibrary, user});
    EXPECT_EQ(fromLibrary->getCUID(), now);
    EXPECT_EQ(user->getCUID().getLibraryKey(), -1);
}

TEST(LibraryPrivateSets, clearingIdentitiesKeepsProjectIds)
{
    LibraryManager manager(false);
    const CUID cuid = librarytest::makeCuid(1);
    const QUuid uuid = QUuid::createUuid();
    LibraryManager::addPrivateCuid(cuid);
    LibraryManager::addPrivateUuid(uuid);
    const QSet<CUID> copy = LibraryManager::getPrivateCuids();
    EXPECT_TRUE(manager.isPrivateLibraryCuid(cuid));
    LibraryManager::clearPrivateCuids();
    EXPECT_FALSE(manager.isPrivateLibraryCuid(cuid));
    EXPECT_TRUE(copy.contains(cuid));
    EXPECT_TRUE(manager.isPrivateLibraryUuid(uuid));
}

TEST(LibraryPrivateSets, rebuildWhileLoadersReadIsSafe)
{
    LibraryManager manager(false);
    QList<CUID> cuids;
    for (int i = 0; i < 50; ++i)
        cuids.append(librarytest::makeCuid(1));
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done)
            for (const CUID& cuid : cuids)
                manager.isPrivateLibraryCuid(cuid);
    });
    for (int round = 0; round < 200; ++round) {
        LibraryManager::clearPrivateCuids();
        for (const CUID& cuid : cuids)
            LibraryManager::addPrivateCuid(cuid);
    }
    done = true;
    reader.join();
    EXPECT_EQ(LibraryManager::getPrivateCuids().size(), cuids.size());
    LibraryManager::clearPrivateCuids();
}
