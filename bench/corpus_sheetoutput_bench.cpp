// Sheets leaving the program: DXF, PDF and page images.
//
// 1. DXF export of a sheet whose scheme projection holds 200,000 projected lines, against the same
//    LINEs written straight through DxfWriter: time and MB/s of the file.
// 2. getComponentsFromPageNo of every page of a sheet of 20 A3 pages and 2,000 components (the export
//    asks once per page; each call scans all components): time per call.
// 3. A 20-page A3 PDF with a text and a filled box on each page: time and file size.
// 4. generateImage of an A0 page with the supersampling bound: time, working pixels and the peak
//    resident memory of the process (run this one alone, --benchmark_filter=GenerateImageA0, as the
//    peak never goes down).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_sheetoutput_bench
//   build-bench/bin/corpus_sheetoutput_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "io/dxf/dxfinterface.h"
#include "io/dxf/dxfwriter.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/tables/dxfheader.h"
#include "io/exportmetadata.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// Shared by both DXF benchmarks, so that their times and file sizes compare; lineOf spreads these
// over 200 rows of 1,000.
constexpr int LINES = 200000;

/// A 30 x 40 filled rectangle.
class Box : public SheetComponent
{
public:
    Box() : SheetComponent(SCT_FIGURE_SHEET_TYPE) {}
    Box(const Box& other) = default;
    SheetComponentPtr clone() override { return std::make_shared<Box>(*this); }
    // The base class runs first, as the code after it tests the inherited scene; with no scene no
    // item is made.
    void addToScene(QGraphicsScene* target) override
    {
        SheetComponent::addToScene(target);
        if (!scene)
            return;
        // The rectangle starts at its own origin and setPos moves it, so a box at (600, 400)
        // covers x 600 to 630 and y 400 to 440.
        auto* item = new QGraphicsRectItem(0, 0, 30, 40);
        item->setBrush(Qt::darkGreen);
        setOwnedGraphicsItem(item);
        item->setPos(position.toPointF());
    }
};

/// Line i of the drawing: a fan of short segments over a 1,000 x 700 field.
QLineF lineOf(int i)
{
    const double x = (i % 1000) * 1.0;
    // The division is an integer one and picks the row: i = 1234 gives x = 234 and y = 1 * 3.5 =
    // 3.5. The last line, i = 199999, starts at (999, 696.5).
    const double y = (i / 1000) * 3.5;
    // Each segment is 0.8 long, shorter than the column step of 1, and turns by 0.01 rad from one
    // line to the next, so the coordinates written to the file vary.
    return QLineF(x, y, x + 0.8 * std::cos(i * 0.01), y + 0.8 * std::sin(i * 0.01));
}

/// Writes the drawing's lines in scene units, y turned up, as the sheet export does.
class PlainLines : public DxfInterface
{
public:
    // The add callbacks stay empty because this class is used here just to feed a DxfWriter;
    // nothing is read through it.
    void addHeader(const DxfHeader*) override {}
    void addLType(const DxfLType&) override {}
    void addLayer(const DxfLayer&) override {}
    void addDimStyle(const DxfDimstyle&) override {}
    void addBlock(const DxfBlock&) override {}
    void endBlock() override {}
    void addPoint(const DxfPoint&) override {}
    void addLine(const DxfLine&) override {}
    void addRay(const DxfRay&) override {}
    void addXline(const DxfXline&) override {}
    void addArc(const DxfArc&) override {}
    void addCircle(const DxfCircle&) override {}
    void addEllipse(const DxfEllipse&) override {}
    void addLWPolyline(const DxfLWPolyline&) override {}
    void addPolyline(const DxfPolyline&) override {}
    void addSpline(const DxfSpline*) override {}
    void addKnot(const DxfEntity&) override {}
    void addInsert(const DxfInsert&) override {}
    void addTrace(const DxfTrace&) override {}
    void add3dFace(const Dxf3Dface&) override {}
    void addSolid(const DxfSolid&) override {}
    void addMText(const DxfMText&) override {}
    void addText(const DxfText&) override {}
    void addDimAlign(const DxfDimAligned*) override {}
    void addDimLinear(const DxfDimLinear*) override {}
    void addDimRadial(const DxfDimRadial*) override {}
    void addDimDiametric(const DxfDimDiametric*) override {}
    void addDimAngular(const DxfDimAngular*) override {}
    void addDimAngular3P(const DxfDimAngular3p*) override {}
    void addDimOrdinate(const DxfDimOrdinate*) override {}
    void addLeader(const DxfLeader*) override {}
    void addHatch(const DxfHatch*) override {}
    void addImage(const DxfImage*) override {}
    void linkImage(const DxfImageDef*) override {}
    void addComment(const char*) override {}
    void writeHeader(DxfHeader& data) override { data.addInt(QStringLiteral("$ORTHOMODE"), 1); }
    void writeBlocks() override {}
    void writeBlockRecords() override {}
    // Lines are computed while the file is being written, so the cost of lineOf is part of the
    // measured time. BM_SheetDxfExport fills its lines in before its timed loop.
    void writeEntities(DxfWriter* writer) override
    {
        for (int i = 0; i < LINES; ++i) {
            const QLineF l = lineOf(i);
            // The offset of 100 matches the position given to the projection in BM_SheetDxfExport;
            // change both together or the two files no longer hold the same drawing.
            DxfLine line = lineToDxfLine(l.p1() + QPointF(100, 100), l.p2() + QPointF(100, 100), true);
            writer->writeLine(&line);
        }
    }
    void writeLTypes() override {}
    void writeLayers() override {}
    void writeTextstyles() override {}
    void writeVports() override {}
    void writeDimstyles() override {}
};

/// A sheet shown in a scene of its own.
struct ShownSheet
{
    // Declared before the sheet, which is given a pointer to it: members are destroyed in reverse
    // order, so the scene outlives the sheet.
    QGraphicsScene scene;
    std::unique_ptr<Sheet> sheet;

    ShownSheet(qint32 format, qint32 orientation, int pages)
    {
        sheet = std::make_unique<Sheet>(format);
        sheet->setPaperOrientation(orientation);
        // Counts from the pages the sheet already has, so a request for no more than those adds
        // none.
        while (sheet->getPagesCount() < pages)
            sheet->addNewPage(false);
        sheet->setScene(&scene);
        sheet->updateComponents(true);
    }
    ~ShownSheet() { sheet.reset(); }
};

qint64 fileSize(const QString& path)
{
    // A new QFileInfo for each call reads the current size rather than a cached one; a missing
    // file gives 0.
    return QFileInfo(path).size();
}

void BM_SheetDxfExport(benchmark::State& state)
{
    ShownSheet shown(PaperSheet::A3, PaperSheet::LANDSCAPE, 1);
    // The scheme is empty. The lines are put straight into the projection's graphics item below,
    // so the benchmark times their export and not the projecting of a scheme.
    auto projection = std::make_shared<ElectricSchemeProjection>(std::make_shared<ElectricScheme>(), false);
    projection->setPosition(100, 100);
    shown.sheet->addComponent(projection);
    QVector<QLineF>* wires = projection->getSchemeItem()->getWires();
    for (int i = 0; i < LINES; ++i)
        wires->append(lineOf(i));
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.dxf");
    ExportMetadata metadata;
    qint64 bytes = 0;
    for (auto _ : state) {
        // SkipWithError doesn't leave the loop body: the size is still read, and the loop ends at
        // its next check.
        if (!shown.sheet->exportToDxf(path, metadata))
            state.SkipWithError("export failed");
        bytes = fileSize(path);
    }
    // Uses the size from the last iteration for all of them, which holds because each one exports
    // the same content.
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["lines"] = double(LINES);
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SheetDxfExport)->Unit(benchmark::kMillisecond);

void BM_DxfWriterSameLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.dxf");
    qint64 bytes = 0;
    for (auto _ : state) {
        // The writer and its PlainLines are made anew for each file, inside the timed part.
        DxfWriter writer(path);
        if (!writer.write(std::make_shared<PlainLines>()))
            state.SkipWithError("write failed");
        bytes = fileSize(path);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_DxfWriterSameLines)->Unit(benchmark::kMillisecond);

void BM_ComponentsFromPageNo(benchmark::State& state)
{
    constexpr int PAGES = 20;
    constexpr int COMPONENTS = 2000;
    ShownSheet shown(PaperSheet::A3, PaperSheet::PORTRAIT, PAGES);
    for (int i = 0; i < COMPONENTS; ++i) {
        auto box = std::make_shared<Box>();
        // Page numbers differ by one between the two calls used here: getSiteNo takes 0 to 19,
        // getComponentsFromPageNo below takes 1 to 20.
        const QPointF page = shown.sheet->getSiteNo(i % PAGES).getPosition();
        // Each page gets 100 boxes in 5 rows of 20. For i = 1234 the page index is 14 and the slot
        // 61, so column 1 and row 3: 40 to the right and 190 down from the page's corner. Steps of
        // 40 and 60 keep the 30 x 40 boxes apart.
        const int slot = i / PAGES;
        box->setPosition(float(page.x() + 40.0 * (slot % 20)), float(page.y() + 60.0 * (slot / 20) + 10.0));
        shown.sheet->addComponent(box);
    }
    int page = 0;
    qint64 found = 0;
    for (auto _ : state) {
        // One page per iteration, in turn, so the reported time is that of a single call.
        found += shown.sheet->getComponentsFromPageNo(page % PAGES + 1).size();
        ++page;
    }
    benchmark::DoNotOptimize(found);
    state.counters["components"] = double(COMPONENTS);
    // To be compared with 100, the number of boxes placed on each page.
    state.counters["per_page"] = double(found) / double(state.iterations());
    // Counts the components on the sheet, not those found, so the items per second give the scan
    // rate.
    state.SetItemsProcessed(state.iterations() * COMPONENTS);
}
BENCHMARK(BM_ComponentsFromPageNo)->Unit(benchmark::kMicrosecond);

void BM_Pdf20PagesA3(benchmark::State& state)
{
    constexpr int PAGES = 20;
    ShownSheet shown(PaperSheet::A3, PaperSheet::LANDSCAPE, PAGES);
    for (int i = 0; i < PAGES; ++i) {
        const QPointF page = shown.sheet->getSiteNo(i).getPosition();
        // QString::arg replaces both %1 markers with the same number, so the first page reads RG-1
        // and strona 1.
        auto text = std::make_shared<TextSheet>(QStringLiteral("Rozdzielnica RG-%1\nstrona %1").arg(i + 1),
                                                QFont(QStringLiteral("Arial"), 24), QColor(Qt::black));
        text->setPosition(float(page.x() + 100), float(page.y() + 100));
        shown.sheet->addComponent(text);
        auto box = std::make_shared<Box>();
        box->setPosition(float(page.x() + 600), float(page.y() + 400));
        shown.sheet->addComponent(box);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    ExportMetadata metadata;
    qint64 bytes = 0;
    for (auto _ : state) {
        if (!shown.sheet->exportToPDF(path, 1, metadata))
            state.SkipWithError("export failed");
        bytes = fileSize(path);
    }
    // Units of 1,024 bytes here, while the file_MB counters of the DXF benchmarks divide by a
    // million.
    state.counters["file_kB"] = double(bytes) / 1024.0;
    state.counters["pages"] = double(PAGES);
}
BENCHMARK(BM_Pdf20PagesA3)->Unit(benchmark::kMillisecond);

/// Peak resident memory of the process in MB.
double peakResidentMB()
{
    // A Linux file; where it can't be opened, or has no VmHWM line, the result is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_GenerateImageA0(benchmark::State& state)
{
    ShownSheet shown(PaperSheet::A0, PaperSheet::PORTRAIT, 1);
    auto box = std::make_shared<Box>();
    box->setPosition(1000, 1000);
    shown.sheet->addComponent(box);
    // Taken once the sheet is built, so the rise leaves out its cost. A higher peak reached
    // earlier in the process hides the rise: after a peak of 900 MB, work that reaches 600 MB
    // shows 0.
    const double before = peakResidentMB();
    QSize size;
    for (auto _ : state) {
        const QImage image = shown.sheet->generateImage(1);
        size = image.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    const int factor = Sheet::supersampling(size.width(), size.height());
    // Starting from a double keeps the whole product out of int arithmetic, where large pages
    // could overflow.
    const double working = double(factor) * size.width() * factor * size.height();
    state.counters["factor"] = factor;
    state.counters["working_Mpx"] = working / 1e6;
    state.counters["working_MB"] = working * 4 / 1e6;
    // The same sum with 16 in place of the squared factor, so it equals working_MB at factor 4. At
    // factor 2 and 1,000 x 1,000 pixels, working_MB is 16 and this is 64.
    state.counters["uncapped_MB"] = 16.0 * size.width() * size.height() * 4 / 1e6;
    state.counters["peak_RSS_MB"] = peakResidentMB();
    state.counters["peak_rise_MB"] = peakResidentMB() - before;
}
// With a fixed count the library makes no trial runs to find one; those would raise the peak
// before the function reads its starting value.
BENCHMARK(BM_GenerateImageA0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The BENCHMARK macros register their functions during static initialisation, before main starts.
int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
