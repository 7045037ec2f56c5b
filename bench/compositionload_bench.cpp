// Library loads on loader threads: 500 loads of RCD entries spread by the loading manager over 1, 4
// and 8 loaders, against the same loads called directly on one thread; and the progress count of a
// 2,000-composition project taken before its load, against the load itself.

#include "benchwidgetmain.h"

#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/tests/rcdlibrarysupport.h"

#include "system/settings/types/typeint.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// The queued and direct load benchmarks drive the same library manager with the same four entries,
// so their loads/s figures can be compared. The queued one hands its requests to a loading manager
// and counts finished signals while serving events; the direct one calls the library in a plain
// loop. The project benchmarks build their list from the same entries.
constexpr int LOADS = 500;

rcdtest::RcdLibrary& library()
{
    // Built on the first call, which comes from a running benchmark, so the application and the
    // sandboxed settings from main already exist by then.
    static rcdtest::RcdLibrary rcd;
    return rcd;
}

/// args: loaders, with models (cached clones) or without (each load reads its part file).
void BM_LoadsOverLoaders(benchmark::State& state)
{
    auto& rcd = library();
    const int threads = int(state.range(0));
    const bool withModels = state.range(1) != 0;
    Settings::getInstance()->setValue(QStringLiteral("Library.Number of threads loading"),
                                      QVariant::fromValue(TypeInt(threads, 1, 16, 1)));
    CompositionLoadingManager manager(rcd.manager.get(), nullptr);
    int delivered = 0;
    QObject::connect(&manager, &CompositionLoadingManager::signalfinishedLoad,
                     [&](Designer*, QList<CompositionPtr>, bool, QPoint, bool) { ++delivered; });
    for (auto _ : state) {
        // Without this reset the second iteration would start at 500 and skip the wait below.
        delivered = 0;
        for (int i = 0; i < LOADS; ++i)
            manager.loadComposition(rcd.entry(i % 4), nullptr, LOAD_LIBRARY_ITEMS, 1, withModels, QPoint(i, 0));
        // Relies on one signal per request; there is no time limit.
        while (delivered < LOADS)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    state.counters["loads/s"] = benchmark::Counter(double(LOADS) * state.iterations(), benchmark::Counter::kIsRate);
}
// Wall time is measured because the loaders work outside the benchmark's own thread. The growth
// lines pair runs with the same second argument, so 1 -> 4 and 4 -> 8 are compared separately with
// and without models.
BENCHMARK(BM_LoadsOverLoaders)->ArgsProduct({{1, 4, 8}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadsDirectOnOneThread(benchmark::State& state)
{
    auto& rcd = library();
    const bool withModels = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < LOADS; ++i) {
            bool ok = false;
            auto c = rcd.manager->getCompositionFromLibraryAndUpdate(rcd.entry(i % 4), ok, nullptr, nullptr, false,
                                                                     true, withModels, true);
            benchmark::DoNotOptimize(c);
        }
    }
    state.counters["loads/s"] = benchmark::Counter(double(LOADS) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadsDirectOnOneThread)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

QList<CompositionPtr> storedProject(int size)
{
    auto& rcd = library();
    QList<CompositionPtr> list;
    // The index wraps over four entries, so a size of 2,000 holds 500 of each.
    for (int i = 0; i < size; ++i)
        list << rcdtest::RcdLibrary::stored(rcd.cuid(i % 4));
    return list;
}

void BM_ProjectCountBeforeLoad(benchmark::State& state)
{
    auto& rcd = library();
    TaskCompositionLoad loader(rcd.manager.get());
    const auto list = storedProject(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(loader.calculateProjectCompositionsCount(list));
}
BENCHMARK(BM_ProjectCountBeforeLoad)->Unit(benchmark::kMillisecond);

void BM_ProjectLoad(benchmark::State& state)
{
    auto& rcd = library();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration loads a newly made list, built off the clock; its release at the end of
        // the body is timed.
        const auto list = storedProject(2000);
        state.ResumeTiming();
        bool ok = true;
        rcd.manager->loadCompositions(list, ok, {}, true, false);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
