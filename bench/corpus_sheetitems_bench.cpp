// An A3 sheet of description arrows and texts painted into an image, against plain toolkit items of
// the same content. Heads and shafts of the arrows are built when their geometry changes, so painting
// should cost about what the plain items cost.
//
// 1. 5,000 description arrows (underline, circle, square and frameless marks; triangle, square and no
//    heads) and 2,000 texts on one A3 landscape page, painted into a 1587 x 1123 image: the sheet's
//    items against QGraphicsSimpleTextItem, QGraphicsLineItem and QGraphicsPolygonItem of the same
//    texts, shafts and heads.
//    The arrow items alone (shaft and head, 5,000) against a line and a polygon item each.
// 2. Building the 5,000 arrows in the scene (addToScene), and rebuilding them all after a move (each
//    move rebuilds text, frame and arrow; the cost is the scene's own removal and insertion among
//    15,000 top-level items).
//
//   cmake --build build --target corpus_sheetitems_bench
//   build/bench/corpus_sheetitems_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int ARROWS = 5000;
constexpr int TEXTS = 2000;
constexpr double WIDTH = 420.0 * 3.7792895;
constexpr double HEIGHT = 297.0 * 3.7792895;
const qint32 STYLES[] = {0, 1, 2, 3, 100, 101, 102, 103, 1000, 1001, 1002, 1003};

QPointF textPointOf(int i)
{
    return QPointF(20.0 + (i * 37) % int(WIDTH - 60), 20.0 + (i * 53) % int(HEIGHT - 60));
}

QPointF arrowPointOf(int i)
{
    return textPointOf(i) + QPointF(15.0 + i % 25, 10.0 + i % 17);
}

QPointF textItemPointOf(int i)
{
    return QPointF(10.0 + (i * 71) % int(WIDTH - 120), 10.0 + (i * 29) % int(HEIGHT - 30));
}

QString textOf(int i)
{
    return QStringLiteral("Terminal X%1 400 V").arg(i);
}

struct SheetScene
{
    QGraphicsScene scene{0, 0, WIDTH, HEIGHT};
    std::vector<std::shared_ptr<DescriptionArrowSheet>> arrows;
    QFont font{QStringLiteral("Liberation Sans"), 8};

    SheetScene()
    {
        arrows.reserve(ARROWS);
        for (int i = 0; i < ARROWS; ++i) {
            auto arrow = std::make_shared<DescriptionArrowSheet>(
                nullptr, CompositionPath(), QString::number(i + 1), textPointOf(i), arrowPointOf(i), font,
                DescriptionArrowSheet::DescriptionArrowStyle(STYLES[i % 12]));
            arrow->addToScene(&scene);
            arrows.push_back(arrow);
        }
        for (int i = 0; i < TEXTS; ++i) {
            QGraphicsTextItem* text = scene.addText(textOf(i), font);
            text->setPos(textItemPointOf(i));
        }
    }
};

/// The same texts, shafts and heads as plain toolkit items.
struct PlainScene
{
    QGraphicsScene scene{0, 0, WIDTH, HEIGHT};

    PlainScene()
    {
        SheetScene source;
        QFont font(QStringLiteral("Liberation Sans"), 8);
        QPen pen(Qt::black);
        pen.setWidth(0);
        for (const auto& arrow : source.arrows) {
            QGraphicsTextItem* text = arrow->getTextGraphicsItem();
            auto* label = scene.addSimpleText(arrow->getDescription(), font);
            label->setPos(text->pos());
            const ArrowGraphicsItem* item = arrow->getArrowGraphicsItem();
            scene.addLine(QLineF(item->getPoints()[0], item->getPoints()[1]), item->getPen());
            if (!item->getFirstHead().isEmpty())
                scene.addPolygon(item->getFirstHead(), Qt::NoPen, QBrush(Qt::black));
            if (auto* frame = arrow->getGraphicsItem()) {
                auto* line =
                    scene.addLine(QLineF(frame->boundingRect().bottomLeft(), frame->boundingRect().bottomRight()), pen);
                line->setPos(frame->pos());
            }
        }
        for (int i = 0; i < TEXTS; ++i) {
            auto* label = scene.addSimpleText(textOf(i), font);
            label->setPos(textItemPointOf(i));
        }
    }
};

void paintInto(QGraphicsScene& scene, benchmark::State& state)
{
    QImage image(int(WIDTH), int(HEIGHT), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, image.width(), image.height()), scene.sceneRect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["items"] = double(scene.items().size());
}

void paintSheetItems(benchmark::State& state)
{
    SheetScene sheet;
    paintInto(sheet.scene, state);
}

void paintPlainItems(benchmark::State& state)
{
    PlainScene plain;
    paintInto(plain.scene, state);
}

/// Only the arrow items (shaft and head) against a line and a polygon item each.
void paintArrowItems(benchmark::State& state)
{
    QGraphicsScene scene(0, 0, WIDTH, HEIGHT);
    for (int i = 0; i < ARROWS; ++i)
        scene.addItem(
            new ArrowGraphicsItem(textPointOf(i), arrowPointOf(i), ArrowGraphicsItem::ArrowStyle(i % 3), false));
    paintInto(scene, state);
}

void paintPlainArrows(benchmark::State& state)
{
    QGraphicsScene scene(0, 0, WIDTH, HEIGHT);
    for (int i = 0; i < ARROWS; ++i) {
        const ArrowGraphicsItem arrow(textPointOf(i), arrowPointOf(i), ArrowGraphicsItem::ArrowStyle(i % 3), false);
        scene.addLine(QLineF(textPointOf(i), arrowPointOf(i)), arrow.getPen());
        if (!arrow.getFirstHead().isEmpty())
            scene.addPolygon(arrow.getFirstHead(), Qt::NoPen, QBrush(Qt::black));
    }
    paintInto(scene, state);
}

void buildArrows(benchmark::State& state)
{
    for (auto _ : state) {
        SheetScene sheet;
        benchmark::DoNotOptimize(sheet.arrows.size());
    }
}

void moveEveryArrow(benchmark::State& state)
{
    SheetScene sheet;
    for (auto _ : state)
        for (const auto& arrow : sheet.arrows)
            arrow->translate(QVector2D(0.5f, 0.25f), true);
}

} // namespace

BENCHMARK(paintSheetItems)->Unit(benchmark::kMillisecond);
BENCHMARK(paintPlainItems)->Unit(benchmark::kMillisecond);
BENCHMARK(paintArrowItems)->Unit(benchmark::kMillisecond);
BENCHMARK(paintPlainArrows)->Unit(benchmark::kMillisecond);
BENCHMARK(buildArrows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(moveEveryArrow)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
