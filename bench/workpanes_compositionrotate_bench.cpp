// The rotation panel on a real 3D designer (needs an X display with OpenGL; run by hand):
//   cmake --build build --target workpanes_compositionrotate_bench &&
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/workpanes_compositionrotate_bench
// BM_RotationStep/N: one typed angle (OY one degree further) turning N box compositions, each about its
//   own centre of gravity, with their transformations and the designer refreshed.
// BM_RotationGizmoStep/N: what a gizmo turn costs the panel (the editors and the history; the designer
//   has turned the compositions itself).
// BM_RotationClose/N/0: OK after one step (opening placements back, one "Rotate" run through the real
//   command manager and history); /N/1: Cancel after one step (opening placements back).
#include "bench/benchdesigner3d.h"
#include "bench/benchwidgetmain.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/composition/operation/compositionrotate.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

namespace {

/// A shown 3D designer with count box compositions in a grid, a command manager and a history.
struct Scene
{
    explicit Scene(int count) : history(&manager)
    {
        project = std::make_shared<SwitchboardProject>(false);
        designer = shownDesigner3D(project);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
        for (int i = 0; i < count; ++i) {
            auto composition = std::make_shared<Composition>();
            composition->setCompositionName(QStringLiteral("box %1").arg(i));
            auto model = std::make_shared<Model>();
            model->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt((i % 20) * 30, (i / 20) * 30, 0), 20, 20, 20).Shape());
            composition->addModel(model);
            project->addComposition(composition, false);
            compositions.append(composition);
        }
    }
    ~Scene()
    {
        manager.removeActiveDesigner(designer.get());
        designer.reset();
    }
    bool ready() const { return designer->getXOC3DCore() && !designer->getXOC3DCore()->getView().IsNull(); }

    /// Serves events until the manager is idle.
    void drain()
    {
        while (manager.runningCount() != 0 || manager.waitingCount() != 0)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    CommandManager manager;
    HistoryManager history;
    QList<CompositionPtr> compositions;
};

void BM_RotationStep(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    auto* panel = new CompositionRotate({}, scene.designer.get(), scene.compositions, &scene.manager, nullptr);
    double angle = 0.0;
    for (auto _ : state) {
        angle = angle >= 359.0 ? -359.0 : angle + 1.0;
        panel->getAngleY()->setValue(angle);
    }
    panel->slotCancel(false);
    panel->slotClose(false);
    delete panel;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RotationStep)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RotationGizmoStep(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    auto* panel = new CompositionRotate({}, scene.designer.get(), scene.compositions, &scene.manager, nullptr);
    gp_Quaternion turn;
    turn.SetEulerAngles(gp_Extrinsic_XYZ, 0.01, 0.0, 0.0);
    for (auto _ : state)
        panel->rotationFromDesigner(turn);
    delete panel;
}
BENCHMARK(BM_RotationGizmoStep)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RotationClose(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    const bool cancel = state.range(1) != 0;
    double angle = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new CompositionRotate({}, scene.designer.get(), scene.compositions, &scene.manager, nullptr);
        angle = angle >= 359.0 ? -359.0 : angle + 1.0;
        panel->getAngleZ()->setValue(angle);
        state.ResumeTiming();
        if (cancel)
            panel->slotCancel(false);
        panel->slotClose(false);
        scene.drain();
        state.PauseTiming();
        delete panel;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RotationClose)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
