// The task registry with many running tasks: one polling pass (the progress of every row read from
// its task and shown) and one refresh of the summed status-bar bar. Run by hand:
//   ninja -C build workbenchtasks_bench && build/bin/workbenchtasks_bench
#include "bench/benchwidgetmain.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "system/task.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSemaphore>

#include <memory>
#include <vector>

namespace {

// A task that runs until the bench lets it go.
class HeldTask : public Task
{
public:
    HeldTask(int index, QSemaphore* gate)
        : Task(QStringLiteral("Task %1").arg(index), QStringLiteral("held"), 100), gate(gate)
    {
        setPos(index % 100);
    }
    ~HeldTask() override { wait(); }

protected:
    void run() override { gate->acquire(); }

private:
    QSemaphore* gate;
};

struct Registry
{
    explicit Registry(int count)
    {
        dock = new StatusDockWidget(&window);
        dock->init();
        manager = new TaskManager(&window, dock);
        for (int i = 0; i < count; ++i) {
            tasks.push_back(std::make_unique<HeldTask>(i, &gate));
            manager->addTask(tasks.back().get());
            tasks.back()->start();
        }
        QElapsedTimer timer;
        timer.start();
        while (manager->getCountTask() < count && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (const auto& task : tasks)
            ids.push_back(task->getID());
    }
    ~Registry()
    {
        gate.release(static_cast<int>(tasks.size()));
        for (const auto& task : tasks)
            task->wait();
        delete manager;
        tasks.clear();
    }

    QMainWindow window;
    StatusDockWidget* dock = nullptr;
    TaskManager* manager = nullptr;
    QSemaphore gate;
    std::vector<std::unique_ptr<HeldTask>> tasks;
    std::vector<quint32> ids;
};

// One pass as the polling thread makes it: one progress request per row, handled on this thread.
void BM_PollingPass(benchmark::State& state)
{
    Registry registry(static_cast<int>(state.range(0)));
    if (registry.manager->getCountTask() != state.range(0)) {
        state.SkipWithError("tasks did not all start");
        return;
    }
    for (auto _ : state) {
        for (quint32 id : registry.ids)
            emit registry.manager->signalUpdate(id);
        emit registry.manager->signalUpdateMainProgress();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PollingPass)->RangeMultiplier(2)->Range(25, 200)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The refresh of the summed bar alone.
void BM_Refresh(benchmark::State& state)
{
    Registry registry(static_cast<int>(state.range(0)));
    if (registry.manager->getCountTask() != state.range(0)) {
        state.SkipWithError("tasks did not all start");
        return;
    }
    for (auto _ : state)
        registry.manager->getViewer()->updateMainProgress();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Refresh)->RangeMultiplier(2)->Range(25, 200)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
