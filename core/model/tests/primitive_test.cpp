/*
 * Exercises points, edges and arcs as geometry and as stored data. The geometry tests build shapes
 * with Open CASCADE, transform them and compare points, radii and normals. The storage tests send
 * a primitive through a pair of helpers, one writing it with its kind in front and the other
 * reading it back as a base pointer, and also read hand-written bytes of older or unknown form.
 */
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpoint.h"

#include "identitytestsupport.h"
#include "objectstreams.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <QBuffer>
#include <QDataStream>

#include <cmath>

namespace {

CompositionArc halfCircle()
{
    // From (10, 0, 0) over (0, 10, 0) to (-10, 0, 0): centre at the origin, radius 10.
    const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(-10, 0, 0));
    return CompositionArc(BRepAdaptor_Curve(BRepBuilderAPI_MakeEdge(arc).Edge()));
}

// A path that is not empty, with the ids out of numeric order, so a round trip that lost or sorted
// them would show.
CompositionPath samplePath()
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 12);
    path.internalIds = {3, 1};
    return path;
}

QByteArray writtenChild(const std::shared_ptr<CompositionGeomPrimitive>& primitive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    CompositionGeomPrimitive::serialize_child(out, primitive);
    return bytes;
}

// Reads with format version 101. The optional position receives the number of bytes consumed,
// which shows whether the reader stopped where it should; the result is null for an unknown kind.
std::shared_ptr<CompositionGeomPrimitive> readChild(const QByteArray& bytes, qint64* position = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    auto primitive = CompositionGeomPrimitive::deserialize_child(in, 101);
    if (position)
        *position = buffer.pos();
    return primitive;
}

} // namespace

// The tolerance is 1e-5 with the bound included: a distance of exactly 1e-5 is still equal and
// 2e-5 is not.
TEST(CompositionPrimitive, pointEqualityWithinTolerance)
{
    const CompositionPoint origin(gp_Pnt(0, 0, 0));
    EXPECT_TRUE(origin == CompositionPoint(gp_Pnt(0.5e-5, 0, 0)));
    EXPECT_TRUE(origin == CompositionPoint(gp_Pnt(1e-5, 0, 0)));
    EXPECT_FALSE(origin == CompositionPoint(gp_Pnt(2e-5, 0, 0)));
    // Only identical coordinates are compared by hash here; points that are merely within
    // tolerance are not promised equal hashes.
    EXPECT_EQ(qHash(origin), qHash(CompositionPoint(gp_Pnt(0, 0, 0))));
}

// The main point depends on the kind: an edge gives its midpoint, so (2, 4, 6) and (4, 8, 10) give
// (3, 6, 8). An arc gives the centre of its circle, which does not lie on the arc, a point gives
// itself, and the bare base class gives the origin.
TEST(CompositionPrimitive, mainPoints)
{
    EXPECT_TRUE(CompositionEdge(gp_Pnt(2, 4, 6), gp_Pnt(4, 8, 10)).getMainPoint().IsEqual(gp_Pnt(3, 6, 8), 1e-12));
    EXPECT_TRUE(CompositionEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).getMainPoint().IsEqual(gp_Pnt(5, 0, 0), 1e-12));
    EXPECT_TRUE(halfCircle().getMainPoint().IsEqual(gp_Pnt(0, 0, 0), 1e-9));
    EXPECT_TRUE(CompositionPoint(gp_Pnt(1, 2, 3)).getMainPoint().IsEqual(gp_Pnt(1, 2, 3), 0));
    EXPECT_TRUE(CompositionGeomPrimitive().getMainPoint().IsEqual(gp_Pnt(0, 0, 0), 0));
}

TEST(CompositionPrimitive, arcsFromKernelCurves)
{
    const CompositionArc arc = halfCircle();
    EXPECT_EQ(arc.getType(), CompositionGeomPrimitive::ARC);
    // A new primitive has index -1 until setIndex is called.
    EXPECT_EQ(arc.getIndex(), -1);
    EXPECT_FLOAT_EQ(arc.getRadius(), 10.0f);
    EXPECT_TRUE(arc.getStartPoint().IsEqual(gp_Pnt(10, 0, 0), 1e-9));
    EXPECT_TRUE(arc.getMiddlePoint().IsEqual(gp_Pnt(0, 10, 0), 1e-9));
    EXPECT_TRUE(arc.getEndPoint().IsEqual(gp_Pnt(-10, 0, 0), 1e-9));
    EXPECT_FALSE(arc.isClosed());
    // The sign of the normal depends on the direction of the curve, so only its axis is checked.
    EXPECT_NEAR(std::abs(arc.getNormal().Z()), 1.0, 1e-12);

    const gp_Circ circle(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1)), 3.0);
    const CompositionArc full(BRepAdaptor_Curve(BRepBuilderAPI_MakeEdge(circle).Edge()));
    // On a full circle the start and end coincide, which is what separates it from the half circle
    // above.
    EXPECT_TRUE(full.isClosed());
    EXPECT_TRUE(full.getStartPoint().IsEqual(full.getEndPoint(), 1e-9));
}

// Scaling an arc used to leave its radius as it was, so the stored circle no longer met its points.
TEST(CompositionPrimitive, scalingAnArcScalesItsRadius)
{
    gp_Trsf scale;
    scale.SetScale(gp_Pnt(0, 0, 0), 2.0);
    // Returns a changed copy, unlike transform() below, which changes the arc in place. The radius
    // goes from 10 to 20 and the start point from (10, 0, 0) to (20, 0, 0).
    const CompositionArc scaled = halfCircle().trandformed(scale);
    EXPECT_FLOAT_EQ(scaled.getRadius(), 20.0f);
    EXPECT_TRUE(scaled.getStartPoint().IsEqual(gp_Pnt(20, 0, 0), 1e-9));

    gp_Trsf mirror;
    // A factor of -1 mirrors through the origin. The radius has to follow the size of the factor
    // and not its sign, or it would become -10.
    mirror.SetScale(gp_Pnt(0, 0, 0), -1.0);
    EXPECT_FLOAT_EQ(halfCircle().trandformed(mirror).getRadius(), 10.0f);

    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
    CompositionArc tilted = halfCircle();
    gp_Trsf tilt;
    tilt.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), M_PI / 2);
    // The quarter turn about X brings the normal from the Z axis to the Y axis, and the turn about
    // Z then brings it to the X axis. The radius stays at 10 through both.
    tilted.transform(tilt);
    EXPECT_NEAR(std::abs(tilted.getNormal().Y()), 1.0, 1e-9);
    tilted.transform(turn);
    EXPECT_NEAR(std::abs(tilted.getNormal().X()), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(tilted.getRadius(), 10.0f);

    const CompositionPoint moved = CompositionPoint(gp_Pnt(1, 0, 0)).transformed(turn);
    EXPECT_TRUE(moved.getPoint().IsEqual(gp_Pnt(0, 1, 0), 1e-9));
}

TEST(CompositionPrimitive, kindRoundTrips)
{
    auto point = std::make_shared<CompositionPoint>(gp_Pnt(1.5, -2, 3));
    auto arc = std::make_shared<CompositionArc>(halfCircle());
    auto edge = std::make_shared<CompositionEdge>(gp_Pnt(0, 0, 0), gp_Pnt(0.1, 0, 0));
    const QList<std::shared_ptr<CompositionGeomPrimitive>> primitives{point, arc, edge};
    // The primitives get the indices 7, 8 and 9, so a reader that mixed them up or kept the
    // default -1 would be noticed.
    int index = 7;
    for (const auto& primitive : primitives) {
        primitive->setIndex(index++);
        primitive->setPath(samplePath());
    }
    for (const auto& primitive : primitives) {
        const auto read = readChild(writtenChild(primitive));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->getType(), primitive->getType());
        EXPECT_EQ(read->getIndex(), primitive->getIndex());
        EXPECT_TRUE(read->getPath() == primitive->getPath());
        // Looser than the geometry checks, because the stored coordinates are rounded to single
        // precision.
        EXPECT_TRUE(read->getMainPoint().IsEqual(primitive->getMainPoint(), 1e-6));
    }
    const auto readArc = std::dynamic_pointer_cast<CompositionArc>(readChild(writtenChild(arc)));
    EXPECT_FLOAT_EQ(readArc->getRadius(), 10.0f);
    EXPECT_FALSE(readArc->isClosed());
    // Coordinates pass through single precision.
    const auto readEdge = std::dynamic_pointer_cast<CompositionEdge>(readChild(writtenChild(edge)));
    // 0.1 has no exact binary form, and its float and double roundings differ. Expecting
    // double(0.1f) proves the value was narrowed on its way through the stream.
    EXPECT_DOUBLE_EQ(readEdge->getEndPoint().X(), double(0.1f));
}

// The record holds three 32-bit integers, twelve bytes, of which the first is the unknown kind 7.
// The reader must return null after those 4 bytes and leave the other 8 unread for the caller.
TEST(CompositionPrimitive, unknownKindReadsNothingMore)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(7) << qint32(1) << qint32(2);
    }
    qint64 position = 0;
    EXPECT_EQ(readChild(bytes, &position), nullptr);
    EXPECT_EQ(position, 4);
}

// Builds an old point record by hand: three coordinates, the index, then a ZOKID where later data
// has a path. Reading it must restore the ZOKID and leave the path empty.
TEST(CompositionPrimitive, pointsOfDataBeforeBlocksCarryAZokid)
{
    // The CUID made here must equal the one spelled out as text in the bytes below, and 31 must
    // match the number written in front of it.
    const ZOKID stored(identitytest::makeCuid({}), 31);
    CompositionPoint source(gp_Pnt(1, 2, 3));
    source.setIndex(4);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Fixes the byte encoding of the values written below, so the sample does not change with
        // the default of the installed Qt.
        out.setVersion(QDataStream::Qt_4_6);
        out << float(1) << float(2) << float(3) << qint32(4);
        // With the enclosing version 20 the ZOKID has no block and its CUID no inner version.
        out << quint64(31) << qint32(-1) << quint32(0) << qint32(0)
            << QStringLiteral("00000000-0000-4000-8000-000000000000") << qint64(0);
        out << false;
    }
    CompositionPoint read;
    // The version has to be passed in, since the bytes themselves do not carry it; 20 selects the
    // old layout.
    objectstest::readBytes(read, bytes, 20);
    EXPECT_TRUE(read.getZOKID() == stored);
    EXPECT_TRUE(read.getPath().isEmpty());
    EXPECT_EQ(read.getIndex(), 4);
    EXPECT_TRUE(read.getPoint().IsEqual(gp_Pnt(1, 2, 3), 1e-9));
}
