// Resizing, snap primitives and moves of compositions.
//  - a resize with three areas per axis (64 regions): calculateBoxesForResizing, the bond update of
//    50 to 200 bonds (linear in bonds x regions), against Model::updateMutableShape of one model with
//    the same regions (a composition of 200 models reshapes each of them);
//  - calculateCompositionPointsAndArcs on a model of 10,002 faces against one plain explorer pass;
//  - translate of a five-level tree of 2,000 compositions.
// Needs an X display for the context of the bond update (run under xvfb-run):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_resizing_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/corpus_resizing_bench
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/tests/compositionshapes.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRep_Builder.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <V3d_Viewer.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace compositiontest;

namespace {

Handle(AIS_InteractiveContext) makeContext()
{
    static Handle(AIS_InteractiveContext) context = [] {
        Handle(Aspect_DisplayConnection) connection = new Aspect_DisplayConnection();
        Handle(OpenGl_GraphicDriver) driver = new OpenGl_GraphicDriver(connection, true);
        Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
        return Handle(AIS_InteractiveContext)(new AIS_InteractiveContext(viewer));
    }();
    return context;
}

QMutex contextMutex(QMutex::Recursive);

/// A 300 x 300 x 300 cabinet of `models` parts with three areas per axis, shrunk by 30 on each.
ShapedPtr cabinet(int models, int bonds)
{
    ShapedPtr c = ShapedComposition::make();
    // Plates stacked along Z; a single model is the whole block, so that every axis spans 300.
    for (int i = 0; i < models; ++i)
        c->attachModel(models == 1 ? BRepPrimAPI_MakeBox(300, 300, 300).Shape()
                                   : BRepPrimAPI_MakeBox(gp_Pnt(0, 0, i * 300.0 / models), 300, 300, 1).Shape());
    c->setMutable(true, true, true);
    c->resetDimensionsToOriginal(false);
    for (float start : {40.0f, 140.0f, 240.0f}) {
        c->addMutableXArea(start, start + 20);
        c->addMutableYArea(start, start + 20);
        c->addMutableZArea(start, start + 20);
    }
    c->setXdimension(270, false);
    c->setYdimension(270, false);
    c->setZdimension(270, false);
    for (int i = 0; i < bonds; ++i) {
        const double at = 5.0 + (290.0 * i) / bonds;
        if (i % 2)
            adoptBond(c, std::make_shared<Point3>(gp_Pnt(at, at, at)));
        else
            adoptBond(c, std::make_shared<Segment>(gp_Pnt(at, 0, 5), gp_Pnt(at, 300, 5)));
    }
    Handle(AIS_InteractiveContext) context = makeContext();
    c->setContext(context, &contextMutex);
    return c;
}

void boxesForResizing(benchmark::State& state)
{
    ShapedPtr c = cabinet(200, 0);
    for (auto _ : state) {
        QList<TopoDS_Solid> boxes;
        QList<gp_Vec> shifts;
        c->calculateBoxesForResizing(boxes, shifts);
        benchmark::DoNotOptimize(boxes.size());
    }
}

void bondUpdate(benchmark::State& state)
{
    ShapedPtr c = cabinet(1, int(state.range(0)));
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    for (auto _ : state)
        c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    state.counters["regions"] = boxes.size();
    state.SetComplexityN(state.range(0) * boxes.size());
}

void reshapeOneModel(benchmark::State& state)
{
    ShapedPtr c = cabinet(1, 0);
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    const std::shared_ptr<Model> model = c->getModels().first();
    for (auto _ : state)
        benchmark::DoNotOptimize(model->updateMutableShape(boxes, shifts));
}

/// 1,667 boxes side by side: 10,002 faces.
TopoDS_Shape manyFaces()
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (int i = 0; i < 1667; ++i)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(i * 20.0, 0, 0), 10, 10, 10).Shape());
    return compound;
}

void snapPrimitives(benchmark::State& state)
{
    ShapedPtr c = ShapedComposition::make();
    c->attachModel(manyFaces());
    CompositionPath path;
    for (auto _ : state) {
        QHash<int, CompositionPoint> points;
        QHash<int, int> aliases;
        QHash<int, CompositionArc> arcs;
        QHash<int, CompositionEdge> edges;
        c->calculateCompositionPointsAndArcs(path, &points, &aliases, &arcs, &edges);
        benchmark::DoNotOptimize(points.size());
    }
}

void plainExplorer(benchmark::State& state)
{
    const TopoDS_Shape shape = manyFaces();
    for (auto _ : state) {
        int n = 0;
        for (TopExp_Explorer e(shape, TopAbs_VERTEX); e.More(); e.Next())
            ++n;
        for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

/// 2,000 compositions below the root, up to five levels deep (seven children each until 2,000).
void attachLevel(const ShapedPtr& parent, int level, int& left)
{
    if (level == 5)
        return;
    for (int i = 0; i < 7 && left > 0; ++i) {
        ShapedPtr child = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
        parent->attachChild(child);
        --left;
        attachLevel(child, level + 1, left);
    }
}

void translateTree(benchmark::State& state)
{
    ShapedPtr root = ShapedComposition::make();
    int left = 2000;
    attachLevel(root, 1, left);
    state.counters["compositions"] = 2000 - left;
    for (auto _ : state)
        root->translate(gp_Vec(1, 0, 0), true);
}

} // namespace

BENCHMARK(boxesForResizing)->Unit(benchmark::kMicrosecond);
BENCHMARK(bondUpdate)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(reshapeOneModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(snapPrimitives)->Unit(benchmark::kMillisecond);
BENCHMARK(plainExplorer)->Unit(benchmark::kMillisecond);
BENCHMARK(translateTree)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        fprintf(stderr, "corpus_resizing_bench needs an X display: run it under xvfb-run\n");
        return 1;
    }
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    Message::DefaultMessenger()->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
