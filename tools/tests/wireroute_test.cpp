// Routes of drawn wires: around nodes and symbol bodies, never along another net's wire, shortest and
// of fewest bends.

#include "tools/wireroute.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <queue>
#include <tuple>

namespace {

// Sums |dx| + |dy| per segment, which equals the drawn length only when no segment is slanted: (0,
// 0) to (3, 4) would count 7, not 5. The tests therefore check axisParallel before they compare
// lengths. A route of no or one point gives 0.
double lengthOf(const QList<QPointF>& route)
{
    double sum = 0;
    for (int i = 0; i + 1 < route.size(); ++i)
        sum += std::abs(route[i + 1].x() - route[i].x()) + std::abs(route[i + 1].y() - route[i].y());
    return sum;
}

// Counts the inner points where a horizontal segment meets a vertical one, so a point in the
// middle of a straight run adds nothing. For (0, 0), (0, 3), (10, 3), (10, 0) the headings are
// vertical, horizontal, vertical: 2 bends.
int bendsOf(const QList<QPointF>& route)
{
    int bends = 0;
    for (int i = 1; i + 1 < route.size(); ++i) {
        const bool inHorizontal = route[i - 1].y() == route[i].y();
        const bool outHorizontal = route[i].y() == route[i + 1].y();
        if (inHorizontal != outHorizontal)
            ++bends;
    }
    return bends;
}

::testing::AssertionResult axisParallel(const QList<QPointF>& route)
{
    for (int i = 0; i + 1 < route.size(); ++i)
        if (route[i].x() != route[i + 1].x() && route[i].y() != route[i + 1].y())
            return ::testing::AssertionFailure() << "a slanted segment after corner " << i;
    return ::testing::AssertionSuccess();
}

WireRoute::Obstacles nodes(const QVector<QPointF>& points)
{
    WireRoute::Obstacles o;
    o.points = points;
    return o;
}

/// The shortest length and fewest bends of a route from a to b on the lattice of whole numbers within
/// the area, by a plain search over every lattice point and heading, each step checked by keepsOff.
std::pair<double, int> plainShortest(const QPoint& a, const QPoint& b, const WireRoute::Obstacles& obstacles,
                                     const QRect& area)
{
    // Qt's contains() is false for a rectangle of zero width or height, and the seeded test makes
    // such bodies. The widening by 1e-4 gives them an inside and makes a lattice point on a body's
    // edge count as in the body.
    const auto inBody = [&](const QPointF& p) {
        for (const QRectF& body : obstacles.bodies)
            if (body.normalized().adjusted(-1e-4, -1e-4, 1e-4, 1e-4).contains(p))
                return true;
        return false;
    };
    // The two ends are let through because a terminal stands on its body's edge. Any other point
    // there is refused here: keepsOff sees one step at a time below, and to it both points of a
    // step are wire ends, which may touch an edge.
    const auto pointOk = [&](const QPoint& p) { return p == a || p == b || !inBody(p); };
    using State = std::tuple<int, int, int>; // x, y, heading (4 before the first step)
    using Cost = std::pair<int, int>;        // length, bends
    // The heading is part of the state because it decides whether the next step costs a bend. Two
    // equally long ways to one point from different sides must both stay open, or the one that
    // goes on straight could be lost.
    std::map<State, Cost> best;
    // Costs compare as pairs, length before bends, so a shorter route wins however often it bends
    // and the bends decide only between equal lengths.
    std::priority_queue<std::pair<Cost, State>, std::vector<std::pair<Cost, State>>, std::greater<>> open;
    open.push({{0, 0}, {a.x(), a.y(), 4}});
    best[{a.x(), a.y(), 4}] = {0, 0};
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        // An entry is not taken out of the queue when a cheaper way to its state turns up; the
        // outdated one is recognised here by its cost and dropped.
        if (best[state] != cost)
            continue;
        const auto [x, y, heading] = state;
        // The first time b is taken from the queue settles the answer for every heading, since
        // each step adds 1 to the length and nothing cheaper can follow.
        if (QPoint(x, y) == b)
            return {double(cost.first), cost.second};
        for (int h = 0; h < 4; ++h) {
            const QPoint next(x + dx[h], y + dy[h]);
            if (!area.contains(next) || !pointOk(next))
                continue;
            if (!WireRoute::keepsOff({QPointF(x, y), QPointF(next)}, obstacles))
                continue;
            // Heading 4 marks the start, so the first step is free of a bend whichever way it
            // goes.
            const Cost c{cost.first + 1, cost.second + (heading != 4 && heading != h ? 1 : 0)};
            const State s{next.x(), next.y(), h};
            const auto known = best.find(s);
            if (known != best.end() && known->second <= c)
                continue;
            best[s] = c;
            open.push({c, s});
        }
    }
    // A negative length means that no route exists within the area; the seeded test relies on this
    // to go on to a wider one.
    return {-1, -1};
}

} // namespace

TEST(WireRoute, everyCaseGivesTheShortestRouteOfFewestBendsThatKeepsOffAll)
{
    struct Case
    {
        const char* what;
        QPointF from, to;
        WireRoute::Obstacles obstacles;
        bool horizontalFirst;
        double length;
        int bends;
        QList<QPointF> exactly; ///< when the shortest route of fewest bends is the only one
    };
    // The ends are 6 apart both ways, so either L is 12 long with 1 bend, its corner at (10, -6)
    // or (4, 0). The node cases below block one or both of these corners.
    const QPointF a(4, -6), b(10, 0);
    WireRoute::Obstacles alongAnother;
    // The wire for this case runs from x = -10 to 30 on the same row. Straight it would be 40
    // long; stepping off the row by 1 and back gives 1 + 40 + 1 = 42 with 2 bends.
    alongAnother.stretches << QLineF(0, -10, 20, -10);
    alongAnother.points << QPointF(0, -10) << QPointF(20, -10);
    WireRoute::Obstacles crossing;
    crossing.stretches << QLineF(0, -10, 20, -10) << QLineF(5, -30, 5, 30);
    WireRoute::Obstacles aboveTheBody;
    // Together the two bodies cover y from -6 to 2 across the row of the wire. Passing at y = 3
    // costs 3 + 10 + 3 = 16, passing at y = -7 costs 7 + 10 + 7 = 24.
    aboveTheBody.bodies << QRectF(QPointF(4, -2), QPointF(6, 2)) << QRectF(QPointF(4, -6), QPointF(6, -1));
    // Two devices side by side, the start at the lower left of the first, the end at the upper left of
    // the second; their other terminals are nodes.
    WireRoute::Obstacles sideBySide;
    sideBySide.bodies << QRectF(QPointF(0, -6), QPointF(6, 0)) << QRectF(QPointF(10, -6), QPointF(16, 0));
    for (int x : {0, 2, 4, 6})
        sideBySide.points << QPointF(x, 0) << QPointF(x, -6);
    for (int x : {12, 14, 16})
        sideBySide.points << QPointF(x, 0) << QPointF(x, -6);
    // The loop above also put a node on the start of the wire; an end of the route must not be an
    // obstacle to itself. The other end, (10, 0), is left out by starting the second loop at 12.
    sideBySide.points.removeAll(QPointF(0, -6));
    sideBySide.points << QPointF(10, -6);
    WireRoute::Obstacles walled = sideBySide;
    // With the wall, the route goes to x = -1, down that column to y = 21, along to x = 10 and
    // back to (10, 0): 1 + 27 + 11 + 21 = 60 with 3 bends. Without it, a column between the
    // devices gives 1 + 10 + 7 = 18.
    walled.bodies << QRectF(QPointF(6.5, -20), QPointF(9.5, 20)); // the gap between them is taken
    const QList<Case> cases{
        {"a free L keeps the first direction asked for",
         a,
         b,
         nodes({QPointF(20, 20)}),
         true,
         12,
         1,
         {a, QPointF(10, -6), b}},
        {"the same vertically", a, b, nodes({QPointF(20, 20)}), false, 12, 1, {a, QPointF(4, 0), b}},
        {"a node on the corner gives the other L", a, b, nodes({QPointF(10, -6)}), true, 12, 1, {a, QPointF(4, 0), b}},
        {"nodes on both corners give three legs of the same length",
         a,
         b,
         nodes({QPointF(10, -6), QPointF(4, 0)}),
         true,
         12,
         2,
         {}},
        {"a node on a middle leg moves it aside, the length stays",
         a,
         b,
         nodes({QPointF(10, -6), QPointF(4, 0), QPointF(7, -3)}),
         true,
         12,
         2,
         {}},
        {"a wire along another net's stretch steps off it by one grid step",
         QPointF(-10, -10),
         QPointF(30, -10),
         alongAnother,
         true,
         42,
         2,
         {}},
        {"crossings at right angles are kept",
         QPointF(10, -20),
         QPointF(10, 0),
         crossing,
         true,
         20,
         0,
         {QPointF(10, -20), QPointF(10, 0)}},
        {"a body between the ends: around its shorter side",
         QPointF(0, 0),
         QPointF(10, 0),
         aboveTheBody,
         true,
         16,
         2,
         {QPointF(0, 0), QPointF(0, 3), QPointF(10, 3), QPointF(10, 0)}},
        {"a lower terminal leaves its body downwards, an upper one is reached from outside",
         QPointF(0, -6),
         QPointF(10, 0),
         sideBySide,
         true,
         18,
         3,
         {}},
        {"no gap between the devices: around the far side", QPointF(0, -6), QPointF(10, 0), walled, true, 60, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QPointF> route = WireRoute::shortest(c.from, c.to, c.obstacles, 1.0, c.horizontalFirst);
        // An assertion that ends the test, because first() and last() below need a route that is
        // not empty.
        ASSERT_GE(route.size(), 2);
        EXPECT_EQ(route.first(), c.from);
        EXPECT_EQ(route.last(), c.to);
        EXPECT_TRUE(axisParallel(route));
        EXPECT_TRUE(WireRoute::keepsOff(route, c.obstacles));
        EXPECT_DOUBLE_EQ(lengthOf(route), c.length);
        EXPECT_EQ(bendsOf(route), c.bends);
        // An empty list means that several routes tie on length and bends, so only those two
        // figures are checked and the search may return any of them.
        if (!c.exactly.isEmpty()) {
            EXPECT_EQ(route, c.exactly);
        }
        // With the other first direction asked for the route is as short and bends as often.
        const QList<QPointF> other = WireRoute::shortest(c.from, c.to, c.obstacles, 1.0, !c.horizontalFirst);
        EXPECT_DOUBLE_EQ(lengthOf(other), c.length);
        EXPECT_EQ(bendsOf(other), c.bends);
    }
}

TEST(WireRoute, keepsOffTellsCrossingsFromStretchesAlongAndTerminalsFromBodies)
{
    WireRoute::Obstacles o;
    o.stretches << QLineF(0, -10, 20, -10);
    // An edge of this body is judged by how the wire meets it: ending at (35, 0) is allowed, since
    // terminals sit there, while turning at (30, 0) or running on to (40, 0) is not.
    o.bodies << QRectF(QPointF(30, 0), QPointF(40, 10));
    o.points << QPointF(50, 50);
    struct Case
    {
        const char* what;
        QList<QPointF> chain;
        bool keepsOff;
    };
    const QList<Case> cases{
        {"the issue's wire along the stretch", {QPointF(-10, -10), QPointF(30, -10)}, false},
        {"a crossing at right angles", {QPointF(10, -20), QPointF(10, 0)}, true},
        {"a stretch that only meets the other's end", {QPointF(20, -10), QPointF(25, -10)}, true},
        {"a parallel one grid step away", {QPointF(-10, -9), QPointF(30, -9)}, true},
        {"a wire ending on the body's edge (its terminal)", {QPointF(35, -5), QPointF(35, 0)}, true},
        {"a wire through the body", {QPointF(35, -5), QPointF(35, 15)}, false},
        {"a wire along the body's edge", {QPointF(30, -5), QPointF(30, 0), QPointF(40, 0)}, false},
        {"a corner on the body's edge", {QPointF(25, -5), QPointF(25, 0), QPointF(30, 0), QPointF(30, -5)}, false},
        {"a wire over a node", {QPointF(40, 50), QPointF(60, 50)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WireRoute::keepsOff(c.chain, o), c.keepsOff) << c.what;
}

TEST(WireRoute, nodesCountOnSegmentsAndCornersAndARowWithANodeBetweenStepsAround)
{
    // Four nodes at distance 1 from the origin: a segment to (2, 0) has one in its middle, one to
    // (0, 1) has one at its very end, and one to (0.5, 0) stops short of them all.
    const QVector<QPointF> around{QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)};
    EXPECT_TRUE(WireRoute::passesAny({QPointF(0, 0), QPointF(2, 0)}, around));
    EXPECT_TRUE(WireRoute::passesAny({QPointF(0, 0), QPointF(0, 1)}, around)) << "a node at the corner";
    EXPECT_FALSE(WireRoute::passesAny({QPointF(0, 0), QPointF(0.5, 0)}, around));
    // Two ends on one row with a node between: the route steps around it.
    const QList<QPointF> around5 =
        WireRoute::shortest(QPointF(0, 0), QPointF(10, 0), nodes({QPointF(5, 0)}), 1.0, true);
    // Leaving the row just before the node and returning just after it is also 12 long but has 4
    // bends. Four points prove that the detour runs the whole way beside the row, with 2 bends.
    ASSERT_EQ(around5.size(), 4);
    EXPECT_FALSE(WireRoute::passesAny(around5, {QPointF(5, 0)}));
    EXPECT_DOUBLE_EQ(lengthOf(around5), 12);
}

TEST(WireRoute, endsOffTheGridKeepTheirOwnRowsAndTheCornersStayOnTheGrid)
{
    const QPointF from(0.3, -1.1), to(4.7, 2.05);
    WireRoute::Obstacles o;
    // Nodes on the corners of both L routes force a middle leg, hence at least four points. That
    // leg has to find a place of its own, such as the grid column x = 0.5, while the outer legs
    // keep the rows or columns of the ends.
    o.points << QPointF(4.7, -1.1) << QPointF(0.3, 2.05);
    const QList<QPointF> route = WireRoute::shortest(from, to, o, 0.5, true);
    ASSERT_GE(route.size(), 4);
    EXPECT_TRUE(axisParallel(route));
    EXPECT_TRUE(WireRoute::keepsOff(route, o));
    // Neither end is on the 0.5 grid, so the sum is of rounded fractions and is compared with a
    // tolerance, not exactly.
    EXPECT_NEAR(lengthOf(route), 4.4 + 3.15, 1e-9);
    for (int i = 1; i + 1 < route.size(); ++i) {
        const bool onGridX = std::abs(route[i].x() / 0.5 - std::round(route[i].x() / 0.5)) < 1e-9;
        const bool onGridY = std::abs(route[i].y() / 0.5 - std::round(route[i].y() / 0.5)) < 1e-9;
        EXPECT_TRUE((onGridX || route[i].x() == from.x() || route[i].x() == to.x()) &&
                    (onGridY || route[i].y() == from.y() || route[i].y() == to.y()))
            << "corner " << i << " at " << route[i].x() << "," << route[i].y();
    }
}

TEST(WireRoute, seededArrangementsGiveARouteThatKeepsOffAllAndIsAsShortAndStraightAsThePlainSearch)
{
    for (quint32 seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        // bounded(n) yields 0 to n - 1; the + 1 makes hi a possible value.
        auto coordinate = [&](int lo, int hi) { return lo + int(random.bounded(hi - lo + 1)); };
        WireRoute::Obstacles o;
        const int bodies = int(random.bounded(7));
        for (int i = 0; i < bodies; ++i) {
            const int x = coordinate(-10, 10), y = coordinate(-10, 10);
            o.bodies << QRectF(QPointF(x, y), QPointF(x + coordinate(0, 6), y + coordinate(0, 6)));
        }
        const int stretches = int(random.bounded(6));
        for (int i = 0; i < stretches; ++i) {
            const int x = coordinate(-12, 12), y = coordinate(-12, 12), length = coordinate(1, 15);
            if (random.bounded(2))
                o.stretches << QLineF(x, y, x + length, y);
            else
                o.stretches << QLineF(x, y, x, y + length);
        }
        const int points = int(random.bounded(8));
        for (int i = 0; i < points; ++i)
            o.points << QPointF(coordinate(-12, 12), coordinate(-12, 12));
        // Ends anywhere but strictly inside a body or on a node: on a body's edge they stand for its
        // terminals.
        auto end = [&]() {
            for (;;) {
                const QPoint p(coordinate(-12, 12), coordinate(-12, 12));
                bool free = !o.points.contains(QPointF(p));
                for (const QRectF& b : o.bodies)
                    if (b.adjusted(1e-3, 1e-3, -1e-3, -1e-3).contains(QPointF(p)))
                        free = false;
                if (free)
                    return p;
            }
        };
        const QPoint from = end();
        const QPoint to = end();
        if (from == to)
            continue;
        const bool horizontalFirst = random.bounded(2) == 0;
        const QList<QPointF> route = WireRoute::shortest(QPointF(from), QPointF(to), o, 1.0, horizontalFirst);
        // The plain search over the same areas as the route search, the first that holds a route.
        std::pair<double, int> plain{-1, -1};
        // Tries margins of 8, 32 and 128 and stops at the first with a route. A wider area could
        // hold a shorter one, so going on after a success would compare the route with a result
        // from a different area.
        for (int margin = 8; margin <= 128 && plain.first < 0; margin *= 4) {
            const QRect area = QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                                   .adjusted(-margin, -margin, margin, margin);
            plain = plainShortest(from, to, o, area);
        }
        if (plain.first < 0) {
            EXPECT_TRUE(route.isEmpty());
            continue;
        }
        ASSERT_GE(route.size(), 2);
        EXPECT_EQ(route.first(), QPointF(from));
        EXPECT_EQ(route.last(), QPointF(to));
        EXPECT_TRUE(axisParallel(route));
        EXPECT_TRUE(WireRoute::keepsOff(route, o));
        EXPECT_DOUBLE_EQ(lengthOf(route), plain.first);
        EXPECT_EQ(bendsOf(route), plain.second);
    }
}

TEST(WireRoute, theObstaclesOfALegAreFoundNearItAndAWireWhoseEndsStandFarAwayStillCounts)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // Captures the scheme variable by reference, so after the loop below has put a new scheme into
    // it the nodes go to that one.
    auto node = [&](float x, float y) {
        auto n = std::make_shared<ElectricNode>(Vec2f(x, y));
        scheme->addElectricNode(n);
        return n;
    };
    struct Case
    {
        const char* what;
        QPointF a, b; ///< the other net's wire, its ends
    };
    const QList<Case> cases{
        {"a short wire with its ends near the leg", QPointF(0, -10), QPointF(20, -10)},
        {"a long wire whose ends stand far outside the area", QPointF(-400, -10), QPointF(400, -10)},
        {"a long vertical one", QPointF(10, -400), QPointF(10, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scheme = std::make_shared<ElectricScheme>();
        auto wire = ElectricWire::makeFromNodes(node(float(c.a.x()), float(c.a.y())),
                                                node(float(c.b.x()), float(c.b.y())), Segment::HORIZONTAL);
        scheme->addElectricWire(wire);
        scheme->updateSegmentsList();
        const double step = 1.0;
        const QPointF from(-10, -10), to(30, -10);
        const bool vertical = c.a.x() == c.b.x();
        // Either leg is 40 long and lies on the row or column of the other wire, so one expected
        // length serves all cases.
        const QPointF legFrom = vertical ? QPointF(10, -30) : from, legTo = vertical ? QPointF(10, 10) : to;
        const WireRoute::Obstacles o = WireRoute::obstaclesOn(*scheme, WireRoute::searchArea(legFrom, legTo, step),
                                                              legFrom, legTo, nullptr, {}, step);
        // Checks the obstacles before the route: had obstaclesOn missed the wire for its distant
        // ends, the straight leg would pass here and the route would be 40 long instead of 1 + 40
        // + 1 = 42.
        EXPECT_FALSE(WireRoute::keepsOff({legFrom, legTo}, o)) << "the straight leg lies along the other wire";
        const QList<QPointF> route = WireRoute::shortest(legFrom, legTo, o, step, true);
        ASSERT_GE(route.size(), 2);
        EXPECT_TRUE(WireRoute::keepsOff(route, o));
        EXPECT_DOUBLE_EQ(lengthOf(route), 42);
    }
}
