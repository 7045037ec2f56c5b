// The candidate walk of the composition update on a project of 2,000 library compositions (500 user
// cabinets holding three library parts each, and 500 library parts at the top), all up to date, so the
// walk ends in the "up to date" message: the walk of the main window against the library lookups of
// the same 2,000 identities alone. The RCD test library is written by the bench itself.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"
#include "rcdlibrarysupport.h"

#include "library/libraries/librarymanager.h"

#include <memory>

namespace {

using namespace projecttest;

constexpr int cabinets = 500;
constexpr int partsPerCabinet = 3;
constexpr int topParts = 500;

struct Stage
{
    rcdtest::RcdLibrary rcd;
    std::unique_ptr<ProjectWindow> window;
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    QList<CompositionPtr> all;
    QList<CUID> identities;

    Stage()
    {
        window = std::make_unique<ProjectWindow>();
        (*window)->getLibraryManager()->loadAll();
        for (int i = 0; i < cabinets; ++i) {
            auto cabinet = namedComposition(QStringLiteral("Cabinet %1").arg(i));
            for (int p = 0; p < partsPerCabinet; ++p) {
                const CUID cuid = rcd.cuid((i + p) % 4);
                cabinet->addComposition(namedComposition(QStringLiteral("RCD part"), cuid), false, true);
                identities << cuid;
            }
            project->addComposition(cabinet, false);
        }
        for (int i = 0; i < topParts; ++i) {
            const CUID cuid = rcd.cuid(i % 4);
            project->addComposition(namedComposition(QStringLiteral("RCD top"), cuid), false);
            identities << cuid;
        }
        window->show3D(project);
        all = project->getCompositions(true);
    }
    ~Stage() { window.reset(); }

    bool ready() const
    {
        return rcd.ready() && (*window)->getLibraryManager()->getLibraryByLibraryKey(rcdtest::RcdLibrary::KEY);
    }
};

void BM_UpdateCompositionsCandidateWalk(benchmark::State& state)
{
    Stage s;
    if (!s.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    for (auto _ : state) {
        const int handedOver = (*s.window)->updateCompositionsToLatestVersion(s.all);
        if (handedOver != 0)
            state.SkipWithError("something was outdated");
        benchmark::DoNotOptimize(handedOver);
    }
    state.counters["candidates"] = s.identities.size();
}
BENCHMARK(BM_UpdateCompositionsCandidateWalk)->Unit(benchmark::kMillisecond);

void BM_LibraryLookupsAlone(benchmark::State& state)
{
    Stage s;
    if (!s.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    LibraryManager* manager = (*s.window)->getLibraryManager();
    for (auto _ : state) {
        int found = 0;
        for (const CUID& cuid : s.identities)
            found += manager->getCompositionDataByCUID(cuid, true) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lookups"] = s.identities.size();
}
BENCHMARK(BM_LibraryLookupsAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window's web views start the browser helper, which refuses its sandbox when run as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return runSandboxedWidgetBenchmarks(argc, argv);
}
