#pragma once

// The projection update as the update command runs it, for the refresh tests and the refresh
// benchmark: a Task of its own whose prepare and finish phases reach the user-interface thread through
// ProjectionUpdateGuard, and which computes each model-view projection on its own thread.

#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/task.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace refreshtest {

/// Hidden-line mode of the projection item: 0 is the software path, which needs no OpenGL.
inline void setAcceleration(int value)
{
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(value, 0, 2, 1)));
}

class ProjectionRefreshTask : public Task
{
public:
    explicit ProjectionRefreshTask(std::shared_ptr<Sheet> sheet)
        : Task(QStringLiteral("Projections"), QStringLiteral("Updating projections"), -1), sheet(std::move(sheet))
    {
    }
    ~ProjectionRefreshTask() override { wait(); }

    /// Called on the task's thread before each projection is computed (the tests throw from it).
    std::function<void(int index)> beforeCompute;

    // What the run saw, for the tests.
    std::atomic<bool> prepared{false};
    std::atomic<int> computed{0};
    std::atomic<int> progressLength{0};
    /// The thread that computed the drawings.
    std::atomic<QThread*> computeThread{nullptr};
    /// User-interface time of the prepare (with the scheme check) and of the finish, in nanoseconds.
    std::atomic<qint64> prepareNanos{0};
    std::atomic<qint64> finishNanos{0};
    /// Drawings put into the scene, counted on the sheet's thread as each goes in.
    std::atomic<int> entered{0};

protected:
    void run() override
    {
        runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("ProjectionRefreshTask"), [this]() { body(); });
    }

private:
    void body()
    {
        QElapsedTimer clock;
        clock.start();
        {
            ProjectionUpdateGuard guard(sheet);
            prepareNanos = clock.nsecsElapsed();
            prepared = guard.isPrepared();
            if (guard.isPrepared())
                computeAll();
            guard.done();
            clock.restart();
            // Leaving the scope runs the finish and emits the finished signal.
        }
        finishNanos = clock.nsecsElapsed();
    }

    void computeAll()
    {
        QList<std::shared_ptr<ModelviewProjection>> projections;
        int length = 0;
        ProjectionUpdateGuard::runOnSheetThread(sheet.get(),
                                                [&]() { projections = sheet->getModelviewProjections(&length); });
        progressLength = length;
        setEnd(length);
        int position = 0;
        for (int i = 0; i < projections.size(); ++i) {
            if (beforeCompute)
                beforeCompute(i);
            const std::shared_ptr<ModelviewProjection>& projection = projections.at(i);
            computeThread = QThread::currentThread();
            projection->clearGraphicsData();
            projection->createGraphicItem();
            // The drawing enters the scene on the user-interface thread.
            ProjectionUpdateGuard::runOnSheetThread(sheet.get(), [&]() {
                projection->addToScene(sheet->getScene());
                projection->setDepth(projection->getDepth());
                ++entered;
            });
            ++computed;
            position += projection->isOrthogonal() ? 1 : 2;
            setPos(position);
        }
    }

    std::shared_ptr<Sheet> sheet;
};

} // namespace refreshtest
