// Scheme components: painting a large scheme against plain path items with the same lines, writing and
// reading component records against a bare data stream of the same numbers, and naming long chains of
// wires (which must grow linearly).
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_electric_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bin/corpus_electric_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Measures scheme components in three ways. Painting renders two scenes of the same layout, one
// made of elements and wires and the other of plain path and text items. Storage writes and reads
// a fixed cycle of four record types and compares that with a bare data stream. Naming sets the
// name of the first wire in a chain, at two chain lengths. The scheme and the records are
// function-local statics, built on first use and then shared by the benchmarks that need them.
constexpr int ELEMENTS = 2000;
constexpr int WIRES = 5000;

/// About twenty figures: a box of four lines, two terminals, a contact of three arcs and a circle, and
/// a row of short strokes; two labels.
std::shared_ptr<ElectricSymbol> deviceSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    // The corners run round the box, and the modulo closes it: side 3 goes from corner 3 back to
    // corner 0.
    const QPointF box[] = {{0, 0}, {4, 0}, {4, 6}, {0, 6}};
    for (int i = 0; i < 4; ++i)
        symbol->addFigure(std::make_shared<Segment2d>(box[i], box[(i + 1) % 4]));
    // The two terminal strokes leave the box at y = 0 and y = 6. Their outer ends, (2, -2) and (2,
    // 8), are the node positions added below, so moving a stroke means moving its node too.
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(2, 0), QPointF(2, -2)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(2, 6), QPointF(2, 8)));
    // The first three points of an arc are each 1 away from the fourth: for i = 0, (3, 1), (2, 2)
    // and (1, 1) around (2, 1). Each further arc sits 1.5 higher in y.
    for (int i = 0; i < 3; ++i)
        symbol->addFigure(std::make_shared<Arc2d>(QPointF(3, 1 + 1.5 * i), QPointF(2, 2 + 1.5 * i),
                                                  QPointF(1, 1 + 1.5 * i), QPointF(2, 1 + 1.5 * i)));
    symbol->addFigure(std::make_shared<Circle2d>(QPointF(2, 3), 0.5f));
    // The strokes start at x = 0 to 3.6 and the last one ends at 3.8, so the row stays within the
    // box width of 4.
    for (int i = 0; i < 10; ++i)
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0.4 * i, 5), QPointF(0.4 * i + 0.2, 5.5)));
    symbol->addNodePosition(Vec2f(2, -2), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 8), nullptr, QStringLiteral("2"));
    for (const char* text : {"Q1", "C16 6kA"}) {
        auto label = std::make_shared<ElectricLabel>(QString::fromLatin1(text), QFont(QStringLiteral("Arial"), 10));
        label->setExpression(QString::fromLatin1(text));
        // Both labels stand to the right of the box, which ends at x = 4. The first letter picks
        // the height, so Q1 is at y = 6 and the other text at y = 4.
        label->setPosition(QPointF(5, text[0] == 'Q' ? 6 : 4));
        symbol->addElectricLabel(label);
    }
    symbol->removeFigure(nullptr);
    return symbol;
}

struct Scheme
{
    // Declared before the elements and wires that are added to it, so it is destroyed after them:
    // members go in reverse order of declaration.
    QGraphicsScene scene;
    std::vector<std::shared_ptr<ElectricElement>> elements;
    std::vector<std::shared_ptr<ElectricNode>> nodes;
    std::vector<std::shared_ptr<ElectricWire>> wires;
    QGraphicsScene plain;

    Scheme()
    {
        const auto symbol = deviceSymbol();
        QPainterPath symbolPath;
        // The path is rebuilt after the figures were added and before it is read, because the
        // plain items below are drawn from this copy.
        symbol->rebuildPainterPath();
        symbolPath = symbol->getPainterPath();
        for (int i = 0; i < ELEMENTS; ++i) {
            // Elements fill rows of 50, 10 apart in x and 12 apart in y: number 123 stands at x =
            // 230, y = -24. The 2000 elements share one symbol object, so the scene measures many
            // placements of it, not many symbols.
            const float x = float(i % 50) * 10.0f;
            const float y = -float(i / 50) * 12.0f;
            auto element = std::make_shared<ElectricElement>(CUID(), symbol);
            element->setElectricSymbol(symbol);
            element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
            element->addToScene(&scene);
            elements.push_back(element);
            auto item = plain.addPath(symbolPath, QPen(Qt::white, 0));
            // Scheme y points up and scene y points down, so the plain twin is placed at -y. The
            // label positions and wire segments below change sign for the same reason.
            item->setPos(x, -y);
            for (const auto& label : *symbol->getLabels()) {
                auto text = plain.addSimpleText(label->getLabel(), label->getFont());
                text->setBrush(Qt::white);
                text->setScale(ElectricLabel::labelScale);
                text->setPos(x + label->getPosition().x(), -y - label->getPosition().y());
            }
        }
        // Wires fill rows of 100 on a grid of 5. The end nodes differ by 3 in x and 2 in y, so a
        // wire made of upright and level segments has to bend.
        for (int i = 0; i < WIRES; ++i) {
            const float x = float(i % 100) * 5.0f;
            const float y = -float(i / 100) * 5.0f;
            auto a = std::make_shared<ElectricNode>(Vec2f(x, y));
            auto b = std::make_shared<ElectricNode>(Vec2f(x + 3, y - 2));
            auto wire = ElectricWire::makeFromNodes(a, b, Segment::VERTICAL);
            wire->addToScene(&scene);
            nodes.push_back(a);
            nodes.push_back(b);
            wires.push_back(wire);
            QPainterPath path;
            // The twin copies the segments the wire really has, so both scenes draw the same wire
            // lines whatever route makeFromNodes chose.
            for (const auto& s : *wire->getSegments()) {
                path.moveTo(s->getFirstPoint().X(), -s->getFirstPoint().Y());
                path.lineTo(s->getLastPoint().X(), -s->getLastPoint().Y());
            }
            plain.addPath(path, QPen(Qt::green, 0));
        }
    }
    ~Scheme()
    {
        // The destructor body runs before any member is destroyed, so the wires let go of their
        // nodes while both still exist.
        for (auto& w : wires)
            w->clearConnectedNodes();
    }
};

// Built on the first call from a benchmark and not during static initialisation, so the scenes and
// fonts are not created before main has started.
Scheme& scheme()
{
    static Scheme s;
    return s;
}

void renderScene(benchmark::State& state, QGraphicsScene& scene)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // The area is worked out once, before the loop, so the cost of walking the items for their
    // bounds is not timed.
    const QRectF area = scene.itemsBoundingRect();
    for (auto _ : state) {
        image.fill(Qt::black);
        // The painter lives for one iteration: its destructor ends painting before the next fill
        // touches the image. The fill is timed in both benchmarks alike.
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1920, 1080), area);
    }
}

void BM_PaintScheme(benchmark::State& state)
{
    renderScene(state, scheme().scene);
}
BENCHMARK(BM_PaintScheme)->Unit(benchmark::kMillisecond);

void BM_PaintPlainPathItems(benchmark::State& state)
{
    renderScene(state, scheme().plain);
}
BENCHMARK(BM_PaintPlainPathItems)->Unit(benchmark::kMillisecond);

// ---- storage ----

constexpr int RECORDS = 100000;

struct Records
{
    std::vector<std::shared_ptr<ElectricComponent>> components;
    Records()
    {
        // The type follows from i % 4, which gives 25,000 records of each. BM_ReadRecords repeats
        // this cycle to create matching objects, and BM_WriteBareNumbers to write matching values,
        // so a change of order or type has to be made in all three.
        for (int i = 0; i < RECORDS; ++i) {
            switch (i % 4) {
            case 0:
                components.push_back(std::make_shared<ElectricNode>(Vec2f(float(i), 1)));
                break;
            case 1: {
                auto wire = ElectricWire::makeFromNodes(std::make_shared<ElectricNode>(Vec2f(0, 0)),
                                                        std::make_shared<ElectricNode>(Vec2f(float(i), 3)),
                                                        Segment::HORIZONTAL);
                // The wire is stored without its two end nodes, which nothing else here keeps.
                wire->clearConnectedNodes();
                components.push_back(wire);
                break;
            }
            case 2: {
                auto element = std::make_shared<ElectricElement>();
                element->setPlacement(ElectricPlacement(Vec2f(float(i), 2), 90));
                components.push_back(element);
                break;
            }
            default: {
                auto label = std::make_shared<ElectricLabel>(QStringLiteral("L"), QFont());
                label->setExpression(QStringLiteral("$name$"));
                components.push_back(label);
                break;
            }
            }
        }
    }
};

Records& records()
{
    static Records r;
    return r;
}

// Serialises the components in order into a new byte array, so BM_WriteRecords also times the
// growth of that array. BM_ReadRecords calls it once, before its loop.
QByteArray written()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    for (const auto& c : records().components)
        c->serialize(out);
    return bytes;
}

void BM_WriteRecords(benchmark::State& state)
{
    records(); // built once, outside the timed loop
    for (auto _ : state)
        benchmark::DoNotOptimize(written());
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state)
{
    const QByteArray bytes = written();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        for (int i = 0; i < RECORDS; ++i) {
            // The loop takes the type from the index and not from the stream. A record has to
            // consume exactly the bytes it wrote, since the next one starts where it stops.
            std::shared_ptr<ElectricComponent> c;
            switch (i % 4) {
            case 0:
                c = std::make_shared<ElectricNode>();
                break;
            case 1:
                c = std::make_shared<ElectricWire>();
                break;
            case 2:
                c = std::make_shared<ElectricElement>();
                break;
            default:
                c = std::make_shared<ElectricLabel>();
                break;
            }
            c->deserialize(in, 110);
        }
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

/// The same numbers and texts, written straight to a data stream without blocks or objects.
void BM_WriteBareNumbers(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // From this stream version on, a float is written with the stream's precision, double by
        // default, so floats and doubles both take 8 bytes here.
        out.setVersion(QDataStream::Qt_4_6);
        for (int i = 0; i < RECORDS; ++i) {
            switch (i % 4) {
            case 0:
                out << float(i) << 1.0f << false << QStringLiteral("undefined_0") << true << QString() << false
                    << qint32(0);
                break;
            case 1:
                // Two segments with three numbers to a point: for i = 5 they run from (0, 0) to
                // (5, 0) and from (5, 0) to (5, 3), the horizontal-first route between the wire's
                // end nodes.
                out << qint32(2) << 0.0 << 0.0 << 0.0 << double(i) << 0.0 << 0.0 << double(i) << 0.0 << 0.0 << double(i)
                    << 3.0 << 0.0 << QStringLiteral("undefined_0") << qint32(3) << 0.0f << 0.0f << 1.0f << qint32(0)
                    << 0.0f << QColor(0, 255, 0) << qint32(1) << QString() << QFont() << false;
                break;
            case 2:
                out << float(i) << 2.0f << 90.0f << QStringLiteral("undefined_0") << true << false << false;
                break;
            default:
                out << QFont() << QStringLiteral("$name$") << QPointF(0, 0) << 0.0f << QStringLiteral("undefined_0")
                    << qint32(1);
                break;
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteBareNumbers)->Unit(benchmark::kMillisecond);

void BM_ReadBareNumbers(benchmark::State& state)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        // One uniform record of six values, unlike the four-way cycle of BM_WriteBareNumbers. The
        // read loop must take the values in this order and with the same stream version.
        for (int i = 0; i < RECORDS; ++i)
            out << float(i) << 1.0f << QStringLiteral("undefined_0") << QFont() << 2.0 << 3.0;
    }
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_6);
        for (int i = 0; i < RECORDS; ++i) {
            float a, b;
            double c, d;
            QString s;
            QFont f;
            in >> a >> b >> s >> f >> c >> d;
        }
    }
}
BENCHMARK(BM_ReadBareNumbers)->Unit(benchmark::kMillisecond);

// ---- naming chains of wires ----

void BM_SetNameOverChain(benchmark::State& state)
{
    const int count = int(state.range(0));
    // A chain of count wires needs count + 1 nodes, so it starts with one. Wire i joins nodes i
    // and i + 1, and neighbouring wires share a node.
    std::vector<std::shared_ptr<ElectricNode>> nodes{std::make_shared<ElectricNode>()};
    std::vector<std::shared_ptr<ElectricWire>> wires;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_shared<ElectricNode>(Vec2f(float(i + 1), 0)));
        auto wire = std::make_shared<ElectricWire>();
        wire->setNodeNo(nodes[size_t(i)], 0);
        wire->setNodeNo(nodes[size_t(i) + 1], 1);
        wires.push_back(wire);
    }
    int round = 0;
    for (auto _ : state)
        wires.front()->setName(QStringLiteral("N%1").arg(++round));
    state.SetComplexityN(count);
    // Runs after the timed loop, so taking the chain apart is not measured.
    for (auto& w : wires)
        w->clearConnectedNodes();
}
// Complexity fits a growth curve to the two sizes; with linear growth the longer chain takes about
// ten times as long.
BENCHMARK(BM_SetNameOverChain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
