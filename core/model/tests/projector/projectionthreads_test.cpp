// Projections on worker threads: progress, the surface hand-over to the user-interface thread, a
// projection started on that thread while a worker projects, and the fallback after a failed pass.

#include "core/model/geometry/bitmapshapeprojector.h"
#include "core/model/geometry/occlusionqueriesshapeprojector.h"
#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "system/task.h"
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace projectiontest;

namespace {

/// A task that runs a body and adds up the progress reported to it.
class ProjectionTask : public Task
{
public:
    explicit ProjectionTask(std::function<void()> body)
        : Task(QStringLiteral("projection"), QString(), 100), body(std::move(body))
    {
    }
    ~ProjectionTask() override { wait(); }

    void slotProgressChanged(double change) override
    {
        QMutexLocker lock(&mutex);
        progress += change;
    }
    double getProgress() const
    {
        QMutexLocker lock(&mutex);
        return progress;
    }

protected:
    void run() override { body(); }

private:
    std::function<void()> body;
    mutable QMutex mutex;
    double progress = 0.0;
};

/// Serves events until the task has finished. A spy on QThread::finished would record it on the task's
/// own thread while this one reads the spy. isFinished is already true while the thread still emits
/// finished; the join after it returns once the thread is gone, so what its body wrote is seen whole.
bool serveUntilFinished(ProjectionTask& task)
{
    return zoktest::waitUntil([&] { return task.isFinished(); }, 120000) && task.QThread::wait();
}

/// Runs the task and serves events until it has finished.
bool runToEnd(ProjectionTask& task)
{
    task.start();
    return serveUntilFinished(task);
}

/// A bitmap projector whose pass from the front fails.
class FailingFrontProjector : public BitmapShapeProjector
{
public:
    using BitmapShapeProjector::perform;
    bool perform(const gp_Trsf& view, bool separateSeeThrough) override
    {
        if (view.Form() == gp_Identity)
            return false;
        return BitmapShapeProjector::perform(view, separateSeeThrough);
    }
};

/// Notes every event the user-interface thread delivers to a projector.
class ProjectorEventWatch : public QObject
{
public:
    ProjectorEventWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ProjectorEventWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (qobject_cast<ShapeProjector*>(receiver))
            seen << event->type();
        return false;
    }

    QList<QEvent::Type> seen;
};

ProjectedPtr boxes()
{
    auto composition = ProjectedComposition::make();
    composition->attach(box(0, 0, 0, 40, 30, 10));
    composition->attach(box(10, 5, 10, 20, 15, 10));
    composition->attach(cylinder(60, 15, 0, 8, 25));
    return composition;
}

class ProjectionThreads : public ProjectorFixture<>
{
};

} // namespace

TEST_F(ProjectionThreads, projectionOnATaskReportsItsProgressAndHandsTheSurfaceOver)
{
    struct Case
    {
        int kind;
        double progress;
    };
    for (const Case& c : {Case{1, 1.0}, Case{2, 0.2}}) {
        auto composition = boxes();
        setAcceleration(0);
        const ModelviewProjectionGraphicsItem software(composition, false, 0.0f, false);
        setAcceleration(c.kind);

        std::unique_ptr<ModelviewProjectionGraphicsItem> item;
        QThread* madeOn = nullptr;
        std::atomic<QThread*> destroyedOn{nullptr};
        bool valid = false;
        ProjectionTask task([&] {
            item = std::make_unique<ModelviewProjectionGraphicsItem>(composition, false, 0.0f, false);
            std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(c.kind));
            valid = projector->isValid();
            if (QOffscreenSurface* surface = projector->getSurface()) {
                madeOn = surface->thread();
                QObject::connect(surface, &QObject::destroyed,
                                 [&destroyedOn] { destroyedOn = QThread::currentThread(); });
            }
        });
        ASSERT_TRUE(runToEnd(task)) << "kind " << c.kind;
        ASSERT_TRUE(item);
        EXPECT_TRUE(valid);
        EXPECT_EQ(madeOn, QCoreApplication::instance()->thread());
        EXPECT_EQ(destroyedOn.load(), QCoreApplication::instance()->thread());
        EXPECT_NEAR(task.getProgress(), c.progress, 1e-9) << "kind " << c.kind;
        EXPECT_TRUE(drawnWithin(item->getLines(), software.getLines(), 0.1));
        EXPECT_TRUE(drawnWithin(software.getLines(), item->getLines(), 0.1));
    }
}

TEST_F(ProjectionThreads, aWorkersProjectorGetsNoEventOfItsOwnSoTheWorkerMayDeleteItAtOnce)
{
    // The worker deletes its projector as soon as the surface is gone. An event addressed to the
    // projector would still be in delivery on this thread at that moment, and Qt touches the
    // receiver again after the call: a use of freed memory that crashes now and then.
    for (const int kind : {1, 2}) {
        setAcceleration(kind);
        ProjectorEventWatch watch;
        bool valid = false;
        ProjectionTask task([&] {
            std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(kind));
            valid = projector->isValid();
            projector.reset();
        });
        ASSERT_TRUE(runToEnd(task)) << "kind " << kind;
        EXPECT_TRUE(valid) << "kind " << kind;
        EXPECT_TRUE(watch.seen.isEmpty())
            << "kind " << kind << ": the projector received event type " << int(watch.seen.value(0));
    }
}

TEST_F(ProjectionThreads, theInterfaceThreadMayWaitForAWorkerThatMakesAndDropsAProjector)
{
    // The wait does not serve the event loop: the surface requests of the worker are served by it.
    for (const int kind : {1, 2}) {
        setAcceleration(kind);
        std::atomic<bool> valid{false};
        ProjectionTask task([&] {
            std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(kind));
            valid = projector->isValid();
        });
        task.start();
        ASSERT_TRUE(task.wait(120000)) << "kind " << kind;
        EXPECT_TRUE(valid.load()) << "kind " << kind;
    }
}

TEST_F(ProjectionThreads, projectionOnTheInterfaceThreadWhileAWorkerProjects)
{
    setAcceleration(2);
    auto worked = deviceGrid(6, meshed(deviceShape()));
    auto composition = boxes();
    std::unique_ptr<ModelviewProjectionGraphicsItem> workerItem;
    std::atomic<bool> started{false};
    ProjectionTask task([&] {
        started = true;
        workerItem = std::make_unique<ModelviewProjectionGraphicsItem>(worked, true, 0.0f, false);
    });
    task.start();
    while (!started)
        QThread::yieldCurrentThread();
    // The worker's projectors wait for this thread to make their surfaces while this thread waits
    // for the projection lock: the wait serves events, so both finish.
    const ModelviewProjectionGraphicsItem here(composition, true, 0.0f, false);
    ASSERT_TRUE(serveUntilFinished(task));
    ASSERT_TRUE(workerItem);
    EXPECT_FALSE(workerItem->isEmpty());
    EXPECT_FALSE(here.isEmpty());
    EXPECT_FALSE(here.getHiddenLines().isEmpty());
}

TEST_F(ProjectionThreads, failedFrontPassFallsBackToSoftwareDespiteAGoodBackPass)
{
    Sheet::calibrationMultiplier = 1.0f;
    auto composition = boxes();
    setAcceleration(0);
    const ModelviewProjectionGraphicsItem software(composition, true, 0.0f, false);

    setAcceleration(2);
    std::atomic<int> made{0};
    ShapeProjector::setFactory([&made](int) -> ShapeProjector* {
        ++made;
        return new FailingFrontProjector();
    });
    const ModelviewProjectionGraphicsItem item(composition, true, 0.0f, false);
    EXPECT_GE(made.load(), 1);
    EXPECT_EQ(item.getLines(), software.getLines());
    EXPECT_EQ(item.getHiddenLines(), software.getHiddenLines());
    EXPECT_FALSE(item.getHiddenLines().isEmpty());

    // The back pass of that projector alone works: the fallback is the front pass's doing.
    std::unique_ptr<ShapeProjector> projector(new FailingFrontProjector());
    projector->setComposition(composition);
    gp_Trsf back;
    back.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp::DY()), M_PI);
    EXPECT_TRUE(projector->perform(back, false));
    EXPECT_FALSE(projector->getVisibleFaces().first.isEmpty());
}
