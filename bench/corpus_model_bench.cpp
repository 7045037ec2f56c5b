// Library models.
//  - save and load of 500 models of about 1,000 faces, with the triangulation already on the shape
//    and with the meshing that a first save does, against bare BinTools_ShapeSet Write and Read;
//  - 50 cutters cut into 200 models (updateHoleShape with its box test), against bare BRepAlgoAPI_Cut
//    of the pairs that overlap;
//  - reshaping 8 models of 50 solids in 3 areas on 1, 2, 4 and 8 threads;
//  - getPrimitives on 1,000 to 100,000 edges, against TopExp::MapShapes alone (linear growth expected).
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_model_bench
//   build-bench/bin/corpus_model_bench
#include "core/model/models/model.h"

#include "bench/benchgrowth.h"

#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Times Model operations and the bare kernel work they rest on, over the same shapes, so that the
// figures can be read in pairs. The builder functions make the input, and the Model benchmarks
// prepare theirs before the loop or with timing paused. One static meshed shape serves the save,
// load and BinTools benchmarks. Saved models follow each other in the stream with no count in
// front, so writer and reader both rely on MODELS.
constexpr int MODELS = 500;

/// 167 boxes: 1,002 faces.
TopoDS_Shape thousandFaces()
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // The grid has 13 boxes to a row at a pitch of 12, which leaves gaps of 2 between boxes of
    // side 10. The last one, i = 166, stands at column 10 of row 12, at (120, 144, 0).
    for (int i = 0; i < 167; ++i)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(12.0 * (i % 13), 12.0 * (i / 13), 0), 10, 10, 10).Shape());
    return compound;
}

// Built on the first call and then handed out by reference. Copies of a TopoDS_Shape share the
// underlying faces, so whoever holds this shape also sees its triangulation.
const TopoDS_Shape& meshedShape()
{
    static const TopoDS_Shape shape = [] {
        TopoDS_Shape s = thousandFaces();
        // The mesher object is dropped at once because its result is stored on the faces of s. The
        // deflection of 0.1 is absolute, the angle of 0.5 is in radians, and the last flag lets
        // faces be meshed in parallel.
        BRepMesh_IncrementalMesh(s, 0.1, false, 0.5, true);
        return s;
    }();
    return shape;
}

std::vector<std::unique_ptr<Model>> modelsOf(int count, bool meshed)
{
    std::vector<std::unique_ptr<Model>> models;
    for (int i = 0; i < count; ++i) {
        auto model = std::make_unique<Model>();
        // Meshed models share one shape. Unmeshed ones each get faces of their own, otherwise a
        // triangulation made for the first model would already be there for the other 499.
        model->setTopoShape(meshed ? meshedShape() : BRepBuilderAPI_Copy(thousandFaces()).Shape());
        models.push_back(std::move(model));
    }
    return models;
}

// Writes the models back to back into one byte array. The stream keeps the default QDataStream
// version, as does the one in BM_ModelLoad, so both sides agree on the encoding.
QByteArray saveAll(std::vector<std::unique_ptr<Model>>& models)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    for (auto& model : models)
        model->serialize(out);
    return bytes;
}

void BM_ModelSave(benchmark::State& state)
{
    const bool meshed = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Models are made anew for each iteration, since a save that meshes a shape leaves nothing
        // to mesh for a second one.
        auto models = modelsOf(MODELS, meshed);
        state.ResumeTiming();
        benchmark::DoNotOptimize(saveAll(models));
    }
    state.SetLabel(meshed ? "triangulated shapes" : "meshed by the save");
}
BENCHMARK(BM_ModelSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ModelLoad(benchmark::State& state)
{
    auto models = modelsOf(MODELS, true);
    const QByteArray bytes = saveAll(models);
    for (auto _ : state) {
        QBuffer buffer;
        // The data has to be set while the buffer is still closed, as QBuffer ignores setData once
        // it is open. A new buffer per iteration also starts reading at position 0.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        // Nothing in the stream marks its end, so the loop takes out exactly as many models as
        // saveAll put in, in the same order.
        for (int i = 0; i < MODELS; ++i) {
            Model model;
            model.deserialize(in, 102);
            benchmark::DoNotOptimize(model.getOriginalTopoShape());
        }
    }
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BinToolsWrite(benchmark::State& state)
{
    const bool triangles = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < MODELS; ++i) {
            BinTools_ShapeSet set;
            // The flag comes before Add, because the set gathers the triangulations while shapes
            // are being added.
            set.SetWithTriangles(triangles);
            set.Add(meshedShape());
            // A new set and stream per model keep the work at 500 full writes; one shared set
            // would store the common faces once.
            std::ostringstream out;
            set.Write(out);
            benchmark::DoNotOptimize(out.str());
        }
    }
    state.SetLabel(triangles ? "with triangles" : "without triangles");
}
BENCHMARK(BM_BinToolsWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BinToolsRead(benchmark::State& state)
{
    const bool triangles = state.range(0) != 0;
    BinTools_ShapeSet set;
    set.SetWithTriangles(triangles);
    set.Add(meshedShape());
    std::ostringstream out;
    set.Write(out);
    const std::string bytes = out.str();
    for (auto _ : state) {
        for (int i = 0; i < MODELS; ++i) {
            std::istringstream in(bytes);
            BinTools_ShapeSet read;
            // The reading set gets the same flag as the set that wrote the bytes.
            read.SetWithTriangles(triangles);
            read.Read(in);
            // A shape set stores sub-shapes ahead of the shape that holds them, so the last index
            // is the whole compound.
            benchmark::DoNotOptimize(read.Shape(read.NbShapes()));
        }
    }
    state.SetLabel(triangles ? "with triangles" : "without triangles");
}
BENCHMARK(BM_BinToolsRead)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

// 200 plates side by side along x, 50 cutters each through four neighbouring plates.
constexpr int PLATES = 200;
// Four plates per cutter make 50 * 4 = 200, which is PLATES. BM_BareCuts depends on this, as its
// plate index runs up to 4 * 49 + 3 = 199.
constexpr int CUTTERS = 50;

// Plates are 50 wide in y at a pitch of 60, so plate 4 covers y from 240 to 290 and a gap of 10
// follows.
TopoDS_Shape plateAt(int i)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(0, 60.0 * i, 0), 100, 50, 20).Shape();
}

// For c = 1 the bar runs in y from 250 to 460, and plate 7, from 420 to 470, is the last it
// enters. In z it goes from -5 to 25, past both faces of the 20 thick plate, so no faces coincide.
TopoDS_Shape cutter(int c)
{
    // A bar across plates 4c .. 4c+3.
    return BRepPrimAPI_MakeBox(gp_Pnt(40, 60.0 * 4 * c + 10, -5), 10, 60.0 * 3 + 30, 30).Shape();
}

void BM_ModelCuts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Model>> models;
        for (int i = 0; i < PLATES; ++i) {
            models.push_back(std::make_unique<Model>());
            models.back()->setTopoShape(plateAt(i));
        }
        state.ResumeTiming();
        // Each cutter is offered to all 200 models, 10,000 calls in total, of which 200 meet a
        // plate. The other 9,800 show what it costs to turn a tool away.
        for (int c = 0; c < CUTTERS; ++c) {
            const TopoDS_Shape tool = cutter(c);
            for (auto& model : models)
                model->updateHoleShape(tool);
        }
    }
}
BENCHMARK(BM_ModelCuts)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BareCuts(benchmark::State& state)
{
    for (auto _ : state) {
        for (int c = 0; c < CUTTERS; ++c) {
            const TopoDS_Shape tool = cutter(c);
            // Visits just the overlapping pairs: cutter 1 takes plates 4 to 7. That gives 200
            // cuts, as many as really remove material in BM_ModelCuts.
            for (int i = 4 * c; i < 4 * c + 4; ++i)
                benchmark::DoNotOptimize(BRepAlgoAPI_Cut(plateAt(i), tool).Shape());
        }
    }
}
BENCHMARK(BM_BareCuts)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 50 boxes along x; three areas cut it into thirds, the outer ones moved apart.
TopoDS_Shape fiftySolids()
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < 50; ++i)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(10.0 * i, 0, 0), 8, 8, 8).Shape());
    return compound;
}

void BM_Reshape(benchmark::State& state)
{
    const int threads = int(state.range(0));
    constexpr int MODELS_TO_RESHAPE = 8;
    // The areas meet at x = 164 and x = 334, inside boxes 16 (160 to 168) and 33 (330 to 338), so
    // those two solids are split and the others stay whole. In y and z the areas stand 1 clear of
    // the boxes on both sides.
    const QList<TopoDS_Solid> areas{TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(-1, -1, -1), 165, 10, 10).Shape()),
                                    TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(164, -1, -1), 170, 10, 10).Shape()),
                                    TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(334, -1, -1), 170, 10, 10).Shape())};
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Model>> models;
        for (int i = 0; i < MODELS_TO_RESHAPE; ++i) {
            models.push_back(std::make_unique<Model>());
            models.back()->setTopoShape(fiftySolids());
        }
        state.ResumeTiming();
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop changes it while workers are starting.
            // Models are dealt out by stride: with 4 threads, worker 1 takes models 1 and 5. No
            // model is touched by two workers, so no lock is taken here.
            workers.emplace_back([&, t] {
                // Moves pair with areas by position. Every worker has its own list, while areas is
                // one object shared by all of them.
                QList<gp_Vec> moves{gp_Vec(-5, 0, 0), gp_Vec(0, 0, 0), gp_Vec(5, 0, 0)};
                for (int i = t; i < MODELS_TO_RESHAPE; i += threads)
                    models[i]->updateMutableShape(areas, moves);
            });
        }
        // Workers hold references to models and areas, so they must finish before the iteration
        // ends and models is destroyed.
        for (auto& w : workers)
            w.join();
    }
}
// Wall time is used because the main thread mostly waits in join, and its CPU time would hide the
// work of the others.
BENCHMARK(BM_Reshape)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

/// A compound of n separate straight edges and arcs (every fourth edge an arc).
TopoDS_Shape edges(int n)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < n; ++i) {
        // Rows hold 100 edges at a pitch of 3. Edge 103 lies in column 3 of row 1 and, as 103 % 4
        // is 3, becomes a half circle of radius 1 around (9, 3).
        const double x = 3.0 * (i % 100), y = 3.0 * (i / 100);
        if (i % 4 == 3)
            builder.Add(compound,
                        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(x, y, 0), gp::DZ()), 1), 0, M_PI).Shape());
        else
            builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(x, y, 0), gp_Pnt(x + 2, y + 1, 0)).Shape());
    }
    return compound;
}

void BM_GetPrimitives(benchmark::State& state)
{
    Model model;
    // The model is filled once, outside the loop, so the time covers the extraction and the fresh
    // result lists.
    model.setTopoShape(edges(int(state.range(0))));
    for (auto _ : state) {
        QList<gp_Pnt> points;
        QList<QList<int>> segments, arcs;
        model.getPrimitives(points, segments, arcs, true);
        benchmark::DoNotOptimize(points.size());
    }
    // Tells the library which n belongs to this run; Complexity() then fits a growth curve over
    // the runs with 1,000, 10,000 and 100,000 edges.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetPrimitives)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MapShapes(benchmark::State& state)
{
    const TopoDS_Shape shape = edges(int(state.range(0)));
    for (auto _ : state) {
        // The map starts empty each round, otherwise later rounds would only look up edges already
        // in it. No edge is shared, so its extent ends at n.
        TopTools_IndexedMapOfShape map;
        TopExp::MapShapes(shape, TopAbs_EDGE, map);
        benchmark::DoNotOptimize(map.Extent());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MapShapes)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Removes the kernel's message printers so that its output does not mix with the benchmark
    // table.
    Message::DefaultMessenger()->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    return 0;
}
