// Arranging 1,000 selected compositions from the main window: the arrange action's slot (the edit check,
// the end of pending work, the menu's face, reading the selection, one CompositionArrangement through the
// command manager and one project-tree rebuild) against the same CompositionArrangement handed to the
// command manager alone, and the tree rebuild alone. The project tab carries a plain 3D designer, so all
// measure the model, the command and the window, not the 3D view.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"
#include "support/commandtestsupport.h"

#include "command/cmd/compositionarrangement.h"
#include "command/commandmanager.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <memory>

namespace {

using namespace projecttest;

/// A window showing a project of n box compositions in a row of uneven gaps, all of them selected.
struct Stage
{
    ProjectWindow window;
    std::shared_ptr<SwitchboardProject> project;
    Designer* designer = nullptr;
    QList<std::shared_ptr<Object3D>> objects;

    void open(int n)
    {
        project = manyCompositionsProject(0, false);
        objects.clear();
        double x = 0.0;
        for (int i = 0; i < n; ++i) {
            auto composition = namedComposition(QStringLiteral("Box %1").arg(i));
            auto model = std::make_shared<Model>();
            model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 6.0, 4.0).Shape());
            composition->addModel(model);
            composition->translate(gp_Vec(x, 0.0, 0.0), true);
            x += 12.0 + (i % 7) * 3.0;
            project->addComposition(composition, false);
            objects << composition;
        }
        designer = window.show3D(project);
        window->refreshProjectTree();
        for (const auto& object : objects)
            project->selector()->selectObject3D(object, SelectionModes::ControlSelection);
    }
    /// True when the last step of the project is an arrangement.
    bool arranged() const
    {
        CommandsHistory* history = window->getHistoryManager()->getProjectHistory(project);
        return history && history->isUndo();
    }
    void close()
    {
        cmdtest::waitDrained(*window->getCommandManager());
        window.close(project);
        project.reset();
        objects.clear();
    }
};

void BM_ArrangeFromTheWindow(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.open(int(state.range(0)));
        state.ResumeTiming();
        stage.window->arrangeHorizontal();
        cmdtest::waitDrained(*stage.window->getCommandManager());
        state.PauseTiming();
        if (!stage.arranged())
            state.SkipWithError("the slot recorded no arrangement");
        stage.close();
        state.ResumeTiming();
    }
}
// arg: selected compositions.
BENCHMARK(BM_ArrangeFromTheWindow)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CompositionArrangementAlone(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.open(int(state.range(0)));
        auto command =
            std::make_shared<cmd::CompositionArrangement>(stage.objects, cmd::Arrangement::Horizontal, stage.designer);
        state.ResumeTiming();
        stage.window->getCommandManager()->execute(command);
        cmdtest::waitDrained(*stage.window->getCommandManager());
        state.PauseTiming();
        if (!stage.arranged())
            state.SkipWithError("the command recorded no arrangement");
        stage.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompositionArrangementAlone)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The project-tree rebuild that the slot adds to the command, alone.
void BM_ProjectTreeRefreshAlone(benchmark::State& state)
{
    Stage stage;
    stage.open(int(state.range(0)));
    for (auto _ : state)
        stage.window->refreshProjectTree();
    stage.close();
}
BENCHMARK(BM_ProjectTreeRefreshAlone)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
