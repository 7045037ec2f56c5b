// Figures and geometry: rotating a large coordinate array, and storing a shape of about 10,000 faces,
// each against what the modelling kernel offers for the same job.
//   build-bench/bin/corpus_figures_bench
#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/figureshape.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDataStream>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Compares two jobs with what the modelling kernel offers for them. Rotation turns the same
// generated coordinates in place, once through Geometry::rotatePoints and once point by point
// through a kernel transformation built from the same quaternion. Storage writes and reads one
// meshed compound of boxes, through FigureShape and through BinTools_ShapeSet. The compound is
// built once and shared by the storage benchmarks. The count below has to stay a multiple of 3,
// since the arrays hold x, y, z in turn: here 1,000,000 points.
constexpr size_t FLOATS = 3000000;

std::vector<float> coordinates()
{
    std::vector<float> data(FLOATS);
    for (size_t i = 0; i < FLOATS; ++i)
        data[i] = float(std::sin(double(i)) * 100.0);
    return data;
}

// A unit quaternion: cos 0.3, and sin 0.3 times the unit axis (0, 0.6, 0.8), which turns by twice
// 0.3, or 0.6 radians. Unit length matters because the arrays are rotated again and again.
const Quatf turn(float(std::cos(0.3)), 0.0f, float(std::sin(0.3) * 0.6), float(std::sin(0.3) * 0.8));

void rotatePointsFloatArray(benchmark::State& state)
{
    std::vector<float> data = coordinates();
    for (auto _ : state) {
        // Works in place, so each iteration turns the result of the last. A rotation keeps
        // lengths, so the values stay in range however many iterations run.
        Geometry::rotatePoints(data.data(), data.size(), turn);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetItemsProcessed(state.iterations() * FLOATS / 3);
}
BENCHMARK(rotatePointsFloatArray)->Unit(benchmark::kMillisecond);

void kernelTrsfPointByPoint(benchmark::State& state)
{
    std::vector<float> data = coordinates();
    gp_Trsf t;
    // gp_Dir normalises the vector part, so it can be passed without dividing by sin 0.3.
    t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(turn.x(), turn.y(), turn.z())), Geometry::getAngleInRadians(turn));
    for (auto _ : state) {
        for (size_t i = 0; i < data.size(); i += 3) {
            // The kernel works in doubles, so converting from float and back is part of the
            // measured cost.
            double x = data[i], y = data[i + 1], z = data[i + 2];
            t.Transforms(x, y, z);
            data[i] = float(x);
            data[i + 1] = float(y);
            data[i + 2] = float(z);
        }
        benchmark::DoNotOptimize(data.data());
    }
    state.SetItemsProcessed(state.iterations() * FLOATS / 3);
}
BENCHMARK(kernelTrsfPointByPoint)->Unit(benchmark::kMillisecond);

// 1667 meshed boxes in one compound: 10,002 faces.
const TopoDS_Shape& manyFaces()
{
    static const TopoDS_Shape shape = [] {
        // Clears the printers of the default messenger for the whole process, so kernel messages
        // do not mix with the benchmark output.
        Message::DefaultMessenger()->ChangePrinters().Clear();
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        // Unit boxes stand 2 apart in rows of 40, so they never touch: box 85 is at (10, 4, 0).
        // Six faces each give 1667 * 6 = 10,002.
        for (int i = 0; i < 1667; ++i)
            builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(i % 40 * 2.0, i / 40 * 2.0, 0), 1, 1, 1).Shape());
        // Meshed before any storing, so the triangles are there to be written.
        BRepMesh_IncrementalMesh(compound, 0.1, false, 0.5, true);
        return TopoDS_Shape(compound);
    }();
    return shape;
}

QByteArray figureBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    FigureShape(manyFaces()).serialize(stream);
    return bytes;
}

void figureShapeWrite(benchmark::State& state)
{
    // The figure is made before the loop, so just its serialisation into a new buffer is timed.
    FigureShape figure(manyFaces());
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        figure.serialize(stream);
        benchmark::DoNotOptimize(bytes.data());
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(figureShapeWrite)->Unit(benchmark::kMillisecond);

void binToolsWrite(benchmark::State& state)
{
    for (auto _ : state) {
        // A new set for each iteration, so collecting the shapes with Add is timed along with
        // Write.
        BinTools_ShapeSet set;
        set.SetWithTriangles(true);
        set.Add(manyFaces());
        std::ostringstream out(std::ios::out | std::ios::binary);
        set.Write(out);
        benchmark::DoNotOptimize(out.str().data());
        state.counters["bytes"] = double(out.str().size());
    }
}
BENCHMARK(binToolsWrite)->Unit(benchmark::kMillisecond);

void figureShapeRead(benchmark::State& state)
{
    const QByteArray bytes = figureBytes();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        FigureShape figure;
        figure.deserialize(stream, 101);
        // Asking for the shape inside the loop counts whatever work topoShape() does in the
        // reading time.
        benchmark::DoNotOptimize(figure.topoShape().IsNull());
    }
}
BENCHMARK(figureShapeRead)->Unit(benchmark::kMillisecond);

void binToolsRead(benchmark::State& state)
{
    BinTools_ShapeSet written;
    written.SetWithTriangles(true);
    const int index = written.Add(manyFaces());
    std::ostringstream out(std::ios::out | std::ios::binary);
    written.Write(out);
    const std::string bytes = out.str();
    for (auto _ : state) {
        std::istringstream in(bytes, std::ios::in | std::ios::binary);
        BinTools_ShapeSet set;
        // Set on the reading side as on the writing side above, so both handle the triangles.
        set.SetWithTriangles(true);
        set.Read(in);
        benchmark::DoNotOptimize(set.Shape(index).IsNull());
    }
}
BENCHMARK(binToolsRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
