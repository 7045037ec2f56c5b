// A parse of a scheme whose PE/PEN bus crosses n wires, each crossing handed to the main window's
// connection-symbol handler: the first parse places n "node" compositions (one library fetch each), a
// repeated parse finds every crossing already served and places none. The repeated parse is measured
// for n = 125, 250 and 500 against the parse with no handler connected: the difference is the handler's
// test for a node at the crossing, which should grow linearly with n.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"
#include "support/layoutsymbollibrary.h"

#include "core/x/designer/designerelectric.h"
#include "library/libraries/librarymanager.h"

#include <QCoreApplication>

#include <memory>

namespace {

using namespace projecttest;

/// The library of the connection symbol (its settings point the window's library manager at it).
cmdtest::LayoutSymbolLibrary& symbols()
{
    static cmdtest::LayoutSymbolLibrary instance{{QStringLiteral("node")}};
    return instance;
}

/// A bus along y = 0 from x = 0 to x = 4n and n vertical wires crossing it at x = 4i + 2.
std::shared_ptr<ElectricScheme> crossingScheme(int n)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto busStart = std::make_shared<ElectricNode>(Vec2f(0.0f, 0.0f));
    auto busEnd = std::make_shared<ElectricNode>(Vec2f(4.0f * n, 0.0f));
    scheme->addElectricNode(busStart);
    scheme->addElectricNode(busEnd);
    schemetest::connect(*scheme, busStart, busEnd)->setWireType(ElectricWire::PE_PEN_BUS);
    for (int i = 0; i < n; ++i) {
        auto top = std::make_shared<ElectricNode>(Vec2f(4.0f * i + 2.0f, -5.0f));
        auto bottom = std::make_shared<ElectricNode>(Vec2f(4.0f * i + 2.0f, 5.0f));
        scheme->addElectricNode(top);
        scheme->addElectricNode(bottom);
        schemetest::connect(*scheme, top, bottom);
    }
    scheme->updateSegmentsList();
    return scheme;
}

/// A window whose libraries hold the connection symbol, showing a project with the crossing scheme.
struct Stage
{
    ProjectWindow window;
    std::shared_ptr<SwitchboardProject> project;
    DesignerElectric* designer = nullptr;

    explicit Stage(int n, bool handler)
    {
        LibraryManager* manager = window->getLibraryManager();
        manager->loadAll();
        for (const CUID& cuid : symbols().cuids)
            if (auto entry = manager->getCompositionDataByCUID(cuid, false))
                if (entry->findParameter(QStringLiteral("electricSymbol")))
                    manager->addElectricSymbol(entry);
        project = std::make_shared<SwitchboardProject>(false);
        auto scheme = crossingScheme(n);
        project->addElectricScheme(scheme);
        designer = window.showScheme(project, scheme);
        if (handler)
            QObject::connect(designer, SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)),
                             window.get(), SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)));
    }

    /// One parse; the next one starts after the event loop has run.
    void parse()
    {
        designer->parseElectricWires();
        QCoreApplication::processEvents();
    }
};

bool ready(benchmark::State& state)
{
    if (!symbols().ready()) {
        state.SkipWithError("the connection symbol library could not be written");
        return false;
    }
    return true;
}

void BM_ParseWithoutHandler(benchmark::State& state)
{
    if (!ready(state))
        return;
    Stage stage(int(state.range(0)), false);
    for (auto _ : state)
        stage.designer->parseElectricWires();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseWithoutHandler)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FirstParsePlacesTheNodes(benchmark::State& state)
{
    if (!ready(state))
        return;
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>(n, true);
        const int before = stage->project->getCompositions(true).size();
        state.ResumeTiming();
        stage->parse();
        state.PauseTiming();
        state.counters["placed"] = stage->project->getCompositions(true).size() - before;
        stage.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstParsePlacesTheNodes)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepeatedParsePlacesNothing(benchmark::State& state)
{
    if (!ready(state))
        return;
    Stage stage(int(state.range(0)), true);
    stage.parse();
    const int placed = stage.project->getCompositions(true).size();
    for (auto _ : state)
        stage.parse();
    state.counters["added"] = stage.project->getCompositions(true).size() - placed;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RepeatedParsePlacesNothing)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

/// The handler alone: the n crossings of a parse reported straight to it, every one already served.
void BM_RepeatedCrossingsHandlerOnly(benchmark::State& state)
{
    if (!ready(state))
        return;
    const int n = int(state.range(0));
    Stage stage(n, true);
    stage.parse();
    const int placed = stage.project->getCompositions(true).size();
    QList<QPointF> crossings;
    for (int i = 0; i < n; ++i)
        crossings << QPointF(4.0 * i + 2.0, 0.0);
    for (auto _ : state) {
        for (const QPointF& point : crossings)
            emit stage.designer->wirePENcollision(nullptr, nullptr, point);
        QCoreApplication::processEvents();
    }
    state.counters["added"] = stage.project->getCompositions(true).size() - placed;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RepeatedCrossingsHandlerOnly)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
