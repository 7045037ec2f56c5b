// The projection update command against building the same drawings directly on the user-interface
// thread: ten model-view projections of a 500-composition assembly, the wall time of each way, the
// longest single rendezvous the command asks of the user-interface thread and the resident memory the
// run adds. Then the reconciliation of technical descriptions (5 descriptions of 200 items against
// 2,000 candidate compositions) through the command, whose candidates are indexed by identity,
// against the plain pass over every candidate for every item.
//
// Run under an X display (xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/editkit_projection_bench)
// for the OpenGL visible-face search; without one the projections take the software path.

#include "benchprojection.h"

#include "command/cmd/cupdate.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int ASSEMBLY = 500;
constexpr int PROJECTIONS = 10;
constexpr int DESCRIPTIONS = 5;
constexpr int ITEMS = 200;
constexpr int CANDIDATES = 2000;

/// Resident memory of the process in kB (VmRSS of /proc/self/status).
double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0.0;
}

using benchprojection::meshedBox;

/// A project of 500 boxes, a sheet designer on its sheet and ten projections of the whole assembly.
struct Assembly : benchprojection::SheetBench
{
    Assembly()
    {
        QList<CompositionPtr> all;
        for (int i = 0; i < ASSEMBLY; ++i) {
            auto made = meshedBox(QStringLiteral("part %1").arg(i), 6.0 * (i % 25), 6.0 * (i / 25));
            project->addComposition(made, false);
            all.append(made);
        }
        openSheet(false);
        // cheap placeholder drawings while the sheet is laid out
        projections = placeProjections(PROJECTIONS, all, false);
    }

    QList<std::shared_ptr<ModelviewProjection>> projections;
};

Assembly& assembly()
{
    static Assembly made;
    return made;
}

void BM_DirectDrawings(benchmark::State& state)
{
    Assembly& a = assembly();
    const double before = residentKb();
    for (auto _ : state) {
        for (const auto& projection : a.projections) {
            projection->clearGraphicsData();
            projection->createGraphicItem();
        }
    }
    state.counters["rss_added_MB"] = (residentKb() - before) / 1024.0;
}
BENCHMARK(BM_DirectDrawings)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CUpdateTenProjections(benchmark::State& state)
{
    Assembly& a = assembly();
    const double before = residentKb();
    qint64 longest = 0;
    for (auto _ : state) {
        a.sheet->refreshModlviewsLater();
        auto update = std::make_shared<cmd::CUpdate>(a.sheet, a.designer.get(), QList<CompositionPath>(), true);
        a.manager.execute(update);
        while (!(update->getStatus() & cmd::STATUS_FINISHED) || a.manager.runningCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, update->getLongestRendezvousNanos());
        if (update->getBuiltCount() != PROJECTIONS)
            state.SkipWithError("not every projection was built");
    }
    state.counters["longest_rendezvous_ms"] = double(longest) / 1e6;
    state.counters["rss_added_MB"] = (residentKb() - before) / 1024.0;
}
BENCHMARK(BM_CUpdateTenProjections)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// ------------------------------------------------------------------------------ descriptions

/// 2,000 candidates: 200 identities of ten equal compositions each; 5 descriptions whose item i names
/// the first composition of identity i.
struct Descriptions
{
    Descriptions()
    {
        for (int i = 0; i < CANDIDATES; ++i) {
            auto made = std::make_shared<Composition>();
            made->setCompositionName(QStringLiteral("c%1").arg(i));
            made->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                        QStringLiteral("kind"), QStringLiteral("k%1").arg(i % ITEMS)));
            if (i >= ITEMS)
                made->setCUID(all.at(i % ITEMS)->getCUID());
            project->addComposition(made, false);
            all.append(made);
        }
        sheet = std::make_shared<Sheet>(project.get(), 4);
        project->addSheet(sheet);
        for (int d = 0; d < DESCRIPTIONS; ++d) {
            auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 300, QStringLiteral("Parts"));
            sheet->addComponent(description);
            descriptions.append(description);
        }
    }

    void reset()
    {
        for (const auto& description : descriptions) {
            description->getItems()->clear();
            for (int i = 0; i < ITEMS; ++i) {
                auto item = std::make_shared<DescriptionItem>();
                item->index = QString::number(i + 1);
                item->name = all.at(i)->getCompositionName();
                item->paths = {all.at(i)->buildInternalPath()};
                description->addItem(item);
            }
        }
    }

    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(true);
    std::shared_ptr<Sheet> sheet;
    QList<CompositionPtr> all;
    QList<std::shared_ptr<TechnicalDescriptionSheet>> descriptions;
};

void BM_DescriptionReconciliationIndexed(benchmark::State& state)
{
    Descriptions d;
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        d.sheet->refreshModlviewsLater();
        state.ResumeTiming();
        auto update = std::make_shared<cmd::CUpdate>(d.sheet, nullptr, QList<CompositionPath>(), true);
        update->executeNow();
    }
    state.counters["paths_per_item"] = double(d.descriptions.first()->getItems()->first()->paths.size());
}
BENCHMARK(BM_DescriptionReconciliationIndexed)->Unit(benchmark::kMillisecond);

/// The plain pass: every candidate against every item.
void BM_DescriptionReconciliationPlain(benchmark::State& state)
{
    Descriptions d;
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
        const QList<CompositionPtr> candidates =
            Project::getCompositionsForTehcnicalDescription(d.project->getCompositions(true));
        for (const auto& description : d.descriptions) {
            for (const auto& candidate : candidates) {
                for (const auto& item : *description->getItems()) {
                    const auto head = d.project->getCompositionByCompositionPath(item->paths.first());
                    if (!head || head == candidate || head->getCUID() != candidate->getCUID() ||
                        !Parameter::isEqualKeysAndValues(head->getParameters(false), candidate->getParameters(false)))
                        continue;
                    const CompositionPath path = candidate->buildInternalPath();
                    if (!item->paths.contains(path)) {
                        item->paths.append(path);
                        ++item->amount;
                    }
                }
            }
            description->updateSheetComponent();
        }
    }
    state.counters["paths_per_item"] = double(d.descriptions.first()->getItems()->first()->paths.size());
}
BENCHMARK(BM_DescriptionReconciliationPlain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
