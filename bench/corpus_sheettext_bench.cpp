// An A3 sheet of 2,000 text components painted into an image of the page, against plain
// QGraphicsSimpleTextItem items of the same texts, fonts and places (what a program without editable,
// parameter-filled texts would draw). Also the cost of putting the texts into the scene.
//
// Every text is one or two lines of 8 to 12 points, 40 columns by 50 rows on the page.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_sheettext_bench
//   build-bench/bin/corpus_sheettext_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int TEXTS = 2000;
constexpr int COLUMNS = 40;
constexpr double PAGE_WIDTH = 297.0 * 3.7792895;
constexpr double PAGE_HEIGHT = 420.0 * 3.7792895;

struct Placed
{
    QString text;
    QFont font;
    QPointF place;
};

std::vector<Placed> content()
{
    std::vector<Placed> all;
    for (int i = 0; i < TEXTS; ++i) {
        QString text = QStringLiteral("Q%1 switch").arg(i);
        if (i % 3 == 0)
            text += QStringLiteral("\n400 V 63 A");
        const QFont font(QStringLiteral("Arial"), 8 + i % 5);
        const QPointF place(PAGE_WIDTH / COLUMNS * (i % COLUMNS), PAGE_HEIGHT / (TEXTS / COLUMNS) * (i / COLUMNS));
        all.push_back({text, font, place});
    }
    return all;
}

void paintPage(QGraphicsScene& scene, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(0, 0, image.width(), image.height()), QRectF(0, 0, PAGE_WIDTH, PAGE_HEIGHT));
}

struct TextSheetPage
{
    QGraphicsScene scene;
    std::vector<std::shared_ptr<TextSheet>> texts;

    TextSheetPage()
    {
        for (const Placed& p : content()) {
            auto text = std::make_shared<TextSheet>(p.text, p.font, Qt::black);
            text->setPosition(float(p.place.x()), float(p.place.y()));
            text->addToScene(&scene);
            texts.push_back(text);
        }
    }
    ~TextSheetPage()
    {
        for (const auto& text : texts)
            text->removeFromScene(&scene);
    }
};

struct SimplePage
{
    QGraphicsScene scene;

    SimplePage()
    {
        for (const Placed& p : content()) {
            auto* item = scene.addSimpleText(p.text, p.font);
            item->setBrush(Qt::black);
            item->setPos(p.place);
        }
    }
};

QImage pageImage()
{
    return QImage(int(PAGE_WIDTH), int(PAGE_HEIGHT), QImage::Format_ARGB32_Premultiplied);
}

void textSheetsPaint(benchmark::State& state)
{
    TextSheetPage page;
    QImage image = pageImage();
    for (auto _ : state)
        paintPage(page.scene, image);
}

void simpleTextItemsPaint(benchmark::State& state)
{
    SimplePage page;
    QImage image = pageImage();
    for (auto _ : state)
        paintPage(page.scene, image);
}

void textSheetsIntoScene(benchmark::State& state)
{
    for (auto _ : state) {
        TextSheetPage page;
        benchmark::DoNotOptimize(page.texts.data());
    }
}

void simpleTextItemsIntoScene(benchmark::State& state)
{
    for (auto _ : state) {
        SimplePage page;
        benchmark::DoNotOptimize(&page);
    }
}

} // namespace

BENCHMARK(textSheetsPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(simpleTextItemsPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(textSheetsIntoScene)->Unit(benchmark::kMillisecond);
BENCHMARK(simpleTextItemsIntoScene)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
