// The choice of compositions of a model-view projection and the snap primitives behind it:
//  - ModelviewProjection::set over 5,000 nested compositions (argument 0: every composition of a
//    three-level tree chosen, and 100 of them twice; 1: its 4,500 leaves and 100 of them twice): the pruning through a
//    hashed count of the entries left, against the rule that compares every pair, against minimalClone of the kept
//    compositions alone, and the whole set;
//  - CompositionPrimitiveManager for 500 copies of one part of about 100 faces (one identity): one
//    computation and 499 cache hits, directly and through the constructor of the projection's
//    dimension manager, against Model::getPrimitives of each copy.
#include "benchsheetmain.h"

#include "core/model/geometry/compositionprimitivemanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/tests/projector/projectionfixtures.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>

using namespace projectiontest;

namespace {

/// A tree of 50 tops, each with 10 children of 9 grandchildren (5,050 compositions), each holding one
/// small box; the choice is every composition, then 100 of them again.
struct NestedChoice
{
    QList<CompositionPtr> tops;
    /// Every composition and 100 repeats: most entries go.
    QList<CompositionPtr> choice;
    /// Every leaf and 100 repeats: only the repeats go, the pairwise rule compares nearly every pair.
    QList<CompositionPtr> leaves;

    NestedChoice()
    {
        const TopoDS_Shape shape = box(0, 0, 0, 10, 10, 10);
        const auto make = [&shape] {
            auto c = std::make_shared<Composition>();
            auto model = std::make_shared<Model>();
            model->setTopoShape(shape);
            c->addModel(model);
            return c;
        };
        for (int t = 0; t < 50; ++t) {
            auto top = make();
            tops << top;
            choice << top;
            for (int m = 0; m < 10; ++m) {
                auto middle = make();
                top->addComposition(middle, false, true);
                choice << middle;
                for (int l = 0; l < 9; ++l) {
                    auto leaf = make();
                    middle->addComposition(leaf, false, true);
                    choice << leaf;
                    leaves << leaf;
                }
            }
        }
        for (int n = 0; n < 100; ++n) {
            choice << choice[(n * 37) % choice.size()];
            leaves << leaves[(n * 37) % leaves.size()];
        }
    }
};

NestedChoice& nested()
{
    static NestedChoice choice;
    return choice;
}

/// Argument 0: every composition chosen; 1: every leaf.
const QList<CompositionPtr>& choiceOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? nested().choice : nested().leaves;
}

/// Every entry against every other, as the choice was once pruned.
QList<CompositionPtr> pairwisePruned(QList<CompositionPtr> w)
{
    for (int i = 0; i < w.size(); ++i) {
        QSet<Composition*> ancestors;
        for (auto p = w[i]->getParentComposition(); p; p = p->getParentComposition())
            ancestors.insert(p.get());
        for (int j = 0; j < w.size(); ++j) {
            if (j == i)
                continue;
            if (w[j] == w[i] || ancestors.contains(w[j].get())) {
                w.removeAt(i);
                --i;
                break;
            }
        }
    }
    return w;
}

void hashedPruning(benchmark::State& state)
{
    const QList<CompositionPtr>& choice = choiceOf(state);
    const QList<CompositionPtr> reference = pairwisePruned(choice);
    if (ModelviewProjection::pruneNestedCompositions(choice) != reference) {
        state.SkipWithError("the hashed pruning disagrees with the pairwise rule");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelviewProjection::pruneNestedCompositions(choice));
    state.counters["entries"] = double(choice.size());
    state.counters["kept"] = double(reference.size());
}

void pairwisePruning(benchmark::State& state)
{
    const QList<CompositionPtr>& choice = choiceOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(pairwisePruned(choice));
    state.counters["entries"] = double(choice.size());
}

void minimalCloneAlone(benchmark::State& state)
{
    const QList<CompositionPtr> kept = ModelviewProjection::pruneNestedCompositions(choiceOf(state));
    for (auto _ : state) {
        auto holder = std::make_shared<Composition>();
        for (const CompositionPtr& c : kept)
            holder->addComposition(c->minimalClone(true), true, false);
        benchmark::DoNotOptimize(holder);
    }
    state.counters["clones"] = double(kept.size());
}

void wholeSet(benchmark::State& state)
{
    QList<CompositionPtr> choice = choiceOf(state);
    auto projection = std::make_shared<ModelviewProjection>();
    projection->init();
    for (auto _ : state)
        projection->set(nullptr, choice);
    state.counters["paths"] = double(projection->getCompositionPaths().size());
}

const TopoDS_Shape& device()
{
    static const TopoDS_Shape shape = meshed(deviceShape());
    return shape;
}

/// 500 copies of one part: one identity, each copy placed elsewhere.
QList<CompositionPtr> copies(int count)
{
    QList<CompositionPtr> parts;
    CUID identity;
    identity.setLibraryKey(1);
    for (int n = 0; n < count; ++n) {
        auto part = std::make_shared<Composition>();
        auto model = std::make_shared<Model>();
        model->setTopoShape(device());
        part->addModel(model);
        part->setCUID(identity);
        part->translate(gp_Vec((n % 20) * 130.0, (n / 20) * 90.0, 0.0), false);
        parts << part;
    }
    return parts;
}

void primitiveCache(benchmark::State& state)
{
    QList<CompositionPtr> parts = copies(int(state.range(0)));
    auto* cache = CompositionPrimitiveManager::instance();
    const quint64 before = cache->getComputationCount();
    qint64 points = 0;
    for (auto _ : state) {
        // A fresh identity each round, so that every round pays the one computation.
        state.PauseTiming();
        CUID identity;
        for (const CompositionPtr& part : parts)
            part->setCUID(identity);
        state.ResumeTiming();
        QList<CompositionPath> paths;
        QList<QList<gp_Pnt>> vertices;
        QList<QList<QList<int>>> edges;
        QList<QList<QList<int>>> arcs;
        QList<gp_Trsf> transformations;
        cache->getPrimitives(paths, vertices, edges, arcs, transformations, parts);
        points = vertices.isEmpty() ? 0 : vertices.first().size();
    }
    state.counters["computations_per_round"] =
        double(cache->getComputationCount() - before) / double(state.iterations());
    state.counters["vertices_per_part"] = double(points);
}

/// The dimension manager of a projection built over the copies: its constructor asks the cache.
void dimensionManager(benchmark::State& state)
{
    QList<CompositionPtr> parts = copies(int(state.range(0)));
    auto* cache = CompositionPrimitiveManager::instance();
    const quint64 before = cache->getComputationCount();
    for (auto _ : state) {
        state.PauseTiming();
        CUID identity;
        for (const CompositionPtr& part : parts)
            part->setCUID(identity);
        state.ResumeTiming();
        ProjectionDimManager manager(nullptr, parts);
        benchmark::DoNotOptimize(manager.getPoints().size());
    }
    state.counters["computations_per_round"] =
        double(cache->getComputationCount() - before) / double(state.iterations());
}

void modelPrimitivesOfEach(benchmark::State& state)
{
    const QList<CompositionPtr> parts = copies(int(state.range(0)));
    qint64 points = 0;
    for (auto _ : state) {
        for (const CompositionPtr& part : parts) {
            QList<gp_Pnt> vertices;
            QList<QList<int>> edges;
            QList<QList<int>> arcs;
            for (const auto& model : part->getModels())
                model->getPrimitives(vertices, edges, arcs, true);
            points = vertices.size();
        }
    }
    state.counters["vertices_per_part"] = double(points);
}

} // namespace

BENCHMARK(hashedPruning)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pairwisePruning)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(minimalCloneAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(primitiveCache)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(dimensionManager)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(modelPrimitivesOfEach)->Arg(500)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    silenceKernel();
    return runSheetBenchmarks(argc, argv);
}
