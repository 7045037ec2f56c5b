// The geometric searches over a scheme's wires and nodes: nodes that split a wire, wires through a
// node, overlapping nodes; and the bucket index behind them against the plain loops on random schemes.
#include "schemetestsupport.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"
#include "tools/electriccomponenttools.h"
#include "tools/schemebuckets.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <limits>

using schemetest::SchemeBuilder;
using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;
using NodeList = QList<NodePtr>;
using Groups = QList<QList<NodePtr>>;

namespace {

constexpr auto H = Segment::HORIZONTAL;
constexpr auto V = Segment::VERTICAL;

/// A straight horizontal wire between two new free nodes.
WirePtr straight(SchemeBuilder& s, float x0, float x1, float y, NodePtr* a = nullptr, NodePtr* b = nullptr)
{
    auto n0 = s.node(x0, y);
    auto n1 = s.node(x1, y);
    if (a)
        *a = n0;
    if (b)
        *b = n1;
    return s.wire(n0, n1, {QPointF(x0, y), QPointF(x1, y)}, {H});
}

const ElectricComponentTools::SearchMode bothModes[] = {ElectricComponentTools::INDEXED,
                                                        ElectricComponentTools::PLAIN_LOOPS};

} // namespace

TEST(ElectricComponentToolsNodesOnWire, freeNodesInsideTheWireSplitItEndsDoNot)
{
    for (auto mode : bothModes) {
        SchemeBuilder s;
        NodePtr p, q;
        auto w = s.wire(p = s.node(0, 0), q = s.node(10, 4), {QPointF(0, 0), QPointF(10, 0), QPointF(10, 4)}, {H, V});
        auto middle = s.node(5, 0);
        auto onCorner = s.node(10, 0);
        auto onSecond = s.node(10, 2);
        s.node(0.000001f, 0);  // within 1e-5 of end 0
        s.node(10, 3.999995f); // within 1e-5 of end 1
        s.node(5, 0.5f);       // beside the wire
        s.node(11, 0);         // beyond its end
        NodeList found{s.node(99, 99)};
        ElectricComponentTools tools(s.scheme, mode);
        EXPECT_TRUE(tools.findNodesOnWire(w, found));
        EXPECT_EQ(found, (NodeList{middle, onCorner, onSecond})) << mode;
    }
}

TEST(ElectricComponentToolsNodesOnWire, terminalEndingAJoinedWireIsSkippedALoneTerminalIsNot)
{
    for (auto mode : bothModes) {
        SchemeBuilder s;
        NodePtr p, q;
        auto w = straight(s, 0, 10, 0, &p, &q);
        // The terminal at (4, 0) ends a wire that leaves p: the net already reaches it.
        auto joined = schemetest::placeElement(*s.scheme, 1, 4, 0);
        auto joinedTerminal = joined->getConnectedNodes().at(0);
        s.wire(p, joinedTerminal, {QPointF(0, 0), QPointF(0, 5), QPointF(4, 5), QPointF(4, 0)}, {V, H, V});
        // Its second terminal at (6, 0) ends no wire of this net.
        auto loneTerminal = joined->getConnectedNodes().at(1);
        // A terminal ending a wire of another net is still a split point.
        auto other = schemetest::placeElement(*s.scheme, 2, 8, 0); // terminals at (8, 0) and (10, 0)
        auto elsewhere = s.node(8, 9);
        s.wire(other->getConnectedNodes().at(0), elsewhere, {QPointF(8, 0), QPointF(8, 9)}, {V});
        NodeList found;
        ElectricComponentTools tools(s.scheme, mode);
        EXPECT_TRUE(tools.findNodesOnWire(w, found));
        // The other element's second terminal sits on the wire's end and is not a split point either.
        EXPECT_EQ(found, (NodeList{loneTerminal, other->getConnectedNodes().at(0)})) << mode;
        EXPECT_FALSE(found.contains(joinedTerminal));
    }
}

TEST(ElectricComponentToolsNodesOnWire, aNodeWhoseWireHasAnotherStrongNameIsSkipped)
{
    UserInfo::initInstance(nullptr);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    SchemeBuilder s;
    QList<std::shared_ptr<Composition>> compositions; // elements hold their compositions weakly
    for (const QString& strong : {QStringLiteral("L1"), QStringLiteral("L2")}) {
        auto composition = std::make_shared<Composition>();
        compositions.append(composition);
        composition->setStrongElectricName(strong);
        composition->setZOKId(ZOKID(CUID(), quint64(strong.at(1).digitValue() + 100)));
        auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
        element->setParentComposition(composition);
        s.scheme->addElectricElement(element);
    }
    auto w = straight(s, 0, 10, 0);
    w->setName(QStringLiteral("L1"));
    auto conflicting = s.node(3, 0);
    s.wire(conflicting, s.node(3, 6), {QPointF(3, 0), QPointF(3, 6)}, {V})->setName(QStringLiteral("L2"));
    auto sameName = s.node(6, 0);
    s.wire(sameName, s.node(6, 6), {QPointF(6, 0), QPointF(6, 6)}, {V})->setName(QStringLiteral("L1"));
    auto unnamed = s.node(8, 0);
    auto unnamedWire = s.wire(unnamed, s.node(8, 6), {QPointF(8, 0), QPointF(8, 6)}, {V});
    for (auto mode : bothModes) {
        NodeList found;
        ElectricComponentTools tools(s.scheme, mode);
        tools.findNodesOnWire(w, found);
        EXPECT_EQ(found, (NodeList{sameName, unnamed})) << mode;
    }
    // The search reconciled the unnamed wire with the one it joins.
    EXPECT_EQ(unnamedWire->getName(), QStringLiteral("L1"));
    EXPECT_FALSE(answerer.seen.isEmpty());
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Names conflict"));
    EXPECT_TRUE(answerer.seen.first().text.startsWith(QStringLiteral("Names conflict occured")));
}

TEST(ElectricComponentToolsWireOnNode, wiresAndSegmentsIndexByIndexNeverAWireEndingThere)
{
    for (auto mode : bothModes) {
        SchemeBuilder s;
        auto node = s.node(5, 0);
        auto first = s.wire(s.node(0, 0), s.node(10, 0), {QPointF(0, 0), QPointF(10, 0)}, {H});
        auto ending = s.wire(node, s.node(5, 8), {QPointF(5, 0), QPointF(5, 8)}, {V});
        auto second = s.wire(s.node(2, -3), s.node(9, 4),
                             {QPointF(2, -3), QPointF(5, -3), QPointF(5, 4), QPointF(9, 4)}, {H, V, H});
        auto endingNear = s.wire(s.node(5.000001f, 0), s.node(5, -9), {QPointF(5.000001f, 0), QPointF(5, -9)}, {V});
        s.wire(s.node(0, 1), s.node(10, 1), {QPointF(0, 1), QPointF(10, 1)}, {H});
        QList<WirePtr> wires{ending};
        QList<std::shared_ptr<Segment>> segments;
        ElectricComponentTools tools(s.scheme, mode);
        EXPECT_TRUE(tools.findWireOnNode(node, wires, segments));
        EXPECT_EQ(wires, (QList<WirePtr>{first, second})) << mode;
        ASSERT_EQ(segments.size(), 2);
        EXPECT_EQ(segments.at(0), first->getSegments()->at(0));
        EXPECT_EQ(segments.at(1), second->getSegments()->at(1));
        EXPECT_FALSE(wires.contains(ending));
        EXPECT_FALSE(wires.contains(endingNear));

        auto lonely = s.node(50, 50);
        EXPECT_FALSE(tools.findWireOnNode(lonely, wires, segments));
        EXPECT_TRUE(wires.isEmpty());
        EXPECT_TRUE(segments.isEmpty());
    }
}

TEST(ElectricComponentToolsOverlap, nodesCloserThanTheToleranceGroup)
{
    struct Case
    {
        const char* what;
        float gap;
        bool grouped;
    };
    const Case cases[] = {
        {"same place", 0.0f, true},
        {"0.003 apart", 0.003f, true},
        {"0.0032 apart", 0.0032f, false},
        {"one unit apart", 1.0f, false},
    };
    for (auto mode : bothModes) {
        for (const Case& c : cases) {
            SchemeBuilder s;
            auto a = s.node(1, 1);
            auto b = s.node(1 + c.gap, 1);
            ElectricComponentTools tools(s.scheme, mode);
            const Groups groups = tools.findOverlapingNodes(nullptr);
            if (c.grouped)
                EXPECT_EQ(groups, (Groups{{a, b}})) << c.what;
            else
                EXPECT_TRUE(groups.isEmpty()) << c.what;
        }
    }
}

TEST(ElectricComponentToolsOverlap, endsOfOneWireAndNeighboursNeverGroup)
{
    for (auto mode : bothModes) {
        SchemeBuilder s;
        // A wire of no length: its two ends coincide but stay apart.
        auto a = s.node(0, 0);
        auto b = s.node(0, 0);
        s.wire(a, b, {QPointF(0, 0), QPointF(0, 0)}, {H});
        // Two terminals of one element at one place are neighbours through the element.
        auto e = schemetest::placeElement(*s.scheme, 7, 20, 0);
        e->getConnectedNodes().at(1)->setPosition(Vec2f(20, 0));
        ElectricComponentTools tools(s.scheme, mode);
        EXPECT_TRUE(tools.findOverlapingNodes(nullptr).isEmpty()) << mode;
    }
}

TEST(ElectricComponentToolsOverlap, groupsOpenAtCandidatesPartnersComeFromTheWholeScheme)
{
    for (auto mode : bothModes) {
        SchemeBuilder s;
        auto a = s.node(0, 0);
        auto b = s.node(0, 0);
        auto c = s.node(0, 0.001f);
        auto far1 = s.node(5, 5);
        auto far2 = s.node(5, 5);
        ElectricComponentTools tools(s.scheme, mode);
        EXPECT_EQ(tools.findOverlapingNodes(nullptr), (Groups{{a, b, c}, {far1, far2}})) << mode;
        // Only c is a candidate: its group still takes a and b, the pair at (5, 5) opens no group.
        NodeList candidates{c};
        EXPECT_EQ(tools.findOverlapingNodes(&candidates), (Groups{{c, a, b}})) << mode;
        // Candidates in the order given; one already taken opens no second group.
        candidates = {far2, b, far1};
        EXPECT_EQ(tools.findOverlapingNodes(&candidates), (Groups{{far2, far1}, {b, a, c}})) << mode;
    }
}

TEST(SchemeBuckets, queriesReturnEveryMeetingEntryOnceInOrder)
{
    SchemeBuckets buckets(1.0);
    buckets.insert(3, QRectF(QPointF(0, 0), QPointF(10, 0.1))); // spans many cells
    buckets.insertPoint(1, 5.5, 0.05);
    buckets.insertPoint(2, -3, -3);
    buckets.insert(0, QRectF(QPointF(-1e9, -1), QPointF(1e9, 1))); // too wide for cells
    EXPECT_EQ(buckets.query(QRectF(5, 0, 1, 0.1)), (QVector<int>{0, 1, 3}));
    EXPECT_EQ(buckets.queryAround(-3, -3, 0.01), (QVector<int>{2}));
    EXPECT_EQ(buckets.queryAround(50, 50, 0.01), (QVector<int>{}));
    EXPECT_EQ(buckets.query(QRectF(-1e6, -1e6, 2e6, 2e6)), (QVector<int>{0, 1, 2, 3}));
}

namespace {

/// A random scheme on a coarse grid: free nodes, elements, wires with corners between grid points
/// (some ending on terminals, some on other wires' middles), nodes dropped onto wires and onto each
/// other. Unnamed wires, so that the name tests rename nothing that matters.
std::shared_ptr<ElectricScheme> randomScheme(quint32 seed, int size)
{
    QRandomGenerator random(seed);
    SchemeBuilder s;
    const int span = int(std::sqrt(double(size))) * 3 + 6;
    auto coordinate = [&] { return float(random.bounded(span)); };
    QList<NodePtr> pool;
    for (int i = 0; i < size; ++i) {
        const int kind = random.bounded(10);
        if (kind < 2) {
            auto e = schemetest::placeElement(*s.scheme, quint64(i + 1), coordinate(), coordinate());
            pool += e->getConnectedNodes();
        } else if (kind < 4) {
            const float x = coordinate(), y = coordinate();
            // Sometimes exactly on, sometimes within the overlap tolerance of, a node already there.
            if (!pool.isEmpty() && random.bounded(2)) {
                const auto near = pool.at(random.bounded(pool.size()));
                pool.append(s.node(near->x() + (random.bounded(3) - 1) * 0.001f, near->y()));
            } else {
                pool.append(s.node(x, y));
            }
        } else {
            NodePtr a = (!pool.isEmpty() && random.bounded(3) == 0) ? pool.at(random.bounded(pool.size()))
                                                                    : s.node(coordinate(), coordinate());
            NodePtr b = s.node(coordinate(), coordinate());
            const bool verticalFirst = random.bounded(2);
            const QPointF corner = verticalFirst ? QPointF(a->x(), b->y()) : QPointF(b->x(), a->y());
            s.wire(a, b, {QPointF(a->x(), a->y()), corner, QPointF(b->x(), b->y())},
                   {verticalFirst ? V : H, verticalFirst ? H : V});
            pool << a << b;
        }
    }
    return s.scheme;
}

} // namespace

TEST(ElectricComponentToolsIndex, answersLikeThePlainLoopsOnRandomSchemes)
{
    for (quint32 seed : {1u, 2u, 3u, 17u, 4242u}) {
        const auto scheme = randomScheme(seed, 300);
        ElectricComponentTools indexed(scheme, ElectricComponentTools::INDEXED);
        ElectricComponentTools plain(scheme, ElectricComponentTools::PLAIN_LOOPS);
        int splits = 0, crossings = 0;
        for (const auto& wire : scheme->getElectricWires()) {
            NodeList a, b;
            EXPECT_EQ(indexed.findNodesOnWire(wire, a), plain.findNodesOnWire(wire, b));
            EXPECT_EQ(a, b) << "seed " << seed;
            splits += a.size();
        }
        for (const auto& node : scheme->getElectricNodes()) {
            QList<WirePtr> wa, wb;
            QList<std::shared_ptr<Segment>> sa, sb;
            EXPECT_EQ(indexed.findWireOnNode(node, wa, sa), plain.findWireOnNode(node, wb, sb));
            EXPECT_EQ(wa, wb) << "seed " << seed;
            EXPECT_EQ(sa, sb);
            crossings += wa.size();
        }
        EXPECT_EQ(indexed.findOverlapingNodes(nullptr), plain.findOverlapingNodes(nullptr)) << "seed " << seed;
        NodeList some = scheme->getElectricNodes().mid(scheme->getElectricNodes().size() / 2);
        EXPECT_EQ(indexed.findOverlapingNodes(&some), plain.findOverlapingNodes(&some)) << "seed " << seed;
        // The random schemes do exercise the searches.
        EXPECT_GT(splits, 0);
        EXPECT_GT(crossings, 0);
        EXPECT_FALSE(plain.findOverlapingNodes(nullptr).isEmpty());
    }
}

// The index lays the nodes out in a grid sized from where they stand: nodes far away, on one line, all
// at one place or at no finite place must not change what the searches find.
TEST(ElectricComponentToolsIndex, answersLikeThePlainLoopsWhereNodesStandOddly)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<ElectricScheme>()> make;
        bool overlaps; // a node at no finite place is near every node for the plain loops, never indexed
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"a random scheme with a node far away",
         [] {
             auto scheme = randomScheme(5u, 300);
             SchemeBuilder(scheme).node(1e9f, -3e8f);
             return scheme;
         },
         true},
        {"a random scheme with nodes at no finite place",
         [&] {
             auto scheme = randomScheme(6u, 300);
             SchemeBuilder s(scheme);
             s.node(nan, 2);
             s.node(3, inf);
             s.node(-inf, nan);
             return scheme;
         },
         false},
        {"every node on one line",
         [] {
             SchemeBuilder s;
             for (int i = 0; i < 40; ++i) {
                 straight(s, float(3 * i), float(3 * i + 5), 0);
                 s.node(float(3 * i) + 1.5f, 0);
             }
             return s.scheme;
         },
         true},
        {"every node at one place",
         [] {
             SchemeBuilder s;
             for (int i = 0; i < 12; ++i)
                 s.node(2, 2);
             straight(s, 2, 2, 2);
             return s.scheme;
         },
         true},
        {"a single node",
         [] {
             SchemeBuilder s;
             s.node(1, 1);
             return s.scheme;
         },
         true},
    };
    for (const Case& c : cases) {
        const auto scheme = c.make();
        ElectricComponentTools indexed(scheme, ElectricComponentTools::INDEXED);
        ElectricComponentTools plain(scheme, ElectricComponentTools::PLAIN_LOOPS);
        for (const auto& wire : scheme->getElectricWires()) {
            NodeList a, b;
            EXPECT_EQ(indexed.findNodesOnWire(wire, a), plain.findNodesOnWire(wire, b)) << c.what;
            EXPECT_EQ(a, b) << c.what;
        }
        if (!c.overlaps)
            continue;
        EXPECT_EQ(indexed.findOverlapingNodes(nullptr), plain.findOverlapingNodes(nullptr)) << c.what;
        NodeList some = scheme->getElectricNodes().mid(scheme->getElectricNodes().size() / 3);
        EXPECT_EQ(indexed.findOverlapingNodes(&some), plain.findOverlapingNodes(&some)) << c.what;
    }
}

TEST(ElectricComponentToolsIndex, followsNodesAndWiresAddedBetweenCalls)
{
    SchemeBuilder s;
    auto w = straight(s, 0, 10, 0);
    ElectricComponentTools tools(s.scheme);
    NodeList found;
    EXPECT_FALSE(tools.findNodesOnWire(w, found));
    auto later = s.node(4, 0);
    EXPECT_TRUE(tools.findNodesOnWire(w, found));
    EXPECT_EQ(found, NodeList{later});
    QList<WirePtr> wires;
    QList<std::shared_ptr<Segment>> segments;
    auto crossing = s.wire(s.node(4, -2), s.node(4, 2), {QPointF(4, -2), QPointF(4, 2)}, {V});
    EXPECT_TRUE(tools.findWireOnNode(later, wires, segments));
    EXPECT_EQ(wires, (QList<WirePtr>{w, crossing}));
    s.scheme->removeElectricWire(crossing);
    EXPECT_TRUE(tools.findWireOnNode(later, wires, segments));
    EXPECT_EQ(wires, QList<WirePtr>{w});
}
