// Whole schemes: writing and reading the record (with the repair after reading), copying, indexing the
// segments, showing on a scene and the covered rectangle, on a generated scheme of 5,000 elements,
// 20,000 wires, 40,000 nodes and 1,000 groups (argument 1) and one four times larger (argument 4); the read and
// the copy also sixteen times larger (argument 16).
// A bare data stream writing and reading as many numbers as the record has bytes / 8 is the yardstick.
// Every figure should grow about fourfold from 1 to 4.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_scheme_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bin/corpus_scheme_bench
#include "bench/benchscheme.h"
#include "bench/benchwidgetmain.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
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

using benchscheme::generate;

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
BENCHMARK(BM_DeserializeWithRepair)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadBareNumbers)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_CopyConstructor)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The segment table of a scheme whose wires did not change since its last update.
void BM_UpdateSegmentsList(benchmark::State& state)
{
    const auto s = scheme(int(state.range(0)));
    s->updateSegmentsList();
    for (auto _ : state)
        s->updateSegmentsList();
}
BENCHMARK(BM_UpdateSegmentsList)->Arg(1)->Arg(4)->Unit(benchmark::kNanosecond);

// The segment table after one wire in the middle of the list was given its segments again (its
// stamp moves, its list stays) or was given other segments, taken back on the next round.
void updateAfterOneWire(benchmark::State& state, bool reshaped)
{
    const auto s = scheme(int(state.range(0)));
    const auto wires = s->getElectricWires();
    const auto wire = wires.at(wires.size() / 2);
    const QList<std::shared_ptr<Segment>> own = *wire->getSegments();
    QList<std::shared_ptr<Segment>> other;
    for (const auto& segment : own)
        other.append(std::make_shared<Segment>(*segment));
    s->updateSegmentsList();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        wire->setSegments(reshaped && flip ? other : own);
        s->updateSegmentsList();
    }
    wire->setSegments(own);
    s->updateSegmentsList();
}
void BM_UpdateSegmentsListAfterOneWireTouched(benchmark::State& state)
{
    updateAfterOneWire(state, false);
}
BENCHMARK(BM_UpdateSegmentsListAfterOneWireTouched)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
void BM_UpdateSegmentsListAfterOneWireReshaped(benchmark::State& state)
{
    updateAfterOneWire(state, true);
}
BENCHMARK(BM_UpdateSegmentsListAfterOneWireReshaped)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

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
    return runOffscreenBenchmarks(argc, argv);
}
