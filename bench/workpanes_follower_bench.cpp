// The sheet template follower's work at a showing of a sheet designer whose project holds 2,000
// compositions, half of them new to the sheet: the whole show (the candidates by the sheet's own rules
// and the difference; no refresh is pending, so nothing is asked or run), and the "new to the sheet"
// difference alone with a hash set against a search of the shown list for every candidate.
#include "bench/benchsheetmain.h"

#include "command/commandmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/sheet/designersheettool.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <memory>

namespace {

using CompositionPtr = std::shared_ptr<Composition>;

/// Light compositions (no shape): the follower never looks at their solids.
QList<CompositionPtr> makeCompositions(int count)
{
    QList<CompositionPtr> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("box %1").arg(i));
        list.append(composition);
    }
    return list;
}

/// Every other composition shown: the candidates in project order, half of them new.
QList<CompositionPtr> everyOther(const QList<CompositionPtr>& all)
{
    QList<CompositionPtr> half;
    for (int i = 0; i < all.size(); i += 2)
        half.append(all[i]);
    return half;
}

/// The difference as a plain list search would make it: one scan of the shown list per candidate.
QList<CompositionPath> newPathsByListSearch(const QList<CompositionPtr>& shown, const QList<CompositionPtr>& candidates)
{
    QList<CompositionPath> paths;
    for (const CompositionPtr& composition : candidates)
        if (composition && !shown.contains(composition))
            paths.append(composition->buildInternalPath());
    return paths;
}

void BM_FollowerShow(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto project = std::make_shared<SwitchboardProject>(false);
    const QList<CompositionPtr> all = makeCompositions(count);
    for (const CompositionPtr& composition : all)
        project->addComposition(composition, false);
    auto sheet = std::make_shared<Sheet>(project.get(), 4);
    sheet->updateCompositionsForProjections(everyOther(all));
    CommandManager manager;
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    DesignerSheetTool follower(&manager, &designer);
    emit designer.signalDesignerShowEvent(); // the first showing, with its fit, out of the loop
    for (auto _ : state)
        emit designer.signalDesignerShowEvent();
    if (sheet->getCompositionsForProjections().size() != count / 2)
        state.SkipWithError("a showing changed the sheet's list");
    state.SetComplexityN(count);
}
BENCHMARK(BM_FollowerShow)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

template <bool hashed> void differenceBench(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto project = std::make_shared<SwitchboardProject>(false);
    const QList<CompositionPtr> all = makeCompositions(count);
    for (const CompositionPtr& composition : all)
        project->addComposition(composition, false);
    const QList<CompositionPtr> shown = everyOther(all);
    for (auto _ : state) {
        const QList<CompositionPath> paths =
            hashed ? DesignerSheetTool::newCompositionPaths(shown, all) : newPathsByListSearch(shown, all);
        benchmark::DoNotOptimize(paths.size());
    }
    state.SetComplexityN(count);
}

void BM_NewToSheetHashSet(benchmark::State& state)
{
    differenceBench<true>(state);
}
BENCHMARK(BM_NewToSheetHashSet)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_NewToSheetListSearch(benchmark::State& state)
{
    differenceBench<false>(state);
}
BENCHMARK(BM_NewToSheetListSearch)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
