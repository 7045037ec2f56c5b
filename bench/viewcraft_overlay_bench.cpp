// BM_Picks/0 core point pick, /1 core rectangle pick, /2 the bare selector's point Pick.
// Frame time of the 3D view core with bonds in the snapping overlay: a full redraw of a box scene with
// 0, 500, 1,000 and 2,000 point and segment bonds in the project's snapping lists (the overlay draws them
// after every immediate pass). Needs an X display with OpenGL. Run by hand:
//   cmake --build build --target viewcraft_overlay_bench && xvfb-run -a build/bin/viewcraft_overlay_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/designer3ddriver.h"
#include "core/x/xcore/xoc3dcore.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <V3d_Viewer.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

namespace {

class BenchDesigner : public Designer
{
public:
    explicit BenchDesigner(ProjectPtr project) : Designer(std::move(project), nullptr, true)
    {
        designerType = DESIGNER_3D;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
};

void BM_RedrawWithSnappingBonds(benchmark::State& state)
{
    static Handle(Designer3DDriver) driver = new Designer3DDriver(new Aspect_DisplayConnection(), Standard_True);
    Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
    viewer->SetDefaultLights();
    viewer->SetLightOn();
    Handle(AIS_InteractiveContext) context = new AIS_InteractiveContext(viewer);
    auto project = std::make_shared<SwitchboardProject>(false);
    BenchDesigner designer(project);
    designer.resize(640, 480);
    XOC3DCore* core = new XOC3DCore(context, nullptr, &designer);
    core->setGeometry(0, 0, 640, 480);
    designer.show();
    QElapsedTimer clock;
    clock.start();
    while (!(designer.windowHandle() && designer.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!(designer.windowHandle() && designer.windowHandle()->isExposed())) {
        state.SkipWithError("window not exposed");
        return;
    }
    core->init();
    for (int i = 0; i < 20; ++i)
        context->Display(new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(i * 30, 0, 0), 20, 20, 20).Shape()), AIS_Shaded, 0,
                         false);
    core->fit(true);
    const int bonds = int(state.range(0));
    for (int i = 0; i < bonds; ++i) {
        const double x = (i % 100) * 6.0, y = (i / 100) * 6.0;
        std::shared_ptr<Figure> figure;
        if (i % 2)
            figure = std::make_shared<Point3>(gp_Pnt(x, y, 20));
        else
            figure = std::make_shared<Segment>(gp_Pnt(x, y, 20), gp_Pnt(x + 3, y, 20));
        project->getSnappedList().append(std::make_shared<CompositionBond>(figure));
    }
    project->showCompositionBondFigures();
    for (auto _ : state) {
        core->getView()->Redraw();
    }
    state.SetItemsProcessed(state.iterations() * bonds);
    project->getSnappedList().clear();
    context->RemoveAll(false);
}

// Picks on a scene of 1,000 boxes: the core's point and rectangle picks (with their failure guards and
// scoped locks) against the bare main selector's Pick.
void BM_Picks(benchmark::State& state)
{
    static Handle(Designer3DDriver) driver = new Designer3DDriver(new Aspect_DisplayConnection(), Standard_True);
    Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
    Handle(AIS_InteractiveContext) context = new AIS_InteractiveContext(viewer);
    BenchDesigner designer(std::make_shared<SwitchboardProject>(false));
    designer.resize(640, 480);
    XOC3DCore* core = new XOC3DCore(context, nullptr, &designer);
    core->setGeometry(0, 0, 640, 480);
    designer.show();
    QElapsedTimer clock;
    clock.start();
    while (!(designer.windowHandle() && designer.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    core->init();
    for (int i = 0; i < 1000; ++i)
        context->Display(
            new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt((i % 40) * 30, (i / 40) * 30, 0), 20, 20, 20).Shape()), AIS_Shaded,
            0, false);
    core->fit(true);
    const int kind = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        const int x = 100 + (i * 7) % 400, y = 80 + (i * 13) % 300;
        ++i;
        if (kind == 0)
            core->select(x, y);
        else if (kind == 1)
            core->select(x, y, x + 120, y + 90);
        else
            context->MainSelector()->Pick(x, y, core->getView());
    }
    context->RemoveAll(false);
}
BENCHMARK(BM_Picks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_RedrawWithSnappingBonds)->Arg(0)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
