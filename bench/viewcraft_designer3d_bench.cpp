// Redraw of the 3D designer's view with 1,000 compositions of five box models each (four 20 mm boxes and
// one 2 mm box, displayed through the project on the designer's context):
//   BM_DesignerRedraw/0  the designer's view as it is (antialiasing on, every model shown),
//   BM_DesignerRedraw/1  the same while the interaction optimisation is on (antialiasing off, the small
//                        boxes hidden), as during a drag or a wheel step,
//   BM_DesignerRedraw/2  antialiasing off, every model shown (the share of the multisampling alone),
//   BM_DesignerRedraw/3  as /0 with "Designer3D/Display outlines" off (the share of the face outlines),
//   BM_PlainRedraw       a plain kernel view (OpenGl_GraphicDriver, Xw_Window) of the same 5,000 shapes as
//                        plain shaded presentations.
// Needs an X display with OpenGL. Run by hand:
//   cmake --build build --target viewcraft_designer3d_bench && xvfb-run -a build/bin/viewcraft_designer3d_bench
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

namespace {

constexpr int compositionCount = 1000;

/// Five box models: four 20 mm boxes in a row and a 2 mm box on top (small enough to be hidden).
class FiveBoxComposition : public Composition
{
public:
    static std::shared_ptr<FiveBoxComposition> make(const gp_Pnt& corner)
    {
        auto c = std::make_shared<FiveBoxComposition>();
        for (const TopoDS_Shape& shape : shapes(corner)) {
            auto model = std::make_shared<Model>();
            model->setTopoShape(shape);
            c->models.append(model);
            model->setParentComposition(c);
        }
        return c;
    }
    static QList<TopoDS_Shape> shapes(const gp_Pnt& corner)
    {
        QList<TopoDS_Shape> list;
        for (int i = 0; i < 4; ++i)
            list << BRepPrimAPI_MakeBox(gp_Pnt(corner.X() + i * 22.0, corner.Y(), corner.Z()), 20, 20, 20).Shape();
        list << BRepPrimAPI_MakeBox(gp_Pnt(corner.X(), corner.Y(), corner.Z() + 20.0), 2, 2, 2).Shape();
        return list;
    }
    std::shared_ptr<Object3D> clone() override { return std::make_shared<FiveBoxComposition>(); }
};

gp_Pnt cornerOf(int i)
{
    return gp_Pnt((i % 25) * 100.0, (i / 25) * 30.0, 0.0);
}

bool waitExposed(QWidget& widget)
{
    QElapsedTimer clock;
    clock.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return widget.windowHandle() && widget.windowHandle()->isExposed();
}

void BM_DesignerRedraw(benchmark::State& state)
{
    Settings::getInstance()->setValue(QStringLiteral("Designer3D/Display outlines"), state.range(0) != 3);
    auto project = std::make_shared<SwitchboardProject>(true);
    for (int i = 0; i < compositionCount; ++i)
        project->addComposition(FiveBoxComposition::make(cornerOf(i)), false);
    Designer3D designer(project, nullptr);
    designer.resize(640, 480);
    designer.show();
    if (!waitExposed(designer)) {
        state.SkipWithError("window not exposed");
        return;
    }
    XOC3DCore* core = designer.getXOC3DCore();
    core->enableAntialiasing(state.range(0) != 2);
    core->fit(true);
    const bool optimised = state.range(0) == 1;
    if (optimised)
        core->enableSceneInteractionOptimalization();
    for (auto _ : state)
        core->getView()->Redraw();
    state.counters["smallHidden"] = core->areSmallElementsHidden() ? 1 : 0;
    AIS_ListOfInteractive shown;
    designer.getContext()->DisplayedObjects(shown);
    state.counters["displayed"] = shown.Extent();
    if (optimised)
        core->disableSceneInteractionOptimalization();
}

void BM_PlainRedraw(benchmark::State& state)
{
    static Handle(Aspect_DisplayConnection) connection = new Aspect_DisplayConnection();
    static Handle(OpenGl_GraphicDriver) driver = new OpenGl_GraphicDriver(connection, true);
    Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
    viewer->SetDefaultLights();
    viewer->SetLightOn();
    Handle(AIS_InteractiveContext) context = new AIS_InteractiveContext(viewer);
    Handle(Xw_Window) window = new Xw_Window(connection, "plain", 0, 0, 640, 480);
    Handle(V3d_View) view = viewer->CreateView();
    view->SetWindow(window);
    window->Map();
    for (int i = 0; i < compositionCount; ++i)
        for (const TopoDS_Shape& shape : FiveBoxComposition::shapes(cornerOf(i)))
            context->Display(new AIS_Shape(shape), AIS_Shaded, 0, false);
    view->FitAll();
    for (auto _ : state)
        view->Redraw();
    AIS_ListOfInteractive shown;
    context->DisplayedObjects(shown);
    state.counters["displayed"] = shown.Extent();
    context->RemoveAll(false);
    view->Remove();
}

} // namespace

BENCHMARK(BM_DesignerRedraw)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The designer reads the program's settings: keep them in a folder of this run, not the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
