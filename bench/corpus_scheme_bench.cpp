// Whole schemes: writing and reading the record (with the repair after reading), copying, indexing the
// segments, showing on a scene and the covered rectangle, on a generated scheme of 5,000 elements,
// 20,000 wires, 40,000 nodes and 1,000 groups (argument 1) and one four times larger (argument 4).
// A bare data stream writing and reading as many numbers as the record has bytes / 8 is the yardstick.
// Every figure should grow about fourfold from 1 to 4.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_scheme_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bin/corpus_scheme_bench
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QGraphicsScene>

#include <map>
#include <memory>

namespace {

constexpr int ELEMENTS = 5000;
constexpr int WIRES = 20000;
constexpr int NODES = 40000;
constexpr int GROUPS = 1000;

std::shared_ptr<ElectricSymbol> symbol()
{
    auto s = std::make_shared<ElectricSymbol>();
    s->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    s->addFigure(std::make_shared<Segment2d>(QPointF(0, -0.5), QPointF(2, -0.5)));
    s->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    s->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    return s;
}

/// Elements with two terminals each, wires joining the nodes pairwise (the first nodes are the
/// terminals, the rest free nodes), and groups of two elements each.
std::shared_ptr<ElectricScheme> generate(int scale)
{
    const auto sym = symbol();
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setElectricSchemeName(QStringLiteral("generated"));
    const int elements = ELEMENTS * scale;
    const int nodes = NODES * scale;
    const int wires = WIRES * scale;
    const int groups = GROUPS * scale;
    std::vector<std::shared_ptr<ElectricNode>> all;
    all.reserve(size_t(nodes));
    std::vector<std::shared_ptr<ElectricElement>> placed;
    for (int i = 0; i < elements; ++i) {
        const float x = float(i % 100) * 8.0f;
        const float y = -float(i / 100) * 6.0f;
        auto element = std::make_shared<ElectricElement>(CUID(), sym);
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0.0f));
        for (const float dx : {0.0f, 2.0f}) {
            auto terminal = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
            scheme->addElectricNode(terminal);
            element->addElectricNode(terminal);
            all.push_back(terminal);
        }
        scheme->addElectricElement(element);
        placed.push_back(element);
    }
    for (int i = int(all.size()); i < nodes; ++i) {
        auto free = std::make_shared<ElectricNode>(Vec2f(float(i % 200) * 4.0f + 1.0f, -float(i / 200) * 3.0f - 1.0f));
        scheme->addElectricNode(free);
        all.push_back(free);
    }
    for (int i = 0; i < wires; ++i)
        scheme->addElectricWire(ElectricWire::makeFromNodes(all[size_t(2 * i + 1) % all.size()],
                                                            all[size_t(2 * i + 2) % all.size()], Segment::HORIZONTAL));
    for (int i = 0; i < groups; ++i) {
        auto group = std::make_shared<ElectricGroup>();
        group->groupElements({placed[size_t(2 * i)], placed[size_t(2 * i + 1)]});
        scheme->addElectricGroup(group);
    }
    scheme->updateSegmentsList();
    return scheme;
}

std::shared_ptr<ElectricScheme> scheme(int scale)
{
    static std::map<int, std::shared_ptr<ElectricScheme>> made;
    auto& s = made[scale];
    if (!s)
        s = generate(scale);
    return s;
}

QByteArray record(int scale)
{
    static std::map<int, QByteArray> made;
    auto& bytes = made[scale];
    if (bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        scheme(scale)->serialize(out);
    }
    return bytes;
}

void BM_Serialize(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        s->serialize(out);
        size = bytes.size();
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_Serialize)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_DeserializeWithRepair(benchmark::State& state)
{
    const QByteArray bytes = record(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        auto read = std::make_shared<ElectricScheme>();
        read->deserialize(in, 107);
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeserializeWithRepair)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_WriteBareNumbers(benchmark::State& state)
{
    const qint64 count = record(int(state.range(0))).size() / 8;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        for (qint64 i = 0; i < count; ++i)
            out << double(i);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteBareNumbers)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ReadBareNumbers(benchmark::State& state)
{
    const QByteArray bytes = record(int(state.range(0)));
    const qint64 count = bytes.size() / 8;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_6);
        double sum = 0.0;
        for (qint64 i = 0; i < count; ++i) {
            double v;
            in >> v;
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadBareNumbers)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_CopyConstructor(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    for (auto _ : state) {
        auto copy = std::make_shared<ElectricScheme>(*s);
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyConstructor)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_UpdateSegmentsList(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    for (auto _ : state)
        s->updateSegmentsList();
}
BENCHMARK(BM_UpdateSegmentsList)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_SetScene(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<QGraphicsScene>();
        state.ResumeTiming();
        s->setScene(scene.get());
        state.PauseTiming();
        s->setScene(nullptr); // takes every item out again before the scene goes
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetScene)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BoundingRectOverSceneItems(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    QGraphicsScene scene;
    s->setScene(&scene);
    for (auto _ : state)
        benchmark::DoNotOptimize(s->getBoundingRect());
    s->setScene(nullptr);
}
BENCHMARK(BM_BoundingRectOverSceneItems)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
