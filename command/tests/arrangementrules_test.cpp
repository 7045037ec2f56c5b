// The arrangement rules as pure functions over the items' extents along one axis: what each kind does,
// the order it keeps, and the shifts it gives for the cases where a wrong formula shows (two items,
// overlapping items, equal centres, packing from either end).
#include "command/cmd/arrangement.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

using namespace cmd::arrangement;
using Kind = cmd::Arrangement::ArrangementType;

namespace {

/// An item from its low edge and size; the centre is the middle.
Extent item(float low, float size)
{
    return {low, low + size, low + size / 2.0f};
}

QVector<Extent> moved(const QVector<Extent>& items, const QVector<float>& shifts)
{
    QVector<Extent> result;
    for (int i = 0; i < items.size(); ++i)
        result << Extent{items[i].low + shifts[i], items[i].high + shifts[i], items[i].centre + shifts[i]};
    return result;
}

} // namespace

TEST(ArrangementKinds, everyKindHasItsOwnCaption)
{
    QSet<QString> seen;
    for (int k = 0; k < cmd::Arrangement::TYPE_COUNT; ++k) {
        const QString text = cmd::Arrangement::caption(Kind(k));
        EXPECT_FALSE(text.isEmpty()) << k;
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen << text;
    }
    // The depth kinds named in the style of the others.
    EXPECT_EQ(cmd::Arrangement::caption(Kind::AlongZEqualInterspace), QStringLiteral("Z arrangement - equal distance"));
    EXPECT_EQ(cmd::Arrangement::caption(Kind::AlignDepth), QStringLiteral("Align depth"));
    EXPECT_EQ(cmd::Arrangement::caption(Kind::AlignToTopElement), QStringLiteral("Align to top element"));
}

TEST(ArrangementKinds, topAndBottomFollowTheDirectionOfY)
{
    struct Case
    {
        Kind kind;
        Rule rule;
        int axis;
        Reference upwards;   // 3D objects and schemes
        Reference downwards; // sheets
    };
    const Case cases[] = {
        {Kind::Horizontal, Rule::Spacing, 0, Reference::Centre, Reference::Centre},
        {Kind::VerticalTop, Rule::Spacing, 1, Reference::High, Reference::Low},
        {Kind::VerticalBottom, Rule::Spacing, 1, Reference::Low, Reference::High},
        {Kind::AlongZFront, Rule::Spacing, 2, Reference::High, Reference::High},
        {Kind::VerticalEqualInterspace, Rule::EqualGaps, 1, Reference::Centre, Reference::Centre},
        {Kind::AlignBottom, Rule::EdgeAlignment, 1, Reference::Low, Reference::High},
        {Kind::AlignTop, Rule::EdgeAlignment, 1, Reference::High, Reference::Low},
        {Kind::AlignBack, Rule::EdgeAlignment, 2, Reference::Low, Reference::Low},
        {Kind::AlignHorizontal, Rule::CentreAlignment, 1, Reference::Centre, Reference::Centre},
        {Kind::AlignVertical, Rule::CentreAlignment, 0, Reference::Centre, Reference::Centre},
        {Kind::AlignToTopElement, Rule::Packing, 1, Reference::High, Reference::Low},
        {Kind::AlignToBottomElement, Rule::Packing, 1, Reference::Low, Reference::High},
        {Kind::AlignToRightElement, Rule::Packing, 0, Reference::High, Reference::High},
        {Kind::AlignToBackElement, Rule::Packing, 2, Reference::Low, Reference::Low},
    };
    for (const Case& c : cases) {
        for (const bool yDown : {false, true}) {
            const Plan plan = planOf(c.kind, yDown);
            EXPECT_EQ(plan.rule, c.rule) << c.kind;
            EXPECT_EQ(plan.axis, c.axis) << c.kind;
            EXPECT_EQ(plan.reference, yDown ? c.downwards : c.upwards) << c.kind << " yDown " << yDown;
        }
    }
    for (int k = 0; k < cmd::Arrangement::TYPE_COUNT; ++k)
        EXPECT_EQ(cmd::Arrangement::isDepthKind(Kind(k)), planOf(Kind(k), false).axis == 2) << k;
}

TEST(ArrangementRules, twoItemsUnderSpacingOrEqualGapsStay)
{
    const QVector<Extent> two{item(0, 4), item(10, 2)};
    for (const Reference r : {Reference::Centre, Reference::Low, Reference::High})
        EXPECT_EQ(spacing(two, r), QVector<float>({0.0f, 0.0f}));
    EXPECT_EQ(equalGaps(two), QVector<float>({0.0f, 0.0f}));
    // One item (a single 3D object): one zero shift, no division by zero.
    EXPECT_EQ(spacing({item(3, 1)}, Reference::Centre), QVector<float>({0.0f}));
    EXPECT_EQ(equalGaps({item(3, 1)}), QVector<float>({0.0f}));
    EXPECT_EQ(pack({item(3, 1)}, Reference::High), QVector<float>({0.0f}));
}

TEST(ArrangementRules, spacingPutsTheMiddleReferenceOnTheMidpoint)
{
    // Outer centres 2 and 22; the middle item's centre goes to 12 whatever its size.
    const QVector<Extent> three{item(0, 4), item(3, 6), item(20, 4)};
    const auto byCentre = spacing(three, Reference::Centre);
    EXPECT_EQ(byCentre[0], 0.0f);
    EXPECT_EQ(byCentre[2], 0.0f);
    EXPECT_FLOAT_EQ(three[1].centre + byCentre[1], 12.0f);
    // By the low edge: 0 and 20, the middle low edge on 10.
    EXPECT_FLOAT_EQ(three[1].low + spacing(three, Reference::Low)[1], 10.0f);
    // Five items: the references stand at equal steps.
    const QVector<Extent> five{item(0, 2), item(1, 2), item(2, 2), item(30, 2), item(40, 2)};
    const auto after = moved(five, spacing(five, Reference::Centre));
    for (int j = 1; j < 5; ++j)
        EXPECT_NEAR(after[j].centre - after[j - 1].centre, 10.0f, 1e-5f) << j;
}

TEST(ArrangementRules, equalGapsAreEqualAlsoWhenTheItemsOverlap)
{
    struct Case
    {
        const char* name;
        QVector<Extent> items;
        float gap;
    };
    const Case cases[] = {
        {"room to spare", {item(0, 2), item(3, 4), item(5, 2), item(20, 2)}, 4.0f},
        // Inner sizes 10 + 10 between outer edges 2 and 8: free space -14 over three gaps.
        {"overlapping", {item(0, 2), item(1, 10), item(4, 10), item(8, 2)}, -14.0f / 3.0f},
    };
    for (const Case& c : cases) {
        const auto after = moved(c.items, equalGaps(c.items));
        EXPECT_EQ(after.first().low, c.items.first().low) << c.name;
        EXPECT_EQ(after.last().low, c.items.last().low) << c.name;
        for (int j = 1; j < after.size(); ++j)
            EXPECT_NEAR(after[j].low - after[j - 1].high, c.gap, 1e-5f) << c.name << " gap " << j;
    }
}

TEST(ArrangementRules, edgeAlignmentLeavesTheExtremeItemAndCentreAlignmentItsMean)
{
    const QVector<Extent> items{item(5, 2), item(-3, 4), item(1, 10)};
    const float left = extremeEdge(items, Reference::Low);
    const float right = extremeEdge(items, Reference::High);
    EXPECT_EQ(left, -3.0f);
    EXPECT_EQ(right, 11.0f);
    const auto toLeft = alignEdges(items, Reference::Low, left);
    EXPECT_EQ(toLeft[1], 0.0f);
    for (const Extent& e : moved(items, toLeft))
        EXPECT_EQ(e.low, -3.0f);
    const auto toRight = alignEdges(items, Reference::High, right);
    EXPECT_EQ(toRight[2], 0.0f);
    for (const Extent& e : moved(items, toRight))
        EXPECT_EQ(e.high, 11.0f);
    for (const Extent& e : moved(items, alignCentres(items, 2.5f)))
        EXPECT_EQ(e.centre, 2.5f);
}

TEST(ArrangementRules, packingKeepsTheOrderEachTouchingTheOneBefore)
{
    // Given out of order; the anchor is the leftmost (Low) or the rightmost (High) after sorting.
    const QVector<Extent> items{item(40, 10), item(0, 10), item(20, 5)};
    for (const Reference anchor : {Reference::Low, Reference::High}) {
        const Outcome outcome = arrange({Rule::Packing, 0, anchor}, items, 0, 0);
        EXPECT_EQ(outcome.order, QVector<int>({1, 2, 0}));
        QVector<Extent> sorted;
        for (int index : outcome.order)
            sorted << items[index];
        const auto after = moved(sorted, outcome.shifts);
        if (anchor == Reference::Low)
            EXPECT_EQ(outcome.shifts.first(), 0.0f);
        else
            EXPECT_EQ(outcome.shifts.last(), 0.0f);
        for (int j = 1; j < 3; ++j)
            EXPECT_EQ(after[j].low, after[j - 1].high) << "anchor " << int(anchor) << " item " << j;
    }
    // The shifts in sorted order: from the left, 10..15 and 15..25; from the right, 35..40 and 25..35.
    EXPECT_EQ(arrange({Rule::Packing, 0, Reference::Low}, items, 0, 0).shifts, QVector<float>({0, -10, -25}));
    EXPECT_EQ(arrange({Rule::Packing, 0, Reference::High}, items, 0, 0).shifts, QVector<float>({25, 15, 0}));
}

TEST(ArrangementRules, equalCentresKeepTheirGivenOrder)
{
    // Four items, three of them on one centre: the sorted order keeps those three as given.
    const QVector<Extent> items{item(4, 2), item(0, 2), item(4, 2), item(4, 2)};
    EXPECT_EQ(sortedOrder(items), QVector<int>({1, 0, 2, 3}));
    const Outcome outcome = arrange(planOf(Kind::Horizontal, false), items, 0, 0);
    EXPECT_EQ(outcome.order, QVector<int>({1, 0, 2, 3}));
    // Alignment rules keep the given order.
    EXPECT_EQ(arrange(planOf(Kind::AlignLeft, false), items, 0, 0).order, QVector<int>({0, 1, 2, 3}));
}

TEST(ArrangementRules, latticeShiftsMoveThereAndBackExactly)
{
    // Single-precision coordinates on the 1/1024 lattice come back bit for bit.
    const float coordinates[] = {0.0f, 12.5f, -301.75f, 1234.0009765625f};
    const float shifts[] = {10.0f / 3.0f, -0.1f, 77.77f, 1e-7f, -2048.3f};
    for (const float x : coordinates)
        for (const float raw : shifts) {
            const float d = onLattice(raw);
            EXPECT_LE(std::fabs(d - raw), 1.0f / 2048.0f);
            const float there = x + d;
            EXPECT_EQ(there - d, x) << x << " " << raw;
        }
    EXPECT_EQ(onLattice(std::nanf("")), 0.0f);
}
