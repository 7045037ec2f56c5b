// The replacement of 50 breakers on one plate (each breaker passing through its own cut-out of the
// plate) as one exchange load hands it over, and the plate's recut on its own: once per replacement,
// as the exchange does it, against once per breaker.

#include "gui/frames/management/exchangecompositions.h"

#include "benchwidgetmain.h"
#include "breakerlibrarysupport.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int BREAKERS = 50;

/// The plate with BREAKERS breakers of 10 A in a 10 x 5 grid, each with its cut-out.
struct FiftyBreakers
{
    explicit FiftyBreakers(breakertest::BreakerLibrary& library) : scene(&manager)
    {
        manager.setHistoryManager(&history);
        history.createProjectHistory(scene.project);
        manager.addActiveDesigner(scene.designer3D);
        manager.addActiveDesigner(scene.schemeDesigner);
        for (int i = 0; i < BREAKERS; ++i) {
            CompositionPtr breaker = library.compose(0);
            scene.addBreaker(breaker, -45.0 + 19.0 * (i % 10), -45.0 + 60.0 * (i / 10), true);
            breakers.append(breaker);
        }
        scene.plate->cutHoles();
    }
    ~FiftyBreakers()
    {
        manager.removeActiveDesigner(scene.designer3D);
        manager.removeActiveDesigner(scene.schemeDesigner);
    }

    CommandManager manager;
    HistoryManager history{&manager};
    breakertest::BreakerScene scene;
    QList<CompositionPtr> breakers;
};

breakertest::BreakerLibrary& library()
{
    static breakertest::BreakerLibrary instance;
    return instance;
}

void BM_ReplaceFiftyBreakers(benchmark::State& state)
{
    auto& lib = library();
    if (!lib.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<FiftyBreakers>(lib);
        QList<CompositionPtr> loaded;
        for (int i = 0; i < BREAKERS; ++i)
            loaded.append(lib.compose(2));
        ExchangeCompositions exchange(nullptr, lib.manager.get(), nullptr, &bench->manager, &bench->scene.tabs);
        state.ResumeTiming();
        exchange.slotFinishedExchangedCompositionLoad(bench->scene.designer3D, bench->breakers, loaded, true,
                                                      QStringLiteral("Current"));
        state.PauseTiming();
        QCoreApplication::processEvents();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceFiftyBreakers)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The plate's recut alone: Arg 1 is once per replacement, Arg 50 once per breaker.
void BM_PlateRecut(benchmark::State& state)
{
    auto& lib = library();
    if (!lib.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    FiftyBreakers bench(lib);
    const int times = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < times; ++i)
            bench.scene.plate->cutHoles();
    }
    state.counters["recuts"] = times;
}
BENCHMARK(BM_PlateRecut)->Arg(1)->Arg(BREAKERS)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
