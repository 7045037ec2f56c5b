// The electric designer on a large scheme: cursor snapping and one drag step with 5,000 nodes and 10,000
// wire segments, preparing a drag of 1,000 nodes, the two scheme checks at 10,000 components, and the
// view of 10,000 items (full repaint, click and band selection) with no item index against Qt's BSP
// index. Run by hand:
//   cmake --build build --target viewcraft_scheme_bench && build/bin/viewcraft_scheme_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xqtcore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <memory>

namespace {

/// nodes free nodes on a square lattice of pitch 1 and wires of two segments each (an L of 0.4 by 0.4)
/// between them, none connected.
std::shared_ptr<ElectricScheme> largeScheme(int nodes, int wires)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // One lattice serves nodes and wires, so its side comes from the larger count: for 5,000, sqrt
    // is about 70.7 and side is 71, giving x and y from 0 to 70. With both counts zero the side is
    // 0, but then neither loop runs and nothing is divided by it.
    const int side = int(std::ceil(std::sqrt(double(std::max(nodes, wires)))));
    for (int i = 0; i < nodes; ++i)
        scheme->addElectricNode(std::make_shared<ElectricNode>(Vec2f(float(i % side), float(i / side))));
    for (int i = 0; i < wires; ++i) {
        // The offset of 0.3 and the length of 0.4 keep each wire inside its own lattice cell, from
        // 0.3 to 0.7 in both directions. The closest a wire comes to a node is about 0.42, so no
        // node lies on a wire.
        const double x = i % side + 0.3;
        const double y = i / side + 0.3;
        auto wire = std::make_shared<ElectricWire>();
        auto a = std::make_shared<Segment>(gp_Pnt(x, y, 0), gp_Pnt(x + 0.4, y, 0), true);
        a->setOrientation(Segment::HORIZONTAL);
        // The second segment starts exactly where the first one ends, which makes the corner of
        // the L; the orientations set here agree with the coordinates.
        auto b = std::make_shared<Segment>(gp_Pnt(x + 0.4, y, 0), gp_Pnt(x + 0.4, y + 0.4, 0), true);
        b->setOrientation(Segment::VERTICAL);
        wire->addSegment(a);
        wire->addSegment(b);
        scheme->addElectricWire(wire);
    }
    // Called once after both loops, when each wire already holds its two segments.
    scheme->updateSegmentsList();
    return scheme;
}

// Members are built in the order of their declaration: the designer comes last because it takes
// the project and the scheme, and it is destroyed first, while both still exist.
struct Setup
{
    explicit Setup(int nodes, int wires)
        : project(std::make_shared<SwitchboardProject>(false)), scheme(largeScheme(nodes, wires)),
          designer(project, scheme, nullptr)
    {
        designer.resize(800, 600);
        designer.setSnapCursorToGrid(false);
        // A radius of 0.05 is far below the gap of about 0.42 between a node and the nearest wire,
        // so elements at rest are out of each other's reach.
        scheme->cursorSnappingRadius = 0.05f;
        scheme->nodeSnappingRadius = 0.05f;
        designer.getXQTCore()->setScale(1.0f);
    }
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    DesignerElectric designer;
};

void BM_CursorSnappingMiss(benchmark::State& state)
{
    Setup s(5000, 5000); // 10,000 segments
    XQTCore* core = s.designer.getXQTCore();
    // The nearest wire corner, (0.7, 0.3), is 0.2 away and the nearest node, (1, 0), about 0.32,
    // both beyond the radius of 0.05.
    gp_Pnt empty(0.7, 0.1, 0); // near nothing: every list is scanned to its end
    int x = 0, y = 0;
    core->sceneToScreenPosition(empty, x, y);
    for (auto _ : state)
        s.designer.snapCursorToSnapElements(x, y);
}
BENCHMARK(BM_CursorSnappingMiss)->Unit(benchmark::kMillisecond);

void BM_DragStepFree(benchmark::State& state)
{
    Setup s(5000, 5000);
    // Node 2500 stands at x = 2500 % 71 = 15 and y = 2500 / 71 = 35, in the middle of the lattice.
    auto node = s.scheme->getElectricNodes().at(2500);
    // The selection is made before the snapping data is prepared, since it decides which
    // components the drag moves.
    s.project->selector()->selectElectricComponent(node, SelectionModes::SingleSelection);
    s.designer.initializeSnappingData();
    float sign = 1.0f;
    for (auto _ : state) {
        // Small steps between lattice points: free moves that test every standing node and segment.
        s.designer.translateSelectedElectricComponents(Vec2f(0.0f, 0.001f * sign), true);
        // Turning the direction round keeps the node within 0.001 of its place however many
        // iterations run. With a fixed sign, 1,000 steps would carry it a whole unit, onto the
        // next node.
        sign = -sign;
    }
}
BENCHMARK(BM_DragStepFree)->Unit(benchmark::kMillisecond);

void BM_InitializeSnapping1000(benchmark::State& state)
{
    Setup s(5000, 5000);
    const auto nodes = s.scheme->getElectricNodes();
    // ControlSelection adds each node to those already selected, so all 1,000 are part of the drag
    // being prepared.
    for (int i = 0; i < 1000; ++i)
        s.project->selector()->selectElectricComponent(nodes.at(i), SelectionModes::ControlSelection);
    for (auto _ : state)
        s.designer.initializeSnappingData();
}
BENCHMARK(BM_InitializeSnapping1000)->Unit(benchmark::kMillisecond);

void BM_ParseElectricScheme(benchmark::State& state)
{
    const int n = int(state.range(0));
    // Half nodes and half wires: 10,000 components are 5,000 of each, and the wires bring 10,000
    // segments.
    Setup s(n / 2, n / 2);
    for (auto _ : state)
        s.designer.parseElectricScheme();
    state.SetComplexityN(n);
}
BENCHMARK(BM_ParseElectricScheme)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ParseElectricWires(benchmark::State& state)
{
    const int n = int(state.range(0));
    Setup s(0, n);
    // One bus in twenty wires.
    const auto wires = s.scheme->getElectricWires();
    // Starting at wire 0, this makes 125 buses among 2,500 wires and 500 among 10,000, so the
    // share of buses stays the same while N grows and the complexity fit compares like with like.
    for (int i = 0; i < wires.size(); i += 20)
        wires.at(i)->setWireType(ElectricWire::PE_PEN_BUS);
    int emitted = 0;
    QObject::connect(&s.designer, &DesignerElectric::wirePENcollision, [&emitted] { ++emitted; });
    for (auto _ : state)
        s.designer.parseElectricWires();
    benchmark::DoNotOptimize(emitted);
    state.SetComplexityN(n);
}
BENCHMARK(BM_ParseElectricWires)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The parameter what picks the timed work: 0 repaints into an image, 1 clicks, and any other value
// selects with a band. The scene, index and zoom are set before the loop and are not timed.
void viewBench(benchmark::State& state, QGraphicsScene::ItemIndexMethod index, int what)
{
    Setup s(5000, 5000);
    XQTCore* core = s.designer.getXQTCore();
    core->getScene()->setItemIndexMethod(index);
    // The rectangle reaches from -1 to 74 in both directions, which takes in the whole lattice,
    // whose last wires end at 70.7.
    core->fit(QRectF(-1, -1, 75, 75));
    QImage image(800, 600, QImage::Format_ARGB32);
    for (auto _ : state) {
        if (what == 0) {
            // The painter lives for one pass only, because an image accepts one active painter at
            // a time and this one must end before the next begins.
            QPainter painter(&image);
            core->render(&painter);
        } else if (what == 1) {
            core->processSelection(400, 300, 400, 300, XCore::SingleSelection, true);
        } else {
            // The band is given from its lower right corner to its upper left one and covers 200
            // by 200 pixels around the point used for the click.
            core->processSelection(500, 400, 300, 200, XCore::RectangleSelection, true);
        }
    }
}

void BM_ViewRepaintNoIndex(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::NoIndex, 0);
}
void BM_ViewRepaintBsp(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::BspTreeIndex, 0);
}
void BM_ViewClickNoIndex(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::NoIndex, 1);
}
void BM_ViewClickBsp(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::BspTreeIndex, 1);
}
void BM_ViewBandNoIndex(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::NoIndex, 2);
}
void BM_ViewBandBsp(benchmark::State& state)
{
    viewBench(state, QGraphicsScene::BspTreeIndex, 2);
}
BENCHMARK(BM_ViewRepaintNoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewRepaintBsp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewClickNoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewClickBsp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewBandNoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewBandBsp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
