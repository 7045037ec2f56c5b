// The composition resizing panel's preview on a real 3D viewer (needs an X display with OpenGL; run by
// hand):
//   cmake --build build --target workpanes_resizing_bench && xvfb-run -a build/bin/workpanes_resizing_bench
// BM_BoxPreviewStep/K: one typed step of the X editor through the panel (the box's solid rebuilt, its
//   arrows placed again, the designer refreshed); K 0 a box, 1 a tube (cylinder with an inner radius).
// BM_BareBoxRebuild/K: the same size change straight on the composition, without the panel and the
//   refresh, which shows what the panel adds to the kernel's rebuild.
#include "bench/benchdesigner3d.h"
#include "bench/benchwidgetmain.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/composition/operation/compositionresizing.h"

#include <benchmark/benchmark.h>

#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

namespace {

/// A shown 3D designer whose project holds one box or tube composition.
struct BoxScene
{
    explicit BoxScene(bool tube)
    {
        project = std::make_shared<SwitchboardProject>(false);
        designer = shownDesigner3D(project);
        core = designer->getXOC3DCore();
        project->setContext(designer->getContext(), designer->getContextMutex());
        project->selector()->setContext(designer->getContext(), designer->getContextMutex());
        box = std::make_shared<CompositionBox>(tube ? CompositionBox::Cylinder : CompositionBox::Box,
                                               QStringLiteral("bench box"));
        if (tube) {
            box->setYdimension(60.0f, false);
            box->setZdimension(40.0f, false);
        }
        box->buildBox();
        project->addComposition(box, true);
        if (ready())
            core->fit(true);
    }
    ~BoxScene()
    {
        designer->getContext()->RemoveAll(false);
        designer.reset();
    }
    bool ready() const { return core && !core->getView().IsNull(); }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    XOC3DCore* core = nullptr;
    std::shared_ptr<CompositionBox> box;
};

void BM_BoxPreviewStep(benchmark::State& state)
{
    BoxScene scene(state.range(0) == 1);
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view on this display");
        return;
    }
    auto* panel = new CompositionResizing({}, scene.designer.get(), scene.box, nullptr, nullptr);
    CLength* editor = panel->getXEditor();
    int step = 0;
    for (auto _ : state) {
        editor->setValue(150.0 + (step++ % 20) * 5.0);
        emit editor->signalChange();
    }
    panel->slotCancel(false);
    panel->slotClose(false);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_BoxPreviewStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareBoxRebuild(benchmark::State& state)
{
    BoxScene scene(state.range(0) == 1);
    int step = 0;
    for (auto _ : state) {
        scene.box->setXdimension(float(150.0 + (step++ % 20) * 5.0), false);
        scene.box->updateMutableDimensions();
    }
}
BENCHMARK(BM_BareBoxRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
