// Saving a project from the main window: the user-interface time of the save preparation (file,
// header, the project's stream, the start of the write) against the write itself, and the whole save
// with and without a 640 x 480 thumbnail drawn by the project's 3D designer. The preparation's figure is
// the call to the save; its counter ui_pause_ms is the longest pause of the user-interface thread from
// that call until the write has ended, which holds whatever the save leaves to the next turns of the
// event loop (the interface thread's share of the save, whichever turn it falls in); ui_busy_ms is that
// share summed over the turns longer than 2 ms, per save; ui_cpu_ms is the interface thread's processor
// time from the call until the write has ended, per save (the probe's ticks included), which a loaded
// machine does not inflate as it does the other two. BM_FirstSave saves projects just made, whose models'
// stored shapes the save makes; the repeated saves of BM_SavePreparation find them made (an untimed save
// comes before them).
// Run on a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/mainframe_save_bench

#include "benchwidgetmain.h"
#include "stallprobe.h"

#include "mainframeprojectsupport.h"

#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <time.h>

namespace {

using namespace projecttest;

void setThumbnails(bool on, int width = 640, int height = 480)
{
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("Project/Save thumbnails when saving project"), on);
    for (const auto& entry : {std::make_pair("Project/Thumbnail project width", width),
                              std::make_pair("Project/Thumbnail project height", height)}) {
        TypeInt value = settings->getValue(QString::fromLatin1(entry.first)).value<TypeInt>();
        value.setValue(entry.second);
        settings->setValue(QString::fromLatin1(entry.first), QVariant::fromValue(value));
    }
}

/// The processor time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Runs the event loop until the window has no write under way.
void waitForWrites(MainFrame* frame)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!frame->isWriteRunning())
            loop.quit();
    });
    poll.start(1);
    if (frame->isWriteRunning())
        loop.exec();
}

struct Bench
{
    QTemporaryDir dir;
    ProjectWindow window;
    std::shared_ptr<SwitchboardProject> project;

    explicit Bench(int n) : project(manyCompositionsProject(n, true))
    {
        window.realSwitchboardTabs = true;
        project->setFilePath(dir.filePath(QStringLiteral("Big.ykp")));
        window.showReal3D(project);
    }
};

/// The preparation only: what the user-interface thread spends before the write runs on its own.
void BM_SavePreparation(benchmark::State& state)
{
    setThumbnails(false);
    Bench b(int(state.range(0)));
    // One untimed save first: each run of the case starts on a new window, and its first save (the
    // models' stored shapes, the view's first off-screen image) is BM_FirstSave's figure, not this one's.
    b.project->updateChangedFlag(Project::CHANGED_3D_VIEW);
    if (!b.window->saveProject(b.project, false))
        state.SkipWithError("the save did not start");
    waitForWrites(b.window.get());
    double pause = 0;
    double busy = 0;
    double cpu = 0;
    for (auto _ : state) {
        benchsupport::StallProbe probe;
        probe.start();
        const double cpuStart = threadCpuMs();
        b.project->updateChangedFlag(Project::CHANGED_3D_VIEW);
        if (!b.window->saveProject(b.project, false))
            state.SkipWithError("the save did not start");
        state.PauseTiming();
        waitForWrites(b.window.get());
        cpu += threadCpuMs() - cpuStart;
        pause = std::max(pause, probe.stop());
        busy += probe.busyMs();
        state.ResumeTiming();
    }
    state.counters["ui_pause_ms"] = pause;
    state.counters["ui_busy_ms"] = benchmark::Counter(busy, benchmark::Counter::kAvgIterations);
    state.counters["ui_cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SavePreparation)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The first save of each project, until its write has ended; the project is made and shown untimed.
void BM_FirstSave(benchmark::State& state)
{
    setThumbnails(false);
    double pause = 0;
    double busy = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bench>(int(state.range(0)));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchsupport::StallProbe probe;
        probe.start();
        const double cpuStart = threadCpuMs();
        b->project->updateChangedFlag(Project::CHANGED_3D_VIEW);
        if (!b->window->saveProject(b->project, false))
            state.SkipWithError("the save did not start");
        waitForWrites(b->window.get());
        cpu += threadCpuMs() - cpuStart;
        pause = std::max(pause, probe.stop());
        busy += probe.busyMs();
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["ui_pause_ms"] = pause;
    state.counters["ui_busy_ms"] = benchmark::Counter(busy, benchmark::Counter::kAvgIterations);
    state.counters["ui_cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSave)->Arg(2000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The whole save until the end of the write has been handled, without (0) and with (1) a thumbnail.
void BM_SaveAndWait(benchmark::State& state)
{
    setThumbnails(state.range(1) != 0);
    Bench b(int(state.range(0)));
    for (auto _ : state) {
        b.project->updateChangedFlag(Project::CHANGED_3D_VIEW);
        if (!b.window->saveProjectAndWaitForFinished(b.project))
            state.SkipWithError("the save failed");
    }
    setThumbnails(false);
}
BENCHMARK(BM_SaveAndWait)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The thumbnail alone: the 3D designer's 640 x 480 image and its PNG file.
void BM_Thumbnail640x480(benchmark::State& state)
{
    Bench b(int(state.range(0)));
    Designer* designer = b.window.tab(b.project)->getDesigner(0);
    const QString path = b.dir.filePath(QStringLiteral("Big.png"));
    for (auto _ : state) {
        const QImage image = designer->generateImage(640, 480);
        image.save(path);
    }
}
BENCHMARK(BM_Thumbnail640x480)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setApplicationName(QStringLiteral("ZOK2"));
    return runKernelQuietBenchmarks(argc, argv);
}
