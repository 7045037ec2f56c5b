/*
 * Tests the memory watcher of LibraryManager: the rule for when to release memory, the pause
 * between checks and the gate it shares with loaders. A loader holding a place keeps checks
 * waiting, and a returned place lets them run. The tests replace the real memory figures with
 * atomics that they can set and count from their own thread. Calls that could block run through
 * std::async and are awaited with a time limit. The watcher settings must be in place before the
 * manager is constructed.
 */
#include "library/tests/librarymanagertestsupport.h"

#include <future>

using namespace managertest;
using Viewer = LibraryManager::MemoryViewer;

namespace {

/// Memory figures handed to the watcher, and how often it read them.
struct Figures
{
    std::atomic<unsigned> freeMemory{100000};
    std::atomic<unsigned> memoryUse{0};
    std::atomic<int> reads{0};

    // The functions capture this, so the object must outlive whatever uses them. Only the free
    // memory reader counts, which makes one check equal to one read.
    Viewer::MemorySource source()
    {
        return {[this] {
                    ++reads;
                    return freeMemory.load();
                },
                [this] { return memoryUse.load(); }};
    }
};

class MemoryWatcher : public ManagerFolder
{
protected:
    // The base SetUp switches the watcher off, so a test that skips this call gets a viewer that
    // is not running. TearDown restores all three settings.
    void useWatcher(int intervalSeconds, int minimum)
    {
        settings()->setValue("System/Memory/Interval time [s]",
                             QVariant::fromValue(TypeInt(intervalSeconds, 0, 86400, 1)));
        settings()->setValue("System/Memory/Minimum free memory size [MB]",
                             QVariant::fromValue(TypeInt(minimum, 0, 65536, 256)));
        settings()->setValue("System/Memory/Use memory system", true);
    }
};

} // namespace

TEST(MemoryWatcherRule, releaseFollowsFreeMemoryAndTheRoomUnderTheBudget)
{
    struct Case
    {
        unsigned freeMemory, used, minimum;
        bool release;
    };
    // With a budget of 4096, memory is released when free memory or the unused budget is below the
    // minimum. Case 1: 511 is below 512. Case 2: 4096 - 3585 = 511, below. Case 3: 4096 - 3584 =
    // 512, not below. Case 4: use exceeds the budget, so the room counts as 0 and not as a wrapped
    // unsigned number. Case 5: nothing is below a minimum of 0.
    const Case cases[] = {
        {511, 100, 512, true}, {600, 3585, 512, true}, {600, 3584, 512, false},
        {600, 5000, 1, true},  {100, 5000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeMemory << " " << c.used << " " << c.minimum);
        EXPECT_EQ(Viewer::shouldRelease(c.freeMemory, c.used, 4096, c.minimum), c.release);
    }
}

TEST(MemoryWatcherRule, anIntervalOfZeroStillPausesBetweenChecks)
{
    // Back-to-back checks without any pause keep a processor busy for as long as the program runs.
    EXPECT_EQ(Viewer::pauseMs(0), Viewer::MINIMUM_PAUSE_MS);
    EXPECT_GT(Viewer::MINIMUM_PAUSE_MS, 0);
    EXPECT_EQ(Viewer::pauseMs(5), 5000);
    // A full day gives 86,400,000 ms, which still fits a 32-bit int.
    EXPECT_EQ(Viewer::pauseMs(86400), 86400000);
}

TEST_F(MemoryWatcher, checkWaitsForALoaderPlaceAndRunsOnceItIsReturned)
{
    LibraryManager manager(false);
    Viewer* viewer = manager.getMemoryViewer();
    ASSERT_FALSE(viewer->isRunning());
    Figures figures;
    viewer->setMemorySource(figures.source());

    // Takes a loader's place by hand; the matching call with true below gives it back.
    viewer->setClearEnabled(false);
    auto check = std::async(std::launch::async, [viewer] { viewer->checkMemory(); });
    // Waiting for the count proves the check has reached the gate. Without it, zero reads could
    // just mean that the thread had not started.
    ASSERT_TRUE(waitFor([&] { return viewer->waitingChecks() == 1; }));
    EXPECT_EQ(figures.reads, 0);
    viewer->setClearEnabled(true);
    ASSERT_EQ(check.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(figures.reads, 1);
}

TEST_F(MemoryWatcher, backToBackChecksLeaveLoadersTheirTurn)
{
    useWatcher(0, 512);
    Figures figures; // read by the watcher until the manager has stopped it: it must outlive the manager
    LibraryManager manager(false);
    Viewer* viewer = manager.getMemoryViewer();
    viewer->setMemorySource(figures.source());
    ASSERT_TRUE(viewer->isRunning());
    ASSERT_TRUE(waitFor([&] { return figures.reads > 3; }));

    auto loaders = std::async(std::launch::async, [viewer] {
        for (int i = 0; i < 500; ++i) {
            // Needs a name: an unnamed temporary would give the place back at the end of the
            // statement.
            LibraryManager::ClearBlocker place(viewer);
        }
    });
    ASSERT_EQ(loaders.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const int before = figures.reads;
    // The loaders must not starve or stop the watcher either, so the count has to rise again after
    // they finish.
    ASSERT_TRUE(waitFor([&] { return figures.reads > before; }));
}

TEST_F(MemoryWatcher, stoppingEndsALongSleepAtOnceAndFreesTheGate)
{
    useWatcher(86400, 512);
    Figures figures; // outlives the manager, whose watcher reads it
    auto manager = std::make_unique<LibraryManager>(false);
    Viewer* viewer = manager->getMemoryViewer();
    ASSERT_TRUE(viewer->isRunning());

    settings()->setValue("System/Memory/Use memory system", false);
    // The changed setting takes effect only through this call. The watcher is in a pause of a day,
    // so returning within 30 seconds means the stop woke it.
    auto stopped = std::async(std::launch::async, [viewer] { viewer->settingsChange(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_FALSE(viewer->isRunning());
    // No place is left taken: a check runs at once.
    viewer->setMemorySource(figures.source());
    viewer->checkMemory();
    EXPECT_EQ(figures.reads, 1);

    settings()->setValue("System/Memory/Use memory system", true);
    viewer->settingsChange();
    EXPECT_TRUE(viewer->isRunning());
    // Destroying the manager must wake and end a sleeping watcher as well.
    auto destroyed = std::async(std::launch::async, [&manager] { manager.reset(); });
    ASSERT_EQ(destroyed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST_F(MemoryWatcher, releasesWhileTheFolderLoadsWaitForTheLoad)
{
    for (int i = 0; i < 12; ++i)
        put(QStringLiteral("lib%1.ydb").arg(i, 2, 10, QLatin1Char('0')), libraryFile(libraryBody(i + 1, 1)));
    useWatcher(0, 512);
    Figures figures; // outlives the manager, whose watcher reads it
    LibraryManager manager(false);
    // Set before the source is handed over, so the first check on these figures already sees 0,
    // below the minimum of 512.
    figures.freeMemory = 0; // every check releases, walking the library list
    manager.getMemoryViewer()->setMemorySource(figures.source());
    // Makes sure releases are under way before loadAll begins to change the list they walk.
    ASSERT_TRUE(waitFor([&] { return figures.reads > 3; }));
    manager.loadAll();
    EXPECT_EQ(manager.getlibraries()->size(), 12);
    const int before = figures.reads;
    ASSERT_TRUE(waitFor([&] { return figures.reads > before; }));
}
