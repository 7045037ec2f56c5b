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

    std::unique_ptr<Designer3D> designer3D;
};

ImageBench& bench()
{
    static ImageBench made;
    return made;
}

void BM_PanelViewButton(benchmark::State& state)
{
    ImageBench& b = bench();
    auto* panel = new SheetImage(b.designer.get(), &b.manager);
    CButtonsGroup* views = panel->getViewButtons();
    int type = 0;
    for (auto _ : state) {
        // Alternating two views, so that every click renders and replaces.
        type = type == 6 ? 7 : 6;
        views->getButtonFromData(QVariant(type))->click();
        state.PauseTiming();
        b.waitIdle();
        if (panel->getComponents().size() != 1)
            state.SkipWithError("the panel does not hold one picture");
        state.ResumeTiming();
    }
    panel->slotCancel(false);
    panel->slotClose(false);
    b.waitIdle();
    delete panel;
}
BENCHMARK(BM_PanelViewButton)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintScreen3DAlone(benchmark::State& state)
{
    ImageBench& b = bench();
    int type = 0;
    QSize size;
    for (auto _ : state) {
        type = type == 6 ? 7 : 6;
        const QImage picture =
            b.designer->printScreen3D(ModelviewProjection::ProjectionType(type), SheetImage::defaultBackGroundColor);
        size = picture.size();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_PrintScreen3DAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
