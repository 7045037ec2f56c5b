// Checking and exporting a whole scheme: the topology check with repair, the DXF export (time and bytes)
// and a 256 x 256 image, each at 10,000 and 40,000 components. Times must grow about four-fold between
// the two sizes, not sixteen-fold.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_scheme_check_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bin/corpus_scheme_check_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "io/exportmetadata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// The node positions have to agree with makeScheme(), which puts its nodes at (x + 1, y) and (x +
// 1, y + 3): these are (1, 0) and (1, 3) moved by the element's position. Change one and the other
// must follow.
std::shared_ptr<ElectricSymbol> deviceSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    const QPointF box[] = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    // The modulo closes the outline: for i = 3 the segment runs from (0, 3) back to box[0].
    for (int i = 0; i < 4; ++i)
        symbol->addFigure(std::make_shared<Segment2d>(box[i], box[(i + 1) % 4]));
    symbol->addFigure(std::make_shared<Arc2d>(QPointF(1.5, 1), QPointF(1, 1.5), QPointF(0.5, 1), QPointF(1, 1)));
    symbol->addFigure(std::make_shared<Circle2d>(QPointF(1, 2), 0.3f));
    symbol->addNodePosition(Vec2f(1, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(1, 3), nullptr, QStringLiteral("2"));
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("Q1\nC16"), QFont(QStringLiteral("Arial"), 10));
    label->setExpression(QStringLiteral("Q1\nC16"));
    label->setPosition(QPointF(2.5, 2));
    symbol->addElectricLabel(label);
    return symbol;
}

// Expects a piece parallel to an axis. The exact comparison of the two y values works because
// makeScheme() passes the same expression for both ends of a horizontal piece; a slanted piece
// would be marked VERTICAL.
std::shared_ptr<Segment> segment(double x0, double y0, double x1, double y1)
{
    auto s = std::make_shared<Segment>(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y1, 0), false);
    s->setOrientation(y0 == y1 ? Segment::HORIZONTAL : Segment::VERTICAL);
    return s;
}

/// About `components` components: rows of devices (an element, two terminals, a wire to the next device
/// and a free label for every fifth), with a little damage for the repair: every hundredth device has a
/// loose node on its wire and a one-sided relation.
std::shared_ptr<ElectricScheme> makeScheme(int components)
{
    // Built on the first call and shared by the elements of every scheme made here.
    static const auto symbol = deviceSymbol();
    auto scheme = std::make_shared<ElectricScheme>();
    // Four components per device: an element, two terminals and a wire. For 10,000 that gives
    // 2,500 devices in 25 rows with 2,475 wires, as the first device of a row has none; 500 labels
    // and 25 loose nodes bring the total to 10,500.
    const int devices = components / 4;
    std::shared_ptr<ElectricNode> previous;
    for (int i = 0; i < devices; ++i) {
        const double x = (i % 100) * 5.0;
        // Integer division picks the row: device 250 stands in column 50 of row 2, at (250, 12).
        const double y = (i / 100) * 6.0;
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        element->setPosition(QPointF(x, y));
        scheme->addElectricElement(element);
        auto bottom = std::make_shared<ElectricNode>(Vec2f(float(x + 1), float(y)));
        auto top = std::make_shared<ElectricNode>(Vec2f(float(x + 1), float(y + 3)));
        scheme->addElectricNode(bottom);
        scheme->addElectricNode(top);
        element->addElectricNode(bottom);
        element->addElectricNode(top);
        // The second condition keeps the last device of a row from being wired to the first device
        // of the next.
        if (previous && i % 100 != 0) {
            auto wire = std::make_shared<ElectricWire>();
            // Both terminals lie at y + 3, and the wire crosses one unit above them, below the
            // next row at y + 6. For device 1 it runs (1, 3), (1, 4), (6, 4), (6, 3).
            wire->addSegment(segment(previous->x(), previous->y(), previous->x(), y + 4));
            wire->addSegment(segment(previous->x(), y + 4, x + 1, y + 4));
            wire->addSegment(segment(x + 1, y + 4, x + 1, y + 3));
            wire->connectNode(previous, 0);
            wire->connectNode(top, 1);
            scheme->addElectricWire(wire);
            if (i % 100 == 50) {
                // The node lies on the wire's horizontal piece without being connected to it: for
                // device 50 the piece spans x from 246 to 251 and the node is at 250.
                scheme->addElectricNode(std::make_shared<ElectricNode>(Vec2f(float(x), float(y + 4))));
                // This wire is neither added to the scheme nor connected to the node, so the
                // relation exists on the node's side only.
                top->addComponent(std::make_shared<ElectricWire>());
            }
        }
        if (i % 5 == 0)
            scheme->addElectricLabel(std::make_shared<ElectricLabel>(
                QStringLiteral("X%1").arg(i), QFont(QStringLiteral("Arial"), 10), gp_Pnt(x, y - 1, 0)));
        previous = top;
    }
    return scheme;
}

void BM_CheckTopologyWithRepair(benchmark::State& state)
{
    const auto parser = ElectricSchemeParser::parser();
    for (auto _ : state) {
        state.PauseTiming();
        // The repair may change the scheme, so each round gets a newly damaged one, built while
        // the clock is stopped.
        auto scheme = makeScheme(int(state.range(0)));
        QString report;
        state.ResumeTiming();
        parser->checkTopology(scheme, report, true);
        benchmark::DoNotOptimize(report.size());
        state.PauseTiming();
        // Released while the clock is stopped; left to the end of the scope, freeing the whole
        // scheme would be timed.
        scheme.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckTopologyWithRepair)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ExportToDxf(benchmark::State& state)
{
    auto scheme = makeScheme(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("scheme.dxf");
    ExportMetadata metadata;
    for (auto _ : state)
        benchmark::DoNotOptimize(scheme->exportToDxf(path, metadata));
    // Every round writes to the same path, so this is the size of the last export. It has to be
    // read before the function returns, because the temporary folder is deleted then; a file that
    // does not exist gives 0.
    state.counters["bytes"] = double(QFileInfo(path).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExportToDxf)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GenerateImage256(benchmark::State& state)
{
    auto scheme = makeScheme(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scheme->generateImage(256, 256, false).bits());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GenerateImage256)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
