// One wire drawn with the wire tool on clean schemes of 5,000 and 20,000 components (rows of elements
// joined by bridged wires) in a real electric designer, off screen: the click on a terminal, the leg
// shaped along the row (through the start's own symbol, so that the leg is routed around it), the click
// on the terminal of an element in the next row, and OK with the clean-up after an addition; and the
// click on the end terminal alone, where the route search runs. Undone outside the timing; the same
// scheme serves every iteration.

#include "bench/benchdrawing.h"
#include "bench/benchwidgetmain.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>
#include <memory>

namespace {

struct Stage
{
    explicit Stage(int count)
        : project(std::make_shared<SwitchboardProject>(false)), drawing(benchdrawing::cleanDrawing(count)),
          history(&manager)
    {
        project->addElectricScheme(drawing.scheme);
        designer = std::make_unique<DesignerElectric>(project, drawing.scheme, nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
        // An element in the middle and the one below and to the right of it.
        const auto elements = drawing.scheme->getElectricElements();
        const int side = std::max(1, int(std::sqrt(double(std::max(1, count / 2)))));
        const int middle = (elements.size() / 2 / side) * side + side / 2;
        from = elements.at(middle);
        to = elements.at(std::min(int(elements.size()) - 1, middle + side + 1));
        project->selector()->selectElectricComponent(from, SelectionManager::SelectionMode(0));
        project->selector()->selectElectricComponent(to, SelectionManager::SelectionMode(0));
    }
    ~Stage() { manager.removeActiveDesigner(designer.get()); }

    gp_Pnt start() const
    {
        const auto a = from->getConnectedNodes().at(0);
        return gp_Pnt(a->x(), a->y(), 0);
    }
    gp_Pnt end() const
    {
        const auto b = to->getConnectedNodes().at(1);
        return gp_Pnt(b->x(), b->y(), 0);
    }
    /// A wire tool with the wire started on the first terminal and the leg shaped along the row to the end.
    ElectricSchemeAddWire* startedLeg()
    {
        auto* tool = new ElectricSchemeAddWire(designer.get(), &manager, nullptr);
        emit designer->signalMoveTo(start());
        emit designer->signalClickRelease(start());
        emit designer->signalMoveTo(gp_Pnt(start().X() + 0.5, start().Y(), 0));
        emit designer->signalMoveTo(end());
        return tool;
    }
    /// OK, then the drawing undone.
    void finish(ElectricSchemeAddWire* tool)
    {
        tool->slotClose(false);
        drain();
        delete tool;
        history.getProjectHistory(project)->undo();
        drain();
    }

    void drain()
    {
        for (int i = 0; i < 1000 && (manager.runningCount() || manager.waitingCount()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ProjectPtr project;
    benchdrawing::Drawing drawing;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
    std::shared_ptr<ElectricElement> from, to;
};

/// Made once per size and kept to the end of the process (the designer must not outlive the application).
Stage& stage(int count)
{
    static std::map<int, Stage*> made;
    auto& s = made[count];
    if (!s)
        s = new Stage(count);
    return *s;
}

/// The release on the end terminal: the leg reaches it, is routed, and the next wire starts there. The
/// tool, the first click and the moves, and OK with its clean-up and the undo after, stay out of the
/// timing.
void BM_EndClickOfOneWire(benchmark::State& state)
{
    Stage& s = stage(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ElectricSchemeAddWire* tool = s.startedLeg();
        state.ResumeTiming();
        emit s.designer->signalClickRelease(s.end());
        state.PauseTiming();
        s.finish(tool);
        state.ResumeTiming();
    }
}
// A fixed count: the steps outside the timing (OK and its clean-up, the undo) take far longer than it.
BENCHMARK(BM_EndClickOfOneWire)->Arg(5000)->Arg(20000)->Iterations(40)->Unit(benchmark::kMillisecond);

/// The whole drawing of the wire: the tool opened, both clicks, OK with the clean-up after an addition
/// (the undo after it outside the timing).
void BM_DrawOneWire(benchmark::State& state)
{
    Stage& s = stage(int(state.range(0)));
    for (auto _ : state) {
        ElectricSchemeAddWire* tool = s.startedLeg();
        emit s.designer->signalClickRelease(s.end());
        tool->slotClose(false);
        s.drain();
        state.PauseTiming();
        delete tool;
        s.history.getProjectHistory(s.project)->undo();
        s.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawOneWire)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
