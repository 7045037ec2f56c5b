// The composition loading manager: the choice of the loader for a request, the pre-load of a
// dragged library item joined with its drop, and the delivery of results to a receiver that asks a
// modal question, over real loader threads and the RCD family library.

#include "rcdlibrarysupport.h"

#include "gui/frames/compositionloadingmanager.h"

#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"
#include "system/settings/types/typeint.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <atomic>
#include <functional>

using rcdtest::Layout;
using rcdtest::RcdLibrary;

namespace {

// Inherits the constructors and makes getLoader() callable, so a test can ask which loader would
// be chosen without sending a request.
class ProbeManager : public CompositionLoadingManager
{
public:
    using CompositionLoadingManager::CompositionLoadingManager;
    using CompositionLoadingManager::getLoader;
};

/// One result the main window got.
struct Delivered
{
    QList<CompositionPtr> compositions;
    bool ok = false;
    QPoint point;
    bool atPointer = false;
};

/// Holds every loader inside its package while closed: on the loader's thread, where the loader
/// names the entry it starts on (outside every lock of the library).
class Gate
{
public:
    // The direct connection runs the lambda on the thread that emits the signal, so waiting in it
    // stops that loader. A queued connection would run it on the thread of the context object and
    // hold nothing.
    explicit Gate(const QList<TaskCompositionLoad*>& loaders)
    {
        for (TaskCompositionLoad* loader : loaders)
            QObject::connect(
                loader, &Task::descriptionChange, &context,
                [this] {
                    // An emission on the main thread must pass, or the test would block itself and
                    // could never open the gate.
                    if (QThread::currentThread() == QCoreApplication::instance()->thread() || !closed.load())
                        return;
                    // Counts the loaders waiting right now. Tests wait for this number to know
                    // that a package has left its queue and is being worked on.
                    ++held;
                    // The limit of 120000 ms lets a loader go on even if a failed test never opens
                    // the gate.
                    zoktest::waitUntil([this] { return !closed.load(); }, 120000);
                    --held;
                },
                Qt::DirectConnection);
    }
    // Opening is final; a test that needs a closed gate again makes a new one. Open it and let the
    // loaders finish before the gate goes out of scope, because a held lambda still reads its
    // members.
    void open() { closed.store(false); }

    // Atomic because the test's thread and the loader threads both use these two.
    std::atomic<bool> closed{true};
    std::atomic<int> held{0};
    // Declared last and so destroyed first, which cuts the connections before the counters they
    // use are gone.
    QObject context;
};

class ManagerTest : public ::testing::Test
{
protected:
    // Virtual so that a derived fixture can choose another library. The default includes the
    // broken entry that the failure test needs.
    virtual Layout layout() const
    {
        Layout l;
        l.withBroken = true;
        return l;
    }

    void SetUp() override
    {
        rcd = std::make_unique<RcdLibrary>(layout());
        ASSERT_TRUE(rcd->ready());
        project = std::make_shared<SwitchboardProject>(true);
        designer = std::make_unique<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);
    }
    // The manager goes first, because its loaders were handed the designer and the library. The
    // thread count is a global setting and is restored so that later tests do not inherit it.
    void TearDown() override
    {
        manager.reset();
        designer.reset();
        Settings::getInstance()->restoreValue(THREADS);
    }

    void makeManager(int threads)
    {
        // Has to come before the manager is made, since its number of loaders follows this
        // setting.
        Settings::getInstance()->setValue(THREADS, QVariant::fromValue(TypeInt(threads, 1, 16, 1)));
        manager = std::make_unique<ProbeManager>(rcd->manager.get(), nullptr);
        // Removes only the connections from this signal to the loader itself; other receivers keep
        // theirs.
        for (TaskCompositionLoad* loader : manager->getLoaders())
            QObject::disconnect(loader, SIGNAL(signalException(BaseException)), loader, nullptr);
        // Records each result first and then calls the hook with the new total, so the hook sees 1
        // for the first result and may itself start further loads.
        QObject::connect(manager.get(), &CompositionLoadingManager::signalfinishedLoad, &context,
                         [this](Designer*, QList<CompositionPtr> comp, bool ok, QPoint point, bool atPointer) {
                             delivered << Delivered{comp, ok, point, atPointer};
                             if (onDelivery)
                                 onDelivery(delivered.size());
                         });
    }

    // A loader counts as busy while its thread runs or packages wait in its queue; both have to be
    // checked, as a held package is no longer in the queue.
    bool idle() const
    {
        for (TaskCompositionLoad* loader : manager->getLoaders())
            if (loader->isRunning() || loader->getTaskCount() > 0)
                return false;
        return true;
    }

    // Waits for at least n results and for idle loaders, then handles the events still pending. A
    // surplus result therefore lands in the list as well, and the exact size checks in the tests
    // can catch it.
    void waitDelivered(int n)
    {
        ZOK_TRY_VERIFY(delivered.size() >= n && idle(), 60000);
        QCoreApplication::processEvents();
    }

    static inline const QString THREADS = QStringLiteral("Library.Number of threads loading");

    std::unique_ptr<RcdLibrary> rcd;
    ProjectPtr project;
    std::unique_ptr<DesignerElectric> designer;
    QObject context;
    QList<Delivered> delivered;
    // Empty unless a test sets it; called from inside the delivery of a result.
    std::function<void(int)> onDelivery;
    std::unique_ptr<ProbeManager> manager;
};

} // namespace

TEST_F(ManagerTest, theLoaderWithTheShortestQueueGetsTheNextRequest)
{
    struct Case
    {
        const char* name;
        int threads;
        QList<int> waiting; ///< packages waiting in each loader while every loader is busy
        int expected;
    };
    // The expected value is the index of the shortest queue, and the first one wins a tie: 2, 2, 1
    // gives index 2, while 1, 0, 0 gives index 1 and not 2.
    const QList<Case> cases{
        {"one loader takes everything", 1, {4}, 0},
        {"three loaders at 2, 2, 1", 3, {2, 2, 1}, 2},
        {"the first idle queue", 3, {1, 0, 0}, 1},
        {"four loaders at 3, 1, 1, 2", 4, {3, 1, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture, and waitDelivered() counts from its start, so results
        // of the previous case would end the wait too early.
        delivered.clear();
        makeManager(c.threads);
        const auto loaders = manager->getLoaders();
        ASSERT_EQ(loaders.size(), c.threads);
        {
            Gate gate(manager->getLoaders());
            // Every loader works on one package, held by the gate; the others wait behind it.
            for (TaskCompositionLoad* loader : loaders)
                loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, {});
            // Once every loader is held, its first package has left the queue. Only then do the
            // queue lengths equal the numbers in the table.
            ZOK_TRY_VERIFY(gate.held.load() == c.threads, 60000);
            int queued = 0;
            for (int i = 0; i < c.threads; ++i)
                for (int k = 0; k < c.waiting[i]; ++k, ++queued)
                    loaders[i]->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, {});
            for (int i = 0; i < c.threads; ++i)
                EXPECT_EQ(loaders[i]->getTaskCount(), c.waiting[i]);
            EXPECT_EQ(manager->getLoader(), loaders[c.expected]);
            gate.open();
            // One result comes from each held package and one from each waiting package: the last
            // case expects 4 + 7 = 11.
            waitDelivered(c.threads + queued);
        }
        // Without this, makeManager() would build the next manager while the old one is still
        // alive.
        manager.reset();
    }
}

TEST_F(ManagerTest, aDropWithoutPreloadIsLoadedWithItsCountAndPoint)
{
    makeManager(1);
    manager->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 3, true, QPoint(10, 20));
    waitDelivered(1);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_TRUE(delivered[0].ok);
    // One request with a count of 3 gives a single report holding three compositions.
    EXPECT_EQ(delivered[0].compositions.size(), 3);
    EXPECT_EQ(delivered[0].point, QPoint(10, 20));
    EXPECT_FALSE(delivered[0].atPointer);
}

TEST_F(ManagerTest, aPreloadJoinsTheDropThatFollows)
{
    makeManager(1);
    struct Case
    {
        const char* name;
        bool dropWhileLoading;
        QPoint expectedPoint;
        bool expectedAtPointer;
    };
    const QList<Case> cases{
        {"drop while the pre-load runs: one report at the drop point", true, QPoint(30, 40), false},
        {"drop after the pre-load finished: reported at the pointer, the drop reports nothing", false, QPoint(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        {
            // The gate starts closed. The second case opens it at once, so its pre-load runs
            // through before the drop is made.
            Gate gate(manager->getLoaders());
            if (!c.dropWhileLoading)
                gate.open();
            manager->startLoadingComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
            if (c.dropWhileLoading) {
                // Ensures that the pre-load is really in progress when the drop arrives; otherwise
                // the drop could be handled as one that came before or after it.
                ZOK_TRY_VERIFY(gate.held.load() == 1, 60000);
                // The drop asks for more than the pre-load; no second load starts.
                manager->loadComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 3, true, QPoint(30, 40));
                // The running package is already out of the queue, so a second load started by the
                // drop would show here as 1.
                EXPECT_EQ(manager->getLoaders().first()->getTaskCount(), 0);
                gate.open();
            }
            waitDelivered(1);
            if (!c.dropWhileLoading)
                manager->loadComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(30, 40));
        }
        // A later plain load shows what reached the main window in between.
        manager->loadComposition(rcd->entry(3), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(1, 1));
        waitDelivered(2);
        // Exactly two: the joined or finished pre-load and the later plain load. A report from the
        // drop in the second case would make it three.
        ASSERT_EQ(delivered.size(), 2);
        EXPECT_TRUE(delivered[0].ok);
        // In the first case the drop asks for 3 but joins a pre-load of 1, so the result holds one
        // composition: the count of the pre-load decides, the point comes from the drop.
        EXPECT_EQ(delivered[0].compositions.size(), 1);
        EXPECT_EQ(delivered[0].point, c.expectedPoint);
        EXPECT_EQ(delivered[0].atPointer, c.expectedAtPointer);
        EXPECT_EQ(delivered[1].point, QPoint(1, 1));
    }
}

TEST_F(ManagerTest, aFailedPreloadIsReportedAndALaterDropLoadsAgain)
{
    makeManager(1);
    const auto broken = rcd->entry(rcd->broken());
    manager->startLoadingComposition(broken, designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
    waitDelivered(1);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_FALSE(delivered[0].ok);

    // A failed pre-load must not be kept as a finished one, or this drop would be taken as already
    // reported and stay silent. The second failure, at the drop's own point, shows that it was
    // loaded anew.
    manager->loadComposition(broken, designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(50, 60));
    waitDelivered(2);
    ASSERT_EQ(delivered.size(), 2);
    EXPECT_FALSE(delivered[1].ok);
    EXPECT_EQ(delivered[1].point, QPoint(50, 60));
    EXPECT_FALSE(delivered[1].atPointer);

    // An entry of an unloaded library fails by an exception; its request is not left running either.
    const auto elsewhere = RcdLibrary::unloadedLibraryEntry();
    manager->startLoadingComposition(elsewhere, designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
    waitDelivered(3);
    EXPECT_FALSE(delivered[2].ok);
    manager->loadComposition(elsewhere, designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(70, 80));
    waitDelivered(4);
    ASSERT_EQ(delivered.size(), 4);
    EXPECT_EQ(delivered[3].point, QPoint(70, 80));
}

TEST_F(ManagerTest, twoPreloadsOfOneItemAreEachReportedAtThePointer)
{
    makeManager(1);
    {
        Gate gate(manager->getLoaders());
        manager->startLoadingComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
        ZOK_TRY_VERIFY(gate.held.load() == 1, 60000);
        // Unlike a drop, a second pre-load of the same item does not join the running one. It
        // waits behind it and gives its own report.
        manager->startLoadingComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
        gate.open();
        waitDelivered(2);
    }
    ASSERT_EQ(delivered.size(), 2);
    for (const Delivered& d : delivered) {
        EXPECT_TRUE(d.ok);
        EXPECT_TRUE(d.atPointer);
        EXPECT_EQ(d.point, QPoint());
    }
    // The drop that ends the drag finds the finished request and reports nothing.
    manager->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(5, 5));
    manager->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(6, 6));
    // The third result carries the point (6, 6) of the last request, which proves that the drop at
    // (5, 5) reported nothing.
    waitDelivered(3);
    ASSERT_EQ(delivered.size(), 3);
    EXPECT_EQ(delivered[2].point, QPoint(6, 6));
}

TEST_F(ManagerTest, aResultArrivingDuringAModalQuestionIsDeliveredWithoutDeadlock)
{
    makeManager(1);
    QStringList order;
    // The question is answered only after the second result is in. If results could not arrive
    // while the first one is still being handled, the box would stay open and the test could not
    // finish.
    zoktest::ModalAnswerer answerer([&](QMessageBox* box) {
        // The question stays open until the second result has come in.
        if (delivered.size() >= 2)
            box->done(QMessageBox::Yes);
    });
    // Runs nested: the call for result 1 is still inside question() when result 2 arrives and
    // calls it again. The early return keeps the second call from asking another question.
    onDelivery = [&](int n) {
        order << QStringLiteral("result %1").arg(n);
        if (n != 1)
            return;
        // The main window asks whether to go on; meanwhile the user drags and drops again.
        manager->startLoadingComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 1, true);
        QMessageBox::question(nullptr, QStringLiteral("Library"), QStringLiteral("Go on?"));
        order << QStringLiteral("question answered");
    };
    manager->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(2, 2));
    // Waits for the three notes and not for two results, because the second result comes in while
    // the question is still open.
    ZOK_TRY_VERIFY(order.size() == 3, 60000);
    EXPECT_EQ(order, QStringList({"result 1", "result 2", "question answered"}));
    EXPECT_FALSE(answerer.seen.isEmpty());
    // The second request was a pre-load without a drop, so it is reported at the pointer.
    EXPECT_TRUE(delivered[1].atPointer);
    waitDelivered(2);
}

TEST_F(ManagerTest, requestsOfTheOtherKindsArePassedThroughAndTheirSignalsRelayed)
{
    makeManager(2);
    int projectReports = 0;
    bool wireRefused = false;
    QObject::connect(manager.get(), &CompositionLoadingManager::signalfinishedProjectCompositionLoad, &context,
                     [&](QList<CompositionPtr> list, ProjectPtr p, bool ok) {
                         EXPECT_EQ(p, project);
                         EXPECT_TRUE(ok);
                         EXPECT_EQ(list.size(), 1);
                         ++projectReports;
                     });
    int exchangeReports = 0;
    QObject::connect(manager.get(), &CompositionLoadingManager::signalFinishedExchangeLoad, &context,
                     [&](Designer*, QList<CompositionPtr>, QList<CompositionPtr> loaded, bool ok, QString key) {
                         EXPECT_TRUE(ok);
                         EXPECT_EQ(key, QStringLiteral("Sensitivity"));
                         EXPECT_EQ(loaded.size(), 2);
                         ++exchangeReports;
                     });
    manager->loadComposition({RcdLibrary::stored(rcd->cuid(0))}, project, designer.get(), LOAD_PROJECT, true, {});
    // The first list is empty and the second names two entries, which come back as the two loaded
    // compositions. The key text is handed through to the signal unchanged.
    manager->loadComposition({}, {rcd->entry(1), rcd->entry(2)}, designer.get(), LOAD_EXCHANGE,
                             QStringLiteral("Sensitivity"), true);
    // With a null wire the request is refused by its return value.
    wireRefused =
        !manager->loadCompositionToElectricWire(rcd->entry(0), designer.get(), nullptr, LOAD_TO_ELECTRIC_WIRE, true);
    EXPECT_TRUE(wireRefused);
    ZOK_TRY_VERIFY(projectReports == 1 && exchangeReports == 1 && idle(), 60000);
    // The designer's count of wait requests must return to zero after the finished loads and the
    // refused wire request. One left over would make this wait time out.
    ZOK_TRY_VERIFY(designer->getWaitWidgetRequests() == 0, 30000);
}
