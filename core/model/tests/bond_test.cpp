/*
 * Checks how bonds join compositions: connection limits, type matching, copying, snapping state,
 * stored records and the shapes built from a bond's figure. Most tests wrap a figure in a bond,
 * give it a parent composition where connections or placement matter, and read the state back
 * through the getters. The storage tests send bytes through readBytes with a format version,
 * taking them from a live bond or writing them by hand for older layouts. Marks, snap state and
 * projection vector are static in CompositionBond, so they are shared by all bonds and outlast a
 * single test.
 */
#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"
#include "system/exceptions/baseexception.h"

#include "figuretestutil.h"
#include "objectstreams.h"
#include "standins.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <QDataStream>

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

// The limit is set even when it is 0, because a bond built with a figure starts with a limit of 1,
// while 0 means no limit. Without a parent the bond cannot be connected, so tests of connections
// have to pass one.
BondPtr pointBond(const CompositionPtr& parent = nullptr, int maximum = 0)
{
    auto bond = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(1, 2, 3)));
    bond->setMaxConnectionNumber(maximum);
    if (parent)
        bond->setParentComposition(parent);
    return bond;
}

// The order of the names does not matter: types built from A, B and from B, A are equal.
BondComplexType typeOf(const QStringList& names)
{
    BondComplexType type;
    type.addTypes(names);
    return type;
}

/// A disc of radius 10 in the XY plane: one circular outline edge.
TopoDS_Shape disc()
{
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10.0);
    return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle)).Wire()).Face();
}

// The explorer visits an edge once for each place it is used, so an edge shared by two faces would
// count twice. For a single face with a plain outline the result is the number of outline edges.
int edgeCount(const TopoDS_Shape& shape)
{
    int count = 0;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        ++count;
    return count;
}

/// Exposes the protected face builder.
struct ShapeProbe : CompositionBond
{
    using CompositionBond::clone3dShape;
    using CompositionBond::CompositionBond;
};

/// A bond record as data from before blocks stored it.
QByteArray legacyRecord(bool withFlag, bool withRadius)
{
    // The bytes start directly with the fields, without the version, compatible version and length
    // that head a block. The order has to match the old layout exactly, since nothing in the data
    // marks where a field begins.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed because it decides the encoding: from Qt_4_6 on, a float is
    // written in double precision by default, so each float below takes eight bytes instead of
    // four.
    out.setVersion(QDataStream::Qt_4_6);
    if (withFlag)
        out << false;
    out << QStringLiteral("rail") << qint32(2) << qint32(BondDepth::GreaterOrEqual) << qint32(3);
    out << qint32(Figure::POINT) << qint32(0) << float(4) << float(5) << float(6); // a point without a block
    if (withRadius)
        out << float(0.25);
    return bytes;
}

} // namespace

class CompositionBondTest : public ::testing::Test
{
protected:
    void SetUp() override { figuretest::silenceKernel(); }
};

TEST_F(CompositionBondTest, bondWithoutFigure)
{
    const CompositionBond bond;
    EXPECT_EQ(bond.getType(), 16388);
    EXPECT_EQ(bond.getMaxConnectionNumber(), 0);
    EXPECT_TRUE(bond.isNewCompositionBondVersion());
    EXPECT_FLOAT_EQ(bond.getConnectionRadius(), 0.005f);
    EXPECT_TRUE(bond.get3dShape().IsNull());

    QStringList lines;
    // A lambda can serve as a Qt message handler only if it captures nothing, so it reaches the
    // local list through a static pointer. The previous handler is put back right after printType,
    // before that list goes out of scope.
    static QStringList* sink = nullptr;
    sink = &lines;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
    bond.printType();
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Bond type: unknown")});
    // A bond with a figure allows one connection from the start, whereas the figureless bond above
    // reports 0.
    EXPECT_EQ(CompositionBond(std::make_shared<Point3>()).getMaxConnectionNumber(), 1);
}

TEST_F(CompositionBondTest, depthRules)
{
    struct Case
    {
        BondDepth depth;
        int asked;
        bool accepted;
    };
    // The asked depth stands on the left of the relation: 3 against {2, GreaterOrEqual} reads 3 >=
    // 2 and passes, 3 against {2, LessOrEqual} fails. The last two rows hold relation values that
    // match no rule; they refuse even a depth equal to the stored value.
    const Case cases[] = {
        {{2, BondDepth::GreaterOrEqual}, 1, false},
        {{2, BondDepth::GreaterOrEqual}, 2, true},
        {{2, BondDepth::GreaterOrEqual}, 3, true},
        {{2, BondDepth::LessOrEqual}, 3, false},
        {{2, BondDepth::LessOrEqual}, 1, true},
        {{0, BondDepth::Equal}, 0, true},
        {{0, BondDepth::Equal}, 1, false},
        {{1, 3}, 1, false},
        {{1, 0}, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.depth.checkDepth(c.asked), c.accepted)
            << c.depth.value << "/" << c.depth.relation << " at " << c.asked;
    EXPECT_EQ(BondDepth::getLevelList().size(), 3);
}

TEST_F(CompositionBondTest, connectionLimitsAndSides)
{
    const auto first = TestComposition::make();
    const auto second = TestComposition::make();
    const BondPtr a = pointBond(first, 0);
    const BondPtr b = pointBond(second, 1);
    const BondPtr c = pointBond(second, 1);
    const BondPtr sibling = pointBond(first);

    a->connect(b);
    a->connect(c);
    a->connect(sibling);
    EXPECT_EQ(a->getConnectedBondsNumber(), 2); // limit 0 never counts as reached; same composition never
    EXPECT_FALSE(a->isMaxConnected());
    EXPECT_EQ(b->getConnectedBondsNumber(), 0); // one-way

    b->connect(a);
    EXPECT_TRUE(b->isMaxConnected());
    // d belongs to another composition than b, so its parent is no obstacle: it is turned away
    // only because b already holds its single allowed connection.
    const BondPtr d = pointBond(first);
    b->connect(d);
    EXPECT_FALSE(b->isConnectedWith(d));

    // Connecting works one way, but unconnecting clears both sides: a and b were each connected to
    // the other, and one call on a removes both links.
    a->unconnect(b);
    EXPECT_FALSE(a->isConnectedWith(b));
    EXPECT_FALSE(b->isConnectedWith(a));

    // c now points at a as well, so clearing a has to reach into c too. Otherwise c would keep a
    // link to a bond that no longer knows it.
    c->connect(a);
    a->clearConnected();
    EXPECT_EQ(a->getConnectedBondsNumber(), 0);
    EXPECT_EQ(c->getConnectedBondsNumber(), 0);

    const BondPtr orphanA = pointBond();
    const BondPtr orphanB = pointBond();
    orphanA->connect(orphanB);
    EXPECT_EQ(orphanA->getConnectedBondsNumber(), 0);
}

TEST_F(CompositionBondTest, clearingConnectionsByTreeAndDisplay)
{
    const auto root = TestComposition::make();
    const auto inner = TestComposition::make();
    root->addComposition(inner, false, true);
    const auto other = TestComposition::make();
    const BondPtr a = pointBond(other);
    const BondPtr toInner = pointBond(inner);
    const BondPtr toRoot = pointBond(root);
    const BondPtr shown = pointBond(TestComposition::make());
    shown->setDisplayed(true);
    for (const BondPtr& b : {toInner, toRoot, shown})
        a->connect(b);
    // Only the link to the displayed bond goes. The 2 returned matches the links that stay, to
    // toInner and toRoot.
    EXPECT_EQ(a->clearDisplayedConnected(), 2);
    // Given inner, the call also drops the link to the bond of root, the composition that contains
    // inner.
    a->clearConnectedWithParentComposition(inner);
    EXPECT_EQ(a->getConnectedBondsNumber(), 0);
}

TEST_F(CompositionBondTest, typesAndConnectivity)
{
    EXPECT_TRUE(typeOf({"A", "B"}) == typeOf({"B", "A"}));
    // Equal types must have equal hashes, or a lookup in a hash could miss a type whose names were
    // added in another order.
    EXPECT_EQ(qHash(typeOf({"A", "B"})), qHash(typeOf({"B", "A"})));
    EXPECT_EQ(qHash(BondComplexType()), 1u);
    EXPECT_TRUE(BondComplexType() == BondComplexType());

    const BondPtr rail = pointBond();
    rail->setBondComplexType(typeOf({"rail", "35"}));
    const BondPtr device = pointBond();
    device->setBondComplexType(typeOf({"clip"}));
    device->setConnectsWith({typeOf({"35", "rail"})});
    EXPECT_TRUE(device->checkConnectivity(rail));
    EXPECT_FALSE(rail->checkConnectivity(device)); // only the asking bond's list counts
    const QString text = rail->getCompositionBondType();
    // The names are joined without a separator and in no fixed order, so both spellings are
    // accepted. Code that compares this text must not count on one of them.
    EXPECT_TRUE(text == "rail35" || text == "35rail") << text.toStdString();

    // An old-version bond carries its type as one plain text instead of a set of names. It does
    // not match the new-version device, whichever of the two asks.
    const BondPtr old = pointBond();
    old->setOldCompositionVersion();
    old->setCompositionBondType(QStringLiteral("rail"));
    EXPECT_EQ(old->getCompositionBondType(), QStringLiteral("rail"));
    EXPECT_FALSE(device->checkConnectivity(old));
    EXPECT_FALSE(old->checkConnectivity(device));

    const BondPtr copy = pointBond();
    copy->copyTypeData(old);
    EXPECT_FALSE(copy->isNewCompositionBondVersion());
}

TEST_F(CompositionBondTest, copyClonesTheFigureAndDropsConnections)
{
    const auto parent = TestComposition::make();
    const BondPtr original = pointBond(parent, 2);
    original->setTemporality(true);
    original->connect(pointBond(TestComposition::make()));
    // The copy constructor clones the figure and keeps settings such as the limit and the
    // temporary flag, but starts without parent and connections.
    const CompositionBond copy(*original);
    EXPECT_NE(copy.getFigure(), original->getFigure());
    EXPECT_TRUE(copy.isTemporary());
    EXPECT_EQ(copy.getMaxConnectionNumber(), 2);
    EXPECT_EQ(copy.getParentComposition(), nullptr);
    EXPECT_EQ(copy.getConnectedBondsNumber(), 0);

    CompositionBond assigned;
    // Assignment behaves differently from the copy constructor: both bonds then hold the same
    // figure object, and the parent and the connection come along.
    assigned = *original;
    EXPECT_EQ(assigned.getFigure(), original->getFigure());
    EXPECT_EQ(assigned.getConnectedBondsNumber(), 1);
    EXPECT_EQ(assigned.getParentComposition(), parent);
}

TEST_F(CompositionBondTest, marksAndSnappingState)
{
    const BondPtr a = pointBond();
    // Marks are static, so those left by an earlier test would otherwise be part of the count
    // below.
    CompositionBond::unmarkAllSnapped();
    CompositionBond::markAsSnapped(a);
    EXPECT_TRUE(a->isMarked());
    EXPECT_EQ(CompositionBond::getMarkedBondsSize(), 1);
    a->unmarkAsSnapped();
    EXPECT_FALSE(a->isMarked());

    EXPECT_FLOAT_EQ(CompositionBond::getSnappingRadius(), 2.0f);
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::NoSnap);
    CompositionBond::setBondState(CompositionBond::Snapped);
    // A new projection vector ends a snap: the state set to Snapped one line earlier is Free
    // afterwards. The plane's normal follows the vector, whose length of 5 is kept.
    CompositionBond::setProjectionVector(gp_Vec(0, 0, 5));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    EXPECT_TRUE(CompositionBond::getProjectionPlane().Axis().Direction().IsParallel(gp_Dir(0, 0, 1), 1e-9));
    // A zero vector has no direction to build the plane from, so the call throws, and the vector
    // set before stays in force.
    EXPECT_THROW(CompositionBond::setProjectionVector(gp_Vec(0, 0, 0)), Standard_Failure);
    EXPECT_DOUBLE_EQ(CompositionBond::getProjectionVector().Z(), 5.0);
}

TEST_F(CompositionBondTest, streamRoundTripKeepsStoredFieldsOnly)
{
    const auto parent = TestComposition::make();
    const BondPtr bond =
        std::make_shared<CompositionBond>(std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)));
    bond->setParentComposition(parent);
    bond->setBondComplexType(typeOf({"A", "B"}));
    bond->setConnectsWith({typeOf({"C"}), typeOf({"D", "E"})});
    bond->setDepth(BondDepth(2, BondDepth::LessOrEqual));
    bond->setMaxConnectionNumber(4);
    bond->setConnectionRadius(0.5f);
    // Active, temporary, displayed, the connection and the parent are set to something other than
    // their defaults on purpose. They are not stored, so the bond that is read must show the
    // defaults again.
    bond->setActive(false);
    bond->setTemporality(true);
    bond->setDisplayed(true);
    bond->connect(pointBond(TestComposition::make()));

    CompositionBond read;
    objectstest::readBytes(read, objectstest::storedBytes(*bond), 107);
    EXPECT_TRUE(read.getBondComplexType() == bond->getBondComplexType());
    EXPECT_EQ(read.getConnectsWith(), bond->getConnectsWith());
    EXPECT_EQ(read.getDepth(), bond->getDepth());
    EXPECT_EQ(read.getMaxConnectionNumber(), 4);
    EXPECT_FLOAT_EQ(read.getConnectionRadius(), 0.5f);
    EXPECT_EQ(read.getType(), int(Figure::SEGMENT));
    EXPECT_NEAR(read.asSegment()->getLastPoint().X(), 10.0, 1e-6);
    EXPECT_TRUE(read.isActive());
    EXPECT_FALSE(read.isTemporary());
    EXPECT_FALSE(read.isDisplayed());
    EXPECT_EQ(read.getConnectedBondsNumber(), 0);
    EXPECT_EQ(read.getParentComposition(), nullptr);
}

TEST_F(CompositionBondTest, olderRecords)
{
    struct Case
    {
        int version;
        QByteArray bytes;
        float radius;
    };
    // The version passed to the reader selects the layout: the record for 5 has neither flag nor
    // radius, the one for 12 has the flag, the one for 15 has both. Without a stored radius the
    // bond keeps the default 0.005.
    const Case cases[] = {
        {5, legacyRecord(false, false), 0.005f},
        {12, legacyRecord(true, false), 0.005f},
        {15, legacyRecord(true, true), 0.25f},
    };
    for (const Case& c : cases) {
        CompositionBond bond;
        objectstest::readBytes(bond, c.bytes, c.version);
        EXPECT_FALSE(bond.isNewCompositionBondVersion()) << c.version;
        EXPECT_EQ(bond.getCompositionBondType(), QStringLiteral("rail")) << c.version;
        EXPECT_EQ(bond.getDepth(), BondDepth(2, BondDepth::GreaterOrEqual)) << c.version;
        EXPECT_EQ(bond.getMaxConnectionNumber(), 3) << c.version;
        EXPECT_FLOAT_EQ(bond.getConnectionRadius(), c.radius) << c.version;
        EXPECT_EQ(bond.getType(), int(Figure::POINT)) << c.version;
        EXPECT_TRUE(bond.asPoint()->getPoint().IsEqual(gp_Pnt(4, 5, 6), 1e-9)) << c.version;
    }
}

TEST_F(CompositionBondTest, missingFigureIsAReadError)
{
    // The payload is built first because the block header written after it needs its exact length.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << false << QStringLiteral("rail") << qint32(0) << qint32(4) << qint32(0) << qint32(999);
        out << qint32(101) << qint32(101) << qint64(0); // an empty block of an unknown figure kind
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(101) << qint32(101) << qint64(payload.size());
    }
    bytes += payload;
    CompositionBond bond;
    try {
        objectstest::readBytes(bond, bytes, 101);
        FAIL() << "read";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Error while deserializing object. Cannot read figure."));
    }
    // The record holds false for the new-version flag, so true shows that the fields read before
    // the error were not applied to the bond.
    EXPECT_TRUE(bond.isNewCompositionBondVersion()); // nothing of the record was kept
}

TEST_F(CompositionBondTest, planeFaceFromACircularOutlineHasTenChords)
{
    const auto parent = TestComposition::make();
    // This is a copy of the parent's placement, so the shift takes effect only through
    // setPlacement. The face is built with the parent's placement applied, which is why the flat
    // disc at z = 0 ends up at z = 5.
    Placement placement = parent->getPlacement();
    placement.translate(gp_Vec(0, 0, 5));
    parent->setPlacement(placement);
    auto plane = std::make_shared<ShapeProbe>(std::make_shared<FigureShape>(disc()));
    plane->setParentComposition(parent);
    const TopoDS_Shape face = plane->clone3dShape();
    ASSERT_FALSE(face.IsNull());
    EXPECT_EQ(face.ShapeType(), TopAbs_FACE);
    // The disc has a single circular edge, and the builder replaces it with ten straight ones.
    EXPECT_EQ(edgeCount(face), 10);
    Bnd_Box box;
    // The box is filled from the vertex points alone, so no shape tolerance widens it and zmin can
    // be compared with 5 to 1e-6.
    for (TopExp_Explorer e(face, TopAbs_VERTEX); e.More(); e.Next())
        box.Add(BRep_Tool::Pnt(TopoDS::Vertex(e.Current())));
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(zmin, 5.0, 1e-6);

    const ShapeProbe point(std::make_shared<Point3>(gp_Pnt(1, 1, 1)));
    EXPECT_EQ(point.clone3dShape().ShapeType(), TopAbs_VERTEX);
    EXPECT_TRUE(ShapeProbe().clone3dShape().IsNull());
}

TEST_F(CompositionBondTest, permanentTransformationMovesTheFigure)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(1, 2, 3));
    CompositionBond point(std::make_shared<Point3>(gp_Pnt(0, 0, 0)));
    point.applyTransformationsPermanent(shift);
    EXPECT_TRUE(point.asPoint()->getPoint().IsEqual(gp_Pnt(1, 2, 3), 1e-6));

    // The three points lie on the unit circle around the origin, so the stored centre has to move
    // from (0, 0, 0) to (1, 2, 3).
    CompositionBond arc(std::make_shared<CircleArc>(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0)));
    arc.applyTransformationsPermanent(shift);
    EXPECT_TRUE(arc.asArc()->getStoredCenter().IsEqual(gp_Pnt(1, 2, 3), 1e-5));

    const CompositionBond original(std::make_shared<Point3>(gp_Pnt(0, 0, 0)));
    // Moving the copy leaves the original at the origin because the copy constructor cloned the
    // figure.
    CompositionBond copy(original);
    copy.applyTransformationsPermanent(shift);
    EXPECT_TRUE(original.asPoint()->getPoint().IsEqual(gp_Pnt(0, 0, 0), 1e-9));
}
