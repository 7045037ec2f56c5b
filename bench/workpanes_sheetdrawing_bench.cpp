// The drawing panel of the sheet tools: 10,000 mouse moves while a segment chain grows to 100 segments
// (a click after every 100 moves ends the stretched segment and begins the next), against stretching the
// same segments directly with the snapping geometry and FigureSheet::update alone.
//
// Runs off-screen: build/bin/workpanes_sheetdrawing_bench

#include "benchprojection.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "gui/toolbox/sheet/sheetdrawing.h"

#include <benchmark/benchmark.h>

#include <QAction>

#include <cmath>
#include <memory>

namespace {

constexpr int MOVES = 10000;
constexpr int MOVES_PER_SEGMENT = 100;

/// The panel's pointer handlers opened for the benchmark.
class OpenDrawing : public SheetDrawing
{
public:
    using SheetDrawing::designerLeftClick;
    using SheetDrawing::designerMoveTo;
    using SheetDrawing::SheetDrawing;
};

struct DrawingBench : benchprojection::SheetBench
{
    DrawingBench()
    {
        openSheet(true);
        segment.setObjectName(QStringLiteral("actionSegment"));
    }

    /// Where the pointer is at move i: a zigzag over the page.
    static gp_Pnt pointer(int i)
    {
        const double t = i * 0.37;
        return gp_Pnt(100.0 + 0.05 * i + 30.0 * std::sin(t), 150.0 + 40.0 * std::cos(0.7 * t), 0.0);
    }

    QAction segment;
};

DrawingBench& bench()
{
    static DrawingBench made;
    return made;
}

void BM_PanelMovesOverAGrowingChain(benchmark::State& state)
{
    DrawingBench& b = bench();
    int segments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new OpenDrawing(b.designer.get(), &b.manager, {&b.segment});
        panel->designerLeftClick(DrawingBench::pointer(0));
        state.ResumeTiming();
        for (int i = 1; i <= MOVES; ++i) {
            panel->designerMoveTo(DrawingBench::pointer(i));
            if (i % MOVES_PER_SEGMENT == 0)
                panel->designerLeftClick(DrawingBench::pointer(i));
        }
        state.PauseTiming();
        segments = panel->getSegments().size();
        panel->slotCancel(false);
        panel->slotClose(false);
        b.waitIdle();
        delete panel;
        state.ResumeTiming();
    }
    state.counters["segments"] = segments;
    state.counters["move_us"] =
        benchmark::Counter(MOVES, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PanelMovesOverAGrowingChain)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same stretching without the panel: the snapping geometry and the figure's update on the sheet.
void BM_GeometryAndUpdateAlone(benchmark::State& state)
{
    DrawingBench& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        QList<std::shared_ptr<FigureSheet>> chain;
        gp_Pnt start = DrawingBench::pointer(0);
        auto current = std::make_shared<FigureSheet>(Figure::SEGMENT, QRectF(start.X(), start.Y(), 0, 0),
                                                     QPen(Qt::black, 0.5), QBrush());
        b.sheet->addComponent(current);
        chain << current;
        state.ResumeTiming();
        for (int i = 1; i <= MOVES; ++i) {
            const QRectF r = SheetDrawing::segmentRect(start, DrawingBench::pointer(i), Qt::NoModifier);
            current->update(r);
            if (i % MOVES_PER_SEGMENT == 0) {
                start = gp_Pnt(r.right(), r.bottom(), 0.0);
                current = std::make_shared<FigureSheet>(Figure::SEGMENT, QRectF(start.X(), start.Y(), 0, 0),
                                                        QPen(Qt::black, 0.5), QBrush());
                b.sheet->addComponent(current);
                chain << current;
            }
        }
        state.PauseTiming();
        for (const auto& figure : chain)
            b.sheet->removeComponent(figure);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GeometryAndUpdateAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
