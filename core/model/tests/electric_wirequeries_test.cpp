// Wire queries: the segment at a point or near a node, crossings, grid snap points, loops, equal routes,
// connectivity through nodes and elements, and the drawn length.

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/tests/electrictestsupport.h"

namespace {

// The orientation is not worked out from the points: the caller must pass one that fits them, as
// lookups by point depend on it.
std::shared_ptr<Segment> segment(double x0, double y0, double x1, double y1, Segment::Orientation orientation)
{
    auto s = std::make_shared<Segment>(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y1, 0), false);
    s->setOrientation(orientation);
    return s;
}

// The wire gets no end nodes, so what these tests find comes from the segments alone. Their order
// counts, since some lookups return the first match.
std::shared_ptr<ElectricWire> wireOf(const QList<std::shared_ptr<Segment>>& segments)
{
    auto wire = std::make_shared<ElectricWire>();
    for (const auto& s : segments)
        wire->addSegment(s);
    return wire;
}

// A null argument leaves that end empty. No segments are added, so the tests using such a wire see
// only how its nodes link it.
std::shared_ptr<ElectricWire> joined(const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b)
{
    auto wire = std::make_shared<ElectricWire>();
    if (a)
        wire->setNodeNo(a, 0);
    if (b)
        wire->setNodeNo(b, 1);
    return wire;
}

/// Breaks the node-component cycles so that everything is freed.
struct Detacher
{
    // Strong references: the components stay alive until the destructor has unlinked them. Tests
    // declare the Detacher before their components, so it is destroyed after those locals, even
    // when an assertion returns early.
    QList<std::shared_ptr<ElectricComponent>> components;
    ~Detacher()
    {
        for (const auto& c : components) {
            c->clearConnectedNodes();
            // A node also keeps a list of what hangs on it, so it needs a second clearing that
            // other components don't have.
            if (auto node = std::dynamic_pointer_cast<ElectricNode>(c))
                node->clearConnectedComponents();
        }
    }
};

} // namespace

TEST(ElectricWireQueries, segmentAtAPointFollowsTheOrientationAndTolerance)
{
    // An L: horizontal (0,0)-(2,0), then vertical up to (2,3); a diagonal wire beside it.
    auto horizontal = segment(0, 0, 2, 0, Segment::HORIZONTAL);
    auto vertical = segment(2, 0, 2, 3, Segment::VERTICAL);
    auto wire = wireOf({horizontal, vertical});
    auto rising = segment(0, 0, 2, 2, Segment::DIAGONAL_RISING);
    auto falling = segment(0, 2, 2, 0, Segment::DIAGONAL_FALLING);
    auto diagonals = wireOf({rising, falling});

    const struct
    {
        // A reference to the test's local pointer, which must outlive the table.
        const std::shared_ptr<ElectricWire>& wire;
        // Floats near 2 are about 2.4e-7 apart, so 2.00002f really lies about 2e-5 off the
        // vertical, twice the tolerance, and must miss.
        Vec2f point;
        std::shared_ptr<Segment> expected;
        const char* what;
    } cases[] = {
        {wire, {2, 0}, horizontal, "the shared end gives the earlier segment"},
        {wire, {1, 0.5e-5f}, horizontal, "half the tolerance beside the horizontal"},
        {wire, {1, 2e-5f}, nullptr, "twice the tolerance beside it"},
        {wire, {-0.5e-5f, 0}, horizontal, "half the tolerance beyond its end"},
        {wire, {2, 1.5f}, vertical, "on the vertical"},
        {wire, {2.00002f, 1.5f}, nullptr, "beside the vertical"},
        {wire, {2, 3.1f}, nullptr, "beyond the vertical"},
        {diagonals, {0.5f, 0.5f}, rising, "on the rising diagonal"},
        {diagonals, {1.5f, 0.5f}, falling, "on the falling diagonal"},
        {diagonals, {0.5f, 0.6f}, nullptr, "off both diagonals"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.wire->getSegmentWithPos(c.point), c.expected) << c.what;

    // Segments of older data carry no orientation: they never match.
    auto undefined = wireOf({segment(0, 0, 2, 0, Segment::UNDEFINED)});
    EXPECT_EQ(undefined->getSegmentWithPos(Vec2f(1, 0)), nullptr);

    // This node is not connected to the wire; it merely lies at (2, 3), where the vertical ends,
    // so the match is made by position.
    auto node = std::make_shared<ElectricNode>(Vec2f(2, 3));
    EXPECT_EQ(wire->getSegmentWithNode(node), vertical);
    EXPECT_EQ(wire->getSegmentWithNode(nullptr), nullptr);
}

TEST(ElectricWireQueries, nodeCollisionReturnsTheFirstSegmentWithinTheTolerance)
{
    auto horizontal = segment(0, 0, 4, 0, Segment::HORIZONTAL);
    auto vertical = segment(4, 0, 4, 3, Segment::VERTICAL);
    auto wire = wireOf({horizontal, vertical});
    // The node lies 0.3 above the horizontal: inside a tolerance of 0.5, outside 0.1. The nearest
    // point is its foot on the segment, (1, 0).
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 0.3f));
    gp_Pnt nearest;
    EXPECT_EQ(wire->collisiton(node, nearest, 0.5f), horizontal);
    EXPECT_NEAR(nearest.X(), 1, 1e-6);
    EXPECT_NEAR(nearest.Y(), 0, 1e-6);
    EXPECT_EQ(wire->collisiton(node, nearest, 0.1f), nullptr);

    // It lies 0.2 beside the vertical but about 2 from the horizontal's closest point, (4, 0), so
    // the first segment is passed over.
    auto nearVertical = std::make_shared<ElectricNode>(Vec2f(4.2f, 2));
    EXPECT_EQ(wire->collisiton(nearVertical, nearest, 0.5f), vertical);
    EXPECT_NEAR(nearest.Y(), 2, 1e-6);
}

TEST(ElectricWireQueries, crossingsOfTwoWiresAndOfASceneRectangle)
{
    auto horizontal = wireOf({segment(0, 0, 4, 0, Segment::HORIZONTAL)});
    auto vertical = wireOf({segment(2, -1, 2, 1, Segment::VERTICAL)});
    // The point (2, 0) lies inside both segments, and a crossing is reported once.
    EXPECT_EQ(horizontal->collision(vertical), (QList<QPointF>{{2, 0}}));
    // The two overlap from x 1 to x 4, yet no point is expected.
    auto sameLine = wireOf({segment(1, 0, 6, 0, Segment::HORIZONTAL)});
    EXPECT_TRUE(horizontal->collision(sameLine).isEmpty()) << "parallel segments never cross";
    EXPECT_TRUE(horizontal->collision(std::make_shared<ElectricWire>()).isEmpty());
    EXPECT_TRUE(std::make_shared<ElectricWire>()->collision(vertical).isEmpty());
    // The line through x 7 would meet the horizontal's line at (7, 0), but that segment ends at x
    // 4: crossings count only within the segments.
    auto apart = wireOf({segment(7, -1, 7, 1, Segment::VERTICAL)});
    EXPECT_TRUE(horizontal->collision(apart).isEmpty());

    // Scene rectangles: the wire at scheme y 1 lies at scene y -1.
    auto high = wireOf({segment(0, 1, 4, 1, Segment::HORIZONTAL)});
    // This rectangle spans scene y -2 to 0 and holds -1; the next spans 0 to 2 and doesn't.
    // Without turning the y axis round, both answers would be reversed.
    EXPECT_TRUE(high->collision(QRectF(1, -2, 1, 2)));
    EXPECT_FALSE(high->collision(QRectF(1, 0, 1, 2)));
    EXPECT_FALSE(std::make_shared<ElectricWire>()->collision(QRectF(-10, -10, 20, 20)));
}

TEST(ElectricWireQueries, gridSnapPointsOfTheDraggedSegmentOrOfSelectedEnds)
{
    electrictest::SwitchesGuard guard;
    Detacher detach;
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(4, 4));
    auto wire = joined(a, b);
    detach.components = {a, b, wire};
    wire->addSegment(segment(0, 0, 2, 2, Segment::DIAGONAL_RISING));
    wire->addSegment(segment(2, 2, 4, 2, Segment::HORIZONTAL));
    wire->addSegment(segment(4, 2, 4, 4, Segment::VERTICAL));

    a->select();
    EXPECT_TRUE(wire->getGridSnapPoints().isEmpty()) << "only one end selected";
    b->select();
    // The qualified call runs the base class version, so with both ends selected the wire must
    // answer just as a plain component does.
    EXPECT_EQ(wire->getGridSnapPoints(), wire->ElectricComponent::getGridSnapPoints());
    EXPECT_EQ(wire->getGridSnapPoints().size(), 2);

    wire->select();
    // The handles are brought up to date before one is looked up by its position.
    wire->updateEditRects();
    // Scene (1, -1) is scheme (1, 1), the middle of the diagonal from (0, 0) to (2, 2).
    wire->updateMoveableSegment(QPointF(1, -1)); // the diagonal's handle, scene coordinates
    // Fatal on purpose: the snap points below mean nothing if another segment was picked.
    ASSERT_EQ(wire->getMoveableSegment(), wire->getSegments()->at(0));
    EXPECT_EQ(wire->getGridSnapPoints(), (QSet<QPointF>{{0, 0}, {2, 2}})) << "a diagonal snaps by its ends";
    // Scene (3, -2) is scheme (3, 2), the middle of the segment from (2, 2) to (4, 2), and that
    // middle is also the one snap point expected.
    wire->updateMoveableSegment(QPointF(3, -2));
    ASSERT_EQ(wire->getMoveableSegment(), wire->getSegments()->at(1));
    EXPECT_EQ(wire->getGridSnapPoints(), (QSet<QPointF>{{3, 2}})) << "a straight one by its middle";
}

TEST(ElectricWireQueries, closedLoopsJoinTheSameTwoNodes)
{
    Detacher detach;
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(1, 0));
    auto c = std::make_shared<ElectricNode>(Vec2f(2, 0));
    auto ab = joined(a, b);
    auto ab2 = joined(a, b);
    auto ba = joined(b, a);
    auto ac = joined(a, c);
    // Without nodes there is no cycle to break, so these two are not handed to the Detacher.
    auto loose1 = std::make_shared<ElectricWire>();
    auto loose2 = std::make_shared<ElectricWire>();
    // Its end 1 stays empty. Sharing only node a with another wire is not enough for a loop, just
    // as with the wire to c.
    auto halfA = joined(a, nullptr);
    detach.components = {a, b, c, ab, ab2, ba, ac, halfA};
    EXPECT_TRUE(ab->closedLoop(ab2));
    EXPECT_TRUE(ab->closedLoop(ba));
    EXPECT_TRUE(ba->closedLoop(ab));
    EXPECT_FALSE(ab->closedLoop(ac));
    // The ends are compared as they are, so two empty pairs count as equal. A caller that means
    // real loops has to look for nodes first.
    EXPECT_TRUE(loose1->closedLoop(loose2)) << "two wires without nodes";
    EXPECT_FALSE(ab->closedLoop(halfA));
    EXPECT_FALSE(ab->closedLoop(nullptr));
}

TEST(ElectricWireQueries, routesCompareInEitherDirectionIgnoringDegenerateSegments)
{
    // The route runs (0, 0), (2, 0), (2, 3). A match must follow these points from the first to
    // the last or wholly backwards.
    auto route = wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL), segment(2, 0, 2, 3, Segment::VERTICAL)});
    const struct
    {
        // In the zero-length case the segment from (2, 0) to (2, 0) drops out, leaving two against
        // two. In the last case each segment lies in the right place, but the first runs against
        // the second, so neither direction fits.
        std::shared_ptr<ElectricWire> other;
        bool expected;
        const char* what;
    } cases[] = {
        {wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL), segment(2, 0, 2, 3, Segment::VERTICAL)}), true, "a copy"},
        {wireOf({segment(2, 3, 2, 0, Segment::VERTICAL), segment(2, 0, 0, 0, Segment::HORIZONTAL)}), true,
         "the reversed copy"},
        {wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL), segment(2, 0, 2, 0, Segment::VERTICAL),
                 segment(2, 0, 2, 3, Segment::VERTICAL)}),
         true, "an extra zero-length segment"},
        {wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL), segment(2, 0, 2, 4, Segment::VERTICAL)}), false,
         "a longer second leg"},
        {wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL)}), false, "fewer segments"},
        {wireOf({segment(2, 0, 0, 0, Segment::HORIZONTAL), segment(2, 0, 2, 3, Segment::VERTICAL)}), false,
         "one segment turned round"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(route->compareSegments(c.other), c.expected) << c.what;
        // Asked both ways, because a comparison that looked only at its own segments could accept
        // a shorter route from one side.
        EXPECT_EQ(c.other->compareSegments(route), c.expected) << c.what << ", asked the other way";
    }
    // A single zero-length segment drops out and leaves nothing, which equals a wire that never
    // had segments.
    auto dot = wireOf({segment(1, 1, 1, 1, Segment::HORIZONTAL)});
    EXPECT_TRUE(dot->compareSegments(std::make_shared<ElectricWire>())) << "nothing left on either side";
}

TEST(ElectricWireQueries, connectivityThroughNodesAndThroughElements)
{
    // n0 --wireA-- t1 [element] t2 --wireB-- n3, and wireC from n0 to n4; wireD stands apart.
    Detacher detach;
    auto element = std::make_shared<ElectricElement>();
    // The symbol's two node positions, (0, 0) and (2, 0), are where t1 and t2 are put.
    element->setElectricSymbol(electrictest::twoTerminalSymbol());
    auto t1 = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto t2 = std::make_shared<ElectricNode>(Vec2f(2, 0));
    element->addElectricNode(t1);
    element->addElectricNode(t2);
    auto n0 = std::make_shared<ElectricNode>(Vec2f(-3, 0));
    auto n3 = std::make_shared<ElectricNode>(Vec2f(5, 0));
    auto n4 = std::make_shared<ElectricNode>(Vec2f(-3, 4));
    auto wireA = joined(n0, t1);
    auto wireB = joined(t2, n3);
    // Here n0 is end 1, while for wireA it is end 0: the search may not depend on which end is
    // shared.
    auto wireC = joined(n4, n0);
    auto wireD = joined(std::make_shared<ElectricNode>(Vec2f(9, 9)), nullptr);
    // The node of wireD has no variable of its own, so it is fetched from the wire to be unlinked
    // too.
    detach.components = {element, t1, t2, n0, n3, n4, wireA, wireB, wireC, wireD, wireD->getNodeNo(0)};

    EXPECT_TRUE(wireA->isConnectedWithWire(wireB)) << "through the element's two terminals";
    // Takes several hops: from t2 across the element to t1, along wireA to n0, and on to wireC.
    EXPECT_TRUE(wireB->isConnectedWithWire(wireC));
    EXPECT_TRUE(wireA->isConnectedWithWire(wireA));
    EXPECT_FALSE(wireA->isConnectedWithWire(wireD));
    // Asked from both sides, as each search starts from a different wire.
    EXPECT_FALSE(wireD->isConnectedWithWire(wireA));

    // The set is both the result and the record of visited wires, and the starting wire is put in
    // it as well. It must therefore be empty for a full search.
    QSet<std::shared_ptr<ElectricWire>> reached;
    wireA->connectedWires(reached);
    EXPECT_EQ(reached, (QSet<std::shared_ptr<ElectricWire>>{wireA, wireC})) << "elements are not crossed";
    // Wires already in the result are neither walked through nor added again.
    QSet<std::shared_ptr<ElectricWire>> stopped{wireA};
    wireC->connectedWires(stopped);
    EXPECT_EQ(stopped, (QSet<std::shared_ptr<ElectricWire>>{wireA, wireC}));

    // Directly connected: the wire itself, its end nodes and whatever hangs on them.
    EXPECT_TRUE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(wireA)));
    // The casts pass each argument as a plain component, so the wire has to find out for itself
    // what kind it got.
    EXPECT_TRUE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(n0)));
    EXPECT_TRUE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(wireC)));
    EXPECT_TRUE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(element)));
    // wireB touches only t2, which is not an end of wireA. This query stops at what hangs on the
    // wire's own nodes, whereas isConnectedWithWire goes on through the element.
    EXPECT_FALSE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(wireB)));
    EXPECT_FALSE(wireA->isConnectedWith(std::shared_ptr<ElectricComponent>(n3)));
}

TEST(ElectricWireQueries, aLongChainIsSearchedWithoutLosingItsWay)
{
    // A ring of wires: the search must stop at wires it has seen.
    Detacher detach;
    QList<std::shared_ptr<ElectricNode>> nodes;
    for (int i = 0; i < 40; ++i)
        nodes.append(std::make_shared<ElectricNode>(Vec2f(float(i), 0)));
    QList<std::shared_ptr<ElectricWire>> ring;
    // The modulo closes the ring: wire 39 joins node 39 to node 0.
    for (int i = 0; i < 40; ++i)
        ring.append(joined(nodes.at(i), nodes.at((i + 1) % 40)));
    auto outside = joined(std::make_shared<ElectricNode>(Vec2f(-5, -5)), std::make_shared<ElectricNode>(Vec2f(-6, -5)));
    for (const auto& n : nodes)
        detach.components.append(n);
    for (const auto& w : ring)
        detach.components.append(w);
    detach.components << outside << outside->getNodeNo(0) << outside->getNodeNo(1);

    // Wire 20 is opposite wire 0, with 19 wires between them either way round, so no short cut
    // exists.
    EXPECT_TRUE(ring.first()->isConnectedWithWire(ring.at(20)));
    // A search with no hit has to go through the whole ring and still end; without a record of
    // visited wires it would circle for ever.
    EXPECT_FALSE(ring.first()->isConnectedWithWire(outside));
    QSet<std::shared_ptr<ElectricWire>> all;
    ring.at(7)->connectedWires(all);
    // Starting at wire 7 gives all 40, the starting wire included.
    EXPECT_EQ(all.size(), 40);
}

TEST(ElectricWireQueries, drawnLengthSumsTheSegments)
{
    auto wire = wireOf({segment(0, 0, 2, 0, Segment::HORIZONTAL), segment(2, 0, 2, 0, Segment::VERTICAL),
                        segment(2, 0, 2, 3, Segment::VERTICAL), segment(2, 3, 3, 4, Segment::DIAGONAL_RISING)});
    // The lengths are 2, 0, 3 and the root of 2, about 6.414 together; the zero-length segment
    // adds nothing. The tolerance allows for float rounding.
    EXPECT_NEAR(wire->calculateSummarySegmentsLen(), 5 + std::sqrt(2.0), 1e-5);
    EXPECT_EQ(std::make_shared<ElectricWire>()->calculateSummarySegmentsLen(), 0.0f);
}
