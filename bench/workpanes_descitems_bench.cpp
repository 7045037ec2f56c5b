// The items tree of the technical description:
// - building the tree for 500 and 2,000 library compositions of which 30 % are equal instances of a few
//   library items (each instance is counted over the whole project: the walk the sheet does for one
//   target is collected once and kept by CUID), against filling a plain QTreeWidget with the same
//   rows, and the counting alone both ways (one sheet walk per composition, and the counter);
// - detaching the first of 500 attached items, which renumbers the 499 others (one edit command each,
//   run by the command manager as the panel runs them), and attaching all 500 rows at once.
//
// Run with build/bin/workpanes_descitems_bench (offscreen without a display).

#include "benchprojection.h"

#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/compositioncounter.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QTreeWidget>

#include <map>
#include <memory>

namespace {

constexpr int SHARED_ITEMS = 12;
constexpr int RENUMBERED = 500;

/// count library compositions: 30 % instances of twelve shared items (equal parameters), the rest an
/// item each (without shared, every one an item of its own); a sheet and its designer.
struct LibraryProject : benchprojection::SheetBench
{
    explicit LibraryProject(int count, bool withShared = true)
    {
        QList<CUID> shared;
        for (int i = 0; i < SHARED_ITEMS; ++i)
            shared.append(libraryCuid());
        for (int i = 0; i < count; ++i) {
            auto made = std::make_shared<Composition>();
            if (withShared && i % 10 < 3) {
                const int item = i % SHARED_ITEMS;
                made->setCompositionName(QStringLiteral("shared %1").arg(item));
                made->setCUID(shared.at(item));
                made->addParameter(label(QStringLiteral("k"), QStringLiteral("value %1").arg(item)));
            } else {
                made->setCompositionName(QStringLiteral("part %1").arg(i));
                made->setCUID(libraryCuid());
                made->addParameter(label(QStringLiteral("k"), QStringLiteral("value %1").arg(i)));
            }
            project->addComposition(made, false);
        }
        openSheet(true);
    }

    static std::shared_ptr<PLabel> label(const QString& key, const QString& value)
    {
        return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, value);
    }
    static CUID libraryCuid()
    {
        // A new composition's own identity, marked as a library item.
        CUID cuid = std::make_shared<Composition>()->getCUID();
        cuid.setLibraryKey(3);
        return cuid;
    }
};

LibraryProject& libraryProject(int count)
{
    static std::map<int, std::unique_ptr<LibraryProject>> made;
    auto& slot = made[count];
    if (!slot)
        slot = std::make_unique<LibraryProject>(count);
    return *slot;
}

void BM_BuildItemsTree(benchmark::State& state)
{
    LibraryProject& p = libraryProject(int(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        auto* items = new CSheetTechnicalDescItems(p.designer.get(), QString(), true);
        benchmark::DoNotOptimize(items);
        state.PauseTiming();
        rows = items->getTree()->topLevelItemCount();
        delete items;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BuildItemsTree)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The same rows in a plain tree: texts, a checkable Attached cell (or, with boxes, a check-box widget
/// as the items tree has) and the group children.
void plainTreeWidgetSameRows(benchmark::State& state, bool boxes)
{
    LibraryProject& p = libraryProject(int(state.range(0)));
    // The rows as the items tree makes them, taken once.
    CSheetTechnicalDescItems model(p.designer.get(), QString(), true);
    struct Row
    {
        QStringList texts;
        int children;
    };
    QList<Row> rows;
    for (int i = 0; i < model.getTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = model.getTree()->topLevelItem(i);
        rows.append({{row->text(0), row->text(1), row->text(2)}, row->childCount()});
    }
    for (auto _ : state) {
        auto* tree = new QTreeWidget;
        tree->setColumnCount(4);
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.size());
        for (const Row& row : qAsConst(rows)) {
            auto* item = new QTreeWidgetItem(row.texts);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(3, Qt::Unchecked);
            for (int c = 0; c < row.children; ++c)
                new QTreeWidgetItem(item);
            items.append(item);
        }
        tree->addTopLevelItems(items);
        if (boxes) {
            for (QTreeWidgetItem* item : qAsConst(items))
                tree->setItemWidget(item, 3, new QCheckBox());
        }
        tree->sortItems(0, Qt::AscendingOrder);
        benchmark::DoNotOptimize(tree->topLevelItemCount());
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows.size();
}
void BM_PlainTreeWidgetSameRows(benchmark::State& state)
{
    plainTreeWidgetSameRows(state, false);
}
BENCHMARK(BM_PlainTreeWidgetSameRows)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_PlainTreeWidgetSameRowsWithBoxes(benchmark::State& state)
{
    plainTreeWidgetSameRows(state, true);
}
BENCHMARK(BM_PlainTreeWidgetSameRowsWithBoxes)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The counting alone, as the sheet walks it: the whole project once per library composition.
void BM_CountBySheetWalk(benchmark::State& state)
{
    LibraryProject& p = libraryProject(int(state.range(0)));
    const QList<CompositionPtr> all = p.project->getCompositions(true);
    qint64 counted = 0;
    for (auto _ : state) {
        counted = 0;
        for (const CompositionPtr& target : all)
            counted += p.sheet->countCompositions(target, &all, true).size();
    }
    state.counters["counted"] = double(counted);
}
BENCHMARK(BM_CountBySheetWalk)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The counting alone with the candidates collected once and kept by CUID.
void BM_CountByCounter(benchmark::State& state)
{
    LibraryProject& p = libraryProject(int(state.range(0)));
    const QList<CompositionPtr> all = p.project->getCompositions(true);
    qint64 counted = 0;
    for (auto _ : state) {
        counted = 0;
        CompositionCounter counter(all);
        for (const CompositionPtr& target : all)
            counted += counter.count(target, true).size();
    }
    state.counters["counted"] = double(counted);
}
BENCHMARK(BM_CountByCounter)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------------------ renumbering

/// 500 distinct compositions and one description of the sheet, with every row attached (one confirmed
/// step) unless told otherwise.
struct Attached
{
    explicit Attached(bool attach = true) : p(RENUMBERED, false)
    {
        description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 200, QStringLiteral("Parts"));
        p.sheet->addComponent(description);
        items = std::make_unique<CSheetTechnicalDescItems>(p.designer.get(), QString(), true);
        QObject::connect(items.get(), &CSheetTechnicalDescItems::signalExecuteCommand, items.get(),
                         [this](std::shared_ptr<cmd::Base> command) {
                             ++handedOut;
                             command->setTemporary(true);
                             p.manager.execute(command);
                         });
        QList<SheetComponentPtr> components = *p.sheet->getComponents();
        items->updateTechnicalList(&components);
        if (!attach)
            return;
        items->attachAll();
        drain();
        p.manager.confirmTemporaryAsOne(QStringLiteral("Technical description"), true, p.designer.get());
        p.waitIdle();
    }

    /// Takes back the temporary commands (laying the text out once) and reloads the rows.
    void reject()
    {
        description->suspendRefresh();
        p.manager.rejectAllTemporary();
        drain();
        description->resumeRefresh();
        items->setTechnicalDescriptionSheet(description);
    }

    /// Returns once nothing is queued or running (temporary commands may stay).
    void drain()
    {
        while (p.manager.runningCount() > 0 || p.manager.waitingCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    /// The Attached box of the row holding item 1.
    QCheckBox* firstBox()
    {
        const auto first = description->getItems()->first();
        return items->getAttachedCheckBox(items->getRowOfPath(first->paths.first()));
    }

    LibraryProject p;
    std::shared_ptr<TechnicalDescriptionSheet> description;
    std::unique_ptr<CSheetTechnicalDescItems> items;
    int handedOut = 0;
};

void BM_RenumberAfterOneDetach(benchmark::State& state)
{
    static Attached a;
    int commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCheckBox* box = a.firstBox();
        a.handedOut = 0;
        state.ResumeTiming();
        box->click();
        a.drain();
        state.PauseTiming();
        commands = a.handedOut;
        if (a.description->getItems()->size() != RENUMBERED - 1 ||
            a.description->getItems()->first()->index != QStringLiteral("1")) {
            state.SkipWithError("the items were not renumbered");
            break;
        }
        // Back to 500 attached items for the next round.
        a.reject();
        state.ResumeTiming();
    }
    state.counters["commands"] = commands;
}
BENCHMARK(BM_RenumberAfterOneDetach)->Unit(benchmark::kMillisecond);

/// Attaching every row of 500 at once (the panel's "Auto generate").
void BM_AttachAll500(benchmark::State& state)
{
    static Attached a(false);
    for (auto _ : state) {
        a.items->attachAll();
        a.drain();
        state.PauseTiming();
        if (a.description->getItems()->size() != RENUMBERED) {
            state.SkipWithError("not every row was attached");
            break;
        }
        a.reject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttachAll500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchprojection::runBenchmarks(argc, argv);
}
