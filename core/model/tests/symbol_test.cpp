// Electric symbols: model operations, stored record with older versions, comparison and drawing.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/tests/objectstreams.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <cmath>

using objectstest::readBytes;
using objectstest::storedBytes;

namespace {

/// A symbol with one figure of every kind, nodes, complex nodes and labels.
std::shared_ptr<ElectricSymbol> fullSymbol()
{
    auto s = std::make_shared<ElectricSymbol>();
    s->setElectricName(QStringLiteral("breaker"));
    s->setSymbolId(42);
    s->setSymbolType(1);
    // Figures go in by the number of their type: recordRoundTripOfEveryFigureKind expects index 0
    // to have type 1, the segment, and so on up to index 5 with type 6, the polygon. A figure
    // inserted in between breaks that loop.
    s->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(10, 5), 3));
    s->addFigure(std::make_shared<Circle2d>(QPointF(1, 2), 1.5f));
    s->addFigure(std::make_shared<Ellipse2d>(QPointF(-2, 0), QPointF(0, -1), QPointF(0, 0)));
    s->addFigure(std::make_shared<Arc2d>(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, 0)));
    s->addFigure(std::make_shared<Rectangle2d>(QPointF(0, 0), QPointF(4, 2)));
    s->addFigure(std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {1, 1}}, false));
    // The two nodes get different types, so a record that dropped or swapped types would show.
    // With a null placement the position is taken as already being in symbol coordinates.
    s->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"), ElectricSymbol::NodeType(0));
    s->addNodePosition(Vec2f(10, 5), nullptr, QStringLiteral("2"), ElectricSymbol::NodeType(3));
    s->addComplexNodePosition(Vec2f(5, 5), nullptr, QStringLiteral("C"));
    // Every value set on the label is there to be found again after reading; text, position,
    // rotation and alignment all enter the stored bytes or the comparison.
    auto label = std::make_shared<ElectricLabel>();
    label->setExpression(QStringLiteral("$name$"));
    label->setPosition(QPointF(1, 6));
    label->setRotation(90);
    label->setTextAlignment(Qt::AlignHCenter);
    s->addElectricLabel(label);
    // No figure matches null, so the six stay as they are; the call is made for the recalculation
    // that comes with a removal.
    s->removeFigure(nullptr); // centre of gravity and rectangle
    return s;
}

/// Counts the lines a painter draws.
class LineCounter : public QPaintDevice
{
public:
    int metric(PaintDeviceMetric m) const override
    {
        return m == PdmDepth ? 32 : (m == PdmDpiX || m == PdmDpiY ? 96 : 1000);
    }
    // The engine stays owned by the device. The painter only borrows it, so the recorded lists can
    // still be read after QPainter::end().
    QPaintEngine* paintEngine() const override { return engine.get(); }

    // Records what reaches the engine instead of rendering it. The lists only grow, so a fresh
    // device is needed for each drawing that is to be counted.
    struct Engine : QPaintEngine
    {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The pen in the state is looked at only when its dirty flag is set. The list therefore
        // holds one entry for each pen change that arrives, not one for each line drawn.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                pens.append(state.pen());
        }
        // Pure virtual in QPaintEngine, so the body must exist even though pixmaps are ignored.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The array belongs to the caller and is good only during the call, hence the copying.
        // Lines given with integer coordinates arrive here too, because the base class converts
        // them to QLineF and calls this overload.
        void drawLines(const QLineF* l, int count) override
        {
            for (int i = 0; i < count; ++i)
                lines.append(l[i]);
        }
        void drawRects(const QRectF* r, int count) override
        {
            for (int i = 0; i < count; ++i)
                rects.append(r[i]);
        }
        Type type() const override { return User; }
        QList<QLineF> lines;
        QList<QRectF> rects;
        QList<QPen> pens;
    };
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// Draws one figure through an otherwise empty symbol and returns the lines as a copy, since the
// device dies with the function. The painter has no transformation, so the coordinates are just
// what drawFigure produced, with y pointing down. The device is declared before the painter
// because it has to outlive it.
QList<QLineF> linesOf(const std::shared_ptr<Figure2d>& figure)
{
    ElectricSymbol symbol;
    LineCounter device;
    QPainter painter(&device);
    symbol.drawFigure(figure, &painter);
    painter.end();
    return device.engine->lines;
}

} // namespace

TEST(ElectricSymbol, newSymbolAndNodeLists)
{
    ElectricSymbol s;
    EXPECT_EQ(s.getElectricName(), QStringLiteral("Electric element"));
    EXPECT_EQ(s.getSymbolId(), -1);
    EXPECT_FALSE(s.isFromLibrary());
    EXPECT_EQ(s.getSymbolType(), 0);
    EXPECT_EQ(s.getCenterOfGravity().Distance(gp::Origin()), 0);
    EXPECT_TRUE(s.getFigures().isEmpty());

    // Nodes "a" and "c" differ by 0.000001 in y, which a float can still tell apart, yet one
    // removal at (1, 1) takes both. Positions are matched with a tolerance, and the names and
    // types of the removed nodes must go with them to keep the lists parallel.
    s.addNodePosition(Vec2f(1, 1), nullptr, QStringLiteral("a"));
    s.addNodePosition(Vec2f(2, 2), nullptr, QStringLiteral("b"), ElectricSymbol::NodeType(2));
    s.addNodePosition(Vec2f(1, 1.000001f), nullptr, QStringLiteral("c"));
    s.removeNodePosition(Vec2f(1, 1), nullptr);
    EXPECT_EQ(s.getNodeNames(), QList<QString>{QStringLiteral("b")});
    EXPECT_EQ(s.getNodeTypes(), QList<ElectricSymbol::NodeType>{ElectricSymbol::NodeType(2)});
    // Only one node is left, so index 7 names nothing and the call must change nothing. The
    // overload below finds its node by position instead.
    s.setNodeName(QStringLiteral("x"), 7);
    s.setNodeName(QStringLiteral("B"), Vec2f(2, 2));
    EXPECT_EQ(s.getNodeNames(), QList<QString>{QStringLiteral("B")});

    // Unlike plain nodes, complex nodes do not share a position: the second one at (3, 3) is
    // dropped and the first keeps its name.
    s.addComplexNodePosition(Vec2f(3, 3), nullptr, QStringLiteral("first"));
    s.addComplexNodePosition(Vec2f(3, 3), nullptr, QStringLiteral("second"));
    EXPECT_EQ(s.getComplexNodeNames(), QList<QString>{QStringLiteral("first")});

    // A position given through a placement comes back into symbol coordinates.
    ElectricPlacement placement(Vec2f(10, 10), 0);
    // The placement sits at (10, 10), so (12, 13) is stored as (2, 3).
    s.addNodePosition(Vec2f(12, 13), &placement, QStringLiteral("p"));
    EXPECT_EQ(s.getNodePositions().last(), Vec2f(2, 3));

    // Clearing must empty names and types along with the positions. The name was never changed
    // here, so the last check shows only that it is not blanked.
    s.clearModel();
    EXPECT_TRUE(s.getNodePositions().isEmpty());
    EXPECT_TRUE(s.getNodeNames().isEmpty());
    EXPECT_TRUE(s.getNodeTypes().isEmpty());
    EXPECT_TRUE(s.getComplexNodePositions().isEmpty());
    EXPECT_EQ(s.getElectricName(), QStringLiteral("Electric element"));
}

// Stores the full symbol, reads it into a fresh one and compares in three ways: isEqualWith, the
// single getters, so that a failure names the field, and finally the bytes.
TEST(ElectricSymbol, recordRoundTripOfEveryFigureKind)
{
    const auto s = fullSymbol();
    ElectricSymbol back;
    readBytes(back, storedBytes(*s), 110);
    QString report;
    // The comparison wants a shared pointer, so a copy of the symbol read back is handed over; the
    // copy constructor is thus part of what is checked. On failure the report tells what differed.
    EXPECT_TRUE(s->isEqualWith(std::make_shared<ElectricSymbol>(back), report)) << report.toStdString();
    EXPECT_EQ(back.getElectricName(), QStringLiteral("breaker"));
    EXPECT_EQ(back.getSymbolId(), 42);
    // With id 42 the symbol counts as coming from the library, while a new one with id -1 does
    // not.
    EXPECT_TRUE(back.isFromLibrary());
    EXPECT_EQ(back.getSymbolType(), 1);
    EXPECT_EQ(back.getNodePositions(), s->getNodePositions());
    EXPECT_EQ(back.getNodeNames(), s->getNodeNames());
    EXPECT_EQ(back.getNodeTypes(), s->getNodeTypes());
    EXPECT_EQ(back.getComplexNodePositions(), s->getComplexNodePositions());
    EXPECT_EQ(back.getComplexNodeNames(), s->getComplexNodeNames());
    // An assertion that ends the test, because first() on an empty list is not allowed.
    ASSERT_EQ(back.getLabels()->size(), 1);
    const auto label = back.getLabels()->first();
    EXPECT_TRUE(label->isElementChild());
    EXPECT_EQ(label->getTextAlignment(), Qt::Alignment(Qt::AlignHCenter));
    EXPECT_EQ(label->getPosition(), QPointF(1, 6));
    // Compared in single precision, where a few units in the last place are tolerated.
    EXPECT_FLOAT_EQ(float(back.getCenterOfGravity().X()), float(s->getCenterOfGravity().X()));
    EXPECT_EQ(back.boundingRect(), s->boundingRect());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.getFigures().at(i)->getType(), Figure2d::Figure2dType(i + 1));
    // Storing the symbol again must give identical bytes, which also covers stored values that
    // have no getter check above.
    EXPECT_EQ(storedBytes(back), storedBytes(*s));
}

TEST(ElectricSymbol, aCopyKeepsALabelThatIsKeptOutOfTheRecordOutOfIt)
{
    // A label being typed is kept out of the record; copies (a composition stores a copy of its symbol)
    // must leave it out too, and their own copies as well.
    const auto s = fullSymbol();
    // Taken before the blocked label is added, this is the reference for every later comparison.
    // Equal bytes mean that neither the label nor a higher label count gets into the record.
    const QByteArray stored = storedBytes(*s);
    auto typed = std::make_shared<ElectricLabel>(QStringLiteral("typing"), QFont());
    typed->blockSerialization();
    s->addElectricLabel(typed);
    ASSERT_EQ(storedBytes(*s), stored);

    // Copy construction and assignment are separate operations and either could lose the flag, so
    // both are tried.
    ElectricSymbol copied(*s);
    ElectricSymbol assigned;
    assigned = *s;
    for (ElectricSymbol* copy : {&copied, &assigned}) {
        // The copy does hold both labels; only its record has one. The blocked label must be
        // copied together with its blocked state, not left behind.
        ASSERT_EQ(copy->getLabels()->size(), 2);
        EXPECT_TRUE(copy->getLabels()->first()->canBeSerialized());
        EXPECT_FALSE(copy->getLabels()->last()->canBeSerialized());
        EXPECT_EQ(storedBytes(*copy), stored);
        ElectricSymbol again(*copy);
        EXPECT_EQ(storedBytes(again), stored);
    }
}

TEST(ElectricSymbol, olderRecords)
{
    // Version 101: figures as old 3D sketch figures, no names, no complex nodes, no id, no type.
    QByteArray v101;
    {
        QByteArray payload;
        QDataStream p(&payload, QIODevice::WriteOnly);
        // The stream has no field names, so the order is the format: name, figure count, then type
        // and body of each figure, node count with x and y of each node, centre, label count. The
        // qint32 casts fix the width of the integers.
        p << QStringLiteral("old") << qint32(1);
        // Both points lie at z = 5. The flat figure drops z, so the end point (3, 4, 5) is
        // expected back as (3, 4).
        Segment segment(gp_Pnt(0, 0, 5), gp_Pnt(3, 4, 5), false);
        p << qint32(Figure::SEGMENT);
        segment.serialize(p);
        p << qint32(2) << 1.0 << 2.0 << 3.0 << 4.0; // two nodes
        p << 1.5 << 2.0;                            // centre
        p << qint32(0);                             // labels
        QDataStream out(&v101, QIODevice::WriteOnly);
        // The header holds the version twice and then the payload length, which is why the payload
        // is finished first. Raw writing matters: streaming the QByteArray with the operator would
        // put another length in front of the data.
        out << qint32(101) << qint32(101) << qint64(payload.size());
        out.writeRawData(payload.constData(), payload.size());
    }
    ElectricSymbol old;
    readBytes(old, v101, 110);
    ASSERT_EQ(old.getFigures().size(), 1);
    const auto segment = std::static_pointer_cast<Segment2d>(old.getFigures().first());
    EXPECT_EQ(segment->getSecondPoint(), QPointF(3, 4));
    // The record has two nodes but no names or types. Both lists must still be filled up to two
    // entries, or they would no longer run parallel to the positions.
    EXPECT_EQ(old.getNodeNames(), (QList<QString>{QString(), QString()}));
    EXPECT_EQ(old.getNodeTypes().size(), 2);
    EXPECT_TRUE(old.getComplexNodePositions().isEmpty());
    EXPECT_EQ(old.getSymbolId(), -1);
    EXPECT_EQ(old.getSymbolType(), 0);

    // An old rectangle polygon needs exactly four points.
    QByteArray polygon5;
    {
        QByteArray payload;
        QDataStream p(&payload, QIODevice::WriteOnly);
        p << QStringLiteral("old") << qint32(1);
        NonconvexPolygon five(false);
        // The type is set on the polygon and also written in front of it below, so the record
        // consistently announces a rectangle.
        five.setType(Figure::RECTANGLE);
        // Gives (0, 0), (1, 1), (2, 4), (3, 9) and (4, 16), one point more than a rectangle may
        // have.
        for (int i = 0; i < 5; ++i)
            five.getPoints().append(gp_Pnt(i, i * i, 0));
        p << qint32(Figure::RECTANGLE);
        five.serialize(p);
        p << qint32(0) << 0.0 << 0.0 << qint32(0);
        QDataStream out(&polygon5, QIODevice::WriteOnly);
        out << qint32(106) << qint32(106) << qint64(payload.size());
        out.writeRawData(payload.constData(), payload.size());
    }
    ElectricSymbol refused;
    // Caught by hand because the message is checked as well as the type. The failure line is
    // reached only if reading raises nothing.
    try {
        readBytes(refused, polygon5, 110);
        ADD_FAILURE() << "five-point rectangle accepted";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Cannot read 2d figure."));
    }
}

TEST(ElectricSymbol, comparisonReportsEachDifference)
{
    const auto a = fullSymbol();
    auto copy = std::make_shared<ElectricSymbol>(*a);
    QString report;
    EXPECT_TRUE(a->isEqualWith(copy, report));
    EXPECT_TRUE(report.isEmpty());

    // One label against two. The other content is untouched, so the report must hold this single
    // line, newline included.
    copy->addElectricLabel(std::make_shared<ElectricLabel>());
    EXPECT_FALSE(a->isEqualWith(copy, report));
    EXPECT_EQ(report, QStringLiteral("Różna ilość etykiet\n"));
}

TEST(ElectricSymbol, differentSymbolsAreNotDuplicates)
{
    // Each pair agrees in every count but differs in content the old comparison did not see: it
    // looked one way only, compared complex nodes by count, ignored node types and took names as sets.
    const auto base = [] {
        // Two figures, two nodes and one complex node. It is a function because every case alters
        // its own fresh symbol and needs an unaltered one beside it.
        auto s = std::make_shared<ElectricSymbol>();
        s->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0)));
        s->addFigure(std::make_shared<Circle2d>(QPointF(0, 0), 1.0f));
        s->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
        s->addNodePosition(Vec2f(1, 0), nullptr, QStringLiteral("2"));
        s->addComplexNodePosition(Vec2f(5, 5), nullptr, QStringLiteral("A"));
        return s;
    };
    const struct
    {
        const char* what;
        std::function<void(ElectricSymbol&)> change;
        const char* line;
    } cases[] = {
        {"a repeated figure",
         [](ElectricSymbol& s) {
             // The circle gives way to a second copy of the segment, so there are still two
             // figures. Each figure of the changed symbol is found in the original, but the
             // original's circle is not found in the changed one.
             s.removeFigure(s.getFigures().at(1));
             s.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0)));
         },
         "Figury nie są takie same"},
        {"a repeated node position",
         [](ElectricSymbol& s) {
             // Plain nodes may share a position, so both now lie at (0, 0). The names remain "1"
             // and "2", which leaves the positions as the only difference.
             s.removeNodePosition(Vec2f(1, 0), nullptr);
             s.addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("2"));
         },
         "Pozycje węzłów nie są takie same"},
        {"another node type", [](ElectricSymbol& s) { s.setNodeType(ElectricSymbol::NodeType(5), 1); },
         "Pozycje węzłów nie są takie same"},
        {"a repeated node name", [](ElectricSymbol& s) { s.setNodeName(QStringLiteral("1"), 1); },
         "Nazwy dla węzłów nie są takie same"},
        {"a moved complex node",
         [](ElectricSymbol& s) {
             // Name and count stay the same; only x goes from 5 to 6.
             s.removeComplexNodePosition(Vec2f(5, 5), nullptr);
             s.addComplexNodePosition(Vec2f(6, 5), nullptr, QStringLiteral("A"));
         },
         "Pozycje węzłów kompleksowych nie są takie same"},
    };
    for (const auto& c : cases) {
        auto changed = base();
        c.change(*changed);
        const auto original = base();
        // Each pair is compared in both directions, since a search from one side alone can miss
        // what the other side has extra.
        for (const auto& [left, right] : {std::make_pair(original, changed), std::make_pair(changed, original)}) {
            QString report;
            EXPECT_FALSE(left->isEqualWith(right, report)) << c.what;
            // The whole report is compared, so a change must produce its own line and no other.
            // The texts contain Polish letters, hence fromUtf8.
            EXPECT_EQ(report, QString::fromUtf8(c.line) + QLatin1Char('\n')) << c.what;
        }
    }
}

TEST(ElectricSymbol, drawingOfEachFigure)
{
    const auto segment = linesOf(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(10, 5)));
    ASSERT_EQ(segment.size(), 1);
    // Symbol coordinates have y pointing up and the painter has it pointing down, so (10, 5) is
    // drawn at (10, -5).
    EXPECT_EQ(segment.first(), QLineF(0, 0, 10, -5));

    // The second point decides which way round the arc goes; (0, 1) picks the upper half. 180
    // degrees in 32 lines and 120 degrees in 21 below both average just under 0.1 radian a line:
    // 3.1416 / 32 = 0.098 and 2.0944 / 21 = 0.0997.
    const auto half = linesOf(std::make_shared<Arc2d>(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, 0)));
    ASSERT_EQ(half.size(), 32);
    // The sweep passes through single precision.
    EXPECT_NEAR(half.last().p2().x(), -1, 1e-6);
    EXPECT_NEAR(half.last().p2().y(), 0, 1e-6);

    const double a = 2 * M_PI / 3; // a 120-degree arc
    const auto arc = linesOf(std::make_shared<Arc2d>(QPointF(1, 0), QPointF(std::cos(a / 2), std::sin(a / 2)),
                                                     QPointF(std::cos(a), std::sin(a)), QPointF(0, 0)));
    ASSERT_EQ(arc.size(), 21);
    EXPECT_NEAR(arc.last().p2().x(), std::cos(a), 1e-6);
    EXPECT_NEAR(arc.last().p2().y(), -std::sin(a), 1e-6);

    // An arc of 0.09 radian is shorter than one such step and leaves no line at all.
    const double small = 0.09;
    EXPECT_TRUE(linesOf(std::make_shared<Arc2d>(QPointF(1, 0), QPointF(std::cos(small / 2), std::sin(small / 2)),
                                                QPointF(std::cos(small), std::sin(small)), QPointF(0, 0)))
                    .isEmpty());
    // Three points on one straight line define no circle. The given centre (9, 9) is ignored and a
    // single line joins the first point to the last.
    const auto straight = linesOf(std::make_shared<Arc2d>(QPointF(0, 0), QPointF(1, 1), QPointF(2, 2), QPointF(9, 9)));
    ASSERT_EQ(straight.size(), 1);
    EXPECT_EQ(straight.first(), QLineF(0, 0, 2, -2));

    const QList<QPointF> triangle{{0, 0}, {4, 0}, {0, 3}};
    // The flag closes the outline: three points give three edges when closed and two when open.
    EXPECT_EQ(linesOf(std::make_shared<Polygon2d>(triangle, true)).size(), 3);
    EXPECT_EQ(linesOf(std::make_shared<Polygon2d>(triangle, false)).size(), 2);
}

TEST(ElectricSymbol, rectangleAndSelectedFigureColour)
{
    ElectricSymbol empty;
    empty.rebuildBoundingRect();
    EXPECT_EQ(empty.boundingRect(), QRectF(0, 0, 0, 0));
    ElectricSymbol s;
    s.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(10, 5)));
    s.rebuildBoundingRect();
    // The segment runs from (0, 0) to (10, 5), which with y flipped spans -5 to 0, so the top is
    // -5 and the height 5.
    EXPECT_EQ(s.boundingRect(), QRectF(0, -5, 10, 5));
    // A circle of radius 0 has no extent and its flipped centre (3, -3) already lies inside, so
    // the rectangle must not change.
    auto dot = std::make_shared<Circle2d>(QPointF(3, 3), 0.0f);
    s.addFigure(dot);
    s.rebuildBoundingRect();
    EXPECT_EQ(s.boundingRect(), QRectF(0, -5, 10, 5));

    auto selected = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1));
    selected->select();
    auto hidden = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 2));
    hidden->hide();
    ElectricSymbol drawing;
    drawing.addFigure(selected);
    drawing.addFigure(hidden);
    LineCounter device;
    QPainter painter(&device);
    // The painter starts with a white pen, so a blue one can only have been set by paint().
    painter.setPen(QPen(Qt::white));
    drawing.paint(&painter, nullptr, nullptr);
    painter.end();
    ASSERT_EQ(device.engine->lines.size(), 1) << "hidden figures are not drawn";
    ASSERT_FALSE(device.engine->pens.isEmpty());
    // Other pens are recorded as well, so it is enough that one of them is blue. Width 0 is Qt's
    // cosmetic pen, one pixel wide at any zoom.
    bool blue = false;
    for (const QPen& pen : device.engine->pens)
        blue = blue || (pen.color() == QColor(0, 0, 255) && pen.width() == 0);
    EXPECT_TRUE(blue);
}
