// The image panel of the sheet tools: a view button on a project of 60 meshed boxes, which renders the
// assembly at 1024 x 768 through the sheet designer's 3D picture and replaces the panel's picture on the
// sheet, against the designer's 3D picture alone.
//
// Needs an X display with OpenGL for the 3D designer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/workpanes_sheetimage_bench

#include "benchdesigner3d.h"
#include "benchprojection.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/sheet/sheetimage.h"

#include <benchmark/benchmark.h>

#include <QToolButton>

#include <memory>

namespace {

constexpr int ASSEMBLY = 60;

struct ImageBench : benchprojection::SheetBench
{
    ImageBench()
    {
        for (int i = 0; i < ASSEMBLY; ++i)
            project->addComposition(
                benchprojection::meshedBox(QStringLiteral("part %1").arg(i), 6.0 * (i % 10), 6.0 * (i / 10)), false);
        designer3D = shownDesigner3D(project);
        sheet = std::make_shared<Sheet>(project.get(), 4);
        project->addSheet(sheet);
        designer = std::make_unique<DesignerSheet>(project, sheet, designer3D.get(), nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
    }
    ~ImageBench()
    {
        // The sheet designer goes before the 3D designer it renders with.
        manager.removeActiveDesigner(designer.get());
        designer.reset();
    }

    /// The first render builds the view's GL resources; both benchmarks take it before they time.
    void warmUp()
    {
        designer->printScreen3D(ModelviewProjection::ProjectionType(6), SheetImage::defaultBackGroundColor);
    }

    /// Returns once no command is queued or running. The panel's own steps stay in the temporary
    /// list until its OK or Cancel, so waitIdle() would wait for ever while it is open.
    void waitCommandsRun()
    {
        while (manager.waitingCount() > 0 || manager.runningCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    std::unique_ptr<Designer3D> designer3D;
};

/// Renders per run: enough for a steady mean of a step of about a second.
constexpr int RENDERS = 8;

void BM_PanelViewButton(benchmark::State& state)
{
    // The scene lives in the run: a static one would outlive the application and its GL context.
    ImageBench b;
    b.warmUp();
    auto* panel = new SheetImage(b.designer.get(), &b.manager);
    CButtonsGroup* views = panel->getViewButtons();
    int type = 0;
    for (auto _ : state) {
        // Alternating two views, so that every click renders and replaces.
        type = type == 6 ? 7 : 6;
        views->getButtonFromData(QVariant(type))->click();
        state.PauseTiming();
        b.waitCommandsRun();
        if (panel->getComponents().size() != 1)
            state.SkipWithError("the panel does not hold one picture");
        state.ResumeTiming();
    }
    panel->slotCancel(false);
    panel->slotClose(false);
    b.waitIdle();
    delete panel;
}
BENCHMARK(BM_PanelViewButton)->Unit(benchmark::kMillisecond)->Iterations(RENDERS)->UseRealTime();

void BM_PrintScreen3DAlone(benchmark::State& state)
{
    ImageBench b;
    b.warmUp();
    int type = 0;
    QSize size;
    for (auto _ : state) {
        type = type == 6 ? 7 : 6;
        const QImage picture =
            b.designer->printScreen3D(ModelviewProjection::ProjectionType(type), SheetImage::defaultBackGroundColor);
        size = picture.size();
        benchmark::DoNotOptimize(picture.constBits());
    }
    // The render is 1024 x 768; the picture is cropped to the assembly.
    state.counters["picture_w"] = size.width();
    state.counters["picture_h"] = size.height();
}
BENCHMARK(BM_PrintScreen3DAlone)->Unit(benchmark::kMillisecond)->Iterations(RENDERS)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
