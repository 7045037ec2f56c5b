// Resizing a composition of 1, 8 and 64 models (boxes with a bore, X mutable in one zone) through
// cmd::ResizeComposition, whose models are reshaped on parallel workers, against the same reshaping
// done model after model in one thread. Every iteration changes X between 150 and 160, so each one
// reshapes every model.

#include "bench/benchwidgetmain.h"
#include "command/cmd/composition/resizecomposition.h"
#include "core/model/models/model.h"
#include "core/model/tests/compositionshapes.h"

#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <QThread>

#include <memory>

namespace {

using compositiontest::ShapedComposition;

// Model i is a 200 x 50 x 20 box starting at z = 30 * i, which leaves a gap of 10 between
// neighbours. The rod starts 5 below the box and is 30 long, so it sticks out 5 at both ends and
// the bore goes right through.
std::shared_ptr<ShapedComposition> bored(int models)
{
    auto composition = ShapedComposition::make();
    for (int i = 0; i < models; ++i) {
        const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 30.0 * i), 200, 50, 20).Shape();
        const TopoDS_Shape rod =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(150, 25, 30.0 * i - 5), gp_Dir(0, 0, 1)), 8, 30).Shape();
        composition->attachModel(BRepAlgoAPI_Cut(box, rod).Shape());
    }
    composition->setMutable(true, false, false);
    composition->resetDimensionsToOriginal(false);
    composition->addMutableXArea(20, 80);
    return composition;
}

void BM_ResizeCommand(benchmark::State& state)
{
    auto composition = bored(int(state.range(0)));
    const float y = composition->getYdimension();
    const float z = composition->getZdimension();
    // Runs outside the timed loop and takes X from 200 to 160, so that x below matches the
    // composition and the first timed step is 160 to 150.
    cmd::ResizeComposition(composition, 200, y, z, 160, y, z, nullptr).executeNow();
    float x = 160.0f;
    for (auto _ : state) {
        // The exact float comparison holds because 150 and 160 are both represented exactly.
        const float next = x == 160.0f ? 150.0f : 160.0f;
        cmd::ResizeComposition command(composition, x, y, z, next, y, z, nullptr);
        command.executeNow();
        x = next;
    }
    state.counters["models"] = double(state.range(0));
    // Calculated here, not reported by the command: with 4 ideal threads, 64 models give 8 and one
    // model gives 1.
    state.counters["workers_max"] = double(qMin(2 * qMax(1, QThread::idealThreadCount()), int(state.range(0))));
}

void BM_ResizeSerial(benchmark::State& state)
{
    auto composition = bored(int(state.range(0)));
    float x = 200.0f;
    for (auto _ : state) {
        x = x == 160.0f ? 150.0f : 160.0f;
        // Set before the calculation below, which is passed no size, only the two lists to fill.
        composition->setXdimension(x, false);
        QList<TopoDS_Solid> boxes;
        QList<gp_Vec> moves;
        composition->calculateBoxesForResizing(boxes, moves);
        for (const auto& model : composition->getAllModels())
            model->updateMutableShape(boxes, moves);
    }
    state.counters["models"] = double(state.range(0));
}

} // namespace

// Wall time is measured because the main thread's CPU time would leave out work done on other
// threads.
BENCHMARK(BM_ResizeCommand)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeSerial)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    compositiontest::silenceKernel();
    return runOffscreenBenchmarks(argc, argv);
}
