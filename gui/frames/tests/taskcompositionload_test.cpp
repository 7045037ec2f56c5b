// The composition loader: requests packed on the user-interface thread with the designer's busy
// overlay, worked on the loader's own thread through a real library manager over the RCD family
// library, and reported back by queued signals, also when the work fails, throws or is cancelled.

#include "rcdlibrarysupport.h"

#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/management/tasks/taskcompositionload.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>

#include <atomic>

using rcdtest::Layout;
using rcdtest::RcdLibrary;

namespace {

/// Gives the tests the loader's stop flag.
class ProbeLoader : public TaskCompositionLoad
{
public:
    using TaskCompositionLoad::TaskCompositionLoad;
    /// The flag itself: it stays readable while the loader's own destructor runs, after this class's
    /// part has gone.
    const std::atomic<bool>& stopFlag() const { return stopRequested; }
};

/// Tells which library entries the exchange module has cached.
class ProbeExchange : public ExchangeCompositions
{
public:
    // Only the library manager is supplied and the other collaborators are null, so a probe serves
    // for filling and querying the cache and for nothing that needs them.
    explicit ProbeExchange(LibraryManager* library) : ExchangeCompositions(nullptr, library, nullptr, nullptr, nullptr)
    {
    }
    using ExchangeCompositions::isAlreadyHaveCompositionData;
};

/// What the loader emitted, in order, as short texts; the exceptions of the thread are recorded
/// here instead of being raised again in the event loop.
struct Journal
{
    // Every connection has context as its receiver, an object of the test's thread. Signals
    // emitted on the loader's thread are therefore queued and the lambdas run in the test's event
    // loop, which is why the lists need no lock and stay empty until events are processed.
    explicit Journal(TaskCompositionLoad* loader)
    {
        // The null slot matches whatever the loader connected to itself for this signal. Only
        // connections whose receiver is the loader are cut, so the one made to context below is
        // not affected.
        QObject::disconnect(loader, SIGNAL(signalException(BaseException)), loader, nullptr);
        QObject::connect(loader, QOverload<BaseException>::of(&Task::signalException), &context,
                         [this](BaseException e) { events << QStringLiteral("exception ") + e.getMessage(); });
        // The flag is formatted as a number, so a successful package gives "load 1" and a failed
        // one "load 0". The other report signals follow the same pattern with a word of their own.
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedLoad, &context,
                         [this](Designer*, QList<CompositionPtr> comp, bool ok, QPoint point, CUID cuid) {
                             events << QStringLiteral("load %1").arg(ok);
                             loads << Load{comp, ok, point, cuid};
                         });
        // The signal carries two lists and only the second is kept. It has no point and no CUID,
        // so those stay at their defaults in the record.
        QObject::connect(loader, &TaskCompositionLoad::signalFinishedExchangeLoad, &context,
                         [this](Designer*, QList<CompositionPtr>, QList<CompositionPtr> comp, bool ok, QString) {
                             events << QStringLiteral("exchange %1").arg(ok);
                             loads << Load{comp, ok, QPoint(), CUID()};
                         });
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedAssistantLoad, &context,
                         [this](Designer*, CompositionPtr comp, bool ok, QPoint point) {
                             events << QStringLiteral("assistant %1").arg(ok);
                             loads << Load{{comp}, ok, point, CUID()};
                         });
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedProjectCompositionLoad, &context,
                         [this](QList<CompositionPtr> comp, ProjectPtr, bool ok) {
                             events << QStringLiteral("project %1").arg(ok);
                             loads << Load{comp, ok, QPoint(), CUID()};
                         });
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedProjectCompositionLoadFromPrivateLibrary, &context,
                         [this](QList<CompositionPtr> comp, ProjectPtr, Designer*, QPoint p, bool ok) {
                             events << QStringLiteral("private %1").arg(ok);
                             loads << Load{comp, ok, p, CUID()};
                         });
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedProjectElectricalCompositionLoad, &context,
                         [this](QList<CompositionPtr> comp, ProjectPtr, Designer*, QPoint p, bool ok) {
                             events << QStringLiteral("electrical %1").arg(ok);
                             loads << Load{comp, ok, p, CUID()};
                         });
        // Two compositions arrive here too; the second is the one recorded.
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedCompositionCompositionsLoad, &context,
                         [this](Designer*, CompositionPtr, CompositionPtr comp, QPoint p, bool ok) {
                             events << QStringLiteral("internals %1").arg(ok);
                             loads << Load{{comp}, ok, p, CUID()};
                         });
        // The scheme is kept in a list of its own because no other report delivers one.
        QObject::connect(loader, &TaskCompositionLoad::signalfinishedLoadCompositionToElectricWire, &context,
                         [this](Designer*, ElectricSchemePtr scheme, CompositionPtr comp, ElectricWirePtr, bool ok) {
                             events << QStringLiteral("wire %1").arg(ok);
                             loads << Load{{comp}, ok, QPoint(), CUID()};
                             schemes << scheme;
                         });
        // This adds an event but no Load entry, so waitReports, which counts loads, cannot wait
        // for it.
        QObject::connect(loader, &TaskCompositionLoad::signalModelsLoadingFinished, &context,
                         [this](ProjectPtr, Designer*) { events << QStringLiteral("models"); });
    }

    // One report of the loader. Single compositions are stored as a list of one, so a failed
    // single load shows as a list holding one null pointer, not as an empty list.
    struct Load
    {
        QList<CompositionPtr> compositions;
        bool ok = false;
        QPoint point;
        CUID cuid;
    };

    // Also used by tests as the context of direct connections. There the lambda runs on the
    // emitting thread, and context only bounds the life of the connection.
    QObject context;
    QStringList events;
    QList<Load> loads;
    QList<ElectricSchemePtr> schemes;
};

// Builds a fresh library, project, designer and loader for each test, with the journal already
// connected before the first request can be made.
class LoaderTest : public ::testing::Test
{
protected:
    // SetUp calls this, not the constructor, so an override in a derived fixture takes effect. It
    // has to give its answer without relying on anything SetUp creates.
    virtual Layout layout() const { return Layout(); }

    // The order follows the dependencies: the designer needs project and scheme, the loader needs
    // the library's manager, and the journal needs the loader. If the library is not ready, the
    // test body is skipped but TearDown still runs, on pointers that may be null.
    void SetUp() override
    {
        rcd = std::make_unique<RcdLibrary>(layout());
        ASSERT_TRUE(rcd->ready());
        project = std::make_shared<SwitchboardProject>(true);
        scheme = std::make_shared<ElectricScheme>();
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        loader = std::make_unique<ProbeLoader>(rcd->manager.get());
        journal = std::make_unique<Journal>(loader.get());
    }
    // The loader goes first, because its thread may still be using the library, the designer and
    // the project. The library is left to the fixture's own destruction, so it outlives them all.
    void TearDown() override
    {
        loader.reset();
        journal.reset();
        designer.reset();
    }

    /// Waits until the loader has reported n packages and is idle with its overlay hidden.
    void waitReports(int n)
    {
        // Both parts are needed. Reports are queued, so an idle thread does not prove that they
        // were delivered, and a delivered report does not prove that the thread has finished. The
        // count covers all loads since the list was last cleared, not just the newest request.
        ZOK_TRY_VERIFY(journal->loads.size() >= n && !loader->isRunning(), 60000);
        ZOK_TRY_VERIFY(designer->getWaitWidgetRequests() == 0, 30000);
        // Delivers what is still posted, so that an unexpected extra signal shows up when the test
        // compares the whole event list.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<RcdLibrary> rcd;
    ProjectPtr project;
    ElectricSchemePtr scheme;
    std::unique_ptr<DesignerElectric> designer;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<ProbeLoader> loader;
};

} // namespace

TEST_F(LoaderTest, libraryItemsAreLoadedAsSeparateCompositionsAtTheRequestedPoint)
{
    loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 2, true, QPoint(40, 70));
    // Checked before any waiting: the overlay is requested by the call itself, on the calling
    // thread.
    EXPECT_EQ(designer->getWaitWidgetRequests(), 1);
    EXPECT_TRUE(designer->isWaitWidgetVisible());
    waitReports(1);

    EXPECT_EQ(journal->events, QStringList({"load 1"}));
    const auto& load = journal->loads.first();
    ASSERT_EQ(load.compositions.size(), 2);
    EXPECT_TRUE(load.compositions[0] && load.compositions[1]);
    // A count of 2 gives two separate objects from one entry, not the same pointer twice.
    EXPECT_NE(load.compositions[0], load.compositions[1]);
    for (const auto& c : load.compositions) {
        EXPECT_TRUE(c->getCUID() == rcd->cuid(0));
        // The index matches the entry's number in the library: 0 for this one, and 3 for the entry
        // used in the internals test.
        EXPECT_EQ(c->getParentCompositionDataIndex(), 0);
    }
    EXPECT_EQ(load.point, QPoint(40, 70));
    EXPECT_TRUE(load.cuid == rcd->cuid(0));
    EXPECT_FALSE(designer->isWaitWidgetVisible());
    EXPECT_EQ(loader->getTaskCount(), 0);
}

// A package without work emits no signal, so there is nothing to wait for directly. Each case
// queues an ordinary package behind it and waits for that one. Since waitReports also needs the
// overlay count back at 0, a silent package must not leave a request behind.
TEST_F(LoaderTest, packagesWithoutWorkReportNothingAndTheNextPackageRuns)
{
    struct Case
    {
        const char* name;
        std::function<void()> request;
        QString log; ///< expected in the program log, empty for none
    };
    // The cases cover a zero count, the undefined type, a number cast to LoadType that the loader
    // does not handle, and null objects where the type needs one. Only the two type errors are
    // expected to be logged.
    const QList<Case> cases{
        {"count 0", [&] { loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 0, true, {}); },
         QString()},
        {"type 0", [&] { loader->loadComposition(rcd->entry(0), designer.get(), LOAD_UNDEFINED, 1, true, {}); },
         QStringLiteral("Nie zdefiniowany typ ładownia komozycji")},
        {"type 11", [&] { loader->loadComposition(rcd->entry(0), designer.get(), LoadType(11), 1, true, {}); },
         QStringLiteral("Brak oobsługi ładowania kompozycji o typie: 11")},
        {"project without project",
         [&] { loader->loadComposition(QList<CompositionPtr>(), nullptr, designer.get(), LOAD_PROJECT, true, {}); },
         QString()},
        {"internals without composition",
         [&] { loader->loadComposition(nullptr, nullptr, designer.get(), {}, LOAD_COMPOSITION_INTERNALS, true); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->events.clear();
        journal->loads.clear();
        // Created anew for each case, so the count of one below cannot include a message from an
        // earlier case.
        librarytest::LogCapture log;
        c.request();
        // Uses entry 1 while the silent packages use entry 0 or none. One "load 1" with the CUID
        // of entry 1 therefore proves that the report came from this package alone.
        loader->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(1, 2));
        waitReports(1);
        EXPECT_EQ(journal->events, QStringList({"load 1"}));
        EXPECT_TRUE(journal->loads.first().cuid == rcd->cuid(1));
        if (!c.log.isEmpty()) {
            EXPECT_EQ(log.messages().filter(c.log).size(), 1);
        }
    }
}

TEST_F(LoaderTest, aNullWireIsRefusedWithoutQueuingOrOverlay)
{
    librarytest::LogCapture log;
    // The refusal happens in the call itself, so the checks below need no waiting: the message is
    // already logged, nothing is queued and the thread has not been started.
    EXPECT_FALSE(
        loader->loadCompositionToElectricWire(rcd->entry(0), designer.get(), nullptr, LOAD_TO_ELECTRIC_WIRE, true));
    EXPECT_EQ(log.messages().filter("Electric wire is NULL!").size(), 1);
    EXPECT_EQ(loader->getTaskCount(), 0);
    EXPECT_FALSE(loader->isRunning());
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
    EXPECT_FALSE(designer->isWaitWidgetVisible());

    auto wire = std::make_shared<ElectricWire>();
    EXPECT_TRUE(
        loader->loadCompositionToElectricWire(rcd->entry(0), designer.get(), wire, LOAD_TO_ELECTRIC_WIRE, true));
    EXPECT_EQ(log.messages().filter("Ładowanie symbolu elektrycznego do zakończeniu przewodu").size(), 1);
    waitReports(1);
    EXPECT_EQ(journal->events, QStringList({"wire 1"}));
    ASSERT_TRUE(journal->loads.first().compositions.first());
    EXPECT_TRUE(journal->loads.first().compositions.first()->getCUID() == rcd->cuid(0));
    // The request passes no scheme; the one reported is the scheme the designer was built with.
    EXPECT_EQ(journal->schemes.first(), scheme);
}

// Adds an entry that cannot be loaded, found at the index broken(), beside the ordinary ones.
class FailingLoads : public LoaderTest
{
protected:
    Layout layout() const override
    {
        Layout l;
        l.withBroken = true;
        return l;
    }
};

TEST_F(FailingLoads, theFirstFailedEntryEndsThePackageWithTheFailedAttemptOnly)
{
    // Counts compositions the library finished loading. The connection is direct, so the increment
    // happens on the loader's thread while the test's thread reads and resets it; hence the
    // atomic.
    std::atomic<int> loadedCompositions{0};
    QObject::connect(
        rcd->library().get(), &Library::signalFinishedLoadComposition, &journal->context, [&] { ++loadedCompositions; },
        Qt::DirectConnection);
    struct Case
    {
        const char* name;
        std::function<void()> request;
        QString event;
    };
    // Each case would show a loader that carries on after a failure. Library items ask for two
    // copies, so a second try would make the list two long. The exchange puts the good entry 0
    // behind the broken one, so loading it would raise the counter to 1.
    const QList<Case> cases{
        {"library items",
         [&] {
             loader->loadComposition(rcd->entry(rcd->broken()), designer.get(), LOAD_LIBRARY_ITEMS, 2, true,
                                     QPoint(3, 4));
         },
         "load 0"},
        {"exchange",
         [&] {
             loader->loadComposition({}, {rcd->entry(rcd->broken()), rcd->entry(0)}, designer.get(), LOAD_EXCHANGE,
                                     QStringLiteral("key"), true);
         },
         "exchange 0"},
        {"assistant", [&] { loader->loadCompositionByAssistant(rcd->entry(rcd->broken()), designer.get(), true); },
         "assistant 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->events.clear();
        journal->loads.clear();
        loadedCompositions = 0;
        c.request();
        waitReports(1);
        EXPECT_EQ(journal->events, QStringList({c.event}));
        // The failed attempt stays in the list as a null pointer. A receiver of a failed report
        // must check the elements and not only whether the list is empty.
        ASSERT_EQ(journal->loads.first().compositions.size(), 1);
        EXPECT_FALSE(journal->loads.first().compositions.first());
        EXPECT_EQ(loadedCompositions.load(), 0) << "an entry behind the failed one was tried";
    }
}

TEST_F(FailingLoads, anEntryOfAnUnloadedLibraryIsReportedAsAnExceptionThenAsAFailedLoad)
{
    loader->loadComposition(RcdLibrary::unloadedLibraryEntry(), designer.get(), LOAD_LIBRARY_ITEMS, 1, true,
                            QPoint(5, 6));
    waitReports(1);
    // The order matters: the exception is announced first, then the package still ends with its
    // normal report. A caller waiting for that report is thus not left hanging by an exception.
    EXPECT_EQ(journal->events, QStringList({"exception Library not found", "load 0"}));
    // The failed report still carries the CUID that was asked for, so the receiver can tell which
    // request it belongs to.
    EXPECT_EQ(journal->loads.first().cuid.getLibraryKey(), RcdLibrary::KEY + 1000);
    EXPECT_FALSE(designer->isWaitWidgetVisible());

    // The worker goes on with the next package.
    loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint());
    // The loads were not cleared, so 2 means the failed report plus the new one.
    waitReports(2);
    EXPECT_EQ(journal->events.last(), QStringLiteral("load 1"));
}

TEST_F(LoaderTest, aCancelledPackageIsReportedOnceAsFailedAndThePackageBehindItRuns)
{
    // The cancel arrives on the loader's thread right after the first of three entries was loaded.
    std::atomic<bool> cancelled{false};
    QObject::connect(
        rcd->library().get(), &Library::signalFinishedLoadComposition, &journal->context,
        [&] {
            // exchange returns the previous value: false on the first call, which cancels, and
            // true afterwards. Without this, the load of entry 1 would cancel the second package
            // as well.
            if (!cancelled.exchange(true))
                loader->cancel();
        },
        Qt::DirectConnection);
    loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 3, true, QPoint(7, 8));
    loader->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(9, 9));
    waitReports(2);
    EXPECT_EQ(journal->events, QStringList({"load 0", "load 1"}));
    // Of the three copies asked for, the one finished before the cancel is still handed over,
    // although the package is reported as failed.
    EXPECT_EQ(journal->loads[0].compositions.size(), 1);
    EXPECT_TRUE(journal->loads[0].cuid == rcd->cuid(0));
    EXPECT_TRUE(journal->loads[1].cuid == rcd->cuid(1));
}

// Pushes many small packages from one thread while the worker repeatedly empties the queue. The
// risky moment is a request arriving just as the worker decides that it has nothing left to do.
TEST_F(LoaderTest, quickRequestsAreNeverLost)
{
    constexpr int requests = 10000;
    for (int i = 0; i < requests; ++i) {
        // The x coordinate serves as the request's number, while the entry cycles through 0 to 3:
        // request 9999 uses entry 3 and has x 9999. The null designer means that no overlay takes
        // part.
        loader->loadComposition(rcd->entry(i % 4), nullptr, LOAD_LIBRARY_ITEMS, 1, true, QPoint(i, 0));
        // Let the worker run dry now and then, so that requests meet it finding the queue empty.
        if (i % 7 == 0)
            QThread::yieldCurrentThread();
        // Delivers the reports gathered so far, so that they do not all pile up in the event queue
        // until the end.
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    ZOK_TRY_VERIFY(journal->loads.size() == requests && !loader->isRunning(), 300000);
    QSet<int> points;
    for (const auto& load : journal->loads) {
        EXPECT_TRUE(load.ok);
        points.insert(load.point.x());
    }
    // The list has exactly as many reports as requests, and all their numbers differ. Together
    // this rules out both a lost package and one reported twice.
    EXPECT_EQ(points.size(), requests);
}

TEST_F(LoaderTest, destroyingTheLoaderFinishesThePackageInWorkAndDropsTheQueuedOnes)
{
    // The first package waits on the loader's thread until the destructor has asked for the stop.
    QSemaphore entered;
    // Makes only the first load wait; later calls would return at once.
    std::atomic<bool> first{true};
    // The lambda must not reach the flag through the loader member: unique_ptr::reset clears the
    // pointer before it runs the destructor, so it would be null just when the flag is polled. The
    // address is taken here and captured by value.
    const std::atomic<bool>* stopping = &loader->stopFlag();
    QObject::connect(
        rcd->library().get(), &Library::signalFinishedLoadComposition, &journal->context,
        [&, stopping] {
            if (!first.exchange(false))
                return;
            // Tells the test's thread that the first package is in work, then holds the loader's
            // thread until the destructor sets the stop flag.
            entered.release();
            zoktest::waitUntil([stopping] { return stopping->load(); }, 60000);
        },
        Qt::DirectConnection);
    loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(1, 1));
    loader->loadComposition(rcd->entry(1), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(2, 2));
    loader->loadComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, QPoint(3, 3));
    // Without this wait the loader could be destroyed before its thread had taken the first
    // package, and there would be no package in work to finish.
    ASSERT_TRUE(zoktest::waitUntil([&] { return entered.available() > 0; }, 60000));
    loader.reset();
    // Whatever the loader posted before its thread ended arrives now.
    QCoreApplication::sendPostedEvents();
    // The first package had already loaded its only entry when the stop came, so it still reports
    // success. The two behind it give no report at all, not even a failed one.
    EXPECT_EQ(journal->events, QStringList({"load 1"}));
    EXPECT_EQ(journal->loads.first().point, QPoint(1, 1));
}

TEST_F(LoaderTest, assistantLoadsReportTheirCompositionAtTheLastReleasePoint)
{
    loader->loadCompositionByAssistant(rcd->entry(2), designer.get(), true);
    waitReports(1);
    EXPECT_EQ(journal->events, QStringList({"assistant 1"}));
    ASSERT_TRUE(journal->loads.first().compositions.first());
    EXPECT_TRUE(journal->loads.first().compositions.first()->getCUID() == rcd->cuid(2));
    // The assistant request has no point argument; the position comes from the designer.
    EXPECT_EQ(journal->loads.first().point, designer->getLastLeftRelease_QPoint());
}

TEST_F(LoaderTest, projectRequestsHandTheProjectListBackByValue)
{
    // These are compositions as a project would hold them, each carrying the CUID of the library
    // entry it belongs to.
    auto first = RcdLibrary::stored(rcd->cuid(0), QStringLiteral("first"));
    auto second = RcdLibrary::stored(rcd->cuid(1), QStringLiteral("second"));
    project->addComposition(first, false);
    project->addComposition(second, false);
    const QList<CompositionPtr> both{first, second};
    struct Case
    {
        const char* name;
        LoadType type;
        QList<CompositionPtr> list;
        QString event;
    };
    // The complex and sheet types answer through the same signal, so both expect the "electrical"
    // event.
    const QList<Case> cases{
        {"project", LOAD_PROJECT, both, "project 1"},
        {"private library", LOAD_PRIVATE_LIBRARY_PROJECT, {first}, "private 1"},
        {"complex", LOAD_PROJECT_TO_COMPLEX, both, "electrical 1"},
        {"sheet", LOAD_PROJECT_TO_SHEET, {second}, "electrical 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->events.clear();
        journal->loads.clear();
        // The two overloads take the point at different places: before the designer for the
        // electrical types, last for the others. The branch picks the one that fits the type.
        if (c.type == LOAD_PROJECT_TO_COMPLEX || c.type == LOAD_PROJECT_TO_SHEET)
            loader->loadComposition(c.list, project, QPoint(2, 3), designer.get(), c.type, true);
        else
            loader->loadComposition(c.list, project, designer.get(), c.type, true, QPoint(2, 3));
        // A project package queued right behind must not change the list the first one reported.
        loader->loadComposition({second}, project, QPoint(), designer.get(), LOAD_PROJECT_TO_COMPLEX, true);
        waitReports(2);
        ASSERT_EQ(journal->events.size(), 2);
        EXPECT_EQ(journal->events.first(), c.event);
        // This compares shared pointers, so the very objects handed in must come back, in the same
        // order. Project loading works on them in place and does not replace them.
        EXPECT_EQ(journal->loads.first().compositions, c.list);
        EXPECT_EQ(journal->loads.last().compositions, QList<CompositionPtr>({second}));
    }
    EXPECT_TRUE(first->getCUID() == rcd->cuid(0));
    EXPECT_EQ(first->getParentCompositionDataIndex(), 0);
}

TEST_F(LoaderTest, internalsAndModelsRequestsReportTheirEnd)
{
    // The empty CUID marks a composition that no library entry stands behind; only the inner one
    // refers to the library.
    auto outer = RcdLibrary::stored(CUID(), QStringLiteral("user outer"));
    auto inner = RcdLibrary::stored(rcd->cuid(3), QStringLiteral("inner"));
    outer->addComposition(inner, false, true);
    auto parent = RcdLibrary::stored(CUID(), QStringLiteral("parent"));
    loader->loadComposition(parent, outer, designer.get(), QPoint(6, 6), LOAD_COMPOSITION_INTERNALS, true);
    waitReports(1);
    EXPECT_EQ(journal->events, QStringList({"internals 1"}));
    EXPECT_EQ(journal->loads.first().point, QPoint(6, 6));
    // The inner composition is reached through outer and updated in place, so the test's own
    // pointer shows the index of entry 3.
    EXPECT_EQ(inner->getParentCompositionDataIndex(), 3);

    auto loaded = rcd->compose(0, false);
    ASSERT_TRUE(loaded);
    loader->loadComposition({loaded}, project, designer.get(), LOAD_MODELS_3D, true, {});
    // The internals report is still in loads, so the count is met from the start and this only
    // waits for the loader to become idle. The models event is not a load, which is why the next
    // line waits for the event itself.
    waitReports(1);
    ZOK_TRY_VERIFY(journal->events.size() == 2, 30000);
    EXPECT_EQ(journal->events.last(), QStringLiteral("models"));
}

TEST_F(LoaderTest, workIsCountedFromTheLibraryEntryTree)
{
    EXPECT_EQ(loader->calculateCompositionsCount(rcd->entry(0)), 1);
    EXPECT_EQ(loader->calculateCompositionsCount(nullptr), 0);
    EXPECT_EQ(
        loader->calculateProjectCompositionsCount({RcdLibrary::stored(rcd->cuid(0)), RcdLibrary::stored(rcd->cuid(1))}),
        2);
    // Compositions without a library entry add nothing themselves, but their contents are searched
    // at any depth shown here: user 0, entry 2 gives 1, nested user 0, entry 3 gives 1, which
    // makes 2.
    auto user = RcdLibrary::stored(CUID(), QStringLiteral("user"));
    user->addComposition(RcdLibrary::stored(rcd->cuid(2)), false, true);
    auto nested = RcdLibrary::stored(CUID(), QStringLiteral("nested user"));
    nested->addComposition(RcdLibrary::stored(rcd->cuid(3)), false, true);
    user->addComposition(nested, false, true);
    EXPECT_EQ(loader->calculateProjectCompositionsCount({user}), 2);
}

class KitLoads : public LoaderTest
{
protected:
    Layout layout() const override
    {
        Layout l;
        l.withKit = true;
        return l;
    }
};

TEST_F(KitLoads, anEntryCountsItselfAndItsChildEntries)
{
    // The kit entry counts 1 and its two child entries 1 each.
    EXPECT_EQ(loader->calculateCompositionsCount(rcd->entry(rcd->kit())), 3);
    // The stored composition has had no children added, yet it counts 3 as well: the number comes
    // from the library entry its CUID names.
    EXPECT_EQ(loader->calculateProjectCompositionsCount({RcdLibrary::stored(rcd->cuid(rcd->kit()))}), 3);
}

class DamagedParts : public LoaderTest
{
protected:
    void SetUp() override
    {
        // The base must run first, as it creates the library. The files are cut only afterwards,
        // so the entries can still be requested and the failure comes when a package is worked.
        LoaderTest::SetUp();
        rcd->truncatePartFiles();
    }
};

// Runs one request per kind of report over damaged files. waitReports fails if a kind sends no
// report or leaves its overlay request open.
TEST_F(DamagedParts, everyRequestEndsFailedWithTheOverlayHidden)
{
    auto wire = std::make_shared<ElectricWire>();
    struct Case
    {
        const char* name;
        std::function<void()> request;
        QString event;
    };
    const QList<Case> cases{
        {"library items",
         [&] { loader->loadComposition(rcd->entry(0), designer.get(), LOAD_LIBRARY_ITEMS, 2, true, {}); }, "load 0"},
        {"exchange", [&] { loader->loadComposition({}, {rcd->entry(1)}, designer.get(), LOAD_EXCHANGE, "k", true); },
         "exchange 0"},
        {"assistant", [&] { loader->loadCompositionByAssistant(rcd->entry(2), designer.get(), true); }, "assistant 0"},
        {"wire",
         [&] {
             loader->loadCompositionToElectricWire(rcd->entry(3), designer.get(), wire, LOAD_TO_ELECTRIC_WIRE, true);
         },
         "wire 0"},
        {"project",
         [&] {
             loader->loadComposition({RcdLibrary::stored(rcd->cuid(0))}, project, designer.get(), LOAD_PROJECT, true,
                                     {});
         },
         "project 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->events.clear();
        journal->loads.clear();
        c.request();
        waitReports(1);
        ASSERT_FALSE(journal->events.isEmpty());
        // Only the last event is compared, so a package may announce an exception before its
        // failed report.
        EXPECT_EQ(journal->events.last(), c.event);
        EXPECT_FALSE(designer->isWaitWidgetVisible());
    }
}

// Checks what reaches the exchange module, using a project whose compositions sit at two levels.
class ExchangeHandOver : public LoaderTest
{
protected:
    /// A project holding R0 at the top level and R1 inside a composition group, as read from a file.
    void fillProject()
    {
        top = RcdLibrary::stored(rcd->cuid(0), QStringLiteral("top"));
        grouped = RcdLibrary::stored(rcd->cuid(1), QStringLiteral("grouped"));
        project->addComposition(top, false);
        auto group = std::make_shared<CompositionGroup>();
        group->addObject(grouped);
        project->addCompositionGroup(group);
        // With true the list includes grouped compositions, so it holds both. The test passes this
        // same list to the loader.
        ASSERT_EQ(project->getCompositions(true).size(), 2);
    }

    CompositionPtr top, grouped;
};

TEST_F(ExchangeHandOver, aLoadedProjectHandsEveryCompositionToTheExchangeModuleOnlyWhenItLoaded)
{
    struct Case
    {
        const char* name;
        bool damaged;
        QString event;
        bool cached;
    };
    const QList<Case> cases{
        {"load ok: top-level and grouped compositions are cached", false, "project 1", true},
        {"load failed: nothing is handed over", true, "project 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A library, a project and an exchange module of the case's own.
        loader.reset();
        // The old loader has ended its thread by now, so the journal and then the library it
        // worked on can be replaced.
        journal.reset();
        rcd = std::make_unique<RcdLibrary>(layout());
        ASSERT_TRUE(rcd->ready());
        if (c.damaged)
            rcd->truncatePartFiles();
        project = std::make_shared<SwitchboardProject>(true);
        fillProject();
        // Lives for one pass of the loop. The loader is given its address, so the loader has to be
        // destroyed before the pass ends.
        ProbeExchange exchange(rcd->manager.get());
        loader = std::make_unique<ProbeLoader>(rcd->manager.get());
        journal = std::make_unique<Journal>(loader.get());
        // Must come before the request, since the hand-over happens as the package is worked.
        loader->setExchangeComposition(&exchange);
        loader->loadComposition(project->getCompositions(true), project, designer.get(), LOAD_PROJECT, true, {});
        waitReports(1);
        EXPECT_EQ(journal->events, QStringList({c.event}));
        EXPECT_EQ(exchange.isAlreadyHaveCompositionData(rcd->entry(0)), c.cached);
        EXPECT_EQ(exchange.isAlreadyHaveCompositionData(rcd->entry(1)), c.cached);
        // Ends the loader while the exchange module still exists; the module goes out of scope
        // right after this.
        loader.reset();
    }
}

TEST_F(ExchangeHandOver, everyLoadedLibraryItemIsHandedToTheExchangeModule)
{
    ProbeExchange exchange(rcd->manager.get());
    loader->setExchangeComposition(&exchange);
    loader->loadComposition(rcd->entry(2), designer.get(), LOAD_LIBRARY_ITEMS, 1, true, {});
    loader->loadCompositionByAssistant(rcd->entry(3), designer.get(), true);
    waitReports(2);
    EXPECT_TRUE(exchange.isAlreadyHaveCompositionData(rcd->entry(2)));
    EXPECT_TRUE(exchange.isAlreadyHaveCompositionData(rcd->entry(3)));
    // Entry 0 was never requested. This shows that the query can answer false and that the two
    // results above mean something.
    EXPECT_FALSE(exchange.isAlreadyHaveCompositionData(rcd->entry(0)));
    // The exchange module is local to the test body and would be gone by the time TearDown
    // destroyed the loader.
    loader.reset();
}
