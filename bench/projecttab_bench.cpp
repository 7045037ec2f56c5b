// The project tab on a large project (20 sheets, 10 schemes, 2,000 compositions): building the whole tab
// against building the same designers alone, without the tab. Runs on the display of the environment
// (the 3D designer wants one): xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/projecttab_bench

#include "benchboxcomposition.h"
#include "benchwidgetmain.h"

#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"

#include <benchmark/benchmark.h>

#include <QTabWidget>

#include <memory>

namespace {

struct LargeProject
{
    LargeProject()
    {
        for (int i = 0; i < 2000; ++i)
            project->addComposition(benchsupport::BoxComposition::make(gp_Pnt(20.0 * (i % 50), 20.0 * (i / 50), 0.0)),
                                    false);
        for (int i = 0; i < 10; ++i) {
            auto scheme = std::make_shared<ElectricScheme>();
            scheme->setElectricSchemeName(QStringLiteral("scheme %1").arg(i));
            schemes << scheme;
        }
        for (int i = 0; i < 20; ++i)
            sheets << std::make_shared<Sheet>(project.get(), 4);
        restore();
    }

    /// Closing a designer takes its scheme or sheet out of the project: every run starts from the full one.
    void restore()
    {
        for (const auto& scheme : schemes)
            project->addElectricScheme(scheme);
        for (const auto& sheet : sheets)
            project->addSheet(sheet);
    }

    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(true);
    QList<std::shared_ptr<ElectricScheme>> schemes;
    QList<std::shared_ptr<Sheet>> sheets;
};

LargeProject& largeProject()
{
    static LargeProject large;
    return large;
}

void BM_ProjectTab(benchmark::State& state)
{
    LargeProject& large = largeProject();
    CommandManager manager;
    for (auto _ : state) {
        auto tab = std::make_unique<ProjectGUI>(nullptr, large.project, &manager);
        benchmark::DoNotOptimize(tab->getDesigners().size());
        state.PauseTiming();
        tab->deactivateAllDesigners();
        tab.reset();
        large.restore();
        state.ResumeTiming();
    }
    state.counters["designers"] = 1 + large.schemes.size() + large.sheets.size();
}
BENCHMARK(BM_ProjectTab)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DesignersAlone(benchmark::State& state)
{
    LargeProject& large = largeProject();
    for (auto _ : state) {
        auto tabs = std::make_unique<QTabWidget>();
        auto* designer3D = new Designer3D(large.project, tabs.get());
        for (const auto& scheme : large.schemes)
            new DesignerElectric(large.project, scheme, tabs.get());
        for (const auto& sheet : large.sheets)
            new DesignerSheet(large.project, sheet, designer3D, tabs.get());
        state.PauseTiming();
        tabs.reset();
        large.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesignersAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same designers placed in the tabs of a plain tab widget: what the toolkit's placement costs.
void BM_DesignersInPlainTabs(benchmark::State& state)
{
    LargeProject& large = largeProject();
    for (auto _ : state) {
        auto tabs = std::make_unique<QTabWidget>();
        auto* designer3D = new Designer3D(large.project, tabs.get());
        tabs->addTab(designer3D, QStringLiteral("3D"));
        for (const auto& scheme : large.schemes)
            tabs->addTab(new DesignerElectric(large.project, scheme, tabs.get()), scheme->getElectricShemeName());
        for (const auto& sheet : large.sheets)
            tabs->addTab(new DesignerSheet(large.project, sheet, designer3D, tabs.get()), QStringLiteral("sheet"));
        state.PauseTiming();
        tabs.reset();
        large.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesignersInPlainTabs)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
