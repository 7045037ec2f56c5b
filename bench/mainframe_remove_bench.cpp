// Removing 500 selected compositions from the main window: the Delete key's removal (reading the
// selection, one RemoveObject3D through the command manager, one project-tree rebuild and the current
// item after it) against the same RemoveObject3D handed to the command manager alone, from a project of
// 500 (the tree is empty afterwards) and of 1,000 (every other one removed: 500 items are rebuilt). The project tab
// carries a plain 3D designer, so both measure the model and the window, not the 3D view.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"
#include "support/commandtestsupport.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"

#include <memory>

namespace {

using namespace projecttest;

constexpr int compositionCount = 500;

/// A window showing a project of n compositions; every step-th composition item of the model tree is
/// selected (1: all of them).
struct Stage
{
    ProjectWindow window;
    std::shared_ptr<SwitchboardProject> project;
    Designer* designer = nullptr;

    void open(int n, int step)
    {
        project = manyCompositionsProject(n, false);
        designer = window.show3D(project);
        window->refreshProjectTree();
        QTreeWidgetItem* root = window.modelTree()->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); i += step)
            if (root->child(i)->type() == ITEM_COMPOSITION)
                root->child(i)->setSelected(true);
    }
    void close()
    {
        cmdtest::waitDrained(*window->getCommandManager());
        window.close(project);
        project.reset();
    }
};

void BM_RemoveSelectedCompositionsFromTheWindow(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.open(int(state.range(0)), int(state.range(0) / compositionCount));
        state.ResumeTiming();
        stage.window->slotEditRemove();
        cmdtest::waitDrained(*stage.window->getCommandManager());
        state.PauseTiming();
        if (stage.project->getCompositions(true).size() != state.range(0) - compositionCount)
            state.SkipWithError("the removal left another number of compositions");
        stage.close();
        state.ResumeTiming();
    }
}
// arg: compositions in the project; 500 of them (all, or every other one) are removed.
BENCHMARK(BM_RemoveSelectedCompositionsFromTheWindow)
    ->Arg(compositionCount)
    ->Arg(2 * compositionCount)
    ->Unit(benchmark::kMillisecond);

void BM_RemoveObject3DAlone(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        const int step = int(state.range(0) / compositionCount);
        stage.open(int(state.range(0)), step);
        QList<Object3DPtr> objects;
        const QList<CompositionPtr> all = stage.project->getCompositions(true);
        for (int i = 0; i < all.size(); i += step)
            objects.append(all.at(i));
        auto command =
            std::make_shared<cmd::RemoveObject3D>(objects, stage.designer, true, stage.window.tab(stage.project));
        state.ResumeTiming();
        stage.window->getCommandManager()->execute(command);
        cmdtest::waitDrained(*stage.window->getCommandManager());
        state.PauseTiming();
        if (stage.project->getCompositions(true).size() != state.range(0) - compositionCount)
            state.SkipWithError("the removal left another number of compositions");
        stage.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveObject3DAlone)->Arg(compositionCount)->Arg(2 * compositionCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
