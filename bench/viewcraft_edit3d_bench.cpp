// Editing in the 3D designer on a real viewer (needs an X display with OpenGL; run by hand):
//   cmake --build build --target viewcraft_edit3d_bench && xvfb-run -a build/bin/viewcraft_edit3d_bench
// BM_WindowSelection/N/0: the core's rectangle pick alone over N box compositions; /N/1: the same pick and
//   the designer's window selection (eight corners projected per picked composition); /N/2: the same with a
//   crossing band (no corners projected), which shows what the selection manager itself costs. The counters give
//   the kernel's picked owners and the selected objects after the last pass.
// BM_CompositionAt/0: getCompositionAt (two fits and two picks); /1: one FitAll and one pick.
// BM_ChooseBond/N: a click choosing among N offered bonds in mode 21; BM_UpdateBondsToDisplay/N.
#include "bench/benchdesigner3d.h"
#include "bench/benchwidgetmain.h"
#include "core/model/models/figures/point3.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

namespace {

/// A shown 3D designer with count box compositions in a grid of 40 columns.
struct Scene
{
    explicit Scene(int count)
    {
        project = std::make_shared<SwitchboardProject>(false);
        designer = shownDesigner3D(project);
        core = designer->getXOC3DCore();
        context = designer->getContext();
        project->setContext(context, designer->getContextMutex());
        project->selector()->setContext(context, designer->getContextMutex());
        for (int i = 0; i < count; ++i) {
            auto c = compositiontest::ShapedComposition::withBox(gp_Pnt((i % 40) * 30, (i / 40) * 30, 0), 20, 20, 20);
            project->addComposition(c, false);
            Handle(AIS_Shape) shape = new AIS_Shape(c->getAllModels().first()->getCurrentTopoShape());
            context->Display(shape, AIS_Shaded, 0, false);
            Composition::connect(shape, c);
            shapes.append(shape);
            compositions.append(c);
        }
        core->getView()->SetProj(0, 0, 1);
        core->getView()->SetUp(0, 1, 0);
        core->fit(true);
    }
    ~Scene()
    {
        for (const auto& shape : shapes)
            Composition::disconnect(shape);
        context->RemoveAll(false);
        designer.reset();
    }
    bool ready() const { return core && !core->getView().IsNull(); }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    XOC3DCore* core = nullptr;
    Handle(AIS_InteractiveContext) context;
    QList<Handle(AIS_Shape)> shapes;
    QList<CompositionPtr> compositions;
};

void BM_WindowSelection(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    const int kind = int(state.range(1));
    // The first window selection builds every composition's selection box and highlight (about five times
    // a later one); without this warm-up the large sizes, which run one iteration, would time only that
    // first pass and the small ones mostly later passes.
    auto selectOnce = [&]() {
        scene.core->select(0, 0, 639, 479);
        if (kind == 1)
            scene.designer->select(XCore::RectangleSelection, XCore::ButtonReleased, 0, 0, 639, 479);
        else if (kind == 2)
            scene.designer->select(XCore::RectangleSelection, XCore::ButtonReleased, 639, 479, 0, 0);
    };
    selectOnce();
    for (auto _ : state)
        selectOnce();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["picked"] = double(scene.context->MainSelector()->NbPicked());
    state.counters["selected"] = double(scene.project->selector()->getSelectedObjects3D().size());
}

void BM_CompositionAt(benchmark::State& state)
{
    Scene scene(1000);
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    const Handle(V3d_View) view = scene.core->getView();
    int i = 0;
    for (auto _ : state) {
        const float x = float((i * 37) % 1200), y = float((i * 53) % 750);
        ++i;
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(scene.designer->getCompositionAt(x, y, 0, gp_Quaternion(), false, false, true));
        } else {
            view->FitAll(0.01, false);
            Standard_Integer px = 0, py = 0;
            view->Convert(x, y, 0, px, py);
            scene.context->MainSelector()->Pick(px, py, view);
        }
    }
}

void BM_ChooseBond(benchmark::State& state)
{
    Scene scene(40);
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    const int bonds = int(state.range(0));
    for (int i = 0; i < bonds; ++i) {
        const CompositionPtr& owner = scene.compositions.at(1 + i % 39);
        compositiontest::adoptBond(owner,
                                   std::make_shared<Point3>(gp_Pnt((i % 40) * 30 + 10, (i / 40) % 20, 20), true));
    }
    scene.designer->setChoosingBondsModeOn(scene.compositions.first());
    scene.designer->setSelectionMode(Designer::SelectionMode(21));
    scene.core->overrideMousePosition(QPoint(320, 240));
    for (auto _ : state) {
        scene.core->select(320, 240);
        scene.designer->select(XCore::SingleSelection, XCore::ButtonPressed, 0, 0, 0, 0);
    }
    state.SetItemsProcessed(state.iterations() * bonds);
    scene.designer->setChoosingBondsModeOff();
}

void BM_UpdateBondsToDisplay(benchmark::State& state)
{
    Scene scene(40);
    if (!scene.ready()) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    const int bonds = int(state.range(0));
    for (int i = 0; i < bonds; ++i)
        compositiontest::adoptBond(scene.compositions.at(1 + i % 39), std::make_shared<Point3>(gp_Pnt(i, 0, 20), true));
    scene.designer->setChoosingBondsModeOn(scene.compositions.first());
    scene.designer->setSelectionMode(Designer::SelectionMode(21));
    for (auto _ : state)
        scene.designer->updateBondsToDisplay();
    state.SetItemsProcessed(state.iterations() * bonds);
    scene.designer->setChoosingBondsModeOff();
}

BENCHMARK(BM_WindowSelection)
    ->Args({250, 0})
    ->Args({250, 1})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompositionAt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseBond)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBondsToDisplay)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
