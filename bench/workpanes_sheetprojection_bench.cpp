// The projections panel of the sheet tools:
// - opening the panel for insertion on a project of 2,000 compositions (its composition tree is built
//   from the project), against filling a plain QTreeWidget with the same 2,000 names and check boxes;
// - closing a panel that edits ten model-view projections whose composition selection changed, so that
//   the close waits for the ten updates one after the other before confirming, against the same ten
//   updates handed to the command manager alone.
//
// Run under an X display (xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/workpanes_sheetprojection_bench)
// for the OpenGL visible-face search of the projections; without one they take the software path.

#include "benchprojection.h"

#include "command/cmd/cupdate.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/sheet/sheetprojection.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int COMPOSITIONS = 2000;
constexpr int ASSEMBLY = 60;
constexpr int PROJECTIONS = 10;

/// 2,000 named compositions without geometry (the tree lists names only), a sheet and its designer.
struct NamedProject : benchprojection::SheetBench
{
    NamedProject()
    {
        for (int i = 0; i < COMPOSITIONS; ++i) {
            auto made = std::make_shared<Composition>();
            made->setCompositionName(QStringLiteral("composition %1").arg(i));
            project->addComposition(made, false);
            names.append(made->getCompositionName());
        }
        openSheet(true);
    }

    QStringList names;
};

NamedProject& named()
{
    static NamedProject made;
    return made;
}

void BM_OpenPanelOn2000Compositions(benchmark::State& state)
{
    NamedProject& p = named();
    int rows = 0;
    for (auto _ : state) {
        auto* panel = new SheetProjection(p.designer.get(), &p.manager);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        rows = panel->getProperties()->getSelectedCompositions().size();
        panel->slotCancel(false);
        panel->slotClose(false);
        delete panel;
        state.ResumeTiming();
    }
    state.counters["selected"] = rows;
}
BENCHMARK(BM_OpenPanelOn2000Compositions)->Unit(benchmark::kMillisecond);

/// What a user would otherwise get: a plain tree of the same names with check boxes.
void BM_PlainTreeWidget2000Names(benchmark::State& state)
{
    NamedProject& p = named();
    for (auto _ : state) {
        auto* tree = new QTreeWidget;
        tree->setColumnCount(1);
        QList<QTreeWidgetItem*> items;
        items.reserve(p.names.size());
        for (const QString& name : qAsConst(p.names)) {
            auto* item = new QTreeWidgetItem(QStringList{name});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Checked);
            items.append(item);
        }
        tree->addTopLevelItems(items);
        benchmark::DoNotOptimize(tree->topLevelItemCount());
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainTreeWidget2000Names)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------------------ waited reload on close

using benchprojection::meshedBox;

/// 60 boxes, a sheet designer and ten projections of the whole assembly on its sheet.
struct Assembly : benchprojection::SheetBench
{
    Assembly()
    {
        for (int i = 0; i < ASSEMBLY; ++i) {
            auto made = meshedBox(QStringLiteral("part %1").arg(i), 6.0 * (i % 10), 6.0 * (i / 10));
            project->addComposition(made, false);
            all.append(made);
        }
        openSheet(true);
        projections = placeProjections(PROJECTIONS, all, true);
    }

    QList<CompositionPtr> all;
    QList<std::shared_ptr<ModelviewProjection>> projections;
};

Assembly& assembly()
{
    static Assembly made;
    return made;
}

void BM_CloseWaitingForTenReloads(benchmark::State& state)
{
    Assembly& a = assembly();
    QList<SheetComponentPtr> edited;
    for (const auto& projection : a.projections)
        edited.append(projection);
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new SheetProjection(edited, a.designer.get(), &a.manager);
        panel->slotChangeProjectionSelectedCompositions();
        state.ResumeTiming();
        panel->slotClose(false);
        state.PauseTiming();
        a.waitIdle();
        for (const auto& projection : a.projections)
            if (projection->isNeedUpdate())
                state.SkipWithError("a projection was not updated");
        delete panel;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloseWaitingForTenReloads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TenUpdatesAlone(benchmark::State& state)
{
    Assembly& a = assembly();
    for (auto _ : state) {
        QList<std::shared_ptr<cmd::CUpdate>> updates;
        for (const auto& projection : a.projections) {
            auto update = std::make_shared<cmd::CUpdate>(projection, a.all, a.designer.get(), a.all);
            updates.append(update);
            a.manager.execute(update);
        }
        for (const auto& update : updates)
            while (!(update->getStatus() & cmd::STATUS_FINISHED))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        a.waitIdle();
    }
}
BENCHMARK(BM_TenUpdatesAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
