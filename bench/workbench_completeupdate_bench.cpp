// The complete project update on a project of 2,500 compositions (500 user cabinets holding three
// library parts each, and 500 library parts at the top, all up to date so that no exchange is waited
// for), with a scheme of 200 labelled elements and a sheet of 200 texts: the whole run of the main
// window's slot (walk, fonts, lines, symbols, history, tree, report) against its composition walk alone.
// The RCD test library is written by the bench itself.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"
#include "rcdlibrarysupport.h"

#include "core/model/projects/sheetElements/textsheet.h"
#include "library/libraries/librarymanager.h"

#include <memory>

namespace {

using namespace projecttest;

constexpr int cabinets = 500;
constexpr int partsPerCabinet = 3;
constexpr int topParts = 500;
constexpr int labels = 200;
constexpr int texts = 200;

struct Stage
{
    rcdtest::RcdLibrary rcd;
    std::unique_ptr<ProjectWindow> window;
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    QList<CompositionPtr> all;

    Stage()
    {
        window = std::make_unique<ProjectWindow>();
        (*window)->getLibraryManager()->loadAll();
        for (int i = 0; i < cabinets; ++i) {
            auto cabinet = namedComposition(QStringLiteral("Cabinet %1").arg(i));
            for (int p = 0; p < partsPerCabinet; ++p)
                cabinet->addComposition(namedComposition(QStringLiteral("RCD part"), rcd.cuid((i + p) % 4)), false,
                                        true);
            project->addComposition(cabinet, false);
        }
        for (int i = 0; i < topParts; ++i)
            project->addComposition(namedComposition(QStringLiteral("RCD top"), rcd.cuid(i % 4)), false);

        auto scheme = std::make_shared<ElectricScheme>();
        for (int i = 0; i < labels; ++i) {
            auto element = placeElementOf(*scheme, quint64(i + 1), 20.0f * (i % 20), 20.0f * (i / 20), nullptr);
            element->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("K%1").arg(i), QFont()));
            scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("Note %1").arg(i), QFont()));
        }
        project->addElectricScheme(scheme);
        auto sheet = std::make_shared<Sheet>(project.get(), 4);
        for (int i = 0; i < texts; ++i)
            sheet->addComponent(
                std::make_shared<TextSheet>(QStringLiteral("Text %1").arg(i), QFont(), QColor(Qt::black)));
        project->addSheet(sheet);

        window->show3D(project);
        all = project->getCompositions(true);
    }
    ~Stage() { window.reset(); }

    bool ready() const
    {
        return rcd.ready() && (*window)->getLibraryManager()->getLibraryByLibraryKey(rcdtest::RcdLibrary::KEY);
    }
};

void BM_CompleteProjectUpdate(benchmark::State& state)
{
    Stage s;
    if (!s.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    for (auto _ : state)
        (*s.window)->slotUpdatePublishedProject_QA();
    state.counters["compositions"] = s.project->getAllCompositions().size();
}
BENCHMARK(BM_CompleteProjectUpdate)->Unit(benchmark::kMillisecond);

void BM_CompositionWalkAlone(benchmark::State& state)
{
    Stage s;
    if (!s.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize((*s.window)->updateCompositionsToLatestVersion(s.all));
    state.counters["compositions"] = s.project->getAllCompositions().size();
}
BENCHMARK(BM_CompositionWalkAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window's web views start the browser helper, which refuses its sandbox when run as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return runSandboxedWidgetBenchmarks(argc, argv);
}
