// Hand-over between instances: from a second instance's save to the running watcher's openFiles signal
// (the polling interval of one second dominates: expect about half of it), and the two file steps on
// their own, the writer's save and the reader's take, which is what each poll and each hand-over costs.

#include "gui/frames/mainframe/mainframe.h"
#include "runner/openlaterwatcher.h"

#include "benchwidgetmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

std::unique_ptr<OpenLaterWatcher> quietWatcher()
{
    auto watcher = std::make_unique<OpenLaterWatcher>();
    watcher->cancel();
    return watcher;
}

void BM_HandOverSaveToOpenFiles(benchmark::State& state)
{
    // A real window with its libraries skipped; the handed paths have a suffix it does not open, so the
    // measure ends at the signal.
    MainFrame window(nullptr, nullptr, true, false);
    OpenLaterWatcher running;
    running.setMainFrame(&window);
    auto writer = quietWatcher();
    int iteration = 0;
    for (auto _ : state) {
        // Saves fall at spread phases of the watcher's poll, as a user's second start would.
        state.PauseTiming();
        {
            QEventLoop pause;
            QTimer::singleShot((iteration++ * 373) % OpenLaterWatcher::POLL_INTERVAL_MS, &pause, &QEventLoop::quit);
            pause.exec();
        }
        state.ResumeTiming();
        QEventLoop loop;
        QElapsedTimer clock;
        const auto connection = QObject::connect(&running, &OpenLaterWatcher::openFiles, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a lost hand-over shows as a 5 s time
        clock.start();
        writer->addFile(QStringLiteral("/bench/handed.txt"));
        if (!writer->save())
            state.SkipWithError("save failed");
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(clock.nsecsElapsed() / 1e9).count());
        QObject::disconnect(connection);
        QCoreApplication::processEvents(); // the slot takes the list
    }
}
BENCHMARK(BM_HandOverSaveToOpenFiles)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SaveOnly(benchmark::State& state)
{
    auto writer = quietWatcher();
    auto reader = quietWatcher();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            writer->addFile(QStringLiteral("/bench/projects/project-%1.ykp").arg(i));
        if (!writer->save())
            state.SkipWithError("save failed");
        state.PauseTiming();
        reader->reload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveOnly)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TakeOnly(benchmark::State& state)
{
    auto writer = quietWatcher();
    auto reader = quietWatcher();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < state.range(0); ++i)
            writer->addFile(QStringLiteral("/bench/projects/project-%1.ykp").arg(i));
        writer->save();
        state.ResumeTiming();
        if (!reader->reload())
            state.SkipWithError("nothing taken");
        state.PauseTiming();
        reader = quietWatcher(); // a fresh pending list
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeOnly)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

/// An idle poll: no hand-over file.
void BM_IdlePoll(benchmark::State& state)
{
    auto reader = quietWatcher();
    for (auto _ : state)
        benchmark::DoNotOptimize(reader->reload());
}
BENCHMARK(BM_IdlePoll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The hand-over file lives in the private temporary folder: a folder of this run's own, so that no
    // running program takes part.
    QTemporaryDir sandbox;
    qputenv("XDG_RUNTIME_DIR", sandbox.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    return runProgramNamedBenchmarks(argc, argv);
}
