// A drop of a library entry whose part holds 200 models on the 3D designer of a project in the main
// window, until the window reports the project ready, and its two halves measured apart: the load (the
// loading manager's round trip on a loader thread, the 200 models read from the part file) and the
// command that puts the loaded composition into the project (cmd::AddObject3D beside the scene, with
// its undo outside the timing). The project tab holds a 3D designer, so the benchmark needs a display:
// xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/mainframe_drop_bench

#include "benchwidgetmain.h"

#include "gui/frames/tests/mainframelibaddsupport.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int MODELS = 200;

/// Runs the event loop until the flag is set (at most 120 s).
void waitFor(const bool& flag)
{
    QElapsedTimer timer;
    timer.start();
    while (!flag && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

libaddtest::Window& window()
{
    static libaddtest::Window* made = [] {
        auto* w = new libaddtest::Window(MODELS);
        w->newProject();
        return w;
    }();
    return *made;
}

std::shared_ptr<CompositionData> entry()
{
    return window()->getLibraryManager()->getCompositionDataByCUID(window().cuid(libaddtest::MANY_MODELS_ENTRY), true);
}

void undoAll()
{
    CommandsHistory* history = window().history();
    while (history && history->isUndo())
        history->undo();
}

/// The load alone: request to answer.
void BM_DropLoad(benchmark::State& state)
{
    CompositionLoadingManager* loading = window()->getCompositionLoadingManager();
    const auto item = entry();
    QList<CompositionPtr> loaded;
    for (auto _ : state) {
        bool answered = false;
        QMetaObject::Connection connection =
            QObject::connect(loading, &CompositionLoadingManager::signalfinishedLoad, window().get(),
                             [&](Designer*, QList<CompositionPtr> c, bool, QPoint, bool) {
                                 loaded = c;
                                 answered = true;
                             });
        // No designer: the answer is dropped by the window and only this receiver takes it.
        loading->loadComposition(item, nullptr, LOAD_LIBRARY_ITEMS, 1, true, QPoint(0, 0));
        waitFor(answered);
        state.PauseTiming();
        QObject::disconnect(connection);
        state.ResumeTiming();
    }
    state.counters["models"] = loaded.isEmpty() ? 0 : double(loaded.first()->getModels().size());
}

/// The command alone: the loaded composition put beside the scene on the 3D designer.
void BM_DropCommand(benchmark::State& state)
{
    CompositionLoadingManager* loading = window()->getCompositionLoadingManager();
    const auto item = entry();
    Designer* designer = window()->getCurrentDesigner();
    ProjectGUI* tab = window()->getCurrentPGUI();
    for (auto _ : state) {
        state.PauseTiming();
        QList<CompositionPtr> loaded;
        bool answered = false;
        QMetaObject::Connection connection =
            QObject::connect(loading, &CompositionLoadingManager::signalfinishedLoad, window().get(),
                             [&](Designer*, QList<CompositionPtr> c, bool, QPoint, bool) {
                                 loaded = c;
                                 answered = true;
                             });
        loading->loadComposition(item, nullptr, LOAD_LIBRARY_ITEMS, 1, true, QPoint(0, 0));
        waitFor(answered);
        QObject::disconnect(connection);
        QList<Object3DPtr> objects;
        for (const CompositionPtr& c : loaded)
            objects << c;
        state.ResumeTiming();
        window()->getCommandManager()->execute(std::make_shared<cmd::AddObject3D>(
            objects, designer, window()->getLibraryManager(), false, true, tab, true));
        state.PauseTiming();
        undoAll();
        state.ResumeTiming();
    }
}

/// The whole drop: from the drop to the project standing ready with the part added.
void BM_DropUntilProjectIsReady(benchmark::State& state)
{
    const CUID cuid = window().cuid(libaddtest::MANY_MODELS_ENTRY);
    for (auto _ : state) {
        bool ready = false;
        QMetaObject::Connection connection = QObject::connect(window().get(), &MainFrame::signalProjectIsReady,
                                                              window().get(), [&ready](ProjectPtr) { ready = true; });
        window()->slotDesignerDropCuid(cuid, -1, Qt::LeftButton);
        waitFor(ready);
        state.PauseTiming();
        QObject::disconnect(connection);
        undoAll();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DropLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropUntilProjectIsReady)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The window reads and writes the program's settings: keep them in a folder of the run.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    qputenv("TMPDIR", sandbox.path().toLocal8Bit());
    return runKernelQuietBenchmarks(argc, argv);
}
