// Selecting every composition of a project: the selection manager's single highlight pass against
// a Control click on each composition in turn, and against those clicks with every selected composition
// highlighted again after each one. 250, 500 and 1,000 compositions with 5 displayed presentations
// each; the single pass must grow linearly, and so must the clicks (each one costs the same). The clicks
// run on 2,000 and 4,000 compositions too: a click's own work is fixed, but what it reads of the kernel's
// and the registry's objects stays in the processor's caches only up to some size of scene (on a shared
// machine a smaller one), so the time per click steps up once there and is level again past it. The
// "per_composition" column is the time of one click (or of one composition of the single pass).
// Two yardsticks beside the clicks show where that step comes from: the same toggles made straight on
// the context without the manager (the kernel's own share of a click), and the clicks with the
// processor's caches emptied before each round, so that no size of scene finds the previous round's
// objects still cached and the time per click is what a click costs from memory.
// Needs an X display for the context (run under xvfb-run):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_selection_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/corpus_selection_bench
#include "bench/benchgrowth.h"
#include "core/model/compositiongroup.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/standins.h"
#include "core/model/tests/viewerfixture.h"

#include <benchmark/benchmark.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int PRESENTATIONS = 5;

struct Scene
{
    std::unique_ptr<ViewerFixture> viewer;
    std::shared_ptr<TestProject> project;
    std::vector<Handle(AIS_Shape)> shapes;

    ~Scene()
    {
        for (const auto& shape : shapes)
            Composition::disconnect(shape);
    }
};

// One project of `count` top-level compositions, each with its displayed presentations; the
// viewer is kept for the whole run.
Scene& scene(int count)
{
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& entry = scenes[count];
    if (!entry) {
        entry.reset(new Scene);
        entry->viewer = ViewerFixture::make(false);
        entry->project = std::make_shared<TestProject>();
        if (!entry->viewer)
            return *entry;
        const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
        for (int i = 0; i < count; ++i) {
            auto composition = TestComposition::make(QString::number(i));
            for (int k = 0; k < PRESENTATIONS; ++k) {
                Handle(AIS_Shape) shape = new AIS_Shape(box);
                entry->viewer->context->Display(shape, AIS_WireFrame, 0, false);
                Composition::connect(shape, composition);
                entry->shapes.push_back(shape);
            }
            entry->project->addObject(composition);
        }
    }
    return *entry;
}

// Writes to every cache line of a buffer larger than the processor's caches, which leaves none of
// the scene's objects in them.
void evictCaches()
{
    static std::vector<char> buffer(std::size_t(64) << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64)
        ++buffer[i];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

// Times `select` on a fresh selection each round; the unselecting between rounds is not timed, nor
// the emptying of the caches when asked for.
template <typename Select> void run(benchmark::State& state, Select select, bool coldCaches = false)
{
    Scene& s = scene(int(state.range(0)));
    if (!s.viewer) {
        state.SkipWithError("no 3D viewer (run under xvfb-run)");
        return;
    }
    SelectionManager manager;
    manager.setContext(s.viewer->context);
    const auto compositions = s.project->getCompositions(true);
    for (auto _ : state) {
        select(manager, s.project, compositions);
        state.PauseTiming();
        manager.unselectAllObjects3D();
        if (coldCaches)
            evictCaches();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_composition"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void selectAllOnePass(benchmark::State& state)
{
    run(state, [](SelectionManager& manager, const std::shared_ptr<TestProject>& project, const auto&) {
        manager.selectAllCompositions(project);
    });
}

// The same end state reached as a Control click on each composition in turn, as the 3D designer
// makes it (no composition holds another, so nothing leaves the selection on the way).
void selectAllOneByOne(benchmark::State& state)
{
    run(state, [](SelectionManager& manager, const auto&, const QList<std::shared_ptr<Composition>>& compositions) {
        for (const auto& c : compositions)
            manager.selectObject3D(c, SelectionModes::ControlSelection);
    });
}

// The same clicks, each round starting with nothing of the scene in the processor's caches.
void selectAllOneByOneColdCaches(benchmark::State& state)
{
    run(
        state,
        [](SelectionManager& manager, const auto&, const QList<std::shared_ptr<Composition>>& compositions) {
            for (const auto& c : compositions)
                manager.selectObject3D(c, SelectionModes::ControlSelection);
        },
        true);
}

// What the kernel does of those clicks, without the manager: each composition's shapes toggled on the
// context in the registry's order, composition by composition; the context's selection is cleared
// between rounds (not timed).
void toggleOnContextOneByOne(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    if (!s.viewer) {
        state.SkipWithError("no 3D viewer (run under xvfb-run)");
        return;
    }
    const auto& context = s.viewer->context;
    std::vector<std::vector<Handle(AIS_InteractiveObject)>> shapesByComposition;
    for (const auto& c : s.project->getCompositions(true)) {
        if (const auto* connected = Composition::getConnected(c))
            shapesByComposition.emplace_back(connected->cbegin(), connected->cend());
    }
    for (auto _ : state) {
        for (const auto& shapes : shapesByComposition) {
            for (const auto& shape : shapes)
                context->AddOrRemoveSelected(shape, false);
        }
        state.PauseTiming();
        context->ClearSelected(false);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_composition"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The Control clicks as they were highlighted before: after each one, every selected composition is
// highlighted again (the yardstick of the clicks above).
void selectAllOneByOneHighlightingAll(benchmark::State& state)
{
    run(state, [](SelectionManager& manager, const auto&, const QList<std::shared_ptr<Composition>>& compositions) {
        for (const auto& c : compositions) {
            for (const auto& selected : manager.getSelectedCompositions())
                manager.selectCompositionShapes(selected);
            manager.selectObject3D(c, SelectionModes::SingleSelection);
        }
    });
}

} // namespace

// The sizes of scene the clicks are timed at.
static void clickSizes(benchmark::internal::Benchmark* bench)
{
    for (const int count : {250, 500, 1000, 2000, 4000})
        bench->Arg(count);
    bench->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(selectAllOnePass)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(selectAllOneByOne)->Apply(clickSizes);
BENCHMARK(selectAllOneByOneColdCaches)->Apply(clickSizes);
BENCHMARK(toggleOnContextOneByOne)->Apply(clickSizes);
BENCHMARK(selectAllOneByOneHighlightingAll)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    benchmark::Shutdown();
    return 0;
}
