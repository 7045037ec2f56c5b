// The automatic scheme layout of a 200-cell power tree (five levels, every cell one device) on a real
// electric designer, the special symbols read from a real library: the first run through a real
// CommandManager and HistoryManager, then its undo and its redo, each timed on its own, with the
// project-tree refreshes per layout counted (one is expected). Every iteration starts from a fresh
// project. Then the first run on schemes that hold 500 and 5,000 wires, which the layout takes out.

#include "bench/benchwidgetmain.h"
#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "core/model/projects/levelnode.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "support/layoutsymbollibrary.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int CELLS = 200;
constexpr int LEVELS = 5;

class Container : public DesignerContainerWidget
{
public:
    QList<Designer*> getDesignersList() const override { return designers; }
    QList<Designer*> designers;
};

std::shared_ptr<ElectricSymbol> deviceSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(-0.5, -0.5), QPointF(0.5, -1.5)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, -2)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(0, -2), nullptr, QStringLiteral("2"));
    return symbol;
}

/// A project with one scheme of CELLS devices on a real designer, and a tree over them: each level holds
/// a fifth of the cells, each cell hangs under a cell of the level above in turn.
struct Layout
{
    Layout() : project(std::make_shared<SwitchboardProject>(false)), history(&manager)
    {
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        scheme = std::make_shared<ElectricScheme>();
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        container.designers << designer.get();
        manager.addActiveDesigner(designer.get());
        QObject::connect(&manager, &CommandManager::refreshProjectTree, [this] { ++refreshes; });

        QList<QList<std::shared_ptr<LevelNode>>> levels;
        for (int i = 0; i < LEVELS; ++i)
            levels.append(QList<std::shared_ptr<LevelNode>>());
        for (int i = 0; i < CELLS; ++i) {
            auto composition = std::make_shared<Composition>();
            composition->setCompositionName(QStringLiteral("D%1").arg(i));
            auto symbol = deviceSymbol();
            composition->setElectricSymbol(symbol, 0);
            project->addComposition(composition, false);
            schemetest::symbolElement(*scheme, symbol, float(i % 20) * 3.0f, float(i / 20) * 4.0f, 0.0f, composition);
            auto cell = std::make_shared<LevelNode>();
            cell->addComposition(composition);
            const int level = i * LEVELS / CELLS;
            if (level > 0) {
                const auto& above = levels.at(level - 1);
                above.at(i % above.size())->addChild(cell);
            }
            levels[level].append(cell);
            tree.addNode(cell, level + 1);
        }
    }
    ~Layout()
    {
        drain();
        manager.removeActiveDesigner(designer.get());
        designer->closeDesigner();
    }

    void drain()
    {
        while (manager.runningCount() != 0 || manager.waitingCount() != 0)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    CommandsHistory* projectHistory() { return history.getProjectHistory(project); }

    std::shared_ptr<cmd::GenerateElectricalScheme> command(LibraryManager* libraries)
    {
        return std::make_shared<cmd::GenerateElectricalScheme>(
            tree, libraries, cmd::GenerateElectricalScheme::ACCESS_TOP, &container, designer.get());
    }

    std::shared_ptr<SwitchboardProject> project;
    CommandManager manager;
    HistoryManager history;
    std::shared_ptr<ElectricScheme> scheme;
    std::unique_ptr<DesignerElectric> designer;
    Container container;
    PowerConnectionTree tree{LEVELS};
    long refreshes = 0;
};

/// Made by main once the application stands, gone before it ends.
cmdtest::LayoutSymbolLibrary* specialLibrary = nullptr;

/// arg: 0 times the first run, 1 its undo, 2 the redo after that undo.
void BM_GenerateTwoHundredCells(benchmark::State& state)
{
    auto& special = *specialLibrary;
    if (!special.ready()) {
        state.SkipWithError("the special symbol library could not be read");
        return;
    }
    const int phase = int(state.range(0));
    long refreshes = 0;
    long layouts = 0;
    long failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto layout = std::make_unique<Layout>();
        auto command = layout->command(special.manager.get());
        if (phase > 0) {
            layout->manager.execute(command);
            layout->drain();
        }
        if (phase > 1) {
            layout->projectHistory()->undo();
            layout->drain();
        }
        const long before = layout->refreshes;
        state.ResumeTiming();
        if (phase == 0)
            layout->manager.execute(command);
        else if (phase == 1)
            layout->projectHistory()->undo();
        else
            layout->projectHistory()->redo();
        layout->drain();
        state.PauseTiming();
        refreshes += layout->refreshes - before;
        ++layouts;
        if (command->getStatus() & cmd::STATUS_FAILED)
            ++failures;
        layout.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = CELLS;
    state.counters["treeRefreshesPerRun"] = layouts ? double(refreshes) / double(layouts) : 0.0;
    state.counters["failures"] = double(failures);
}
BENCHMARK(BM_GenerateTwoHundredCells)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The first run on a scheme that holds that many wires besides the devices, each between two free nodes
/// of its own: the layout takes every wire out first.
void BM_GenerateOverWires(benchmark::State& state)
{
    auto& special = *specialLibrary;
    if (!special.ready()) {
        state.SkipWithError("the special symbol library could not be read");
        return;
    }
    const int wires = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto layout = std::make_unique<Layout>();
        for (int i = 0; i < wires; ++i) {
            const float x = float(i % 100) * 2.0f, y = 200.0f + float(i / 100) * 2.0f;
            auto a = std::make_shared<ElectricNode>(Vec2f(x, y));
            auto b = std::make_shared<ElectricNode>(Vec2f(x + 1.0f, y));
            auto wire = std::make_shared<ElectricWire>();
            auto segment = std::make_shared<Segment>(gp_Pnt(x, y, 0), gp_Pnt(x + 1.0f, y, 0), false);
            segment->setOrientation(Segment::HORIZONTAL);
            wire->addSegment(segment);
            wire->connectNode(a, 0);
            wire->connectNode(b, 1);
            layout->scheme->addElectricNode(a);
            layout->scheme->addElectricNode(b);
            layout->scheme->addElectricWire(wire);
        }
        layout->scheme->updateSegmentsList();
        auto command = layout->command(special.manager.get());
        state.ResumeTiming();
        layout->manager.execute(command);
        layout->drain();
        state.PauseTiming();
        command.reset();
        layout.reset();
        state.ResumeTiming();
    }
    state.counters["wires"] = wires;
}
BENCHMARK(BM_GenerateOverWires)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The library helper writes settings: they go to a throw-away folder.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setApplicationName(QStringLiteral("ZOK2"));
    auto special = std::make_unique<cmdtest::LayoutSymbolLibrary>();
    specialLibrary = special.get();
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    benchmark::Shutdown();
    specialLibrary = nullptr;
    special.reset();
    return 0;
}
