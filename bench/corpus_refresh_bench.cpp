// Projection refresh of a sheet: 10 model-view projections of a panel of 500 box compositions with 300
// old dimensions on 150 of them (two per composition), hidden lines in software mode.
//  - the three phases one by one: prepare and finish as user-interface time on this thread, compute
//    (every projection's drawing) on a worker thread; counters: primitive tables computed per pass
//    against the compositions measured; once with the projections bound and the tables computed by
//    the prepare and the finish themselves (the synchronous refresh), once with both on the worker as
//    the update guard does it;
//  - the finish's dimension pass against the same re-binding with tables computed per dimension, which
//    is what a pass without shared tables would do;
//  - the whole update on the real task with its blocking rendezvous, as the update command runs it:
//    the task's time in making and leaving the update guard (waits), and the user-interface thread's
//    turns serving the rendezvous (the prepare's, the finish's longest, a drawing's longest entry into
//    the scene, the longest of all, and how many turns the finish takes).
#include "bench/benchsheetmain.h"
#include "core/model/models/model.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/refreshtestsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int COMPOSITIONS = 500;
constexpr int MEASURED = 150;
constexpr int PROJECTIONS = 10;

/// A switchboard project whose compositions the benchmark adds directly.
class BenchProject : public SwitchboardProject
{
public:
    using Project::addComposition;
};

/// A sheet that counts the primitive tables its dimension pass computes.
class CountingSheet : public Sheet
{
public:
    explicit CountingSheet(Project* project) : Sheet(project, 0) {}
    void add(const SheetComponentPtr& component) { components.append(component); }
    int computed = 0;

protected:
    void computePrimitiveTables(const PrimitiveSource& source, QHash<int, CompositionPoint>* points,
                                QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                QHash<int, CompositionEdge>* edges) override
    {
        ++computed;
        Sheet::computePrimitiveTables(source, points, aliases, arcs, edges);
    }
};

/// The panel: 500 boxes in rows of 25, each its own user composition.
struct Panel
{
    Panel()
    {
        projectiontest::silenceKernel();
        project = std::make_shared<BenchProject>();
        for (int i = 0; i < COMPOSITIONS; ++i) {
            auto c = std::make_shared<Composition>();
            c->setCompositionName(QStringLiteral("box %1").arg(i));
            auto model = std::make_shared<Model>();
            const double x = (i % 25) * 30.0;
            const double y = (i / 25) * 40.0;
            model->setTopoShape(projectiontest::box(x, y, 0, 20, 30, 10 + i % 7));
            c->addModel(model);
            project->addComposition(c, false);
            compositions.append(c);
        }
        // Two vertices of every measured composition, as the pass will find them again.
        for (int i = 0; i < MEASURED; ++i) {
            QHash<int, CompositionPoint> points;
            QHash<int, int> aliases;
            QHash<int, CompositionArc> arcs;
            QHash<int, CompositionEdge> edges;
            compositions.at(i)->calculateCompositionPointsAndArcs(&points, &aliases, &arcs, &edges);
            const QList<int> numbers = points.keys();
            pairs.append(qMakePair(points.value(numbers.at(0)), points.value(numbers.at(1))));
        }
    }

    /// A fresh sheet with the projections drawn and the dimensions in place, marked for a refresh.
    std::unique_ptr<CountingSheet> sheet(QGraphicsScene* scene) const
    {
        auto made = std::make_unique<CountingSheet>(project.get());
        const ModelviewProjection::ProjectionType types[PROJECTIONS] = {
            ModelviewProjection::PT_FRONT,     ModelviewProjection::PT_TOP,      ModelviewProjection::PT_LEFT,
            ModelviewProjection::PT_RIGHT,     ModelviewProjection::PT_BACK,     ModelviewProjection::PT_BOTTOM,
            ModelviewProjection::PT_ISOMETRIC, ModelviewProjection::PT_DIMETRIC, ModelviewProjection::PT_FRONT,
            ModelviewProjection::PT_TOP};
        std::shared_ptr<ModelviewProjection> first;
        for (const auto type : types) {
            auto projection = std::make_shared<ModelviewProjection>(project.get(), type, gp_Vec(0, 0, 1),
                                                                    gp_Vec(0, 1, 0), false, false);
            projection->init();
            QList<std::shared_ptr<Composition>> shown = compositions;
            projection->set(project.get(), shown);
            made->add(projection);
            if (!first)
                first = projection;
        }
        for (int d = 0; d < 2 * MEASURED; ++d) {
            const auto& pair = pairs.at(d % MEASURED);
            auto dimension = std::make_shared<DimensionSheet>();
            dimension->setModelviewProjection(first);
            const CompositionPath path = compositions.at(d % MEASURED)->buildInternalPath();
            auto a = std::make_shared<CompositionPoint>(pair.first);
            auto b = std::make_shared<CompositionPoint>(pair.second);
            a->setPath(path);
            b->setPath(path);
            dimension->setFirstPrimitive(a);
            dimension->setSecondPrimitive(b);
            made->add(dimension);
        }
        made->setScene(scene);
        made->refreshModlviewsLater();
        return made;
    }

    std::shared_ptr<BenchProject> project;
    QList<std::shared_ptr<Composition>> compositions;
    QList<QPair<CompositionPoint, CompositionPoint>> pairs;
};

const Panel& panel()
{
    static const Panel made;
    return made;
}

/// Computes every projection on a thread of its own, as the update command does between the phases;
/// given the dimensions' primitives, it also binds the projections first and computes the dimension
/// pass's tables last, as the update guard does.
class ComputeThread : public QThread
{
public:
    ComputeThread(Sheet* sheet, QList<std::shared_ptr<ModelviewProjection>> list, bool bind,
                  QList<std::shared_ptr<CompositionGeomPrimitive>> primitives)
        : sheet(sheet), projections(std::move(list)), bind(bind), primitives(std::move(primitives))
    {
    }
    Sheet::PrimitiveTables tables;

protected:
    void run() override
    {
        if (bind)
            for (const auto& projection : projections)
                projection->set(sheet->getParentProject());
        for (const auto& projection : projections) {
            projection->clearGraphicsData();
            projection->createGraphicItem();
        }
        if (bind)
            tables = sheet->computeDimensionTables(sheet->dimensionSources(primitives));
    }

private:
    Sheet* sheet;
    QList<std::shared_ptr<ModelviewProjection>> projections;
    bool bind;
    QList<std::shared_ptr<CompositionGeomPrimitive>> primitives;
};

/// The three phases; with onWorker the prepare only swaps the drawings for placeholders and takes the
/// dimensions' primitives and the finish only looks the tables up, as the update guard splits them.
void runPhases(benchmark::State& state, bool onWorker)
{
    refreshtest::setAcceleration(0);
    const Panel& source = panel();
    double prepareMs = 0.0;
    double computeMs = 0.0;
    double finishMs = 0.0;
    int tables = 0;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QGraphicsScene scene;
        auto sheet = source.sheet(&scene);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        sheet->updateElectricSchemeProjections(true);
        sheet->prepareToUpdateModelviewProjections(false, !onWorker);
        QList<std::shared_ptr<CompositionGeomPrimitive>> primitives;
        if (onWorker)
            primitives = sheet->dimensionPrimitives();
        prepareMs += clock.nsecsElapsed() / 1e6;

        clock.restart();
        ComputeThread worker(sheet.get(), sheet->getModelviewProjections(), onWorker, std::move(primitives));
        worker.start();
        worker.wait();
        computeMs += clock.nsecsElapsed() / 1e6;

        // The drawings enter the scene and the dimension pass runs, on this thread.
        clock.restart();
        for (const auto& projection : sheet->getModelviewProjections())
            projection->addToScene(&scene);
        sheet->handOverPrimitiveTables(std::move(worker.tables));
        sheet->finishUpdatingModelviewProjections();
        finishMs += clock.nsecsElapsed() / 1e6;
        tables += sheet->computed;
        ++passes;

        state.PauseTiming();
        sheet->close();
        sheet.reset();
        state.ResumeTiming();
    }
    state.counters["prepare_ui_ms"] = prepareMs / passes;
    state.counters["compute_ms"] = computeMs / passes;
    state.counters["finish_ui_ms"] = finishMs / passes;
    state.counters["tables_per_pass"] = double(tables) / passes;
    state.counters["measured_compositions"] = MEASURED;
    state.counters["dimensions"] = 2 * MEASURED;
}

/// The synchronous refresh: the prepare binds the projections, the finish computes the tables.
void phases(benchmark::State& state)
{
    runPhases(state, false);
}

void phasesBindingOnWorker(benchmark::State& state)
{
    runPhases(state, true);
}

/// The finish alone: the drawings are computed beforehand, untimed.
void finishWithSharedTables(benchmark::State& state)
{
    refreshtest::setAcceleration(0);
    const Panel& source = panel();
    for (auto _ : state) {
        state.PauseTiming();
        QGraphicsScene scene;
        auto sheet = source.sheet(&scene);
        sheet->prepareToUpdateModelviewProjections(false);
        state.ResumeTiming();
        sheet->finishUpdatingModelviewProjections();
        state.PauseTiming();
        sheet->close();
        sheet.reset();
        state.ResumeTiming();
    }
}

/// What the same re-binding costs when each dimension explores its composition itself.
void tablesPerDimension(benchmark::State& state)
{
    const Panel& source = panel();
    for (auto _ : state) {
        for (int d = 0; d < 2 * MEASURED; ++d) {
            QHash<int, CompositionPoint> points;
            QHash<int, int> aliases;
            QHash<int, CompositionArc> arcs;
            QHash<int, CompositionEdge> edges;
            source.compositions.at(d % MEASURED)->calculateCompositionPointsAndArcs(&points, &aliases, &arcs, &edges);
            benchmark::DoNotOptimize(points);
        }
    }
    state.counters["tables_per_pass"] = 2 * MEASURED;
}

/// The whole update on the real task; the rendezvous are served by this thread's event loop.
void wholeUpdateOnTask(benchmark::State& state)
{
    refreshtest::setAcceleration(0);
    const Panel& source = panel();
    double prepareMs = 0.0;
    double finishMs = 0.0;
    double prepareUiMs = 0.0;
    double finishUiMs = 0.0;
    double longestUiMs = 0.0;
    double entryUiMs = 0.0;
    int finishTurns = 0;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QGraphicsScene scene;
        std::shared_ptr<CountingSheet> sheet = source.sheet(&scene);
        refreshtest::ProjectionRefreshTask task(sheet);
        state.ResumeTiming();
        task.start();
        // Each turn that serves a rendezvous is time the user-interface thread is taken from the user.
        // The finish's turns are those served once every drawing has entered the scene (counted on
        // this thread, inside the drawings' own turns); the longest of them is the finish's wait.
        QList<double> turns;
        double finishTurn = 0.0;
        QElapsedTimer turn;
        const auto serve = [&]() {
            const int entered = task.entered;
            turn.start();
            QCoreApplication::sendPostedEvents(sheet.get(), 0);
            const double spent = turn.nsecsElapsed() / 1e6;
            if (spent <= 0.05)
                return;
            turns.append(spent);
            if (task.entered != entered)
                entryUiMs = std::max(entryUiMs, spent);
            else if (entered == PROJECTIONS) {
                finishTurn = std::max(finishTurn, spent);
                ++finishTurns;
            }
        };
        while (!task.wait(1))
            serve();
        serve();
        prepareMs += task.prepareNanos / 1e6;
        finishMs += task.finishNanos / 1e6;
        finishUiMs += finishTurn;
        if (!turns.isEmpty()) {
            prepareUiMs += turns.first();
            longestUiMs = std::max(longestUiMs, *std::max_element(turns.begin(), turns.end()));
        }
        ++passes;
        state.PauseTiming();
        sheet->close();
        state.ResumeTiming();
    }
    state.counters["prepare_wait_ms"] = prepareMs / passes;
    state.counters["finish_wait_ms"] = finishMs / passes;
    state.counters["prepare_ui_ms"] = prepareUiMs / passes;
    state.counters["finish_ui_ms"] = finishUiMs / passes;
    state.counters["longest_ui_ms"] = longestUiMs;
    state.counters["entry_ui_ms"] = entryUiMs;
    state.counters["finish_turns"] = double(finishTurns) / passes;
}

} // namespace

BENCHMARK(phases)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(phasesBindingOnWorker)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(finishWithSharedTables)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tablesPerDimension)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(wholeUpdateOnTask)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
