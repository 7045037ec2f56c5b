// Scheme editing commands on large schemes, against the scheme operations alone:
//  - removing 1,000 components from a scheme of 20,000 (5,000 elements in a chain joined by 5,000
//    wires, 10,000 terminal nodes), against ElectricScheme::removeElectricComponents of the same
//    list; the command's preparation walks each node once, so its time grows linearly with the
//    scheme (most of it is making the 2,000 relation commands, each a command object of its own);
//  - adding 1,000 elements in a row layout (the constructor lays them out and snaps each);
//  - joining two wires of 1,000 segments each at a node, and cutting a wire of 1,000 segments.

#include "bench/benchwidgetmain.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <memory>

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// An electric-scheme designer without a view that shows the given scheme.
class SchemeDesigner : public Designer
{
public:
    SchemeDesigner(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme)
        : Designer(std::move(project), nullptr, true), scheme(std::move(scheme))
    {
        designerType = DESIGNER_ELECTRIC;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, -y, 0.0); }
    std::shared_ptr<ElectricScheme> getElectricScheme() override { return scheme; }

    std::shared_ptr<ElectricScheme> scheme;
};

std::shared_ptr<ElectricSymbol> symbol()
{
    static const auto s = [] {
        auto made = std::make_shared<ElectricSymbol>();
        made->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
        made->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
        made->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
        return made;
    }();
    return s;
}

struct Element
{
    std::shared_ptr<ElectricElement> element;
    ComponentList all; ///< the element and its two nodes
};

Element looseElement(float x, float y, quint64 number)
{
    Element made;
    made.element = std::make_shared<ElectricElement>(CUID(), symbol());
    made.element->setZOKId(ZOKID(CUID(), number));
    made.element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
    made.all << made.element;
    for (const float dx : {0.0f, 2.0f}) {
        auto node = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
        made.element->connectNode(node);
        made.all << node;
    }
    made.element->rebuildBoundingRect();
    return made;
}

/// That many elements in a row, each joined to the next by a wire: four components per element (5,000
/// elements make 20,000). Returns the scheme and every fifth element, to be removed.
std::shared_ptr<ElectricScheme> chainScheme(ComponentList& picked, int elements = 5000)
{
    auto scheme = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricNode> previous;
    for (int i = 0; i < elements; ++i) {
        const Element e = looseElement(float(i * 4), 0.0f, quint64(i + 1));
        scheme->addElectricElement(e.element);
        for (int k = 1; k < 3; ++k)
            scheme->addElectricNode(std::static_pointer_cast<ElectricNode>(e.all.at(k)));
        if (previous)
            scheme->addElectricWire(ElectricWire::makeFromNodes(
                previous, std::static_pointer_cast<ElectricNode>(e.all.at(1)), Segment::HORIZONTAL));
        previous = std::static_pointer_cast<ElectricNode>(e.all.at(2));
        if (i % 5 == 2)
            picked << e.element;
    }
    // One more wire from the last terminal to a free node: 5,000 wires in all.
    auto end = std::make_shared<ElectricNode>(Vec2f(20000.0f, 5.0f));
    scheme->addElectricNode(end);
    scheme->addElectricWire(ElectricWire::makeFromNodes(previous, end, Segment::HORIZONTAL));
    return scheme;
}

void BM_RemoveThousandOfTwentyThousand_Command(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ComponentList picked;
        auto scheme = chainScheme(picked, int(state.range(0)));
        auto project = std::make_shared<SwitchboardProject>(false);
        SchemeDesigner designer(project, scheme);
        auto remove = std::make_shared<cmd::RemoveElectricComponent>(picked, &designer);
        state.ResumeTiming();
        benchmark::DoNotOptimize(remove->executeNow());
        state.PauseTiming();
        remove.reset();
        scheme.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = double(state.range(0) * 4);
    state.counters["removed"] = double(state.range(0) / 5);
}

void BM_RemoveThousandOfTwentyThousand_SchemeAlone(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ComponentList picked;
        auto scheme = chainScheme(picked, int(state.range(0)));
        state.ResumeTiming();
        scheme->removeElectricComponents(&picked);
        state.PauseTiming();
        scheme.reset();
        state.ResumeTiming();
    }
}

void BM_AddThousandInARow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ComponentList picked;
        auto scheme = std::make_shared<ElectricScheme>();
        auto project = std::make_shared<SwitchboardProject>(false);
        SchemeDesigner designer(project, scheme);
        ComponentList list;
        for (int i = 0; i < 1000; ++i)
            list << looseElement(0.0f, float(i), quint64(i + 1)).all;
        state.ResumeTiming();
        auto add = std::make_shared<cmd::AddElectricComponent>(list, &designer, true);
        benchmark::DoNotOptimize(add->executeNow());
        state.PauseTiming();
        add.reset();
        scheme.reset();
        state.ResumeTiming();
    }
}

/// A staircase wire of that many segments from (x0, 0), horizontal and vertical in turn.
std::shared_ptr<ElectricWire> staircase(float x0, int segments, float direction)
{
    auto wire = std::make_shared<ElectricWire>();
    float x = x0, y = 0.0f;
    for (int i = 0; i < segments; ++i) {
        const bool horizontal = i % 2 == 0;
        const float nx = horizontal ? x + direction : x;
        const float ny = horizontal ? y : y + 1.0f;
        auto s = std::make_shared<Segment>(gp_Pnt(x, y, 0), gp_Pnt(nx, ny, 0), true);
        s->setOrientation(horizontal ? Segment::HORIZONTAL : Segment::VERTICAL);
        wire->addSegment(s);
        x = nx;
        y = ny;
    }
    return wire;
}

void BM_MergeTwoWiresOfThousandSegments(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = std::make_shared<ElectricScheme>();
        auto middle = std::make_shared<ElectricNode>(Vec2f(0, 0));
        auto left = staircase(0.0f, 1000, -1.0f);
        auto right = staircase(0.0f, 1000, 1.0f);
        const QPointF l = left->getLastPosition(), r = right->getLastPosition();
        auto a = std::make_shared<ElectricNode>(Vec2f(float(l.x()), float(l.y())));
        auto b = std::make_shared<ElectricNode>(Vec2f(float(r.x()), float(r.y())));
        left->setNodeNo(middle, 0);
        left->setNodeNo(a, 1);
        right->setNodeNo(middle, 0);
        right->setNodeNo(b, 1);
        for (const auto& n : {middle, a, b})
            scheme->addElectricNode(n);
        scheme->addElectricWire(left);
        scheme->addElectricWire(right);
        auto project = std::make_shared<SwitchboardProject>(false);
        SchemeDesigner designer(project, scheme);
        auto merge = std::make_shared<cmd::MergeWires>(middle, &designer, scheme);
        state.ResumeTiming();
        benchmark::DoNotOptimize(merge->executeNow());
        benchmark::DoNotOptimize(merge->getReversed()->executeNow());
    }
    state.SetLabel("merge and undo");
}

void BM_SplitWireOfThousandSegments(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = std::make_shared<ElectricScheme>();
        auto wire = staircase(0.0f, 1000, 1.0f);
        const QPointF end = wire->getLastPosition();
        auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
        auto b = std::make_shared<ElectricNode>(Vec2f(float(end.x()), float(end.y())));
        wire->setNodeNo(a, 0);
        wire->setNodeNo(b, 1);
        // Cut points in the middle of ten horizontal segments spread over the wire.
        QList<std::shared_ptr<ElectricNode>> cuts;
        for (int k = 0; k < 10; ++k) {
            const auto s = wire->getSegments()->at(100 * k + 50);
            const gp_Pnt p = s->getFirstPoint().Translated(gp_Vec(s->getFirstPoint(), s->getLastPoint()) * 0.5);
            cuts << std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
        }
        for (const auto& n : QList<std::shared_ptr<ElectricNode>>{a, b} + cuts)
            scheme->addElectricNode(n);
        scheme->addElectricWire(wire);
        auto project = std::make_shared<SwitchboardProject>(false);
        SchemeDesigner designer(project, scheme);
        auto split = std::make_shared<cmd::SplitElectricWire>(wire, cuts, &designer);
        state.ResumeTiming();
        benchmark::DoNotOptimize(split->executeNow());
        benchmark::DoNotOptimize(split->getReversed()->executeNow());
    }
    state.SetLabel("ten cuts and undo");
}

// The argument is the number of elements: 5,000 is the scheme of 20,000 components; the others show
// how the time grows with the scheme.
BENCHMARK(BM_RemoveThousandOfTwentyThousand_Command)
    ->Arg(1250)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_RemoveThousandOfTwentyThousand_SchemeAlone)
    ->Arg(1250)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_AddThousandInARow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MergeTwoWiresOfThousandSegments)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SplitWireOfThousandSegments)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietOffscreenBenchmarks(argc, argv);
}
