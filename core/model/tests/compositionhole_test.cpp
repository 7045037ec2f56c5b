/*
 * Checks stored holes, the circle and rectangle faces built for them, and the symbol blocks read
 * from the same kind of stream. Round trips go from an object through storedBytes to bytes, then
 * through readBytes or deserialize into a new object whose values, geometry or bytes are compared.
 * Damaged input is made from a valid block or a hand-built frame and handed to feedDamaged. Faces
 * are judged by measured area and bounding box, so the tests do not depend on how the edges are
 * built.
 */
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/compositionhole.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/objectstreams.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

using namespace objectstest;

namespace {

class CompositionHoleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

// The kernel integrates over the surface with a density of one, so the mass it reports is the
// area.
double areaOf(const TopoDS_Shape& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

} // namespace

TEST_F(CompositionHoleTest, defaultsAndCopiesShareTheShape)
{
    CompositionHole empty;
    EXPECT_EQ(empty.getHoleType(), CompositionHole::Undefined);
    EXPECT_EQ(empty.getHoleDir(), CompositionHole::Automatic);
    EXPECT_EQ(empty.getMargin(), 0.0f);
    EXPECT_TRUE(empty.getHoleShape().IsNull());
    EXPECT_TRUE(empty.getBoundingBox().IsVoid());

    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    CompositionHole hole(box, CompositionHole::Cylinder, 2.5f, CompositionHole::AlongY);
    CompositionHole copy(hole);
    // IsSame is true only for the same underlying shape at the same location, so this proves the
    // copy shares the box; a rebuilt box of equal size would fail.
    EXPECT_TRUE(copy.getHoleShape().IsSame(box));
    empty = hole;
    EXPECT_EQ(empty.getHoleType(), CompositionHole::Cylinder);
    EXPECT_EQ(empty.getHoleDir(), CompositionHole::AlongY);
    EXPECT_FLOAT_EQ(empty.getMargin(), 2.5f);
}

TEST_F(CompositionHoleTest, storedHoleKeepsMarginTypeDirectionAndShape)
{
    CompositionHole hole(BRepPrimAPI_MakeBox(gp_Pnt(1, 2, 3), 10, 20, 30).Shape(), CompositionHole::Cylinder, 1.5f,
                         CompositionHole::AlongZ);
    CompositionHole back;
    readBytes(back, storedBytes(hole), 110);
    EXPECT_EQ(back.getHoleType(), CompositionHole::Cylinder);
    EXPECT_EQ(back.getHoleDir(), CompositionHole::AlongZ);
    EXPECT_FLOAT_EQ(back.getMargin(), 1.5f);
    ASSERT_FALSE(back.getHoleShape().IsNull());
    // 10 * 20 * 30 = 6000, which shows that the solid itself came back and not just a non-null
    // shape.
    EXPECT_NEAR(modeltest::volumeOf(back.getHoleShape()), 6000.0, 1e-6);
    double x0, y0, z0, x1, y1, z1;
    back.getBoundingBox().Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, 1, 1e-3);
    // The box starts at z = 3 and is 30 high, so its top is at 33. The margin of 1e-3 leaves room
    // for the tolerance gap that a kernel bounding box adds to its limits.
    EXPECT_NEAR(z1, 33, 1e-3);
}

TEST_F(CompositionHoleTest, damagedHoleBlocksAreReadErrors)
{
    CompositionHole hole(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), CompositionHole::Box, 1.0f,
                         CompositionHole::Automatic);
    feedDamaged(
        storedBytes(hole),
        [](const QByteArray& bytes) {
            // A new hole for each call, so nothing left by a partly read block can reach the next
            // one.
            CompositionHole back;
            readBytes(back, bytes, 110);
        },
        300);
}

TEST_F(CompositionHoleTest, circleAreaThroughThreePointsAndByCentre)
{
    // The three points lie at distance 10 from (0, 0, 5), so the circle through them has radius 10
    // and area 100 pi.
    const TopoDS_Face byPoints =
        CompositionHole::createCircleArea(gp_Pnt(10, 0, 5), gp_Pnt(0, 10, 5), gp_Pnt(-10, 0, 5));
    EXPECT_NEAR(areaOf(byPoints), M_PI * 100, 1e-3);
    const TopoDS_Face byCentre = CompositionHole::createCircleArea(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), 3.0f);
    EXPECT_NEAR(areaOf(byCentre), M_PI * 9, 1e-4);
    Bnd_Box box;
    // The last argument turns off the use of triangulation, so the box comes from the exact
    // geometry.
    BRepBndLib::Add(byCentre, box, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // With the normal along X the disc lies in the plane x = 0, and only the tolerance gap gives
    // the box any thickness there.
    EXPECT_LT(x1 - x0, 1e-3);
    // A zero vector has no direction, so no plane can be set up; the failure must surface as a
    // kernel exception.
    EXPECT_THROW(CompositionHole::createCircleArea(gp_Pnt(), gp_Vec(0, 0, 0), 1.0f), Standard_Failure);
}

TEST_F(CompositionHoleTest, rectangleAreaCornersFollowNormalCrossT)
{
    struct Case
    {
        gp_Vec normal;
        // Expected unit direction of the shorter side; the longer one runs along normal x t.
        gp_Vec t;
    };
    // For normal (0, 0, 1) and t (0, 1, 0) the cross product is (-1, 0, 0), so the face measures 8
    // along X and 4 along Y. The last normal has length 2 and points backwards: neither may change
    // the size, only the sign of the cross product.
    const Case cases[] = {
        {gp_Vec(0, 0, 1), gp_Vec(0, 1, 0)},
        {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0)},
        {gp_Vec(0, 1, 0), gp_Vec(1, 0, 0)},
        {gp_Vec(0, -2, 0), gp_Vec(1, 0, 0)},
    };
    const gp_Pnt centre(5, 6, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal.X() << " " << c.normal.Y() << " " << c.normal.Z());
        const TopoDS_Face face = CompositionHole::createRectangleArea(centre, 4.0f, 2.0f, c.normal);
        // The sizes passed are half sides: 4 and 2 give a face of 8 by 4 with area 32.
        EXPECT_NEAR(areaOf(face), 4 * 4.0 * 2.0, 1e-6);
        const gp_Vec u = c.normal.Normalized().Crossed(c.t);
        Bnd_Box box;
        BRepBndLib::Add(face, box, false);
        // The corners returned by the box include its gap, so it is removed before they are
        // compared to 1e-6.
        box.SetGap(0);
        const gp_Vec extent(box.CornerMin(), box.CornerMax());
        // Absolute values, because an extent does not depend on which way the side points.
        const gp_Vec expected(std::abs(u.X()) * 8 + std::abs(c.t.X()) * 4, std::abs(u.Y()) * 8 + std::abs(c.t.Y()) * 4,
                              std::abs(u.Z()) * 8 + std::abs(c.t.Z()) * 4);
        EXPECT_NEAR(extent.X(), expected.X(), 1e-6);
        EXPECT_NEAR(extent.Y(), expected.Y(), 1e-6);
        EXPECT_NEAR(extent.Z(), expected.Z(), 1e-6);
        const gp_Pnt mid = box.CornerMin().Translated(extent / 2);
        EXPECT_LT(mid.Distance(centre), 1e-6);
        BRepAdaptor_Surface surface(face);
        EXPECT_EQ(surface.GetType(), GeomAbs_Plane);
    }
}

// ---- the carried symbol block

namespace {

// Builds the frame by hand: a 32-bit version, the 32-bit value 101, a 64-bit payload length, then
// the payload. A payload of "x" gives 4 + 4 + 8 + 1 = 17 bytes. The payload goes out raw because
// streaming a QByteArray would put a second length in front of it.
QByteArray framedBlock(int version, const QByteArray& payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(version) << qint32(101) << qint64(payload.size());
    out.writeRawData(payload.constData(), payload.size());
    return bytes;
}

} // namespace

TEST_F(CompositionHoleTest, symbolBlockRoundTripsByteIdenticalAndStopsAtItsEnd)
{
    ElectricSymbol drawn(1);
    drawn.setElectricName(QStringLiteral("symbol drawing"));
    drawn.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 2)));
    drawn.addNodePosition(Vec2f(1, 2), nullptr, QStringLiteral("A1"));
    const QByteArray block = storedBytes(drawn);
    // Four foreign bytes follow the block, so a reader that runs past the end is caught by the
    // position check below.
    QByteArray stream = block + QByteArray("next", 4);
    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    ElectricSymbol symbol;
    symbol.deserialize(in, 110);
    EXPECT_EQ(buffer.pos(), block.size());
    EXPECT_EQ(symbol.getSymbolId(), -1);
    EXPECT_EQ(symbol.getSymbolType(), 1);
    EXPECT_FALSE(symbol.isFromLibrary());
    // Comparing the bytes written again covers the figure and the node as well, without comparing
    // them one by one.
    EXPECT_EQ(storedBytes(symbol), block);
    // Cleared, a copy keeps name, id and type and writes an empty drawing.
    ElectricSymbol copy(symbol);
    copy.clearModel();
    ElectricSymbol empty(1);
    empty.setElectricName(QStringLiteral("symbol drawing"));
    EXPECT_EQ(storedBytes(copy), storedBytes(empty));
}

TEST_F(CompositionHoleTest, symbolWithoutHeadOrContentIsRefused)
{
    ElectricSymbol symbol;
    EXPECT_THROW(readBytes(symbol, framedBlock(103, "x"), 100), BaseException);
    // An empty symbol is an empty drawing, written and read like any other.
    ElectricSymbol empty;
    ElectricSymbol back;
    readBytes(back, storedBytes(empty), 110);
    EXPECT_TRUE(back.getFigures().isEmpty());
    EXPECT_EQ(back.getElectricName(), QStringLiteral("Electric element"));
}

TEST_F(CompositionHoleTest, damagedSymbolBlocksAreReadErrors)
{
    // The length in the header matches the 40 bytes, so the undamaged frame is well formed and
    // only its content is meaningless.
    feedDamaged(
        framedBlock(103, QByteArray(40, 'a')),
        [](const QByteArray& bytes) {
            ElectricSymbol symbol;
            readBytes(symbol, bytes, 110);
        },
        300);
}
