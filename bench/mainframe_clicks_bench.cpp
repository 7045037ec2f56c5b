// Control-clicks in the project's model tree: 50 compositions of a project of 2,000 clicked one after
// the other with Control held (from the second on, each click selects the objects of the selected items
// and hands the tree the selection they have, without building it again), against the same clicks on a
// plain tree of 2,000 items and against 50 rebuilds of the tree alone.
// Run off-screen: build/bin/mainframe_clicks_bench

#include "benchwidgetmain.h"
#include "stallprobe.h"

#include "mainframeclickssupport.h"

#include "core/model/selectionmanager.h"

#include <algorithm>
#include <memory>

namespace {

using namespace projecttest;
using namespace clickstest;

constexpr int clicks = 50;

struct Bench
{
    ClicksWindow window;
    std::shared_ptr<SwitchboardProject> project;

    explicit Bench(int n) : project(manyCompositionsProject(n, true))
    {
        window.show3D(project);
        window->refreshProjectTree();
    }

    /// The composition item at the index below the project's root (found again after each rebuild).
    QTreeWidgetItem* composition(int index) const
    {
        QTreeWidgetItem* root = window.modelTree()->topLevelItem(0);
        return root ? root->child(index) : nullptr;
    }

    void clearSelection()
    {
        project->selector()->unselectAllObjects3D();
        window->refreshProjectTree();
    }
};

/// 50 compositions clicked with Control: the first selects, each later one adds and rebuilds the tree.
void BM_ControlClicks(benchmark::State& state)
{
    Bench b(int(state.range(0)));
    QTreeWidget* tree = b.window.modelTree();
    ModifierReset reset;
    double pause = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.clearSelection();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchsupport::StallProbe probe;
        probe.start();
        for (int i = 0; i < clicks; ++i) {
            clickItem(tree, b.composition(i * 7), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        pause = std::max(pause, probe.stop());
    }
    state.counters["ui_pause_ms"] = pause;
    if (b.project->selector()->getSelectedObjects3D().size() != clicks)
        state.SkipWithError("the clicks did not select the compositions");
}
BENCHMARK(BM_ControlClicks)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same 50 clicks on a plain QTreeWidget of 2,000 items under one root, with extended selection.
void BM_PlainTreeControlClicks(benchmark::State& state)
{
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.resize(300, 800);
    auto* root = new QTreeWidgetItem(&tree);
    root->setText(0, QStringLiteral("Project"));
    for (int i = 0; i < int(state.range(0)); ++i)
        new QTreeWidgetItem(root, QStringList(QStringLiteral("Composition %1").arg(i)));
    root->setExpanded(true);
    tree.show();
    QCoreApplication::processEvents();
    ModifierReset reset;
    for (auto _ : state) {
        state.PauseTiming();
        tree.clearSelection();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < clicks; ++i) {
            clickItem(&tree, root->child(i * 7), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
    }
    if (tree.selectedItems().size() != clicks)
        state.SkipWithError("the clicks did not select the items");
}
BENCHMARK(BM_PlainTreeControlClicks)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The rebuilds alone, with the same 50 compositions selected.
void BM_TreeRebuilds(benchmark::State& state)
{
    Bench b(int(state.range(0)));
    for (int i = 0; i < clicks; ++i)
        b.project->selector()->selectObject3D(b.project->getCompositions(false).at(i * 7),
                                              SelectionModes::ControlSelection);
    for (auto _ : state)
        for (int i = 0; i < clicks; ++i)
            b.window->refreshProjectTree();
}
BENCHMARK(BM_TreeRebuilds)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The window's web views start a browser process, which refuses to run as root inside its sandbox.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return runSandboxedWidgetBenchmarks(argc, argv);
}
