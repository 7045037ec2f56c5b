// Mouse moves through a designer: 100,000 moves sent to a designer whose signalMouseMove is connected
// (each move asks the designer for its cursor position and emits the signal), against the same moves
// sent to a bare QWidget with mouse tracking. Run by hand:
//   cmake --build build --target viewcraft_designer_bench && build/bin/viewcraft_designer_bench
#include "bench/benchwidgetmain.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace {

constexpr int moves = 100000;

class BenchDesigner : public Designer
{
public:
    explicit BenchDesigner(ProjectPtr project) : Designer(std::move(project), nullptr, true)
    {
        designerType = DESIGNER_TABLE;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
    void getCurrentCursorPositionMM(float& x, float& y, float& z) override
    {
        x = 1.0f;
        y = 2.0f;
        z = 0.0f;
    }
};

void sendMoves(QWidget* widget)
{
    for (int i = 0; i < moves; ++i) {
        QMouseEvent event(QEvent::MouseMove, QPointF(i % 400, i % 300), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

void BM_DesignerMouseMoves(benchmark::State& state)
{
    BenchDesigner designer(std::make_shared<SwitchboardProject>(false));
    designer.resize(400, 300);
    designer.show();
    double sum = 0.0;
    QObject::connect(&designer, &Designer::signalMouseMove, [&sum](float x, float y, float z) { sum += x + y + z; });
    for (auto _ : state)
        sendMoves(&designer);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * moves);
}
BENCHMARK(BM_DesignerMouseMoves)->Unit(benchmark::kMillisecond);

void BM_BareWidgetMouseMoves(benchmark::State& state)
{
    QWidget widget;
    widget.setMouseTracking(true);
    widget.resize(400, 300);
    widget.show();
    for (auto _ : state)
        sendMoves(&widget);
    state.SetItemsProcessed(state.iterations() * moves);
}
BENCHMARK(BM_BareWidgetMouseMoves)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
