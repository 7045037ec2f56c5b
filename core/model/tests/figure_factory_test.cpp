// The figure factory: type codes, refused and unknown kinds, and the stored form of every kind.
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/curve.h"
#include "core/model/models/figures/ellipse.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/segment.h"
#include "figuretestutil.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

using namespace figuretest;

namespace {

class FigureFactory : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

// Puts a four-byte type code in front of raw bytes. The rest is appended outside the stream,
// because streaming a QByteArray would add a length prefix.
QByteArray codeThen(qint32 code, const QByteArray& rest)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << code;
    return bytes + rest;
}

// A point block as the point writes it, without the type code in front.
QByteArray pointBlock()
{
    QByteArray withCode = written(std::make_shared<Point3>(1.0f, 2.0f, 3.0f));
    // Drops the four bytes of the qint32 code, so the result starts with the block's head and can
    // follow any other code.
    return withCode.mid(4);
}

} // namespace

TEST_F(FigureFactory, rectangleCodeGivesAPolygonThatKeepsSixteen)
{
    auto rectangle = std::make_shared<NonconvexPolygon>(true);
    // Overrides the polygon's own code; the figure stays a NonconvexPolygon and differs in the
    // stored type.
    rectangle->setType(Figure::RECTANGLE);
    rectangle->setNormal(Vec3f(0, 0, 1));
    const QList<gp_Pnt> corners{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
    rectangle->setPoints(&corners);
    const QByteArray bytes = written(rectangle);
    auto read = std::dynamic_pointer_cast<NonconvexPolygon>(readBack(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getType(), Figure::RECTANGLE);
    EXPECT_EQ(read->getPoints().size(), 4);
    // The code has to survive a second write, otherwise a rectangle would turn into a plain
    // polygon after one load and save.
    EXPECT_EQ(written(read).left(4), codeThen(16, {}));
    EXPECT_EQ(std::dynamic_pointer_cast<NonconvexPolygon>(read->clone())->getType(), Figure::RECTANGLE);
}

TEST_F(FigureFactory, refusedKindsThrowUnsupportedFigureType)
{
    // A well-formed block follows each code, so the exception can only be due to the code.
    for (qint32 code : {4, 64, 128, 4096}) {
        try {
            readBack(codeThen(code, pointBlock()));
            // Records the failure without leaving the loop, so the remaining codes are still
            // tried.
            ADD_FAILURE() << code << " was accepted";
        } catch (const BaseException& e) {
            // The two parts combine to 0x91000000, which is negative once converted to int.
            EXPECT_EQ(e.getCode(), int(0x80000000u | 0x11000000u)) << code;
            EXPECT_EQ(e.getMessage(), QString::fromUtf8("Nieobsługiwany typ figury")) << code;
        }
    }
}

TEST_F(FigureFactory, unknownCodeSkipsItsBlockByTheHead)
{
    // Stands for whatever comes after the unknown block. If skipping went too far or stopped
    // short, the next read would start in the wrong place.
    const QByteArray follower = codeThen(77, {});
    for (qint32 code : {0, 3, 16387, 16388, 9999}) {
        qint64 position = -1;
        const QByteArray bytes = codeThen(code, pointBlock()) + follower;
        EXPECT_FALSE(readBack(bytes, 101, true, &position)) << code;
        // The position must be the first byte of the follower, that is the total size less its
        // four bytes. The starting value of -1 exposes a position that was not reported.
        EXPECT_EQ(position, bytes.size() - follower.size()) << code;
    }
}

TEST_F(FigureFactory, unknownCodeWithoutAValidHeadIsCorruptData)
{
    const QByteArray garbage = QByteArray::fromHex("00000065ffffff9bdeadbeefdeadbeef0000");
    // Ten bytes end inside the head, whose length field starts at offset 8 and takes eight bytes.
    QByteArray truncatedHead = pointBlock().left(10);
    QByteArray oversizedLength = pointBlock();
    // QDataStream writes big-endian by default, so this is the highest byte of the length, and the
    // block now claims far more data than follows.
    oversizedLength[8] = char(0x7f);
    QByteArray placeholderLength = pointBlock();
    for (int i = 8; i < 16; ++i)
        placeholderLength[i] = char(0xff);
    // Each variant must be refused before the length is used for skipping.
    for (const QByteArray& rest : {garbage, truncatedHead, oversizedLength, placeholderLength}) {
        try {
            readBack(codeThen(3, rest));
            ADD_FAILURE() << "accepted " << rest.toHex().constData();
        } catch (const BaseException& e) {
            // Type and subcode separate corrupt data from the unsupported kinds above, which also
            // arrive as BaseException.
            EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
            EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT);
        }
    }
    // Data from before blocks has no head to skip by.
    EXPECT_THROW(readBack(codeThen(3, pointBlock()), 100), BaseException);
}

TEST_F(FigureFactory, everyKindRoundTripsWithItsIdAndFloatCoordinates)
{
    // Values such as 0.1 have no exact float form, so the narrowing on writing becomes visible.
    const gp_Pnt a(0.1, 0.2, 0.3), b(1.7, -2.5, 0.25), c(-3.3, 4.1, 1.0);
    const QList<gp_Pnt> triangle{a, b, c};
    std::vector<std::shared_ptr<Figure>> figures{
        std::make_shared<Point3>(a),
        std::make_shared<Circle>(a, 2.5f, Vec3f(0, 0.6f, 0.8f)),
        std::make_shared<Segment>(a, b),
        std::make_shared<CircleArc>(gp_Pnt(1, 0, 0.1), gp_Pnt(0, 1, 0.1), gp_Pnt(-1, 0, 0.1)),
        std::make_shared<Curve>(QList<gp_Pnt>{a, b, c, gp_Pnt(5, 5, 5)}, Curve::BEZIER),
        std::make_shared<NonconvexPolygon>(&triangle, Vec3f(0, 0, 2)),
        std::make_shared<FEllipse>(gp_Pnt(2, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0)),
        std::make_shared<FigureShape>(BRepPrimAPI_MakeBox(1, 2, 3).Shape()),
    };
    quint32 id = 40;
    for (const auto& figure : figures) {
        // Ids run from 41 upwards, one per figure, so an id that is lost or left over from another
        // figure is noticed.
        figure->setFigureID(++id);
        const auto read = readBack(written(figure));
        ASSERT_TRUE(read) << figure->getType();
        EXPECT_EQ(read->getType(), figure->getType());
        EXPECT_EQ(read->getFigureID(), id);
        const QList<gp_Pnt*> before = figure->as_points(), after = read->as_points();
        // Guards the loop, which indexes both lists by the size of the first.
        ASSERT_EQ(before.size(), after.size()) << figure->getType();
        for (int i = 0; i < before.size(); ++i) {
            // Coordinates are stored as floats: the expected value is the original narrowed once
            // and widened again, not the original double.
            EXPECT_EQ(after[i]->X(), double(float(before[i]->X())));
            EXPECT_EQ(after[i]->Y(), double(float(before[i]->Y())));
            EXPECT_EQ(after[i]->Z(), double(float(before[i]->Z())));
        }
        // Written again, the same bytes (the shape figure's set may differ: compared elsewhere).
        if (figure->getType() != Figure::SHAPE) {
            // Narrowing a value that is already a float changes nothing, so loading and saving
            // repeatedly causes no drift.
            EXPECT_EQ(written(read), written(figure)) << figure->getType();
        }
    }
    auto point = std::dynamic_pointer_cast<Point3>(readBack(written(figures[0])));
    // The exact double value of 0.1f.
    EXPECT_EQ(point->getPoint().X(), 0.100000001490116119384765625);
}

TEST_F(FigureFactory, kindFieldsSurviveTheStoredForm)
{
    auto segment = std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0));
    segment->setDirection(2);
    segment->setMoveable(true);
    EXPECT_EQ(roundTrip(segment)->getDirection(), 2);

    auto circle = roundTrip(std::make_shared<Circle>(gp_Pnt(1, 2, 3), 4.5f, Vec3f(0, 0, -1)));
    // The downward normal must come back with its sign; it describes the same plane as the upward
    // one but not the same circle orientation.
    EXPECT_EQ(circle->getNormal(), Vec3f(0, 0, -1));
    EXPECT_EQ(circle->getRadius(), 4.5f);

    // Starts empty and grows through addPoint, so the stored count has to follow the points added
    // later.
    auto curve = std::make_shared<Curve>(QList<gp_Pnt>{}, Curve::BSPLINE);
    for (int i = 0; i < 10; ++i)
        curve->addPoint(gp_Pnt(i, std::sin(i * 0.7), 0.1 * i));
    auto readCurve = roundTrip(curve);
    EXPECT_EQ(readCurve->getCurveType(), Curve::BSPLINE);
    EXPECT_EQ(readCurve->getPoints().size(), 10);

    const QList<gp_Pnt> twoPoints{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)};
    auto open = std::make_shared<NonconvexPolygon>(&twoPoints, Vec3f(0, 0, 1));
    // Set after construction, since a flag left at its default would survive even if it were not
    // stored.
    open->setClosed(false);
    EXPECT_FALSE(roundTrip(open)->isClosed());
}

TEST_F(FigureFactory, blocksFromBeforeFramingAreReadWithoutAHead)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    // The old layout has the code followed directly by the fields: id 5, direction 1, then two
    // points as six floats, with no head in between.
    stream << qint32(Figure::SEGMENT) << qint32(5) << qint32(1) << 1.0f << 2.0f << 3.0f << 4.0f << 5.0f << 6.0f;
    // The version argument selects the layout: 100 reads without a head, while 101 expects one.
    auto segment = std::dynamic_pointer_cast<Segment>(readBack(bytes, 100));
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->getFigureID(), 5u);
    EXPECT_EQ(segment->getDirection(), 1);
    EXPECT_EQ(segment->getLastPoint().Z(), 6.0);
    // Cut short: an error, never zeros.
    EXPECT_THROW(readBack(bytes.left(bytes.size() - 4), 100), BaseException);
}

TEST_F(FigureFactory, twoDimensionalKindsReadWithoutPresentation)
{
    // Whether the figure is 3D comes from the argument given to the reader; with false no
    // presentation is built.
    auto read = readBack(written(std::make_shared<Circle>(gp_Pnt(1, 1, 0), 3.0f)), 101, false);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->is3dFigure());
    EXPECT_TRUE(read->shape().IsNull());
    // The curve and the shape figure are always 3D.
    EXPECT_TRUE(readBack(written(std::make_shared<Curve>(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), Curve::BEZIER)), 101, false)
                    ->is3dFigure());
}
