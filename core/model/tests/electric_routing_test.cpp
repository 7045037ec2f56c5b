// Wire routing: routes between nodes, reshaping when an end moves, segment drags with their snap, and
// the normalising operations.

#include "core/model/tests/electrictestsupport.h"

using electrictest::SwitchesGuard;

namespace {

struct Seg
{
    double x1, y1, x2, y2;
    Segment::Orientation orientation;
};

std::shared_ptr<ElectricWire> wireOf(std::initializer_list<Seg> route)
{
    auto wire = std::make_shared<ElectricWire>();
    for (const Seg& s : route) {
        auto segment = std::make_shared<Segment>(gp_Pnt(s.x1, s.y1, 0), gp_Pnt(s.x2, s.y2, 0), false);
        segment->setOrientation(s.orientation);
        wire->addSegment(segment);
    }
    return wire;
}

void expectRoute(ElectricWire& wire, std::initializer_list<Seg> route)
{
    const auto& segments = *wire.getSegments();
    ASSERT_EQ(segments.size(), int(route.size()));
    int i = 0;
    for (const Seg& s : route) {
        const Segment& actual = *segments.at(i);
        EXPECT_NEAR(actual.getFirstPoint().X(), s.x1, 1e-6) << "segment " << i;
        EXPECT_NEAR(actual.getFirstPoint().Y(), s.y1, 1e-6) << "segment " << i;
        EXPECT_NEAR(actual.getLastPoint().X(), s.x2, 1e-6) << "segment " << i;
        EXPECT_NEAR(actual.getLastPoint().Y(), s.y2, 1e-6) << "segment " << i;
        EXPECT_EQ(actual.getOrientation(), s.orientation) << "segment " << i;
        ++i;
    }
}

constexpr auto H = Segment::HORIZONTAL;
constexpr auto V = Segment::VERTICAL;
constexpr auto R = Segment::DIAGONAL_RISING;

} // namespace

TEST(WireRouting, routesBetweenNodes)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(10, 5));
    auto c = std::make_shared<ElectricNode>(Vec2f(10, 0));
    auto vertical = ElectricWire::makeFromNodes(a, b, V);
    expectRoute(*vertical, {{0, 0, 0, 5, V}, {0, 5, 10, 5, H}});
    auto horizontal = ElectricWire::makeFromNodes(a, b, H);
    expectRoute(*horizontal, {{0, 0, 10, 0, H}, {10, 0, 10, 5, V}});
    auto other = ElectricWire::makeFromNodes(a, b, Segment::UNDEFINED);
    expectRoute(*other, {{0, 0, 10, 0, H}, {10, 0, 10, 5, V}});
    auto aligned = ElectricWire::makeFromNodes(a, c, H);
    expectRoute(*aligned, {{0, 0, 10, 0, H}, {10, 0, 10, 0, V}});
    auto same = ElectricWire::makeFromNodes(a, std::make_shared<ElectricNode>(Vec2f(0, 0)), R);
    expectRoute(*same, {{0, 0, 0, 0, R}});
    EXPECT_TRUE(vertical->getAddedSegments(false).isEmpty());
    EXPECT_EQ(vertical->getNodeNo(0), a);
    EXPECT_TRUE(b->isConnectedWith(vertical));
    for (const auto& w : {vertical, horizontal, other, aligned, same})
        w->clearConnectedNodes();
}

TEST(WireRouting, movingAnEndReshapesTheSegmentsNextToIt)
{
    // One segment: a perpendicular zero-length segment at the far end opens into an elbow.
    auto one = wireOf({{0, 0, 10, 0, H}});
    one->nodeTranslation(0, Vec2f(0, 3));
    expectRoute(*one, {{0, 3, 10, 3, H}, {10, 3, 10, 0, V}});
    EXPECT_EQ(one->getAddedSegments(true).size(), 1);
    EXPECT_TRUE(one->getAddedSegments(false).isEmpty());

    // End 1 on a vertical last segment.
    auto route = wireOf({{0, 0, 5, 0, H}, {5, 0, 5, 5, V}});
    route->nodeTranslation(1, Vec2f(2, 1));
    expectRoute(*route, {{0, 0, 7, 0, H}, {7, 0, 7, 6, V}});

    // A diagonal neighbour: the junction slides along the 45-degree line.
    auto diagonal = wireOf({{0, 0, 2, 2, R}, {2, 2, 10, 2, H}});
    diagonal->nodeTranslation(1, Vec2f(1, 1));
    expectRoute(*diagonal, {{0, 0, 3, 3, R}, {3, 3, 11, 3, H}});

    // Any other index changes no segment; a global move ignores the node.
    route->nodeTranslation(5, Vec2f(9, 9));
    expectRoute(*route, {{0, 0, 7, 0, H}, {7, 0, 7, 6, V}});
    route->setGlobalTranslation(true);
    route->nodeTranslation(1, Vec2f(9, 9));
    expectRoute(*route, {{0, 0, 7, 0, H}, {7, 0, 7, 6, V}});
}

TEST(WireRouting, movingAFreeNodeMovesItsWiresEnds)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(10, 5));
    auto wire = ElectricWire::makeFromNodes(a, b, H);
    b->translate(Vec2f(0, 2), false);
    expectRoute(*wire, {{0, 0, 10, 0, H}, {10, 0, 10, 7, V}});
    EXPECT_EQ(b->getPosition(), Vec2f(10, 7));
    // Moved as part of a larger move, a free node leaves its wires to the caller.
    b->translate(Vec2f(0, 2), true);
    expectRoute(*wire, {{0, 0, 10, 0, H}, {10, 0, 10, 7, V}});
    wire->clearConnectedNodes();
}

TEST(WireRouting, draggedMiddleSegmentSnapsHoldsAndReleases)
{
    SwitchesGuard guard;
    ElectricScheme::segmentSnapRadius = 0.5f;
    auto wire = wireOf({{0, 0, 0, 2, V}, {0, 2, 6, 2, H}, {6, 2, 6, 5, V}});
    wire->translateSegmentByIndex(Vec2f(0, -1.7f), 1);
    // The vertical neighbour before it is now 0.3 long: the segment jumps onto its far point.
    expectRoute(*wire, {{0, 0, 0, 0, V}, {0, 0, 6, 0, H}, {6, 0, 6, 5, V}});
    EXPECT_EQ(wire->getSnapIndex(), 0);
    // A small step is gathered and does not move it (0.3 back from the jump plus 0.15).
    wire->translateSegmentByIndex(Vec2f(0, 0.15f), 1);
    expectRoute(*wire, {{0, 0, 0, 0, V}, {0, 0, 6, 0, H}, {6, 0, 6, 5, V}});
    // Once the steps leave the radius the segment goes where the drag has put it: 2 - 1.7 + 0.3.
    wire->translateSegmentByIndex(Vec2f(0, 0.15f), 1);
    expectRoute(*wire, {{0, 0, 0, 0.6, V}, {0, 0.6, 6, 0.6, H}, {6, 0.6, 6, 5, V}});
    EXPECT_EQ(wire->getSnapIndex(), -1);
}

TEST(WireRouting, draggingTheFirstSegmentOpensAZeroLengthSegmentBeforeIt)
{
    SwitchesGuard guard;
    ElectricScheme::segmentSnapRadius = 0.5f;
    auto wire = wireOf({{0, 0, 10, 0, H}, {10, 0, 10, 5, V}});
    wire->select();
    wire->translateSegmentByPointer(Vec2f(0, 0.2f), wire->getSegments()->first());
    // The new segment is shorter than the radius: the snap pulls the segment back.
    expectRoute(*wire, {{0, 0, 0, 0, V}, {0, 0, 10, 0, H}, {10, 0, 10, 5, V}});
    EXPECT_EQ(wire->getAddedSegments(true).size(), 1);
    wire->translateSegmentByIndex(Vec2f(0, 1.0f), 1);
    expectRoute(*wire, {{0, 0, 0, 1.2, V}, {0, 1.2, 10, 1.2, H}, {10, 1.2, 10, 5, V}});
}

TEST(WireRouting, wholeWireMovesAndNormalising)
{
    auto wire = wireOf({{0, 0, 1, 0, H}, {1, 0, 2, 0, H}, {2, 0, 3, 0, H}});
    wire->translateSegmentByIndex(Vec2f(1, 1), 0);
    expectRoute(*wire, {{1, 1, 2, 1, H}, {2, 1, 3, 1, H}, {3, 1, 4, 1, H}});
    wire->mergeSegmentsWithSameOrientation();
    expectRoute(*wire, {{1, 1, 4, 1, H}});

    auto zero = wireOf({{0, 0, 0, 0, H}});
    zero->removeZeroLenSegments();
    EXPECT_EQ(zero->getSegments()->size(), 1);

    auto messy = wireOf({{0, 0, 5, 0, H}, {5, 0, 5, 0, V}, {5, 0, 9, 0, H}, {9, 0, 9, 3, V}});
    messy->removeZeroLenSegments();
    expectRoute(*messy, {{0, 0, 9, 0, H}, {9, 0, 9, 3, V}});
}

TEST(WireRouting, directionFollowsTheEndNodes)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(5, 5));
    auto wire = wireOf({{5, 0, 0, 0, H}, {5, 5, 5, 0, V}});
    wire->setNodeNo(a, 0);
    wire->setNodeNo(b, 1);
    wire->fixWire();
    expectRoute(*wire, {{0, 0, 5, 0, H}, {5, 0, 5, 5, V}});

    wire->reverseDirection();
    EXPECT_EQ(wire->getNodeNo(0), b);
    EXPECT_EQ(wire->getNodeNo(1), a);
    const auto& segments = *wire->getSegments();
    for (int i = 1; i < segments.size(); ++i)
        EXPECT_LT(segments.at(i)->getFirstPoint().Distance(segments.at(i - 1)->getLastPoint()), 1e-9);
    EXPECT_LT(segments.first()->getFirstPoint().Distance(gp_Pnt(5, 5, 0)), 1e-9);
    wire->clearConnectedNodes();
}
