/*
 * Pins down the value behaviour of the 2D figures: type codes, equality tolerances, centres, and
 * what happens to the visible and selected flags when a figure is cloned, copy-constructed or
 * assigned. The kinds differ on that last point, so the tests put a source into a non-default
 * state first and then read the flags of the result. Further tests write through the pointers from
 * as_points to show that they reach the figure's own storage. The last test covers
 * TemporaryFigure, which passes show and hide on to a figure it shares with its creator.
 */
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/figures/temporaryfigure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Gives a figure the opposite of both default flags, so a copy that resets them can be told from
// one that carries them over.
template <typename F> void selectAndHide(F& figure)
{
    figure.select();
    figure.hide();
}
} // namespace

TEST(Figure2d, kindsReportTheirTypeCodes)
{
    EXPECT_EQ(Segment2d().getType(), 1);
    EXPECT_EQ(Ellipse2d().getType(), 3);
    EXPECT_EQ(Rectangle2d().getType(), 5);
    // The clone comes back as a pointer to the base, so its code shows that the concrete kind was
    // copied.
    EXPECT_EQ(Segment2d().clone()->getType(), 1);
}

TEST(Figure2d, segmentsUseTheToolkitPointEquality)
{
    const Segment2d a(QPointF(0, 0), QPointF(1, 1));
    EXPECT_TRUE(a == Segment2d(QPointF(0, 0), QPointF(1, 1 + 1e-13)));
    // 1e-11 is beyond the toolkit's 1e-12.
    EXPECT_FALSE(a == Segment2d(QPointF(0, 0), QPointF(1, 1 + 1e-11)));
    // The third argument is the attribute, and it takes part in equality: identical points with 7
    // against the default are unequal.
    EXPECT_FALSE(a == Segment2d(QPointF(0, 0), QPointF(1, 1), 7));
    EXPECT_TRUE(Ellipse2d(QPointF(2, 0), QPointF(0, 1), QPointF(0, 0)) ==
                Ellipse2d(QPointF(2, 0), QPointF(0, 1), QPointF(0, 0)));
    // Rectangles are as strict as segments here: 1e-11 on one corner already separates them.
    EXPECT_FALSE(Rectangle2d(QPointF(0, 0), QPointF(1, 1)) == Rectangle2d(QPointF(0, 0), QPointF(1, 1 + 1e-11)));
}

TEST(Figure2d, centresOfGravityAndPointsOfTheSimpleKinds)
{
    Segment2d s(QPointF(0, 0), QPointF(2, 4));
    // The midpoint of the two ends: (0 + 2) / 2 = 1 and (0 + 4) / 2 = 2.
    EXPECT_EQ(s.getCenterOfGravity(), QPointF(1, 2));
    Rectangle2d r(QPointF(-1, -1), QPointF(3, 1));
    EXPECT_EQ(r.getCenterOfGravity(), QPointF(1, 0));
    Ellipse2d e(QPointF(2, 0), QPointF(0, 1), QPointF(5, 6));
    // An ellipse reports its stored centre, the third constructor argument; averaging its three
    // points would give 7/3 for both coordinates.
    EXPECT_EQ(e.getCenterOfGravity(), QPointF(5, 6));

    // Moving through the pointers moves the figure.
    QList<QPointF*> points = s.as_points();
    // Asserted rather than expected, because the next statement dereferences index 1.
    ASSERT_EQ(points.size(), 2);
    *points[1] = QPointF(4, 4);
    EXPECT_EQ(s.getSecondPoint(), QPointF(4, 4));
    EXPECT_EQ(e.as_points().size(), 3);
    // Two separate calls must yield the same address, so the list points at the stored centre and
    // not at a temporary.
    EXPECT_EQ(e.as_points().at(2), e.as_points().at(2));
    EXPECT_EQ(*e.as_points().at(2), QPointF(5, 6));
}

TEST(Figure2d, cloneOfSelectedHiddenSegmentIsVisibleAndUnselected)
{
    Segment2d s(QPointF(0, 0), QPointF(1, 0), 3);
    selectAndHide(s);
    const auto copy = std::static_pointer_cast<Segment2d>(s.clone());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_FALSE(copy->isSelected());
    // Equality ignores the flags: s is hidden and selected, the copy is neither, and they still
    // compare equal.
    EXPECT_TRUE(*copy == s);
    EXPECT_EQ(copy->getAttribute(), 3);
    const Segment2d constructed(s);
    EXPECT_TRUE(constructed.isVisible());
    EXPECT_FALSE(constructed.isSelected());
}

TEST(Figure2d, assignmentOfGeometryKindsKeepsTheTargetsState)
{
    Segment2d source(QPointF(1, 2), QPointF(3, 4));
    selectAndHide(source);
    Segment2d target;
    // Assignment takes over the points but leaves the flags of the target, here still at their
    // defaults.
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_TRUE(target.isVisible());
    EXPECT_FALSE(target.isSelected());

    Ellipse2d ellipseTarget;
    // The reverse direction: the target is selected and the assigned temporary is not, so a flag
    // that survives belongs to the target.
    ellipseTarget.select();
    ellipseTarget = Ellipse2d(QPointF(2, 0), QPointF(0, 1), QPointF(0, 0));
    EXPECT_TRUE(ellipseTarget.isSelected());
    EXPECT_EQ(ellipseTarget.getFirstPoint(), QPointF(2, 0));

    Rectangle2d rect(QPointF(0, 0), QPointF(1, 1));
    selectAndHide(rect);
    const Rectangle2d rectCopy(rect);
    EXPECT_TRUE(rectCopy.isVisible());
    EXPECT_FALSE(rectCopy.isSelected());
}

TEST(Figure2d, circlesWithinTheGeometricToleranceAreEqual)
{
    // The tolerance lies between 1e-6, accepted here, and 2e-5, refused below for the centre and
    // for the radius alike. That is far looser than the 1e-12 used for segments.
    EXPECT_TRUE(Circle2d(QPointF(0, 0), 1.0f) == Circle2d(QPointF(0.000001, 0), 1.0f));
    EXPECT_FALSE(Circle2d(QPointF(0, 0), 1.0f) == Circle2d(QPointF(0.00002, 0), 1.0f));
    EXPECT_FALSE(Circle2d(QPointF(0, 0), 1.0f) == Circle2d(QPointF(0, 0), 1.00002f));
    EXPECT_EQ(Circle2d().getType(), 2);
    EXPECT_EQ(Arc2d().getType(), 4);
    EXPECT_EQ(Polygon2d().getType(), 6);
}

TEST(Figure2d, polygonsWithOtherClosedFlagOrCountAreUnequal)
{
    const QList<QPointF> points{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)};
    const Polygon2d closed(points, true);
    EXPECT_TRUE(closed == Polygon2d({QPointF(0, 0), QPointF(1, 0.000001), QPointF(1, 1)}, true));
    EXPECT_FALSE(closed == Polygon2d(points, false));
    // The two remaining points match the first two of the closed polygon, so the count alone makes
    // them unequal.
    EXPECT_FALSE(closed == Polygon2d(points.mid(0, 2), true));
    EXPECT_FALSE(closed == Polygon2d({QPointF(0, 0), QPointF(1, 0.00002), QPointF(1, 1)}, true));
}

TEST(Figure2d, polygonCentroidIsAccumulatedInSinglePrecision)
{
    // The mean of the vertices: x is (0 + 2 + 2) / 3 and y is (0 + 0 + 2) / 3. The exact
    // comparison with widened float values fails if the sums are kept in double, where 4/3 has
    // more digits.
    const QPointF c = Polygon2d({QPointF(0, 0), QPointF(2, 0), QPointF(2, 2)}).getCenterOfGravity();
    EXPECT_EQ(c.x(), double(1.3333334f));
    EXPECT_EQ(c.y(), double(0.6666667f));
    // With no points there is nothing to divide by, and the origin is returned.
    EXPECT_EQ(Polygon2d().getCenterOfGravity(), QPointF(0, 0));
}

TEST(Figure2d, arcOpeningAngles)
{
    // The middle point decides which way round the arc runs. From (1, 0) to (0, 1) through the
    // first quadrant is a quarter turn, while passing through (0, -1) makes it three quarters.
    const struct
    {
        QPointF s, m, e;
        float angle;
    } cases[] = {
        {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), float(M_PI)},
        {QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), float(3 * M_PI / 2)},
        {QPointF(1, 0), QPointF(M_SQRT1_2, M_SQRT1_2), QPointF(0, 1), float(M_PI / 2)},
    };
    for (const auto& c : cases) {
        // The stored centre is not used: a wrong one changes nothing.
        const Arc2d arc(c.s, c.m, c.e, QPointF(5, 5));
        EXPECT_NEAR(arc.getAngle(), c.angle, 1e-5) << c.m.x() << "," << c.m.y();
    }
}

TEST(Figure2d, arcCentreComesFromItsThreePoints)
{
    const QPointF c = Arc2d::centerFrom3Points(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0));
    EXPECT_NEAR(c.x(), 0.0, 1e-6);
    EXPECT_NEAR(c.y(), 0.0, 1e-6);

    Arc2d arc(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, 0));
    // The list holds the three arc points but not the centre, so shifting them by (2, 3) leaves
    // getCenter where it was.
    for (QPointF* p : arc.as_points())
        *p += QPointF(2, 3);
    EXPECT_EQ(arc.getCenter(), QPointF(0, 0)); // stale until recalculated
    // This is the middle point of the arc, (0, 1) + (2, 3), not the mean of the three, whose y
    // would be 10/3. It needs no recalculated centre.
    EXPECT_EQ(arc.getCenterOfGravity(), QPointF(2, 4));
    arc.recalculateCenter();
    EXPECT_NEAR(arc.getCenter().x(), 2.0, 1e-5);
    EXPECT_NEAR(arc.getCenter().y(), 3.0, 1e-5);
    EXPECT_TRUE(arc == Arc2d(QPointF(3, 3), QPointF(2, 4), QPointF(1, 3), QPointF(2, 3)));
    // The centre counts in equality: the same three points with a centre 0.0001 off are unequal.
    EXPECT_FALSE(arc == Arc2d(QPointF(3, 3), QPointF(2, 4), QPointF(1, 3), QPointF(2, 3.0001)));
}

// Unlike a segment, a cloned polygon carries over both flags. Circles reset the selection in the
// copy constructor but keep it in assignment, so code that copies figures can't assume one rule
// for the kinds.
TEST(Figure2d, cloneOfSelectedPolygonStaysSelected)
{
    Polygon2d polygon({QPointF(0, 0), QPointF(1, 0)}, false);
    polygon.select();
    polygon.hide();
    const auto copy = std::static_pointer_cast<Polygon2d>(polygon.clone());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(*copy == polygon);

    Circle2d circle(QPointF(1, 1), 2.0f);
    circle.select();
    EXPECT_FALSE(Circle2d(circle).isSelected());
    Circle2d assigned;
    assigned = circle;
    EXPECT_TRUE(assigned.isSelected()); // a circle's assignment copies everything

    Arc2d arc(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, 0));
    arc.select();
    EXPECT_FALSE(std::static_pointer_cast<Arc2d>(arc.clone())->isSelected());
    EXPECT_EQ(std::static_pointer_cast<Arc2d>(arc.clone())->getCenter(), QPointF(0, 0));
}

TEST(Figure2d, polygonCopyHoldsPointsOfItsOwnAtStableAddresses)
{
    Polygon2d polygon({QPointF(0, 0), QPointF(1, 0)});
    // Taken before the polygon grows from 2 to 102 points. Callers may hold such pointers across
    // addPoint, so storage that moves its points on growth would break them.
    QList<QPointF*> before = polygon.as_points();
    for (int i = 0; i < 100; ++i)
        polygon.addPoint(QPointF(i, i));
    EXPECT_EQ(polygon.as_points().mid(0, 2), before);
    *before[0] = QPointF(-1, -1);
    EXPECT_EQ(polygon.getPoints().first(), QPointF(-1, -1));

    const auto copy = std::static_pointer_cast<Polygon2d>(polygon.clone());
    for (QPointF* p : copy->as_points())
        *p += QPointF(10, 10);
    // The copy was shifted by 10, from (-1, -1) to (9, 9), and the original must not follow.
    EXPECT_EQ(polygon.getPoints().first(), QPointF(-1, -1));
    EXPECT_EQ(copy->getPoints().first(), QPointF(9, 9));
    EXPECT_EQ(copy->getPointsCount(), 102);
}

TEST(Figure2d, temporaryFigureWithoutFigureIsNotVisible)
{
    TemporaryFigure empty;
    EXPECT_FALSE(empty.isVisible());
    // Both calls must tolerate the absent figure, and show must not make the empty holder visible.
    empty.show();
    empty.hide();
    EXPECT_FALSE(empty.isVisible());
    EXPECT_TRUE(empty.color == Color(1, 1, 1));
    EXPECT_EQ(empty.width, 1.0f);
    EXPECT_TRUE(empty.option1);
    EXPECT_TRUE(empty.option2);
    EXPECT_FALSE(empty.option3);
    EXPECT_TRUE(empty.option4);

    auto segment = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0));
    TemporaryFigure shown(segment, Color(1, 0, 0), 2.0f);
    EXPECT_TRUE(shown.isVisible());
    shown.hide();
    // The holder shares the segment, so hiding it hides the caller's object too.
    EXPECT_FALSE(segment->isVisible());
    shown.show();
    EXPECT_TRUE(shown.isVisible());

    EXPECT_TRUE(shown == TemporaryFigure(segment, Color(1, 0, 0), 2.0f));
    EXPECT_FALSE(shown == TemporaryFigure(segment->clone(), Color(1, 0, 0), 2.0f)); // another object
    // Width is compared exactly: this literal is the next float above 2.
    EXPECT_FALSE(shown == TemporaryFigure(segment, Color(1, 0, 0), 2.0000002f));
    EXPECT_FALSE(shown == TemporaryFigure(segment, Color(0, 0, 1), 2.0f));
}
