// Compositions.
//  - save and load of 2,000 compositions in five levels (10 box models and 2 or 3 bonds each: 20,000
//    models and 5,000 bonds; every fourth composition comes from a library and so stores neither)
//    through a composition container, against BinTools writing and reading the same stored shapes
//    alone; time and peak resident memory;
//  - addHole and cutHoles of a plate against 50 devices (25 pass through it, 25 stand clear of it),
//    against plain BRepAlgoAPI_Common and BRepAlgoAPI_Cut over all 50 pairs (the M x N path) and
//    over the pairs whose boxes meet.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_composition_bench
//   build-bench/bin/corpus_composition_bench   (ZOK2_BENCH_COMPOSITIONS=500 for a smaller tree)
#include "core/model/models/figures/point3.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositionhole.h"
#include "core/model/projects/cuid.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"

#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Bnd_Box.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp_Explorer.hxx>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int MODELS_PER_COMPOSITION = 10;
constexpr int LEVELS = 5;

int compositionCount()
{
    const int asked = qEnvironmentVariableIntValue("ZOK2_BENCH_COMPOSITIONS");
    return asked > 0 ? asked : 2000;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

std::shared_ptr<Model> boxModel(int i)
{
    TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(3.0 * (i % 50), 3.0 * (i / 50 % 50), 0), 2, 2, 1 + i % 7).Shape();
    BRepMesh_IncrementalMesh(box, 0.1, false, 0.5, true);
    auto model = std::make_shared<Model>();
    model->setTopoShape(box);
    return model;
}

struct Tree
{
    CompositionPtr root;
    std::vector<TopoDS_Shape> storedShapes; ///< the shapes that the composition stream stores
    int bonds = 0;
};

/// Five levels whose sizes grow by a factor of about seven down to the last level.
Tree makeTree(int total)
{
    Tree tree;
    std::vector<CompositionPtr> all;
    int modelIndex = 0;
    auto make = [&](int i) {
        auto c = std::make_shared<Composition>();
        c->setCompositionName(QStringLiteral("c%1").arg(i));
        const bool library = i % 4 == 3;
        if (library) {
            CUID identity = c->getCUID();
            identity.setLibraryKey(1);
            c->setCUID(identity);
        }
        for (int m = 0; m < MODELS_PER_COMPOSITION; ++m) {
            auto model = boxModel(modelIndex++);
            if (!library)
                tree.storedShapes.push_back(model->getOriginalTopoShape());
            c->addModel(model);
        }
        for (int b = 0; b < 2 + i % 2; ++b) {
            c->addCompositionBond(std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(b, i, 0))));
            ++tree.bonds;
        }
        all.push_back(c);
        return c;
    };
    tree.root = make(0);
    std::vector<CompositionPtr> level{tree.root};
    int made = 1;
    for (int depth = 1; depth < LEVELS && made < total; ++depth) {
        const int left = LEVELS - depth;
        const int width = depth == LEVELS - 1 ? total - made : std::max(1, int(level.size()) * 7);
        const int count = std::min(width, total - made - (left - 1));
        std::vector<CompositionPtr> next;
        for (int i = 0; i < count; ++i) {
            auto child = make(made++);
            level[std::size_t(i) % level.size()]->addComposition(child, false, true);
            next.push_back(child);
        }
        level = next;
    }
    return tree;
}

const Tree& tree()
{
    static const Tree t = makeTree(compositionCount());
    return t;
}

QString containerPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench") + ZOKFile::getCompositionExtension());
}

void BM_ContainerSave(benchmark::State& state)
{
    const Tree& t = tree();
    for (auto _ : state) {
        QByteArray body;
        {
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            t.root->serialize(out);
        }
        ZOKFile file(ZOKFile::CompositionFile);
        file.setCompositionHeaderData(std::make_shared<CompositionHeaderData>());
        file.write(containerPath(), body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        state.counters["body_MB"] = double(body.size()) / (1024.0 * 1024.0);
    }
    state.counters["compositions"] = compositionCount();
    state.counters["stored_models"] = double(t.storedShapes.size());
    state.counters["bonds"] = t.bonds;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ContainerSave)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ContainerLoad(benchmark::State& state)
{
    for (auto _ : state) {
        ZOKFile file(ZOKFile::CompositionFile);
        file.read(containerPath(), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        std::unique_ptr<QDataStream> in(file.getDataStreamToRead());
        const CompositionPtr back = Composition::unserialize(*in, file.getFileFormatVersion(), true, false);
        benchmark::DoNotOptimize(back.get());
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ContainerLoad)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Every stored shape written into its own set, as the models store them, then read back.
void BM_BinToolsAlone(benchmark::State& state)
{
    const Tree& t = tree();
    for (auto _ : state) {
        std::vector<std::string> sets;
        sets.reserve(t.storedShapes.size());
        for (const TopoDS_Shape& shape : t.storedShapes) {
            BinTools_ShapeSet set;
            set.SetWithTriangles(true);
            set.Add(shape);
            std::ostringstream out;
            set.Write(out);
            sets.push_back(out.str());
        }
        for (const std::string& bytes : sets) {
            std::istringstream in(bytes);
            BinTools_ShapeSet set;
            set.SetWithTriangles(true);
            set.Read(in);
            benchmark::DoNotOptimize(set.NbShapes());
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_BinToolsAlone)->Unit(benchmark::kMillisecond)->Iterations(2);

// ------------------------------------------------------------------------------------------- holes

constexpr int DEVICES = 50;

TopoDS_Shape plateShape()
{
    return BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1000, 1000, 2).Shape();
}

/// Devices on a grid over the plate: even ones pass through it, odd ones stand 100 above it.
TopoDS_Shape deviceShape(int i)
{
    const double x = 20 + 90.0 * (i % 10), y = 20 + 180.0 * (i / 10);
    const double z = i % 2 == 0 ? -10 : 100;
    return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), 40, 60, 40).Shape();
}

void BM_PlateHoles(benchmark::State& state)
{
    std::vector<CompositionPtr> devices;
    for (int i = 0; i < DEVICES; ++i) {
        auto device = std::make_shared<Composition>();
        auto model = std::make_shared<Model>();
        model->setTopoShape(deviceShape(i));
        device->addModel(model);
        devices.push_back(device);
    }
    for (auto _ : state) {
        auto plate = std::make_shared<Composition>();
        auto model = std::make_shared<Model>();
        model->setTopoShape(plateShape());
        plate->addModel(model);
        for (const CompositionPtr& device : devices)
            plate->addHole(device, CompositionHole::Box, 1.0f, CompositionHole::Automatic);
        plate->cutHoles();
        state.counters["holes"] = plate->getCompositionHoles()->size();
    }
}
BENCHMARK(BM_PlateHoles)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Plain booleans: the common part of every pair (or of the pairs whose boxes meet, with
/// range(0) = 1), then one cut per overlap.
void BM_PlainBooleans(benchmark::State& state)
{
    const bool boxesFirst = state.range(0) == 1;
    const TopoDS_Shape plate = plateShape();
    Bnd_Box plateBox;
    BRepBndLib::Add(plate, plateBox);
    for (auto _ : state) {
        TopoDS_Shape cut = plate;
        int booleans = 0;
        for (int i = 0; i < DEVICES; ++i) {
            const TopoDS_Shape device = deviceShape(i);
            if (boxesFirst) {
                Bnd_Box box;
                BRepBndLib::Add(device, box);
                if (box.IsOut(plateBox))
                    continue;
            }
            BRepAlgoAPI_Common common(plate, device);
            ++booleans;
            if (!TopExp_Explorer(common.Shape(), TopAbs_SOLID).More())
                continue;
            Bnd_Box area;
            BRepBndLib::Add(common.Shape(), area);
            double x0, y0, z0, x1, y1, z1;
            area.Get(x0, y0, z0, x1, y1, z1);
            const TopoDS_Shape hole =
                BRepPrimAPI_MakeBox(gp_Pnt(x0 - 1, y0 - 1, z0 - 1), x1 - x0 + 2, y1 - y0 + 2, z1 - z0 + 1).Shape();
            cut = BRepAlgoAPI_Cut(cut, hole).Shape();
            ++booleans;
        }
        state.counters["booleans"] = booleans;
        benchmark::DoNotOptimize(cut);
    }
}
BENCHMARK(BM_PlainBooleans)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Message::DefaultMessenger()->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
