// Sheets written to PDF as a shop hands them over: the page is recorded at the scene's resolution and
// played onto the 1200-per-inch printer, so that every kind of component keeps its screen scale.
//
// 1. The shipped sample's sheet (bin/solutions, written by the starter_content target) read from its
//    project file and exported to PDF: time, file size and the peak resident memory of the process.
// 2. A 10-page A4 sheet, each page with a title, a parts table of 40 rows, a technical description of
//    15 items, a picture and a frame: time, file size and peak resident memory.
// 3. The same 10 pages as a page image each, the rendering the screen scale is taken from: time.
//
// Run each case alone for its memory figure (the peak never goes down):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_sheetpdf_bench starter_content
//   build-bench/bin/corpus_sheetpdf_bench --benchmark_filter=SamplePdf
//   build-bench/bin/corpus_sheetpdf_bench --benchmark_filter=Pdf10Pages
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

/// Peak resident memory of the process in MB.
double peakResidentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

/// Exports the sheet to PDF once per iteration; the file size and the memory figures as counters.
void exportRuns(benchmark::State& state, Sheet& sheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    ExportMetadata metadata;
    const double before = peakResidentMB();
    qint64 bytes = 0;
    for (auto _ : state) {
        if (!sheet.exportToPDF(path, 1, metadata))
            state.SkipWithError("export failed");
        bytes = fileSize(path);
    }
    state.counters["pages"] = sheet.getPagesCount();
    state.counters["file_kB"] = double(bytes) / 1024.0;
    state.counters["peak_RSS_MB"] = peakResidentMB();
    state.counters["peak_rise_MB"] = peakResidentMB() - before;
}

void BM_SamplePdf(benchmark::State& state)
{
    const QString path = QStringLiteral(ZOK2_PROGRAM_DIR "/solutions/distribution-board-3x400V/project.ykp");
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    file->read(
        path, [](std::shared_ptr<BaseFile>) {}, BaseFile::OPTION_SYNCHRONOUS);
    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
        state.SkipWithError("the sample is not built: build the starter_content target");
        return;
    }
    auto project = std::make_shared<SwitchboardProject>(true);
    project->initProject();
    {
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        project->deserialize(*stream, file->getFileFormatVersion());
    }
    if (project->getSheets()->isEmpty()) {
        state.SkipWithError("the sample has no sheet");
        return;
    }
    QGraphicsScene scene;
    const auto sheet = project->getSheets()->first();
    sheet->setScene(&scene);
    sheet->updateComponents(true);
    exportRuns(state, *sheet);
    sheet->close();
}
BENCHMARK(BM_SamplePdf)->Unit(benchmark::kMillisecond);

/// A sheet of ten A4 pages shown in a scene, each page holding the components a parts drawing has.
class TenPages
{
public:
    static constexpr int PAGES = 10;

    TenPages() : sheet(std::make_unique<Sheet>(nullptr, PaperSheet::A4))
    {
        while (sheet->getPagesCount() < PAGES)
            sheet->addNewPage(false);
        sheet->setScene(&scene);
        sheet->updateComponents(true);
        QList<QList<QString>> rows = {
            {QStringLiteral("Lp."), QStringLiteral("Nazwa"), QStringLiteral("Kod"), QStringLiteral("Ilość")}};
        for (int r = 1; r <= 40; ++r)
            rows.append({QString::number(r), QStringLiteral("Aparat modułowy %1").arg(r),
                         QStringLiteral("ST-MCB-%1").arg(r * 7), QString::number(r % 9 + 1)});
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            for (int i = 0; i < 10; ++i)
                painter.fillRect(QRect(i * 20, i * 20, 20, 20), Qt::darkBlue);
        }
        for (int p = 0; p < PAGES; ++p) {
            const QPointF page = sheet->getSiteNo(p).getPosition();
            auto title = std::make_shared<TextSheet>(QStringLiteral("Rozdzielnica RG-%1").arg(p + 1),
                                                     QFont(QStringLiteral("Arial"), 16), QColor(Qt::black));
            title->setPosition(float(page.x() + 40), float(page.y() + 30));
            sheet->addComponent(title);
            auto table = std::make_shared<TableSheet>(QFont(QStringLiteral("Arial"), 9), rows);
            table->setPosition(float(page.x() + 40), float(page.y() + 80));
            sheet->addComponent(table);
            auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 9), 200,
                                                                           QStringLiteral("Opis techniczny:"));
            for (int i = 1; i <= 15; ++i) {
                auto item = std::make_shared<DescriptionItem>();
                item->index = QString::number(i);
                item->name = QStringLiteral("Wyłącznik nadprądowy B%1 1P").arg(i);
                item->amount = i % 4 + 1;
                description->addItem(item);
            }
            description->setPosition(float(page.x() + 450), float(page.y() + 80));
            sheet->addComponent(description);
            auto image = std::make_shared<ImageSheet>();
            image->setImage(picture);
            image->setPosition(float(page.x() + 500), float(page.y() + 800));
            sheet->addComponent(image);
            auto frame =
                std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(0, 0, 750, 1080), QPen(Qt::black), QBrush());
            frame->setPosition(float(page.x() + 20), float(page.y() + 20));
            sheet->addComponent(frame);
        }
        sheet->updateComponents(true);
    }
    ~TenPages() { sheet->close(); }

    QGraphicsScene scene;
    std::unique_ptr<Sheet> sheet;
};

void BM_Pdf10Pages(benchmark::State& state)
{
    TenPages pages;
    exportRuns(state, *pages.sheet);
}
BENCHMARK(BM_Pdf10Pages)->Unit(benchmark::kMillisecond);

void BM_Images10Pages(benchmark::State& state)
{
    TenPages pages;
    for (auto _ : state)
        for (int p = 1; p <= TenPages::PAGES; ++p) {
            const QImage image = pages.sheet->generateImage(p);
            benchmark::DoNotOptimize(image.constBits());
        }
    state.counters["pages"] = TenPages::PAGES;
}
BENCHMARK(BM_Images10Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
