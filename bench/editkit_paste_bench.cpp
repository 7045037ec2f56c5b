// Paste and duplicate through a real CommandManager and HistoryManager on a project tab of a shown 3D
// designer and five scheme designers: N copied scheme elements pasted into the first scheme (a new
// composition, and on every scheme an element with its two terminal nodes, per element) against the
// same add commands run alone, with the project-tree refresh requests each way counted; and N
// compositions duplicated in the 3D designer. Every measured run is undone outside the timing, so
// each run starts from the same project. Needs an X display (xvfb-run).

#include "bench/benchdesigner3d.h"
#include "bench/benchwidgetmain.h"
#include "command/clipboard.h"
#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/project/duplicate.h"
#include "command/cmd/project/paste.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/tests/viewtestsupport.h"
#include "core/x/xcore/xoc3dcore.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>
#include <vector>

namespace {

// Multiplies the work of a paste: one copied element becomes five scheme elements and ten nodes,
// so 200 elements make 1,000 and 2,000.
constexpr int SCHEMES = 5;

// Builds a composition with a 10 mm cube as its model. With a symbol it also gets, in slot 0, a
// line from (0, 0) to (2, 0) with a node position at each end; those two positions give every
// element its two terminal nodes.
CompositionPtr box(const QString& name, bool withSymbol)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
    composition->addModel(model);
    if (withSymbol) {
        auto symbol = std::make_shared<ElectricSymbol>();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
        symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
        symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
        composition->setElectricSymbol(symbol, 0);
    }
    return composition;
}

// Tells the commands which designers the tab has. The pointers are borrowed: Tab owns the
// designers and must outlive any command that was given this container.
class TabDesigners : public DesignerContainerWidget
{
public:
    QList<Designer*> getDesignersList() const override { return designers; }
    QList<Designer*> designers;
};

/// A project with a shown 3D designer and five scheme designers, all active with a real manager, and
/// the project's history.
struct Tab
{
    Tab() : project(std::make_shared<SwitchboardProject>(false)), history(&manager)
    {
        // The manager and the history need each other: history took the manager's address when it
        // was built, and here the manager learns of the history. The project's own history must
        // exist before undo() asks for it.
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        designer3D = shownDesigner3D(project);
        container.designers << designer3D.get();
        for (int i = 0; i < SCHEMES; ++i) {
            auto scheme = std::make_shared<ElectricScheme>();
            scheme->setElectricSchemeName(QStringLiteral("scheme %1").arg(i));
            project->addElectricScheme(scheme);
            electric.push_back(std::make_unique<DesignerElectric>(project, scheme, nullptr));
            container.designers << electric.back().get();
        }
        for (Designer* d : container.designers)
            manager.addActiveDesigner(d);
        // Connected last, so requests raised while the tab is being set up are not counted.
        QObject::connect(&manager, &CommandManager::refreshProjectTree, [this] { ++refreshes; });
    }

    // Commands must end before their designers go, and the designers must leave the manager before
    // the unique_ptr members delete them.
    ~Tab()
    {
        drain();
        for (Designer* d : container.designers)
            manager.removeActiveDesigner(d);
        for (auto& d : electric)
            d->closeDesigner();
    }

    // Has no time limit and no result: once it returns, no command is running or waiting.
    void drain()
    {
        while (manager.runningCount() != 0 || manager.waitingCount() != 0)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    /// Through the manager, as the main window hands a command over.
    void run(const std::shared_ptr<cmd::Base>& command)
    {
        // Returns only when the command has ended, so a timed call covers all of its work and not
        // just the hand-over.
        manager.execute(command);
        drain();
    }

    // Takes back a single history entry, so a measured command has to be recorded as one entry for
    // the next iteration to start clean.
    void undo()
    {
        history.getProjectHistory(project)->undo();
        drain();
    }

    std::shared_ptr<SwitchboardProject> project;
    CommandManager manager;
    HistoryManager history;
    std::unique_ptr<Designer3D> designer3D;
    std::vector<std::unique_ptr<DesignerElectric>> electric;
    TabDesigners container;
    long refreshes = 0;
};

/// N elements of their own compositions on one scheme of a project of their own, selected in a tree and
/// copied from a scheme designer of that project.
struct CopiedElements
{
    explicit CopiedElements(int count)
        : project(std::make_shared<SwitchboardProject>(false)), scheme(std::make_shared<ElectricScheme>()),
          designer(project, Designer::DESIGNER_ELECTRIC)
    {
        project->addElectricScheme(scheme);
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < count; ++i) {
            auto composition = box(QStringLiteral("device %1").arg(i), true);
            project->addComposition(composition, false);
            // Uses the symbol that box() stored in slot 0, so element and composition share it.
            auto element = std::make_shared<ElectricElement>(CUID(), composition->getElectricSymbol(0));
            // Rows of 20, set 8 apart across and 6 apart downwards: element 45 goes to (40, -12).
            element->setPlacement(ElectricPlacement(Vec2f(float(i % 20) * 8.0f, -float(i / 20) * 6.0f), 0.0f));
            element->setParentComposition(composition);
            // Comes after the placement, so that the rectangle is worked out for the element's
            // final position.
            element->rebuildBoundingRect();
            scheme->addElectricElement(element);
            elements << element;
            auto* item = new QTreeWidgetItem(&tree, ProjectTreeItem::ELECTRIC_ELEMENT);
            // The same constant serves as item type and as data role. The data holds a shared
            // pointer, which leads from a selected tree item back to its element.
            item->setData(0, ProjectTreeItem::ELECTRIC_ELEMENT, QVariant::fromValue(element));
            items << item;
        }
        Clipboard::initializeClipboard();
        // The clipboard is reached through static calls, so this is the only link to
        // BM_PasteElements: the paste command is never handed the elements.
        Clipboard::copy(items, &designer);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    viewtest::RecordingDesigner designer;
    QTreeWidget tree;
    QList<std::shared_ptr<ElectricElement>> elements;
};

// Marks the benchmark as skipped and returns false when the shown designer has no view. The caller
// must then return before its timing loop. The core is tested first, as the view is reached
// through it.
bool viewReady(benchmark::State& state, const Tab& tab)
{
    if (tab.designer3D->getXOC3DCore() && !tab.designer3D->getXOC3DCore()->getView().IsNull())
        return true;
    state.SkipWithError("no OpenGL view (run under xvfb-run)");
    return false;
}

void BM_PasteElements(benchmark::State& state)
{
    CopiedElements copied(int(state.range(0)));
    Tab tab;
    if (!viewReady(state, tab))
        return;
    QTreeWidget tree;
    // The tree owns this item and deletes it, so the tree has to live as long as the paste
    // commands that hold the pointer.
    auto* projectItem = new QTreeWidgetItem(&tree, ProjectTreeItem::PROJECT);
    long refreshes = 0;
    for (auto _ : state) {
        tab.refreshes = 0;
        tab.run(std::make_shared<cmd::Paste>(tab.electric.front().get(), projectItem, &tab.container));
        // Added up before the undo, so refreshes caused by taking the paste back stay out of the
        // figure.
        refreshes += tab.refreshes;
        state.PauseTiming();
        tab.undo();
        state.ResumeTiming();
    }
    state.counters["tree_refreshes_per_run"] = double(refreshes) / double(state.iterations());
    // Read after the last undo, so a figure that grows with the iterations would show compositions
    // left behind.
    state.counters["compositions"] = double(tab.project->getAllCompositions().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteElements)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The sub-commands a paste of the elements runs, run alone (no clipboard, no paste command around them):
/// per element AddObject3D of a composition clone beside the scene, and on every scheme designer
/// AddElectricComponent of an element clone and of its two terminal nodes.
void BM_AddCommandsAlone(benchmark::State& state)
{
    CopiedElements copied(int(state.range(0)));
    Tab tab;
    if (!viewReady(state, tab))
        return;
    Designer* own = tab.electric.front().get();
    long refreshes = 0;
    for (auto _ : state) {
        tab.refreshes = 0;
        QList<std::shared_ptr<cmd::Base>> ran;
        // Runs a command at once on this thread instead of through manager.execute, and keeps it
        // in ran, from which the reversal is built later. The manager is set first, so the command
        // has it while it runs.
        const auto runNow = [&](const std::shared_ptr<cmd::Base>& command) {
            command->setCommandManager(&tab.manager);
            command->executeNow();
            ran << command;
        };
        for (const auto& element : copied.elements) {
            // One clone per copied element, made outside the loop over the schemes: the five
            // element clones below all get this same composition as their parent.
            auto composition = std::dynamic_pointer_cast<Composition>(element->getParentComposition()->clone());
            runNow(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, own, nullptr, false, false,
                                                      &tab.container, true));
            for (const auto& d : tab.electric) {
                auto x = std::static_pointer_cast<ElectricElement>(element->clone());
                x->setParentComposition(composition);
                // The last argument is false for the first scheme's designer and true for the
                // other four. With its two nodes each scheme takes three commands, so an element
                // takes 1 + 5 * 3 = 16, and 200 elements take 3,200.
                runNow(std::make_shared<cmd::AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(x),
                                                                   d.get(), d.get() != own));
                for (const auto& node : cmd::GroupElectricalElements::nodesFromSymbol(x)) {
                    // Each node is joined to its element before it is added to the scheme.
                    x->connectNode(node);
                    runNow(std::make_shared<cmd::AddElectricComponent>(
                        std::static_pointer_cast<ElectricComponent>(node), d.get(), false));
                }
            }
        }
        refreshes += tab.refreshes;
        state.PauseTiming();
        auto reversal = std::make_shared<cmd::CommandContainer>(own, true);
        // A command without a reversal returns null and is left out.
        for (const auto& command : ran)
            if (auto part = command->getReversed())
                reversal->append(part);
        reversal->setCommandManager(&tab.manager);
        reversal->executeNow();
        // Finishes whatever the reversal set off while the clock is stopped, so none of it is
        // charged to the next iteration.
        tab.drain();
        state.ResumeTiming();
    }
    state.counters["tree_refreshes_per_run"] = double(refreshes) / double(state.iterations());
    state.counters["compositions"] = double(tab.project->getAllCompositions().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddCommandsAlone)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DuplicateCompositions(benchmark::State& state)
{
    Tab tab;
    if (!viewReady(state, tab))
        return;
    QList<Object3DPtr> compositions;
    for (int i = 0; i < state.range(0); ++i) {
        // No symbol, so these compositions bring only their solid to the 3D designer.
        auto composition = box(QStringLiteral("box %1").arg(i), false);
        tab.project->addComposition(composition, false);
        compositions << composition;
    }
    long refreshes = 0;
    for (auto _ : state) {
        tab.refreshes = 0;
        tab.run(std::make_shared<cmd::Duplicate>(compositions, tab.designer3D.get(), &tab.container));
        refreshes += tab.refreshes;
        state.PauseTiming();
        tab.undo();
        state.ResumeTiming();
    }
    state.counters["tree_refreshes_per_run"] = double(refreshes) / double(state.iterations());
    // The undo is meant to remove the duplicates, which leaves the originals to be counted here.
    state.counters["compositions"] = double(tab.project->getAllCompositions().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DuplicateCompositions)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Not the offscreen runner, because the shown 3D designer needs an OpenGL view.
    return runKernelQuietBenchmarks(argc, argv);
}
