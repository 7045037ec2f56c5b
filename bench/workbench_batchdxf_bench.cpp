// The batch DXF export of the program entry over 10 project files of 5 sheets each (every sheet a
// title block of 30 texts and 20 figures), against the sheet export alone on the same sheets: what the
// opening, the loads' waits, the sheet updates and the closing add per sheet. Complex projects are used
// so that the run needs no display.

#include "benchwidgetmain.h"

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "io/exportmetadata.h"

#include <benchmark/benchmark.h>

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGraphicsScene>
#include <QPen>
#include <QTemporaryDir>

#include <memory>

namespace {

// One pass over all files covers 10 × 5 = 50 sheets, the figure by which both per-sheet counters
// divide.
constexpr int PROJECTS = 10;
constexpr int SHEETS = 5;
constexpr int TEXTS = 30;
constexpr int FIGURES = 20;

// Lays the items out in two grids of five columns that do not overlap. Text 29 lands at x = 20 + 4
// * 120 = 500, y = 20 + 5 * 30 = 170, and the figures start below at y = 300, the last one at
// (500, 450).
std::shared_ptr<Sheet> filledSheet(Project* project, int number)
{
    auto sheet = std::make_shared<Sheet>(project, 4);
    sheet->setSheetName(QStringLiteral("Sheet %1").arg(number));
    for (int t = 0; t < TEXTS; ++t) {
        auto text = std::make_shared<TextSheet>(QStringLiteral("Field %1 of sheet %2").arg(t).arg(number),
                                                QFont(QStringLiteral("Arial"), 10), QColor(Qt::black));
        text->setPosition(float(20 + (t % 5) * 120), float(20 + (t / 5) * 30));
        sheet->addComponent(text);
    }
    for (int f = 0; f < FIGURES; ++f) {
        auto figure = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(0, 0, 60, 30), QPen(Qt::black), QBrush());
        figure->setPosition(float(20 + (f % 5) * 120), float(300 + (f / 5) * 50));
        sheet->addComponent(figure);
    }
    return sheet;
}

/// The project files of the run in a folder of their own, and their sheets read back for the export alone.
struct Files
{
    Files()
    {
        for (int p = 0; p < PROJECTS; ++p) {
            const ProjectPtr made = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Site %1").arg(p));
            for (int s = 0; s < SHEETS; ++s)
                made->addSheet(filledSheet(made.get(), s));
            const QString path = QDir(folder.path()).filePath(QStringLiteral("Site%1.ydp").arg(p));
            auto file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
            file->write(path, opentest::body(made), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            paths << path;
            // Keeps the project built in memory, so the sheet export alone works on these objects
            // and does not load the files just written.
            projects << made;
        }
    }

    // Clears what an earlier pass left beside the project files; the .ydp inputs match neither
    // pattern and stay. All paths share one folder, so the first turn of the loop does the work
    // and the later ones find nothing.
    void removeOutputs() const
    {
        for (const QString& path : paths) {
            QDir folder = QFileInfo(path).absoluteDir();
            for (const QString& name : folder.entryList({QStringLiteral("*.dxf"), QStringLiteral("*.txt")}))
                folder.remove(name);
        }
    }

    // Declared first and so destroyed last; the directory and the files in it are deleted with
    // this object.
    QTemporaryDir folder;
    QStringList paths;
    QList<ProjectPtr> projects;
};

// Built on the first call and shared by both benchmarks. Each calls it before its timing loop, so
// writing the files is not measured.
Files& files()
{
    static Files made;
    return made;
}

void BM_BatchExport(benchmark::State& state)
{
    Files& f = files();
    for (auto _ : state) {
        state.PauseTiming();
        f.removeOutputs();
        // Every pass gets a fresh window, so no project opened by the previous pass is still
        // there. Its construction and destruction both fall in paused time.
        auto window = std::make_unique<projecttest::ProjectWindow>();
        state.ResumeTiming();
        (*window)->exportToDxf(f.paths);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    // The inverted rate gives seconds divided by this value. Counting in thousands of sheets turns
    // that into milliseconds: 3 passes are 150 sheets, or 0.15, and 1.5 s of measured time would
    // show as 10.
    state.counters["per sheet ms"] = benchmark::Counter(double(state.iterations()) * PROJECTS * SHEETS * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SheetExportAlone(benchmark::State& state)
{
    Files& f = files();
    QGraphicsScene scene;
    for (const ProjectPtr& project : f.projects)
        for (const std::shared_ptr<Sheet>& sheet : *project->getSheets()) {
            // Attaching the scene and updating the components happen once, ahead of the loop,
            // which leaves only the export calls in the measured time.
            sheet->setScene(&scene);
            sheet->updateComponents(true);
        }
    QTemporaryDir out;
    ExportMetadata metadata;
    for (auto _ : state) {
        // Restarts with each pass, so the names run from 0.dxf to 49.dxf every time and the output
        // folder does not grow with the number of passes.
        int n = 0;
        for (const ProjectPtr& project : f.projects)
            for (const std::shared_ptr<Sheet>& sheet : *project->getSheets())
                benchmark::DoNotOptimize(
                    sheet->exportToDxf(QDir(out.path()).filePath(QStringLiteral("%1.dxf").arg(n++)), metadata));
    }
    state.counters["per sheet ms"] = benchmark::Counter(double(state.iterations()) * PROJECTS * SHEETS * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The fixed count replaces the library's own search for a suitable number of iterations, which
// would repeat the whole batch more often.
BENCHMARK(BM_BatchExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SheetExportAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
