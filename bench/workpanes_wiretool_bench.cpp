// The wire tool on a scheme of 5,000 wires (10,000 nodes) in a real electric designer, off screen and
// without painting:
//  - one mouse move over the designer's view with the wire tool drawing (the designer's own move
//    handling, then the tool reshaping the leg and reading the settings store), against the same
//    move over a bare designer;
//  - OK of a drawing of two legs: one step "Add electric wire" whose post-processing walks all nodes
//    against all segments, against the bare designer's move of the line above.

#include "bench/benchwidgetmain.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xqtcore.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

/// 5,000 horizontal wires of 10 mm in 100 rows, each between two nodes of its own.
std::shared_ptr<ElectricScheme> bigScheme()
{
    auto scheme = std::make_shared<ElectricScheme>();
    for (int i = 0; i < 5000; ++i) {
        const float x = float(i % 50) * 20.0f;
        const float y = float(i / 50) * 5.0f;
        auto a = std::make_shared<ElectricNode>(Vec2f(x, y));
        auto b = std::make_shared<ElectricNode>(Vec2f(x + 10.0f, y));
        scheme->addElectricNode(a);
        scheme->addElectricNode(b);
        scheme->addElectricWire(ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL));
    }
    scheme->updateSegmentsList();
    return scheme;
}

struct Stage
{
    Stage() : project(std::make_shared<SwitchboardProject>(false)), scheme(bigScheme()), history(&manager)
    {
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        designer->resize(800, 600);
        designer->show();
        QCoreApplication::processEvents();
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
    }
    ~Stage() { manager.removeActiveDesigner(designer.get()); }

    void moveTo(const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(designer->getXQTCore()->viewport(), &move);
    }
    void drain()
    {
        for (int i = 0; i < 1000 && (manager.runningCount() || manager.waitingCount()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ProjectPtr project;
    std::shared_ptr<ElectricScheme> scheme;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
};

/// Made once and kept to the end of the process (the designer must not outlive the application).
Stage& stage()
{
    static Stage* s = new Stage;
    return *s;
}

void BM_BareDesignerMove(benchmark::State& state)
{
    Stage& s = stage();
    int i = 0;
    for (auto _ : state)
        s.moveTo(QPoint(200 + (i++ % 200), 300 + (i % 7)));
}
BENCHMARK(BM_BareDesignerMove);

void BM_WireToolMove(benchmark::State& state)
{
    Stage& s = stage();
    auto* tool = new ElectricSchemeAddWire(s.designer.get(), &s.manager, nullptr);
    emit s.designer->signalClickRelease(gp_Pnt(-50, -50, 0));
    int i = 0;
    for (auto _ : state)
        s.moveTo(QPoint(200 + (i++ % 200), 300 + (i % 7)));
    tool->slotCancel(false);
    tool->slotClose(false);
    s.drain();
    delete tool;
}
BENCHMARK(BM_WireToolMove);

void BM_WireToolOk(benchmark::State& state)
{
    Stage& s = stage();
    for (auto _ : state) {
        state.PauseTiming();
        auto* tool = new ElectricSchemeAddWire(s.designer.get(), &s.manager, nullptr);
        emit s.designer->signalMoveTo(gp_Pnt(-50, -50, 0));
        emit s.designer->signalClickRelease(gp_Pnt(-50, -50, 0));
        emit s.designer->signalMoveTo(gp_Pnt(-30, -50, 0));
        emit s.designer->signalClickRelease(gp_Pnt(-30, -50, 0));
        emit s.designer->signalMoveTo(gp_Pnt(-30, -70, 0));
        emit s.designer->signalClickRelease(gp_Pnt(-30, -70, 0));
        state.ResumeTiming();
        tool->slotClose(false);
        s.drain();
        state.PauseTiming();
        delete tool;
        s.history.getProjectHistory(s.project)->undo();
        s.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WireToolOk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
