// Hidden-line projection of compositions (run under xvfb-run for the OpenGL modes):
//  - the whole pipeline for 1, 50 and 500 copies of a device of about 100 faces, in software (0),
//    occlusion-query (1) and colour-bitmap (2) modes, with and without the back pass: time, visible
//    segments and peak memory; against the kernel's polygonal algorithm run directly on the same
//    compound and, for reference, the exact algorithm;
//  - the same board turned to the isometric view (rows hide one another) and a board of 50 devices
//    that share nothing (each its own copy of the solid), against the kernel on the same compounds;
//  - the projector passes alone and the conversion alone, to show their growth from 50 to 500 copies;
//  - a second run on an unchanged composition against the first, and the copy constructor;
//  - buildImage of a 200 x 150 mm projection: image size and peak memory;
//  - the longest pause of the event loop while a worker projects, per mode.
#include "core/model/geometry/hiddenlineprojection.h"
#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/task.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <BRepTools.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>

using namespace projectiontest;

namespace {

const TopoDS_Shape& device()
{
    static const TopoDS_Shape shape = meshed(deviceShape());
    return shape;
}

ProjectedPtr grid(int copies)
{
    static std::map<int, ProjectedPtr> grids;
    auto& found = grids[copies];
    if (!found)
        found = deviceGrid(copies, device());
    return found;
}

void setAcceleration(int value)
{
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(value, 0, 2, 1)));
}

/// Resets the peak resident size of the process (Linux 4.0 and later). Memory freed by earlier runs
/// goes back to the system first: the peak then starts from what this run holds, not from what the
/// allocator kept.
void resetPeak()
{
    malloc_trim(0);
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double peakMegabytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

int edgeCount(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape edges;
    if (!shape.IsNull())
        TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    return edges.Extent();
}

// Args: mode, copies, back pass.
void pipeline(benchmark::State& state)
{
    const int mode = int(state.range(0));
    const auto composition = grid(int(state.range(1)));
    const bool back = state.range(2) != 0;
    setAcceleration(mode);
    resetPeak();
    int segments = 0;
    for (auto _ : state) {
        ModelviewProjectionGraphicsItem item(composition, back, 0.0f, false);
        segments = item.getLines().size();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["segments"] = segments;
    state.counters["peak_MB"] = peakMegabytes();
}

/// The kernel's polygonal algorithm on the whole compound, as a user of the kernel would run it.
void runKernel(benchmark::State& state, const TopoDS_Shape& compound)
{
    resetPeak();
    int edges = 0;
    for (auto _ : state) {
        Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
        algorithm->Load(compound);
        algorithm->Projector(HLRAlgo_Projector());
        algorithm->Update();
        HLRBRep_PolyHLRToShape result;
        result.Update(algorithm);
        edges = edgeCount(result.VCompound()) + edgeCount(result.OutLineVCompound());
    }
    state.counters["edges"] = edges;
    state.counters["peak_MB"] = peakMegabytes();
}

void kernelPolygonal(benchmark::State& state)
{
    runKernel(state, grid(int(state.range(0)))->makeCompoundShape(false, true, true));
}

// The exact algorithm, for reference.
void kernelExact(benchmark::State& state)
{
    const TopoDS_Shape compound = grid(int(state.range(0)))->makeCompoundShape(false, true, true);
    resetPeak();
    int edges = 0;
    for (auto _ : state) {
        Handle(HLRBRep_Algo) algorithm = new HLRBRep_Algo();
        algorithm->Add(compound);
        algorithm->Projector(HLRAlgo_Projector());
        algorithm->Update();
        algorithm->Hide();
        HLRBRep_HLRToShape result(algorithm);
        edges = edgeCount(result.VCompound()) + edgeCount(result.OutLineVCompound());
    }
    state.counters["edges"] = edges;
    state.counters["peak_MB"] = peakMegabytes();
}

// The projector's pass alone. Args: kind, copies.
void projectorPass(benchmark::State& state)
{
    const auto composition = grid(int(state.range(1)));
    std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(int(state.range(0))));
    if (!projector->isValid()) {
        state.SkipWithError("projector not valid (no X display or OpenGL)");
        return;
    }
    int faces = 0;
    for (auto _ : state) {
        projector->setComposition(composition);
        projector->perform(false);
        faces = projector->getVisibleFaces().first.size();
    }
    state.counters["visible_faces"] = faces;
}

// The conversion of the visible segments into the item's segments, point sets and paths alone.
// Args: copies.
void conversion(benchmark::State& state)
{
    HiddenLineProjection projection;
    const auto composition = grid(int(state.range(0)));
    for (const auto& child : composition->getCompositions(false))
        projection.addPart(child->getTopoShapes(false, false, false, true, true),
                           child->getPlacement().getTransformation());
    projection.compute(gp_Trsf());
    ModelviewProjectionGraphicsItem item(QRectF(), QRectF(), {}, {});
    for (auto _ : state)
        item.convertResults(projection.getSegments(), {}, false);
    state.counters["segments"] = item.getLines().size();
}

/// The board turned to the isometric view.
ProjectedPtr turnedGrid(int copies)
{
    static std::map<int, ProjectedPtr> grids;
    auto& found = grids[copies];
    if (!found) {
        found = deviceGrid(copies, device());
        found->rotate(ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_ISOMETRIC, gp_Vec(0, 0, 1),
                                                                  gp_Vec(0, 1, 0)),
                      gp_Pnt(0, 0, 0));
        found->updateTransformations(false);
    }
    return found;
}

/// Devices that share nothing: every one its own copy of the solid, meshed on its own.
ProjectedPtr distinctGrid(int copies)
{
    static std::map<int, ProjectedPtr> grids;
    auto& found = grids[copies];
    if (!found) {
        found = ProjectedComposition::make();
        for (int n = 0; n < copies; ++n) {
            auto child = ProjectedComposition::make();
            child->attach(meshed(deviceShape()));
            found->attachChild(child);
            child->translate(gp_Vec((n % 10) * 130.0, (n / 10) * 90.0, (n % 3) * 5.0), false);
        }
        found->updateTransformations(false);
    }
    return found;
}

ProjectedPtr board(int kind, int copies)
{
    return kind == 0 ? turnedGrid(copies) : distinctGrid(copies);
}

// The software pipeline on the turned board (0) and on the board of devices that share nothing (1).
// Args: board, copies.
void otherBoards(benchmark::State& state)
{
    const auto composition = board(int(state.range(0)), int(state.range(1)));
    setAcceleration(0);
    resetPeak();
    int segments = 0;
    for (auto _ : state) {
        ModelviewProjectionGraphicsItem item(composition, false, 0.0f, false);
        segments = item.getLines().size();
    }
    state.counters["segments"] = segments;
    state.counters["peak_MB"] = peakMegabytes();
}

// The kernel's polygonal algorithm on the same boards. Args: board, copies.
void kernelOtherBoards(benchmark::State& state)
{
    runKernel(state, board(int(state.range(0)), int(state.range(1)))->makeCompoundShape(false, true, true));
}

// A fresh composition (meshed on the way) against reruns on the unchanged one. Args: mode.
void firstRun(benchmark::State& state)
{
    setAcceleration(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const TopoDS_Shape fresh = deviceShape();
        state.ResumeTiming();
        auto composition = deviceGrid(50, meshed(fresh));
        ModelviewProjectionGraphicsItem item(composition, false, 0.0f, false);
        benchmark::DoNotOptimize(item.getLines().size());
    }
}

void copyConstructor(benchmark::State& state)
{
    setAcceleration(0);
    const ModelviewProjectionGraphicsItem item(grid(50), true, 0.0f, false);
    for (auto _ : state) {
        ModelviewProjectionGraphicsItem copy(item);
        benchmark::DoNotOptimize(copy.getLines().size());
    }
    state.counters["segments"] = item.getLines().size();
}

void buildImage(benchmark::State& state)
{
    const float k = Sheet::calibrationMultiplier;
    Sheet::calibrationMultiplier = 3.7792895f;
    const double w = 200 * Sheet::calibrationMultiplier;
    const double h = 150 * Sheet::calibrationMultiplier;
    ModelviewProjectionGraphicsItem item(
        QRectF(), QRectF(), {QLineF(0, 0, w, 0), QLineF(w, 0, w, h), QLineF(0, h, w, h), QLineF(0, 0, w, h)}, {});
    item.calculateRect();
    resetPeak();
    QSize size;
    for (auto _ : state)
        size = item.buildImage().size();
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["peak_MB"] = peakMegabytes();
    Sheet::calibrationMultiplier = k;
}

class Worker : public Task
{
public:
    Worker(ProjectedPtr composition) : composition(std::move(composition)) {}
    ~Worker() override { wait(); }

protected:
    void run() override { ModelviewProjectionGraphicsItem item(composition, true, 0.0f, false); }

private:
    ProjectedPtr composition;
};

// The longest gap between 1 ms timer ticks of the event loop while a worker projects. Args: mode, copies.
void eventLoopPause(benchmark::State& state)
{
    setAcceleration(int(state.range(0)));
    const auto composition = grid(int(state.range(1)));
    qint64 longest = 0;
    for (auto _ : state) {
        Worker worker(composition);
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
        clock.start();
        tick.start();
        worker.start();
        loop.exec();
    }
    state.counters["longest_pause_ms"] = double(longest);
}

} // namespace

BENCHMARK(pipeline)->ArgsProduct({{0, 1, 2}, {1, 50, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kernelPolygonal)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kernelExact)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(projectorPass)->ArgsProduct({{1, 2}, {50, 500}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(conversion)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(otherBoards)->Args({0, 50})->Args({0, 500})->Args({1, 50})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kernelOtherBoards)
    ->Args({0, 50})
    ->Args({0, 500})
    ->Args({1, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(firstRun)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(copyConstructor)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildImage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(eventLoopPause)->ArgsProduct({{0, 1, 2}, {500}})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    const bool x = display && *display;
    qputenv("QT_QPA_PLATFORM", x ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    silenceKernel();
    if (!x)
        std::fprintf(stderr, "no X display: the OpenGL modes fall back to software; run under xvfb-run\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
