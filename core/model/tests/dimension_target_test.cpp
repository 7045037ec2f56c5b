// The measured targets of sheet dimensions: projection onto the sheet, constant screen size, equality,
// storage and following a moved composition, on real solids drawn by the hidden-line item.

#include "core/model/tests/dimension2testsupport.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

#include <cmath>
#include <limits>

using namespace dimension2test;

namespace {

// Adds nothing to ProjectedBoxes but a suite name of its own; each test gets a freshly built
// project with the box and the cylinder.
class DimensionTargets : public ProjectedBoxes
{
};

QByteArray stored(DimensionGraphicsItem& item)
{
    return projecttest::written(item);
}

// Starts from a blank item, so whatever is compared afterwards came from the bytes. A read error
// leaves as an exception, which the test of damaged targets relies on.
DimensionGraphicsItemPtr readBack(const QByteArray& bytes)
{
    auto item = std::make_shared<DimensionGraphicsItem>();
    projecttest::readInto(*item, bytes, 110);
    return item;
}

// Turns by 30 degrees about Z first and moves afterwards: (1, 0, 0) becomes (0.866, 0.5, 0) and
// then (3.866, -3.5, 5). With both a rotation and a translation in it, a matrix stored transposed
// or without its last column would not compare equal.
gp_Trsf turnedAndMoved()
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 6);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(3, -4, 5));
    return move.Multiplied(turn);
}

} // namespace

TEST_F(DimensionTargets, projectedOntoTheViewLikeTheProjectionMapsPoints)
{
    auto projection = view();
    // Item coordinates are model millimetres times this factor; the item's own scale, UNITS_PER_MM
    // / c, then brings them to scene units.
    const double c = Sheet::calibrationMultiplier;
    const gp_Pnt corner(100, 50, 20);
    auto target = pointTarget(projection, corner);
    EXPECT_EQ(target->getType(), DimensionGraphicsItem::Point);
    ASSERT_EQ(target->getCoords2d().size(), 1);
    // Y changes sign because it grows downwards on the scene, and the height of 20 has no
    // influence in the front view.
    expectNear(target->getCoords2d()[0], QPointF(c * 100, -c * 50));
    expectNear(target->getGlobalCoords2d()[0], projection->mapFrom3D(corner));
    // Worked through: 100 mm and 50 mm at half a unit each give (50, -25), so the corner lands on
    // (60, 75).
    expectNear(target->getGlobalCoords2d()[0], ORIGIN + QPointF(50, -25));
    EXPECT_FLOAT_EQ(float(target->scale()), projection->getScale());
    expectNear(target->pos(), projection->getOrigin());

    auto edge = std::make_shared<DimensionGraphicsItem>(
        gp_Pnt(0, 50, 20), gp_Pnt(100, 0, 20), boxPart->buildInternalPath(), gp_Trsf(), projection, QColor(Qt::blue));
    EXPECT_EQ(edge->getType(), DimensionGraphicsItem::Line);
    // The line runs from (0, -50c) to (100c, 0), so its rectangle has the top left corner at the
    // first point and needs no normalising.
    EXPECT_EQ(edge->getRect(), QRectF(QPointF(0, -c * 50), QPointF(c * 100, 0)));
    expectNear(edge->getMiddle2d(), QPointF(c * 50, -c * 25));
    // A middle is defined for lines alone; points and circles answer with the zero point.
    EXPECT_EQ(target->getMiddle2d(), QPointF(0, 0));
    EXPECT_EQ(rimTarget(projection)->getMiddle2d(), QPointF(0, 0));
}

TEST_F(DimensionTargets, pointTargetIsASquareOfTenScreenPixels)
{
    QGraphicsScene scene;
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    auto target = pointTarget(projection, gp_Pnt(100, 50, 20));
    // The scene takes ownership of the item while the shared pointer also holds it, so the item is
    // taken out again at the end of the test.
    scene.addItem(target.get());
    QGraphicsView sheetView(&scene);
    const double s = projection->getScale();
    const QRectF square = target->boundingRect();
    // With s about 0.132, ten pixels are about 75.6 item units; multiplied by s they are ten scene
    // units again, which an unzoomed view shows as ten pixels.
    EXPECT_NEAR(square.width(), 10.0 / s, 1e-3);
    EXPECT_NEAR(square.height(), 10.0 / s, 1e-3);
    expectNear(square.center(), target->getCoords2d()[0]);
    // On the screen the square keeps its ten pixels: the scene sees it at s times its item size.
    EXPECT_NEAR(target->sceneBoundingRect().width(), 10.0, 1e-3);

    // At double zoom the square halves to 5 scene units, which the view again shows as 10 pixels.
    // Its bounding rectangle therefore depends on the view's zoom and not just on the target.
    sheetView.scale(2.0, 2.0);
    EXPECT_NEAR(target->boundingRect().width(), 5.0 / s, 1e-3);
    EXPECT_NEAR(target->sceneBoundingRect().width(), 5.0, 1e-3);
    scene.removeItem(target.get());
}

TEST_F(DimensionTargets, cloneIsEqualAndOtherTargetsAreNot)
{
    auto projection = view();
    const CompositionPath path = boxPart->buildInternalPath();
    // One target of each way to build one: a point, a line, a full circle, and an arc given by
    // start, middle, end and centre. The arc shares its radius and axis with the circle, so those
    // two alone cannot tell them apart.
    const QList<DimensionGraphicsItemPtr> targets{
        pointTarget(projection, gp_Pnt(100, 50, 20)),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), path, gp_Trsf(), projection,
                                                QColor(Qt::black)),
        rimTarget(projection),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(205, 0, 10), gp_Pnt(200, 5, 10), gp_Pnt(195, 0, 10),
                                                gp_Pnt(200, 0, 10), cylinderPart->buildInternalPath(), gp_Trsf(),
                                                projection, QColor(Qt::black)),
    };
    for (int i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        const DimensionGraphicsItemPtr copy = targets[i]->clone();
        EXPECT_NE(copy.get(), targets[i].get());
        EXPECT_TRUE(copy->isEqual(targets[i]));
        // Asked in both directions, since equality must not depend on which of the two items is
        // asked.
        EXPECT_TRUE(targets[i]->isEqual(copy));
        EXPECT_EQ(copy->getCoords2d(), targets[i]->getCoords2d());
        EXPECT_EQ(copy->pos(), targets[i]->pos());
        EXPECT_EQ(copy->scale(), targets[i]->scale());
        // The copy shares the projection with its source and does not get one of its own.
        EXPECT_EQ(copy->getProjection(), projection);
        for (int j = 0; j < targets.size(); ++j)
            if (j != i) {
                EXPECT_FALSE(targets[i]->isEqual(targets[j])) << j;
            }
        EXPECT_FALSE(targets[i]->isEqual(nullptr));
    }
    // A height of 19.9 instead of 20 projects onto the same sheet point in the front view, so
    // equality has to look at the model points as well.
    EXPECT_FALSE(targets[0]->isEqual(pointTarget(projection, gp_Pnt(100, 50, 19.9))));
    // Items that were never given a target equal nothing, not even each other.
    EXPECT_FALSE(DimensionGraphicsItem().isEqual(std::make_shared<DimensionGraphicsItem>()));
}

TEST_F(DimensionTargets, equalPointsOnTwoCompositionsDifferByPath)
{
    auto projection = view();
    // The test means something only if the two paths differ; the points and the projection are the
    // same on purpose.
    ASSERT_NE(boxPart->buildInternalPath(), cylinderPart->buildInternalPath());
    auto onBox = pointTarget(projection, gp_Pnt(200, 0, 0), boxPart);
    auto onCylinder = pointTarget(projection, gp_Pnt(200, 0, 0), cylinderPart);
    EXPECT_EQ(onBox->getCoords2d(), onCylinder->getCoords2d());
    EXPECT_FALSE(onBox->isEqual(onCylinder));
    EXPECT_TRUE(onBox->isEqual(pointTarget(projection, gp_Pnt(200, 0, 0), boxPart)));
}

TEST_F(DimensionTargets, circleIsSampledIntoThirtyTwoSegments)
{
    auto projection = view();
    auto rim = rimTarget(projection);
    const double c = Sheet::calibrationMultiplier;
    EXPECT_EQ(rim->getType(), DimensionGraphicsItem::Arc);
    EXPECT_NEAR(rim->getRadius(), 5.0, 1e-6);
    ASSERT_EQ(rim->getCoords3d().size(), 3);
    // A chord over the angle a is 2r sin(a / 2): 45 degrees give about 3.83 and 90 degrees about
    // 7.07 for the radius of 5.
    EXPECT_NEAR(rim->getCoords3d()[0].Distance(rim->getCenter3d()), 5.0, 1e-9);
    // The three points lie 45 degrees apart.
    EXPECT_NEAR(rim->getCoords3d()[0].Distance(rim->getCoords3d()[1]), 2 * 5 * std::sin(M_PI / 8), 1e-9);
    EXPECT_NEAR(rim->getCoords3d()[0].Distance(rim->getCoords3d()[2]), 5 * std::sqrt(2.0), 1e-9);
    // Either direction of the normal is accepted, as it depends on how the kernel orients the
    // rim's circle.
    EXPECT_NEAR(std::abs(rim->getNormal().Z()), 1.0, 1e-6);
    const QList<QPointF> polyline = rim->getCoords2d();
    // The points are a list of separate segments, two ends for each: 32 segments make 64 points,
    // and every inner corner is there twice.
    ASSERT_EQ(polyline.size(), 64);
    // Compares the end of each segment with the start of the next, from points 1 and 2 up to 61
    // and 62. The last point has no successor; the check after the loop closes the ring with it.
    for (int k = 0; k + 2 < polyline.size(); k += 2)
        EXPECT_EQ(polyline[k + 1], polyline[k + 2]) << "segments join: " << k;
    expectNear(polyline.first(), polyline.last());
    expectNear(rim->getCenter2d(), QPointF(200 * c, 0));
    const QRectF r = rim->getRect();
    // The polyline reaches the circle's full extent only where a corner lies on the axis; 32
    // corners starting on an axis have one on each of its four extremes.
    EXPECT_NEAR(r.left(), 195 * c, 1e-3);
    EXPECT_NEAR(r.right(), 205 * c, 1e-3);
    EXPECT_NEAR(r.top(), -5 * c, 1e-3);
    EXPECT_NEAR(r.bottom(), 5 * c, 1e-3);

    // Half of the rim through its top: start, middle and end with the centre.
    auto half = std::make_shared<DimensionGraphicsItem>(gp_Pnt(205, 0, 10), gp_Pnt(200, 5, 10), gp_Pnt(195, 0, 10),
                                                        gp_Pnt(200, 0, 10), cylinderPart->buildInternalPath(),
                                                        gp_Trsf(), projection, QColor(Qt::black));
    // The half rim also gets 32 segments, so they are half as long as those of the full circle.
    EXPECT_NEAR(half->getRadius(), 5.0, 1e-6);
    ASSERT_EQ(half->getCoords2d().size(), 64);
    expectNear(half->getCoords2d().first(), QPointF(205 * c, 0));
    expectNear(half->getCoords2d().last(), QPointF(195 * c, 0));
    // Y grows downwards, so the upper half has no positive y. An arc drawn the wrong way round
    // would keep its ends and its radius and show up only here.
    for (const QPointF& p : half->getCoords2d()) {
        EXPECT_LE(p.y(), 1e-9) << "the half through the top is drawn";
        EXPECT_NEAR(std::hypot(p.x() - 200 * c, p.y()), 5 * c, 1e-3);
    }
}

TEST_F(DimensionTargets, roundTripKeepsProjectedDataAndTransformation)
{
    auto projection = view();
    const CompositionPath path = cylinderPart->buildInternalPath();
    // A transformation other than the identity, so that one lost in storage cannot pass for a
    // default one.
    const gp_Trsf placed = turnedAndMoved();
    const QList<DimensionGraphicsItemPtr> targets{
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(1, 2, 3), path, placed, projection, QColor(Qt::red)),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(1, 2, 3), gp_Pnt(-4, 5, 6), path, placed, projection,
                                                QColor(10, 20, 30, 40)),
        std::make_shared<DimensionGraphicsItem>(firstCircle(cylinderShape), path, placed, projection,
                                                QColor(Qt::green)),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(205, 0, 10), gp_Pnt(200, 5, 10), gp_Pnt(195, 0, 10),
                                                gp_Pnt(200, 0, 10), path, placed, projection, QColor(Qt::black)),
    };
    for (const DimensionGraphicsItemPtr& target : targets) {
        SCOPED_TRACE(target->getType());
        const QByteArray bytes = stored(*target);
        const DimensionGraphicsItemPtr back = readBack(bytes);
        EXPECT_EQ(back->getType(), target->getType());
        ASSERT_EQ(back->getCoords2d().size(), target->getCoords2d().size());
        for (int i = 0; i < back->getCoords2d().size(); ++i)
            expectNear(back->getCoords2d()[i], target->getCoords2d()[i], 1e-9);
        expectNear(back->getCenter2d(), target->getCenter2d(), 1e-9);
        EXPECT_EQ(back->getRect(), target->getRect());
        ASSERT_EQ(back->getCoords3d().size(), target->getCoords3d().size());
        for (int i = 0; i < back->getCoords3d().size(); ++i)
            EXPECT_LT(back->getCoords3d()[i].Distance(target->getCoords3d()[i]), 1e-9);
        EXPECT_LT(back->getCenter3d().Distance(target->getCenter3d()), 1e-9);
        EXPECT_FLOAT_EQ(back->getRadius(), target->getRadius());
        EXPECT_LT((back->getNormal() - target->getNormal()).Magnitude(), 1e-9);
        EXPECT_EQ(back->getPath(), path);
        EXPECT_EQ(back->getColor(), target->getColor());
        // Three rows of four columns: the rotation part and, in column 4, the translation.
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_NEAR(back->getOwnerTransformation().Value(i, j), placed.Value(i, j), 1e-9);
        // The projection is not stored: the owning dimension hands it over again.
        EXPECT_EQ(back->getProjection(), nullptr);
        // Needed before the next checks, as equality and scene coordinates both involve the
        // projection.
        back->setProjection(projection);
        EXPECT_TRUE(back->isEqual(target));
        for (int i = 0; i < back->getCoords2d().size(); ++i)
            expectNear(back->getGlobalCoords2d()[i], target->getGlobalCoords2d()[i], 1e-6);
        // Written again with the projection attached, the item must give the very same bytes, so
        // the projection leaves no trace in them.
        EXPECT_EQ(stored(*back), bytes);
    }
}

TEST_F(DimensionTargets, followsItsCompositionWhenItMoves)
{
    auto projection = view();
    const double c = Sheet::calibrationMultiplier;
    const CompositionPath path = cylinderPart->buildInternalPath();
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(10, 0, 0));
    const QList<DimensionGraphicsItemPtr> targets{
        pointTarget(projection, gp_Pnt(100, 50, 20)),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(0, 50, 20), gp_Pnt(100, 0, 20), path, gp_Trsf(), projection,
                                                QColor(Qt::black)),
        rimTarget(projection),
        std::make_shared<DimensionGraphicsItem>(gp_Pnt(205, 0, 10), gp_Pnt(200, 5, 10), gp_Pnt(195, 0, 10),
                                                gp_Pnt(200, 0, 10), path, gp_Trsf(), projection, QColor(Qt::black)),
    };
    for (const DimensionGraphicsItemPtr& target : targets) {
        SCOPED_TRACE(target->getType());
        const QList<QPointF> before = target->getCoords2d();
        const QList<QPointF> globalBefore = target->getGlobalCoords2d();
        const QRectF rectBefore = target->getRect();
        const QPointF centreBefore = target->getCenter2d();
        // The composition moves, not the view: the target must project its model points anew
        // through the shifted owner.
        target->updateOwnerTransformations(shift);
        const QList<QPointF> after = target->getCoords2d();
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            // A shift of 10 mm is about 37.79 in item coordinates and, after the item's scale, 5
            // scene units in the next check.
            expectNear(after[i], before[i] + QPointF(10 * 3.7792895, 0), 1e-3);
            expectNear(target->getGlobalCoords2d()[i], globalBefore[i] + QPointF(10 * UNITS_PER_MM, 0), 1e-3);
        }
        if (target->getType() != DimensionGraphicsItem::Point)
            expectNear(target->getRect().topLeft(), rectBefore.topLeft() + QPointF(10 * c, 0), 1e-3);
        if (target->getType() == DimensionGraphicsItem::Arc)
            expectNear(target->getCenter2d(), centreBefore + QPointF(10 * c, 0), 1e-3);
        // getCoords3d gives the points in the owner's coordinates and getTransformedCoords3d the
        // same points with the owner's transformation applied.
        EXPECT_LT(target->getTransformedCoords3d()[0].Distance(target->getCoords3d()[0].Translated(gp_Vec(10, 0, 0))),
                  1e-9);
    }
}

TEST_F(DimensionTargets, damagedStoredTargetsAreReadErrors)
{
    auto projection = view();
    auto target = pointTarget(projection, gp_Pnt(100, 50, 20));
    const QByteArray bytes = stored(*target);
    // The transformation ends the stored form: twelve doubles of 8 bytes, 96 bytes counted from
    // the back. Anything stored after it would shift this position.
    const int transformationAt = bytes.size() - 12 * 8;
    // Overwrites one value in a copy, so the body keeps its length and each case has a single
    // damage. The value's type decides how many bytes change: 4 for a qint32, 8 for a double.
    auto patched = [&bytes](int at, auto value) {
        QByteArray copy = bytes;
        QDataStream patch(&copy, QIODevice::ReadWrite);
        patch.setFloatingPointPrecision(QDataStream::DoublePrecision);
        patch.device()->seek(at);
        patch << value;
        return copy;
    };
    QByteArray singular = bytes;
    // Twelve zeros are all finite numbers, so a check for NaN and infinity lets them through; the
    // matrix must be refused because it cannot be inverted.
    singular.replace(transformationAt, 12 * 8, QByteArray(12 * 8, '\0'));
    // The offsets 20 and 56 are the places of the two point counts in a stored point target. They
    // hold for this target and layout, so a new field stored ahead of them has to move them.
    const struct
    {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"projected points past the end", patched(20, qint32(0x7FFFFFFF))},
        {"negative projected points", patched(20, qint32(-2))},
        {"model points past the end", patched(56, qint32(0x10000000))},
        {"not-a-number transformation", patched(transformationAt, std::numeric_limits<double>::quiet_NaN())},
        {"infinite translation", patched(transformationAt + 3 * 8, std::numeric_limits<double>::infinity())},
        {"singular transformation", singular},
        {"cut transformation", bytes.left(bytes.size() - 4)},
    };
    // The undamaged bytes have to read well first; otherwise the cases below could throw for a
    // reason other than their damage.
    EXPECT_NO_THROW(readBack(bytes));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a BaseException passes: a huge count that ends in a failed allocation, or a damaged
        // body read without complaint, fails the case.
        EXPECT_THROW(readBack(c.body), BaseException);
    }
}
