// The composition's side of its bonds: collecting them by depth, their stored block, the registry
// of displayed objects and the snap primitives of real kernel shapes.

#include "compositionshapes.h"

#include "core/model/models/figures/point3.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/compositionpoint.h"

#include <AIS_Shape.hxx>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace compositiontest;

namespace {

class CompositionBondsTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }
};

// The depth has no default, so each test must state which composition levels its bond is for;
// BondDepth() is passed where the level plays no part.
std::shared_ptr<CompositionBond> pointBond(const CompositionPtr& owner, const gp_Pnt& p, const BondDepth& depth)
{
    return adoptBond(owner, std::make_shared<Point3>(p), depth);
}

/// The snap primitives of a composition.
struct Primitives
{
    // The hashes are declared further down but are already constructed when this body runs, so
    // their addresses can be handed over as outputs. The path starts empty, which makes the given
    // composition the root of the walk.
    explicit Primitives(const CompositionPtr& c)
    {
        CompositionPath path;
        c->calculateCompositionPointsAndArcs(path, &points, &aliases, &arcs, &edges);
    }
    QHash<int, CompositionPoint> points;
    // Maps the index of a repeated point to the index of the point kept in its place; the values
    // are keys of points.
    QHash<int, int> aliases;
    QHash<int, CompositionArc> arcs;
    QHash<int, CompositionEdge> edges;
};

// The bytes start with a qint32 count, followed by the bonds. The buffer writes straight into the
// local array, so it is complete once the serializing call returns.
QByteArray storedBonds(const CompositionPtr& c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    c->serializeCompositionBonds(stream);
    return bytes;
}

} // namespace

// Asked for depth 1, the parent counts as level 1 and its child as level 2. Equal 1 on the parent
// matches, as do Equal 2 and GreaterOrEqual 2 on the child, while Equal 0 matches neither level.
TEST_F(CompositionBondsTest, depthListsCountFromOneForTheOwnBonds)
{
    ShapedPtr parent = ShapedComposition::make();
    ShapedPtr child = ShapedComposition::make();
    parent->attachChild(child);
    auto own = pointBond(parent, gp_Pnt(0, 0, 0), BondDepth(1, BondDepth::Equal));
    auto childZero = pointBond(child, gp_Pnt(0, 0, 0), BondDepth(0, BondDepth::Equal));
    auto childTwo = pointBond(child, gp_Pnt(0, 0, 0), BondDepth(2, BondDepth::Equal));
    auto childRest = pointBond(child, gp_Pnt(0, 0, 0), BondDepth(2, BondDepth::GreaterOrEqual));
    // This bond matches by depth but is asleep, so it is what separates the calls with the flag
    // false from those with it true.
    childRest->setActive(false);

    // The list comparison also fixes the order: the composition's own bonds come first, then the
    // child's in the order they were adopted.
    EXPECT_EQ(parent->getCompositionBondsByAttributes(1, false),
              (QList<std::shared_ptr<CompositionBond>>{own, childTwo, childRest}));
    EXPECT_EQ(parent->getCompositionBondsByAttributes(1, true),
              (QList<std::shared_ptr<CompositionBond>>{own, childTwo}));
    // Without a depth filter the Equal 0 bond is counted too, which gives 4 bonds, or 3 once the
    // inactive one is left out.
    EXPECT_EQ(parent->getAllCompositionBonds(false).size(), 4);
    EXPECT_EQ(parent->getAllCompositionBonds(true).size(), 3);
    EXPECT_EQ(childTwo->getParentComposition(), child);

    // The child still has three bonds here, so the empty list also shows that
    // getCompositionBonds() leaves out descendants.
    parent->removeCompositionBond(own);
    EXPECT_TRUE(parent->getCompositionBonds()->isEmpty());
}

TEST_F(CompositionBondsTest, storedBondIsInTheCompositionsOwnFrame)
{
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    // The figure is kept in a variable so that the test can read the live bond's position after
    // the move and again after storing.
    auto point = std::make_shared<Point3>(gp_Pnt(5, 0, 0));
    adoptBond(c, point);
    // A temporary bond must not be stored, which is why the count read back is 1 although the
    // composition holds two bonds.
    auto temporary = pointBond(c, gp_Pnt(1, 1, 1), BondDepth());
    temporary->setTemporality(true);
    c->translate(gp_Vec(100, 0, 0), true);
    ASSERT_NEAR(point->as_points().at(0)->X(), 105.0, 1e-5);

    QByteArray bytes = storedBonds(c);
    QDataStream in(bytes);
    qint32 count = -1;
    in >> count;
    ASSERT_EQ(count, 1);
    CompositionBond read;
    read.deserialize(in, 110);
    ASSERT_TRUE(read.getFigure());
    const gp_Pnt stored = *read.getFigure()->as_points().at(0);
    // The live point is at 5 + 100 = 105, but the stored one is back at 5: the placement is taken
    // out on writing.
    EXPECT_NEAR(stored.X(), 5.0, 1e-5);
    // The live bond is untouched.
    EXPECT_NEAR(point->as_points().at(0)->X(), 105.0, 1e-5);

    ShapedPtr onlyTemporary = ShapedComposition::make();
    pointBond(onlyTemporary, gp_Pnt(0, 0, 0), BondDepth())->setTemporality(true);
    // With nothing but temporary bonds the block is still written, as a qint32 count of zero, so a
    // reader can rely on finding the count.
    EXPECT_EQ(storedBonds(onlyTemporary), QByteArray(4, '\0'));
}

TEST_F(CompositionBondsTest, registryFollowsTheAncestors)
{
    ShapedPtr root = ShapedComposition::make();
    ShapedPtr middle = ShapedComposition::make();
    ShapedPtr leaf = ShapedComposition::make();
    root->attachChild(middle);
    middle->attachChild(leaf);
    Handle(AIS_InteractiveObject) leafObject = new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    Handle(AIS_InteractiveObject) middleObject = new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());

    // Connecting to the leaf also enters the object in the sets of middle and root, while the
    // lookup by object gives the leaf itself.
    Composition::connect(leafObject, leaf);
    for (const CompositionPtr& c : {CompositionPtr(root), CompositionPtr(middle), CompositionPtr(leaf)}) {
        ASSERT_TRUE(Composition::getConnected(c));
        EXPECT_TRUE(Composition::getConnected(c)->contains(leafObject));
    }
    EXPECT_EQ(Composition::getConnected(leafObject), leaf);

    Composition::disconnect(leafObject);
    // A composition whose last object is gone has no set at all, rather than an empty one.
    EXPECT_FALSE(Composition::getConnected(root));
    EXPECT_FALSE(Composition::getConnected(leaf));
    EXPECT_FALSE(Composition::getConnected(leafObject));

    Composition::connect(leafObject, leaf);
    Composition::connect(middleObject, middle);
    // Clears middle's set and the entry of the object connected to middle itself. Root's set keeps
    // both objects, so it may hold one that no longer maps back to a composition.
    Composition::disconnectAll(middle);
    EXPECT_FALSE(Composition::getConnected(middleObject));
    EXPECT_EQ(Composition::getConnected(leafObject), leaf); // a descendant's entry stays
    EXPECT_FALSE(Composition::getConnected(middle));
    ASSERT_TRUE(Composition::getConnected(root));
    EXPECT_EQ(Composition::getConnected(root)->size(), 2); // the ancestors' sets are not touched

    // The registry is reached through static calls and outlives the test's compositions, so it is
    // emptied by hand. Root needs its own call because its set was left untouched above.
    Composition::disconnect(leafObject);
    Composition::disconnect(middleObject);
    Composition::disconnectAll(root);
}

// The counts agree with visiting the 12 box edges once per adjoining face, 24 visits in total.
// Their 48 ends give 8 distinct points and 40 aliases. Eight edges are 10 long and are met twice,
// giving 16; the four edges of length 3 are dropped.
TEST_F(CompositionBondsTest, snapPrimitivesOfABox)
{
    const Primitives box(ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 3));
    const auto& points = box.points;
    const auto& aliases = box.aliases;
    const auto& arcs = box.arcs;
    const auto& edges = box.edges;
    EXPECT_EQ(points.size(), 8);
    EXPECT_EQ(aliases.size(), 40);
    EXPECT_EQ(edges.size(), 16);
    EXPECT_TRUE(arcs.isEmpty());
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        EXPECT_EQ(it.value().getIndex(), it.key());
        EXPECT_NEAR(it.value().getStartPoint().Distance(it.value().getEndPoint()), 10.0, 1e-6);
    }
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
        EXPECT_TRUE(points.contains(it.value()));

    // Edges of 5 are too short.
    EXPECT_TRUE(Primitives(ShapedComposition::withBox(gp_Pnt(0, 0, 0), 5, 5, 5)).edges.isEmpty());
}

TEST_F(CompositionBondsTest, snapArcsOfCylindersAboveRadiusFive)
{
    struct Case
    {
        double radius;
        bool arcs;
    };
    // The radii lie on either side of the limit. The loop below can compare with a fixed 6.0
    // because the case of radius 4 yields no arcs to loop over.
    for (const Case& k : {Case{6.0, true}, Case{4.0, false}}) {
        ShapedPtr c = ShapedComposition::make();
        c->attachModel(BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), k.radius, 10).Shape());
        const QHash<int, CompositionArc> arcs = Primitives(c).arcs;
        EXPECT_EQ(!arcs.isEmpty(), k.arcs) << k.radius;
        for (const CompositionArc& arc : arcs) {
            EXPECT_NEAR(arc.getRadius(), 6.0, 1e-5);
            EXPECT_TRUE(arc.isClosed());
        }
    }
}

TEST_F(CompositionBondsTest, clearAllConnectedBondsEmptiesTheTree)
{
    ShapedPtr a = ShapedComposition::make();
    ShapedPtr child = ShapedComposition::make();
    a->attachChild(child);
    ShapedPtr b = ShapedComposition::make();
    auto mine = pointBond(child, gp_Pnt(0, 0, 0), BondDepth());
    auto theirs = pointBond(b, gp_Pnt(0, 0, 0), BondDepth());
    // The bonds are connected from both sides, so that clearing has to undo two links.
    mine->connect(theirs);
    theirs->connect(mine);
    CompositionBond::markAsSnapped(mine);
    // Called on the root, this must reach the bond of its child and also release the partner in b,
    // which is not part of the tree, and remove the snap mark.
    a->clearAllConnectedBonds();
    EXPECT_EQ(mine->getConnectedBondsNumber(), 0);
    EXPECT_EQ(theirs->getConnectedBondsNumber(), 0);
    EXPECT_FALSE(mine->isMarked());
}
