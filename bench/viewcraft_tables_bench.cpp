// The parts table, the composition tree and the valuation on large projects:
// - refreshTabels and serializeToCsv of the table designer for 2,000 compositions x 30 columns (every
//   edit rebuilds the whole table), against filling a bare QTreeWidget with the same texts and against
//   Python's csv module writing them (timed inside Python, so the process start is not counted);
// - rebuilding the composition tree of 5,000 compositions and one tick under the level rule;
// - updateValuation of 2,000 compositions.
// Run by hand:
//   cmake --build build --target viewcraft_tables_bench && build/bin/viewcraft_tables_bench
#include "bench/benchwidgetmain.h"
#include "bench/stallprobe.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

constexpr int tableCompositions = 2000;
constexpr int parameterColumns = 28; // + the ordinal and the name column: 30

// Each composition made here carries the same library key, 1, so until the caller adds parameters
// or parts they are told apart by name.
CompositionPtr libraryComposition(const QString& name)
{
    auto c = std::make_shared<Composition>();
    CUID cuid;
    cuid.setLibraryKey(1);
    c->setCUID(cuid);
    c->setCompositionName(name);
    return c;
}

std::shared_ptr<SwitchboardProject> tableProject()
{
    auto project = std::make_shared<SwitchboardProject>(false);
    for (int i = 0; i < tableCompositions; ++i) {
        CompositionPtr c = libraryComposition(QStringLiteral("Component %1").arg(i));
        // For i = 5 and k = 3 the key is key03 and the text is: value 5, "3". The comma and the
        // quotes in each value make the CSV writers do their escaping work, and the padded number
        // keeps key02 before key10 in text order.
        for (int k = 0; k < parameterColumns; ++k)
            c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                     QStringLiteral("key%1").arg(k, 2, 10, QLatin1Char('0')),
                                                     QStringLiteral("value %1, \"%2\"").arg(i).arg(k)));
        project->addComposition(c, false);
    }
    return project;
}

// Inherits the constructors, so a table can be built from a project alone, and makes
// serializeToCsv callable from the benchmarks.
class Table : public DesignerExport
{
public:
    using DesignerExport::DesignerExport;
    using DesignerExport::serializeToCsv;
};

void BM_RefreshTabels(benchmark::State& state)
{
    Table table(tableProject());
    // The two figures are gathered differently: pause keeps the worst pass, returned adds up all
    // passes and is averaged at the end. Calls that return after 30 and 50 ms report returned_ms
    // as 40, while pauses of 20 and 35 ms report ui_pause_ms as 35.
    double pause = 0;
    double returned = 0;
    for (auto _ : state) {
        benchsupport::StallProbe probe;
        probe.start();
        QElapsedTimer call;
        call.start();
        table.refreshTabels();
        // Read before waiting for the columns, so it holds only the time until refreshTabels gives
        // control back, in milliseconds.
        returned += call.nsecsElapsed() / 1e6;
        // Until the columns have their widths too.
        benchsupport::waitUntil([&] { return !table.getTableWidget()->isSizingColumns(); });
        // Handles what is still queued after the sizing while the probe is running, so that this
        // work counts towards the pause as well.
        QCoreApplication::processEvents();
        pause = std::max(pause, probe.stop());
    }
    state.counters["ui_pause_ms"] = pause;
    state.counters["returned_ms"] = returned / double(state.iterations());
    state.counters["rows"] = table.getTableWidget()->topLevelItemCount();
    state.counters["columns"] = table.getTableWidget()->columnCount();
}
BENCHMARK(BM_RefreshTabels)->Unit(benchmark::kMillisecond);

void BM_SerializeToCsv(benchmark::State& state)
{
    Table table(tableProject());
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = table.serializeToCsv().size();
    // The size of the last result stands for every pass, because the project does not change
    // between them.
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_SerializeToCsv)->Unit(benchmark::kMillisecond);

/// The texts the table shows, row by row.
QList<QStringList> tableTexts()
{
    Table table(tableProject());
    QList<QStringList> rows;
    // The first row is left out. mid() returns a list of its own, which the loop keeps alive until
    // it ends.
    for (const QList<QString>& row : table.getTabels().mid(1))
        rows.append(QStringList(row));
    return rows;
}

void BM_BareTreeWidgetFill(benchmark::State& state)
{
    const QList<QStringList> rows = tableTexts();
    QTreeWidget tree;
    // The column count is taken from the first row, so the list must not be empty;
    // tableCompositions being above zero provides for that.
    tree.setColumnCount(rows.first().size());
    tree.setSortingEnabled(true);
    for (auto _ : state) {
        // Clearing deletes the items of the previous pass, so from the second pass on the time
        // includes destroying 2,000 rows as well as creating them.
        tree.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.size());
        for (const QStringList& row : rows)
            items.append(new QTreeWidgetItem(row));
        // The tree takes ownership of the items here; they are handed over in one call instead of
        // one insertion per row.
        tree.addTopLevelItems(items);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareTreeWidgetFill)->Unit(benchmark::kMillisecond);

void BM_PythonCsvWrite(benchmark::State& state)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        state.SkipWithError("python3 is not installed");
        return;
    }
    // The directory is removed when this object goes out of scope, so it has to outlive the loop,
    // in which each Python process reads the rows from it again.
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("rows.json"));
    QJsonArray array;
    for (const QStringList& row : tableTexts())
        array.append(QJsonArray::fromStringList(row));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
    file.close();
    // The clock starts after the JSON is loaded and stops after the text is encoded, so only
    // writing and encoding are timed. All cells are strings, and QUOTE_NONNUMERIC therefore puts
    // quotes around each of them.
    const QString script = QStringLiteral("import csv, io, json, sys, time\n"
                                          "rows = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                          "start = time.perf_counter()\n"
                                          "out = io.StringIO()\n"
                                          "csv.writer(out, quoting=csv.QUOTE_NONNUMERIC).writerows(rows)\n"
                                          "out.getvalue().encode('utf-8')\n"
                                          "print(time.perf_counter() - start)\n");
    for (auto _ : state) {
        QProcess process;
        process.start(python, {QStringLiteral("-c"), script, input});
        process.waitForFinished(60000);
        // The script prints seconds, the unit SetIterationTime expects: a printed 0.05 is reported
        // as 50 ms. UseManualTime in the registration makes this value count instead of the wall
        // time of the whole process.
        state.SetIterationTime(process.readAllStandardOutput().trimmed().toDouble());
    }
}
BENCHMARK(BM_PythonCsvWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

/// 500 assemblies of 9 parts: 5,000 compositions.
std::shared_ptr<SwitchboardProject> treeProject()
{
    auto project = std::make_shared<SwitchboardProject>(false);
    for (int i = 0; i < 500; ++i) {
        CompositionPtr top = libraryComposition(QStringLiteral("Assembly %1").arg(i));
        // The nine parts are attached first, so an assembly is complete when it enters the
        // project.
        for (int k = 0; k < 9; ++k)
            top->addComposition(libraryComposition(QStringLiteral("Component %1.%2").arg(i).arg(k)), false, true);
        project->addComposition(top, false);
    }
    return project;
}

void BM_CompositionTreeRebuild(benchmark::State& state)
{
    CTreeWidgetCompositions tree;
    tree.setProject(treeProject(), CTreeWidgetCompositions::VisibleLevels);
    tree.selectAllComposition();
    for (auto _ : state)
        tree.updateCompositions(true);
}
BENCHMARK(BM_CompositionTreeRebuild)->Unit(benchmark::kMillisecond);

void BM_CompositionTreeLevelClick(benchmark::State& state)
{
    CTreeWidgetCompositions tree;
    tree.setProject(treeProject(), CTreeWidgetCompositions::VisibleLevels);
    tree.selectAllComposition();
    // The fifth part of the 251st assembly, halfway down the tree. The pointer is kept for the
    // whole run, which relies on a tick changing rows without rebuilding them.
    QTreeWidgetItem* part = tree.getTreeWidget()->topLevelItem(250)->child(4);
    for (auto _ : state) {
        // A tick moves the assembly's tick down to its parts; the next one (on the assembly) back up.
        part->setCheckState(0, Qt::Checked);
        // This also restores the starting state: if the part stayed ticked, the next pass would
        // set a state it already has, and Qt reports no change for that.
        part->parent()->setCheckState(0, Qt::Checked);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CompositionTreeLevelClick)->Unit(benchmark::kMicrosecond);

void BM_UpdateValuation(benchmark::State& state)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    // The names repeat after 200: Component 0 comes up at i = 0, 200 and so on to 1800, ten times
    // in all. The rows counter shows how many rows the valuation makes of these 2,000
    // compositions.
    for (int i = 0; i < tableCompositions; ++i)
        project->addComposition(libraryComposition(QStringLiteral("Component %1").arg(i % 200)), false);
    DesignerPrice designer(project, nullptr, true);
    for (auto _ : state)
        designer.updateValuation();
    state.counters["rows"] = designer.getValuationTable()->topLevelItemCount();
}
BENCHMARK(BM_UpdateValuation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
