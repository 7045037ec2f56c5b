// The bond panel on a real 3D designer (needs an X display with OpenGL; run by hand):
//   cmake --build build --target workpanes_bondpanel_bench &&
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/workpanes_bondpanel_bench
// Every bond copy moves the composition to the identity placement and back (two transformation updates),
// and the panel copies all bonds of the composition when it opens.
// BM_BondPanelOpen/N: opening the panel on a composition with N bonds (the copies swapped in through
//   two temporary commands, both lists filled).
// BM_BondPanelCheckEdit/N: one check box of a bond's own types ticked in the list: the changed copy and
//   its two temporary commands.
// BM_BondPanelOk/N: opening, one check-box edit and OK (one "Edit composition bonds" step recorded).
// BM_TransformationUpdate/N: one transformation update of the same composition, the yardstick.
#include "bench/benchdesigner3d.h"
#include "bench/benchwidgetmain.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "gui/toolbox/component/element/ccompbondfigures.h"
#include "gui/toolbox/composition/operation/compbondssetting.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "io/files/basecompositionbonds.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QTreeWidgetItem>

#include <memory>

namespace {

const QStringList TYPES = {QStringLiteral("DIN rail"), QStringLiteral("Mounting plate"), QStringLiteral("Screw")};

/// A shown 3D designer with one box composition carrying count point bonds of the newer kind, away from
/// the identity placement, a command manager and a history.
struct Scene
{
    explicit Scene(int count) : history(&manager)
    {
        auto table = BaseCompositionBonds::getInstance();
        for (const QString& type : TYPES)
            table->addBondNewType(type);
        project = std::make_shared<SwitchboardProject>(false);
        designer = shownDesigner3D(project);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
        composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("plate"));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 600, 400, 20).Shape());
        composition->addModel(model);
        for (int i = 0; i < count; ++i) {
            auto bond = std::make_shared<CompositionBond>(
                std::make_shared<Point3>(gp_Pnt((i % 25) * 24.0, (i / 25) * 20.0, 20.0)));
            bond->setBondComplexType(BondComplexType({TYPES.at(i % 2)}));
            bond->setConnectsWith({BondComplexType({TYPES.at(2)})});
            bond->setMaxConnectionNumber(1);
            composition->addCompositionBond(bond);
        }
        project->addComposition(composition, false);
        composition->translate(gp_Vec(100, 50, 0), false);
        composition->updateTransformations(true);
    }
    ~Scene()
    {
        manager.removeActiveDesigner(designer.get());
        designer.reset();
        BaseCompositionBonds::getInstance()->removeAllNewBond();
    }
    /// False, with the benchmark skipped, when no 3D view could be made.
    bool ready(benchmark::State& state) const
    {
        if (designer->getXOC3DCore() && !designer->getXOC3DCore()->getView().IsNull())
            return true;
        state.SkipWithError("no OpenGL view");
        return false;
    }

    /// Serves events until the manager is idle.
    void drain()
    {
        while (manager.runningCount() != 0 || manager.waitingCount() != 0)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    CompBondsSetting* open() { return new CompBondsSetting({}, designer.get(), composition, &manager, nullptr); }

    /// Ticks the first type the first bond of the newer-kind list does not have yet, as a click on its
    /// check box does.
    static void tickOneType(CompBondsSetting* panel)
    {
        TreeWidget* tree = panel->getNewBondList()->getTree();
        QTreeWidgetItem* bondRow = tree->topLevelItem(0);
        QTreeWidgetItem* typesNode = bondRow ? bondRow->child(0) : nullptr;
        if (!typesNode)
            return;
        // The node in edit mode, with a row for the type to tick (what "Edit" builds).
        typesNode->setData(0, CCompBondFigures::EditRole, true);
        auto* row = new QTreeWidgetItem(typesNode, CCompBondFigures::TypeNameRow);
        row->setText(0, TYPES.at(2));
        row->setCheckState(0, Qt::Checked);
        panel->getNewBondList()->slotBondItemClicked(row, 0);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    CommandManager manager;
    HistoryManager history;
    CompositionPtr composition;
};

void closePanel(Scene& scene, CompBondsSetting* panel, bool cancel)
{
    if (cancel)
        panel->slotCancel(false);
    panel->slotClose(false);
    scene.drain();
    delete panel;
}

void BM_BondPanelOpen(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready(state))
        return;
    for (auto _ : state) {
        CompBondsSetting* panel = scene.open();
        scene.drain();
        state.PauseTiming();
        closePanel(scene, panel, true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BondPanelOpen)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_BondPanelCheckEdit(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        CompBondsSetting* panel = scene.open();
        scene.drain();
        state.ResumeTiming();
        Scene::tickOneType(panel);
        scene.drain();
        state.PauseTiming();
        closePanel(scene, panel, true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BondPanelCheckEdit)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_BondPanelOk(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    if (!scene.ready(state))
        return;
    for (auto _ : state) {
        CompBondsSetting* panel = scene.open();
        scene.drain();
        Scene::tickOneType(panel);
        scene.drain();
        closePanel(scene, panel, false);
    }
}
BENCHMARK(BM_BondPanelOk)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TransformationUpdate(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state)
        scene.composition->updateTransformations(true);
}
BENCHMARK(BM_TransformationUpdate)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietBenchmarks(argc, argv);
}
