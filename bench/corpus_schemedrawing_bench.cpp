// Schemes on sheets: freezing the generated scheme of the scheme benchmarks (5,000 elements, 20,000
// wires, 40,000 nodes, 1,000 groups) into a sheet drawing, painting that drawing against painting the
// scheme's own items on its scene (the yardstick: what the scheme editor draws), refreshing a sheet
// with 10 scheme groups of 20 schemes each (every showing rebuilds every drawing), and the bitmap an A3
// projection prints through at five times the resolution.
//   cmake --build build --target corpus_schemedrawing_bench
//   QT_QPA_PLATFORM=offscreen build/bin/corpus_schemedrawing_bench
#include "bench/benchscheme.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr float DRAWING_SCALE = 200.0f;

/// Resident memory of the process in kilobytes.
long residentKiB()
{
    // Linux only: where this file cannot be opened the function returns 0, and the memory growth
    // counters then show 0 as well.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

std::shared_ptr<ElectricScheme> bigScheme()
{
    // Made on the first call, which comes from a benchmark and so after main() has created the
    // application. The benchmarks share this one object, so whatever one of them does to it must
    // be undone before it ends.
    static const std::shared_ptr<ElectricScheme> made = benchscheme::generate(1);
    return made;
}

// Both painting benchmarks draw on this same size and format, which keeps their times comparable.
QImage canvas()
{
    QImage image(2000, 1400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void BM_FreezeScheme(benchmark::State& state)
{
    const auto scheme = bigScheme();
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKiB();
        auto item = std::make_unique<ElectricSchemeGraphicsItem>(scheme, Sheet::calibrationMultiplier, DRAWING_SCALE);
        state.PauseTiming();
        // The allocator keeps what the previous drawing freed: the first build shows the growth.
        grown = std::max(grown, residentKiB() - before);
        state.counters["records"] = double(item->getElectricElements()->size());
        // What the frozen data itself holds: lines, rectangles, styles and records (labels aside).
        double bytes = double(item->getWires()->size()) * (sizeof(QLineF) + sizeof(Qt::PenStyle)) +
                       double(item->getNodes()->size() + item->getBlocks()->size()) * sizeof(QRectF) +
                       double(item->getElectricElements()->size()) * sizeof(ElectricElementGraphicsData);
        for (const ElectricElementGraphicsData& record : *item->getElectricElements())
            bytes += double(record.lines.size()) * sizeof(QLineF);
        state.counters["data_MiB"] = bytes / (1024.0 * 1024.0);
        state.counters["labels"] = double(item->getElectricLabels()->size());
        state.counters["wires"] = double(item->getWires()->size());
        // Destroyed before the clock restarts, so that only the building of the drawing is
        // measured and not its release.
        item.reset();
        state.ResumeTiming();
    }
    state.counters["item_MiB"] = double(grown) / 1024.0;
}
BENCHMARK(BM_FreezeScheme)->Unit(benchmark::kMillisecond);

void BM_PaintFrozenDrawing(benchmark::State& state)
{
    Sheet::drawingMode = true;
    ElectricSchemeGraphicsItem item(bigScheme(), Sheet::calibrationMultiplier, DRAWING_SCALE);
    // The rectangle equals the canvas, and also the target that BM_PaintSchemeItems renders into.
    item.setRect(QRectF(0, 0, 2000, 1400));
    QImage image = canvas();
    QStyleOptionGraphicsItem option;
    for (auto _ : state) {
        QPainter painter(&image);
        item.paint(&painter, &option, nullptr);
    }
}
BENCHMARK(BM_PaintFrozenDrawing)->Unit(benchmark::kMillisecond);

void BM_PaintSchemeItems(benchmark::State& state)
{
    const auto scheme = bigScheme();
    QGraphicsScene scene;
    scheme->setScene(&scene);
    // Taken after the scheme has joined the scene, since an empty scene has an empty rectangle,
    // and outside the loop, so that walking over the items is not timed.
    const QRectF area = scene.itemsBoundingRect();
    QImage image = canvas();
    for (auto _ : state) {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 2000, 1400), area, Qt::KeepAspectRatio);
    }
    scheme->setScene(nullptr);
    // A QGraphicsScene deletes the items it still holds when it is destroyed. Taking them out
    // first leaves them to the shared scheme, which outlives this scene. items() returns a list of
    // its own, so removing during the loop is fine.
    for (QGraphicsItem* item : scene.items())
        scene.removeItem(item);
}
BENCHMARK(BM_PaintSchemeItems)->Unit(benchmark::kMillisecond);

/// A small scheme of its own: a ladder of 8 elements with their wires.
std::shared_ptr<ElectricScheme> smallScheme(int seed)
{
    auto symbol = benchscheme::symbol();
    auto scheme = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricNode> previous;
    for (int i = 0; i < 8; ++i) {
        const float x = float(i % 4) * 6.0f;
        // Two rows of four, the second four units lower; the seed moves the whole ladder down by
        // 0, 1 or 2. Element 5 with seed 4 stands at (6, -5).
        const float y = -float(i / 4) * 4.0f - float(seed % 3);
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0.0f));
        auto first = std::make_shared<ElectricNode>(Vec2f(x, y));
        auto second = std::make_shared<ElectricNode>(Vec2f(x + 2.0f, y));
        for (const auto& node : {first, second}) {
            scheme->addElectricNode(node);
            element->addElectricNode(node);
        }
        scheme->addElectricElement(element);
        // There is no check for the end of a row here, so element 4 is joined to element 3 across
        // the rows, and the eight elements get seven wires.
        if (previous)
            scheme->addElectricWire(ElectricWire::makeFromNodes(previous, first, Segment::HORIZONTAL));
        previous = second;
    }
    scheme->updateSegmentsList();
    return scheme;
}

void BM_UpdateSheetWithSchemeGroups(benchmark::State& state)
{
    // The groups are given a pointer to this list, and all ten share it. Declared first, it is
    // destroyed last, after the sheet and the scene.
    QList<std::shared_ptr<ElectricScheme>> schemes;
    for (int i = 0; i < 20; ++i)
        schemes.append(smallScheme(i));
    QGraphicsScene scene;
    Sheet sheet(8);
    sheet.setScene(&scene);
    for (int g = 0; g < 10; ++g) {
        auto group = std::make_shared<ElectricSchemeGroup>(&schemes, 5);
        // Two columns 500 apart and five rows 300 apart: group 7 goes to (500, 900).
        group->setPosition(float(g % 2) * 500.0f, float(g / 2) * 300.0f);
        sheet.addComponent(group);
    }
    for (auto _ : state)
        sheet.updateComponents(true);
    // A fixed figure, 10 groups times 20 schemes, not a measured one; it has to be changed
    // together with the loops above.
    state.counters["schemes_rebuilt"] = 200;
}
BENCHMARK(BM_UpdateSheetWithSchemeGroups)->Unit(benchmark::kMillisecond);

/// The drawing's print bitmap, reachable from outside.
class PrintedDrawing : public ElectricSchemeGraphicsItem
{
public:
    using ElectricSchemeGraphicsItem::buildImage;
    using ElectricSchemeGraphicsItem::ElectricSchemeGraphicsItem;
};

void BM_PrintBitmapOfA3Projection(benchmark::State& state)
{
    PrintedDrawing item(bigScheme(), Sheet::calibrationMultiplier, DRAWING_SCALE);
    // A3 landscape in scene units.
    item.setRect(QRectF(0, 0, 420.0 * Sheet::calibrationMultiplier, 297.0 * Sheet::calibrationMultiplier));
    qint64 bytes = 0;
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKiB();
        QImage image = item.buildImage();
        state.PauseTiming();
        // Keeps the largest growth of any round, because a later round may reuse memory the
        // process already holds and show little or none.
        grown = std::max(grown, residentKiB() - before);
        bytes = image.sizeInBytes();
        state.counters["width"] = image.width();
        state.counters["height"] = image.height();
        state.ResumeTiming();
    }
    state.counters["image_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["rss_growth_MiB"] = double(grown) / 1024.0;
}
// The number of rounds is fixed at three instead of being left to the library, which limits how
// many of these large bitmaps are built.
BENCHMARK(BM_PrintBitmapOfA3Projection)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so the folder is removed only after the application has
    // gone. The two XDG variables point into it, which keeps settings stored under those paths
    // apart from the user's own.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    // Has to be set before the QApplication is constructed, which is when Qt chooses its platform
    // plugin. It replaces a value given on the command line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The benchmarks read this static when they build their drawings, so it must be set before
    // they run.
    Sheet::calibrationMultiplier = 3.7792895f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
