#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"

#include <gtest/gtest.h>

namespace {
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
    EXPECT_EQ(Segment2d().clone()->getType(), 1);
}

TEST(Figure2d, segmentsUseTheToolkitPointEquality)
{
    const Segment2d a(QPointF(0, 0), QPointF(1, 1));
    EXPECT_TRUE(a == Segment2d(QPointF(0, 0), QPointF(1, 1 + 1e-13)));
    // 1e-11 is beyond the toolkit's 1e-12.
    EXPECT_FALSE(a == Segment2d(QPointF(0, 0), QPointF(1, 1 + 1e-11)));
    EXPECT_FALSE(a == Segment2d(QPointF(0, 0), QPointF(1, 1), 7));
    EXPECT_TRUE(Ellipse2d(QPointF(2, 0), QPointF(0, 1), QPointF(0, 0)) ==
                Ellipse2d(QPointF(2, 0), QPointF(0, 1), QPointF(0, 0)));
    EXPECT_FALSE(Rectangle2d(QPointF(0, 0), QPointF(1, 1)) == Rectangle2d(QPointF(0, 0), QPointF(1, 1 + 1e-11)));
}

TEST(Figure2d, centresOfGravityAndPointsOfTheSimpleKinds)
{
    Segment2d s(QPointF(0, 0), QPointF(2, 4));
    EXPECT_EQ(s.getCenterOfGravity(), QPointF(1, 2));
    Rectangle2d r(QPointF(-1, -1), QPointF(3, 1));
    EXPECT_EQ(r.getCenterOfGravity(), QPointF(1, 0));
    Ellipse2d e(QPointF(2, 0), QPointF(0, 1), QPointF(5, 6));
    EXPECT_EQ(e.getCenterOfGravity(), QPointF(5, 6));

    // Moving through the pointers moves the figure.
    QList<QPointF*> points = s.as_points();
    ASSERT_EQ(points.size(), 2);
    *points[1] = QPointF(4, 4);
    EXPECT_EQ(s.getSecondPoint(), QPointF(4, 4));
    EXPECT_EQ(e.as_points().size(), 3);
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
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_TRUE(target.isVisible());
    EXPECT_FALSE(target.isSelected());

    Ellipse2d ellipseTarget;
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
