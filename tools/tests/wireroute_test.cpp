// Routes between two nodes that run over no other node.

#include "tools/wireroute.h"

#include <gtest/gtest.h>

namespace {

QList<QPointF> L(const QPointF& a, const QPointF& corner, const QPointF& b)
{
    return {a, corner, b};
}

} // namespace

TEST(WireRoute, aRouteOverANodeTakesTheOtherLOrThreeLegs)
{
    const QPointF from(4, -6), to(10, 0);
    struct Case
    {
        const char* what;
        QVector<QPointF> avoid;
        QList<QPointF> given;
        QList<QPointF> expected;
    };
    const QList<Case> cases{
        {"a free route stays", {QPointF(20, 20)}, L(from, QPointF(10, -6), to), L(from, QPointF(10, -6), to)},
        {"the other L", {QPointF(10, -6)}, L(from, QPointF(10, -6), to), L(from, QPointF(4, 0), to)},
        {"three legs between the two blocked corners",
         {QPointF(10, -6), QPointF(4, 0)},
         L(from, QPointF(10, -6), to),
         {from, QPointF(7, -6), QPointF(7, 0), to}},
        {"a node on the way of the middle leg moves it aside",
         {QPointF(10, -6), QPointF(4, 0), QPointF(7, -3)},
         L(from, QPointF(10, -6), to),
         {from, QPointF(4, -3.5), QPointF(10, -3.5), to}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QPointF> route = WireRoute::avoiding(from, to, c.given, c.avoid, 1.0);
        EXPECT_FALSE(WireRoute::passesAny(route, c.avoid));
        ASSERT_EQ(route.size(), c.expected.size());
        EXPECT_EQ(route.first(), from);
        EXPECT_EQ(route.last(), to);
        if (c.expected.size() == 3)
            EXPECT_EQ(route, c.expected);
        for (int i = 0; i + 1 < route.size(); ++i)
            EXPECT_TRUE(route[i].x() == route[i + 1].x() || route[i].y() == route[i + 1].y()) << "axis-parallel";
    }
}

TEST(WireRoute, nodesCountOnSegmentsAndCornersAndARowWithANodeBetweenStepsAround)
{
    const QVector<QPointF> around{QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)};
    EXPECT_TRUE(WireRoute::passesAny({QPointF(0, 0), QPointF(2, 0)}, around));
    EXPECT_TRUE(WireRoute::passesAny({QPointF(0, 0), QPointF(0, 1)}, around)) << "a node at the corner";
    EXPECT_FALSE(WireRoute::passesAny({QPointF(0, 0), QPointF(0.5, 0)}, around));
    // Two ends on one row with a node between: the route steps around it.
    const QList<QPointF> around5 = WireRoute::avoiding(QPointF(0, 0), QPointF(10, 0), {}, {QPointF(5, 0)}, 1.0);
    ASSERT_EQ(around5.size(), 4);
    EXPECT_FALSE(WireRoute::passesAny(around5, {QPointF(5, 0)}));
}
