/*
 * Exercises composition groups in memory, in a viewer and as stored bytes. The in-memory tests
 * build small trees with the helpers below and check membership, traversal order, cloning,
 * placement and identity. The stream tests mostly assemble blocks by hand: payload() writes the
 * fields, groupBlock() puts a head in front, and read() feeds the result to a fresh group. Blocks
 * can be nested by writing one raw into the payload of another, which is how unknown, damaged and
 * very deep members are made. A failed read shows either as a BaseException or as an entry in
 * takeReadDamage().
 */
#include "core/model/compositiongroup.h"
#include "objectstreams.h"
#include "standins.h"
#include "viewerfixture.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>

#include <QBuffer>
#include <QDataStream>
#include <QMutex>

namespace {

// The box is a unit cube starting at x, so tests can work out group bounds by hand: x = 20 spans
// 20 to 21.
std::shared_ptr<TestComposition> composition(const QString& name, double x = 0)
{
    return TestComposition::withBox(gp_Pnt(x, 0, 0), gp_Pnt(x + 1, 1, 1), name);
}

// Members are added in list order, and the traversal tests rely on that order.
CompositionGroupPtr group(const QString& name, const QList<Object3DPtr>& members = {})
{
    auto g = std::make_shared<CompositionGroup>();
    g->setName(name);
    for (const Object3DPtr& member : members)
        g->addObject(member);
    return g;
}

// The version given here belongs to the surrounding data and is separate from the one in a block's
// head: a version 101 block is read below with 103 here.
CompositionGroupPtr read(const QByteArray& bytes, int version = 103)
{
    auto g = std::make_shared<CompositionGroup>();
    objectstest::readBytes(*g, bytes, version);
    return g;
}

QStringList names(const QList<std::shared_ptr<Composition>>& list)
{
    QStringList result;
    for (const auto& c : list)
        result << c->getCompositionName();
    return result;
}

QStringList names(const QList<CompositionGroupPtr>& list)
{
    QStringList result;
    for (const auto& g : list)
        result << g->getName();
    return result;
}

/// A group block written by hand: head (version, oldest reader 101), then the
/// payload.
QByteArray groupBlock(qint32 version, const QByteArray& payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // The length counts the payload alone, not the 16 bytes of head (4 + 4 + 8) in front of it.
    out << version << qint32(101) << qint64(payload.size());
    return bytes + payload;
}

// Uses the same stream version as groupBlock(), so that strings and numbers are encoded alike in
// the head, the payload and any nested block.
QByteArray payload(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    write(out);
    return bytes;
}

QByteArray emptyGroupBlock(const QString& name)
{
    // This is the smallest complete version 103 payload: a member count of 0, the name, then the
    // UUID as text.
    return groupBlock(103, payload([&](QDataStream& s) { s << qint32(0) << name << QUuid::createUuid().toString(); }));
}

} // namespace

TEST(GroupTest, newGroupIsEmptyWithANewUuid)
{
    CompositionGroup a, b;
    EXPECT_EQ(a.getObject3DType(), Object3D::COMPOSITION_GROUP_TYPE);
    EXPECT_TRUE(a.isGroupType());
    EXPECT_TRUE(a.getName().isEmpty());
    EXPECT_FALSE(a.isFromPrivateLib());
    EXPECT_FALSE(a.getUuid().isNull());
    EXPECT_NE(a.getUuid(), b.getUuid());
    EXPECT_TRUE(a.getBoundingBox(false, true).IsVoid());
    // QMetaType::type() gives 0 for a name that was not registered, so this checks that the
    // pointer type is known to Qt by that name.
    EXPECT_NE(QMetaType::type("CompositionGroupPtr"), 0);
}

TEST(GroupTest, addingTwiceListsTwiceAndOneRemoveTakesBoth)
{
    const auto g = group("g");
    const auto c = composition("c");
    // Blocked beforehand so that the unblocking done by addObject() can be seen.
    c->setTransformationsBlocked(true);
    g->addObject(c);
    g->addObject(c);
    EXPECT_EQ(g->getGroupedObjects().size(), 2);
    EXPECT_TRUE(c->isGrouped());
    EXPECT_FALSE(c->getTransformationsBlocked()) << "adding unblocks the composition";

    ZOK_REQUIRE_VIEWER(f, false);
    QMutex mutex;
    g->setContext(f->context, &mutex);
    const auto outsider = composition("outsider");
    g->addObject(outsider);
    g->removeObject(c);
    // The list held c, c, outsider; a single removal must leave outsider alone, otherwise c would
    // be ungrouped while still listed.
    EXPECT_EQ(g->getGroupedObjects(), QList<Object3DPtr>{outsider});
    EXPECT_FALSE(c->isGrouped());
    EXPECT_EQ(c->getContext(), f->context) << "the removed member gets the group's context";
    EXPECT_EQ(c->getContextMutex(), &mutex);
}

TEST(GroupTest, containsObjectFindsMembersOfNestedGroups)
{
    const auto deep = composition("deep");
    const auto inner = group("inner", {deep});
    const auto g = group("g", {composition("top"), inner});
    Object3DPtr wanted = deep;
    EXPECT_TRUE(g->containsObject(wanted));
    Object3DPtr stranger = composition("stranger");
    EXPECT_FALSE(g->containsObject(stranger));
}

TEST(GroupTest, queriesWalkDepthFirstAndGroupsPreOrder)
{
    const auto c1 = composition("c1");
    const auto sub = TestComposition::make("c1.sub");
    c1->addChild(sub);
    const auto g2 = group("g2", {composition("c3")});
    const auto g1 = group("g1", {composition("c2"), g2});
    const auto top = group("top", {c1, g1, composition("c4")});

    // A child of a composition is not reported here: c1.sub is missing, although the flat list
    // below contains it.
    EXPECT_EQ(names(top->getAllCompositions()), (QStringList{"c1", "c2", "c3", "c4"}));
    EXPECT_EQ(names(top->getAllGroups()), (QStringList{"g1", "g2"}));

    QStringList flat;
    for (const Object3DPtr& o : top->getFlatObjectsList()) {
        flat << (o->isGroupType() ? std::static_pointer_cast<CompositionGroup>(o)->getName()
                                  : std::static_pointer_cast<Composition>(o)->getCompositionName());
    }
    // Unlike the two queries above, direct members come before anything deeper: first c1, g1, c4,
    // then the child of c1 and the members of g1, and last c3 from within g2.
    EXPECT_EQ(flat, (QStringList{"c1", "g1", "c4", "c1.sub", "c2", "g2", "c3"}));
}

TEST(GroupTest, cloneKeepsIdentityAndCopiesMembersDeeply)
{
    const auto c = composition("c");
    const auto inner = group("inner", {composition("d")});
    const auto g = group("g", {c, inner});
    g->setFromPrivateLib(true);
    // The members have boxes, so this move is recorded in the placement of g. That makes the
    // identity placement expected of the copy a real difference from the source.
    g->translate(gp_Vec(1, 2, 3), false);

    const auto copy = std::static_pointer_cast<CompositionGroup>(g->clone());
    EXPECT_EQ(copy->getName(), QStringLiteral("g"));
    EXPECT_EQ(copy->getUuid(), g->getUuid());
    EXPECT_TRUE(copy->isFromPrivateLib());
    EXPECT_TRUE(copy->getPlacement().isIdentity());
    EXPECT_TRUE(copy->getContext().IsNull());
    const QList<Object3DPtr> members = copy->getGroupedObjects();
    ASSERT_EQ(members.size(), 2);
    EXPECT_NE(members[0], c);
    EXPECT_NE(members[1], inner);
    EXPECT_TRUE(members[0]->isGrouped());
    EXPECT_EQ(names(copy->getAllCompositions()), (QStringList{"c", "d"}));
    // Index 1 is the copy of d, so this shows that the nested group's members are cloned too and
    // not shared with the source.
    EXPECT_NE(copy->getAllCompositions()[1], inner->getAllCompositions()[0]);
}

TEST(GroupTest, translateMovesMembersAndRecordsOnlyWithASelectionBox)
{
    const auto c = composition("c");
    const auto bare = group("bare");
    bare->addObject(TestComposition::make("no box"));
    bare->translate(gp_Vec(5, 0, 0), false);
    EXPECT_TRUE(bare->getPlacement().isIdentity()) << "no selection box: the placement stays";

    const auto g = group("g", {c});
    g->translate(gp_Vec(1, 0, 0), false);
    g->translate(gp_Vec(0, 2, 0), false);
    // Successive moves add up: (1, 0, 0) and (0, 2, 0) end at (1, 2, 0) for the group.
    EXPECT_NEAR(g->getPlacement().getLocation().X(), 1.0, 1e-9);
    EXPECT_NEAR(g->getPlacement().getLocation().Y(), 2.0, 1e-9);
    EXPECT_NEAR(c->getPlacement().getLocation().Y(), 2.0, 1e-9);

    g->addObject(composition("later", 10));
    EXPECT_TRUE(g->getPlacement().isIdentity()) << "a new member resets the placement";
    // After the moves c spans x 1 to 2 and y 2 to 3, while the new member spans x 10 to 11 and y 0
    // to 1. The maximum corner therefore takes y = 3 from c and x = 11 from the other.
    const Bnd_Box box = g->getBoundingBox(false, false);
    EXPECT_NEAR(box.CornerMax().Y(), 3.0, 1e-7) << "the group's box is in world coordinates";
    EXPECT_NEAR(box.CornerMax().X(), 11.0, 1e-7);
}

// The first composition in depth-first order decides, even if it sits in a nested group and a
// direct member follows it. Without any composition the answer is false.
TEST(GroupTest, transparencyFollowsTheFirstCompositionAtAnyDepth)
{
    const auto opaque = composition("opaque");
    const auto clear = composition("clear");
    clear->setTransparencyOn(true);
    EXPECT_FALSE(group("empty", {group("inner")})->isTransparencyOn());
    EXPECT_FALSE(group("g", {group("inner", {opaque}), clear})->isTransparencyOn());
    EXPECT_TRUE(group("g", {group("inner", {clear}), opaque})->isTransparencyOn());
}

// The UUID changes only on the step from library to non-library, whether through
// setFromPrivateLib(false) or pullFromLibrary(). Entering the library, or repeating the current
// state, keeps it.
TEST(GroupTest, leavingThePrivateLibraryGivesANewUuid)
{
    CompositionGroup g;
    const QUuid first = g.getUuid();
    g.setFromPrivateLib(true);
    EXPECT_EQ(g.getUuid(), first);
    g.setFromPrivateLib(false);
    EXPECT_NE(g.getUuid(), first);
    const QUuid second = g.getUuid();
    g.setFromPrivateLib(false);
    g.pullFromLibrary();
    EXPECT_EQ(g.getUuid(), second) << "no change, no new identity";
    g.setFromPrivateLib(true);
    g.pullFromLibrary();
    EXPECT_FALSE(g.isFromPrivateLib());
    EXPECT_NE(g.getUuid(), second);
}

TEST(GroupTest, contextReachesEveryMember)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const auto c = composition("c");
    const auto d = composition("d");
    const auto g = group("g", {c, group("inner", {d})});
    QMutex mutex;
    g->setContext(f->context, &mutex);
    EXPECT_EQ(d->getContext(), f->context);

    // Takes the context away from one member directly, so that only updateContext() can bring it
    // and the mutex back.
    Handle(AIS_InteractiveContext) none;
    c->setContext(none, nullptr);
    g->updateContext(true);
    EXPECT_EQ(c->getContext(), f->context);
    EXPECT_EQ(c->getContextMutex(), &mutex);
    EXPECT_EQ(c->updateContextCalls, 1);
    EXPECT_EQ(d->updateContextCalls, 1);
    g->clearContext(true);
    EXPECT_EQ(d->clearContextCalls, 1);
}

TEST(GroupTest, selectingAGroupShowsItsBoxAroundTheMembers)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const auto g = group("g", {composition("a"), composition("b", 20)});
    g->setContext(f->context, nullptr);
    g->select();
    EXPECT_TRUE(g->isSelected());
    AIS_ListOfInteractive displayed;
    f->context->DisplayedObjects(displayed);
    // One displayed object is expected: the selection box. The compositions themselves are not
    // shown by select().
    ASSERT_EQ(displayed.Size(), 1);
    Bnd_Box bounds;
    // The two false arguments leave out triangulation and shape tolerance; a tolerance added to
    // the bounds could exceed the 1e-7 allowed below.
    BRepBndLib::AddOptimal(Handle(AIS_Shape)::DownCast(displayed.First())->Shape(), bounds, false, false);
    // The members span x 0 to 21, and the box stands 5 off on each side: -5 to 26.
    EXPECT_NEAR(bounds.CornerMin().X(), -5.0, 1e-7);
    EXPECT_NEAR(bounds.CornerMax().X(), 26.0, 1e-7);
    g->unselect();
    EXPECT_FALSE(g->isSelected());
    EXPECT_FALSE(f->context->IsDisplayed(displayed.First()));
}

TEST(GroupTest, groupOfGroupsWithNamesRoundTrips)
{
    const auto leaf = group("leaf");
    const auto middle = group("middle", {leaf, group("sibling")});
    const auto top = group("top", {middle});
    const QByteArray bytes = objectstest::storedBytes(*top);

    const auto back = read(bytes);
    EXPECT_EQ(back->getName(), QStringLiteral("top"));
    EXPECT_EQ(back->getUuid(), top->getUuid());
    EXPECT_EQ(names(back->getAllGroups()), (QStringList{"middle", "leaf", "sibling"}));
    // Groups are listed parent first, so index 1 is leaf, the first member of middle.
    EXPECT_EQ(back->getAllGroups()[1]->getUuid(), leaf->getUuid());
    EXPECT_TRUE(back->getAllGroups()[0]->isGrouped());
    EXPECT_TRUE(back->getPlacement().isIdentity());
}

// The payload grows with the block version: 101 has the members alone, 102 adds the name and 103
// the UUID. What a block lacks keeps the value of the new group.
TEST(GroupTest, version101BlockHasNoNameAndKeepsTheNewUuid)
{
    const QByteArray bytes = groupBlock(101, payload([](QDataStream& s) { s << qint32(0); }));
    const auto g = read(bytes);
    EXPECT_TRUE(g->getName().isEmpty());
    EXPECT_FALSE(g->getUuid().isNull());

    const auto named = read(groupBlock(102, payload([](QDataStream& s) { s << qint32(0) << QStringLiteral("n"); })));
    EXPECT_EQ(named->getName(), QStringLiteral("n"));
}

// A member of a type this reader does not know used to leave its bytes in the
// stream, so the next member was read from them.
TEST(GroupTest, unknownMemberTypeIsSkippedByItsHead)
{
    const QByteArray unknown = groupBlock(105, QByteArray(21, '\x07'));
    const QByteArray bytes = groupBlock(103, payload([&](QDataStream& s) {
                                            // The count is followed by the members, each with a
                                            // type number, two flags and its own block. Type 7 is
                                            // the unknown one; type 2, used next, is a group.
                                            s << qint32(2) << qint32(7) << false << true;
                                            s.writeRawData(unknown.constData(), unknown.size());
                                            s << qint32(2) << false << true;
                                            const QByteArray known = emptyGroupBlock(QStringLiteral("known"));
                                            s.writeRawData(known.constData(), known.size());
                                            // The outer name and UUID come after all members, so
                                            // they read correctly only if both member blocks were
                                            // passed exactly.
                                            s << QStringLiteral("outer") << QUuid::createUuid().toString();
                                        }));
    const auto g = read(bytes);
    EXPECT_EQ(g->getName(), QStringLiteral("outer"));
    EXPECT_EQ(names(g->getAllGroups()), QStringList{"known"});
}

// A member whose head gives no way past it ends the read as corrupt; one whose head is damaged but
// whose length leads to what the group reads next costs that member alone, named as damage.
TEST(GroupTest, unknownMemberWithoutAValidHeadIsCorruptOrLeftOut)
{
    const struct
    {
        const char* what;
        qint32 version, compatible;
        qint64 length;
        // True if the read should succeed without the member, false if it should throw. Both heads
        // marked true have length 0, which leads straight to the outer name.
        bool leftOut;
    } heads[] = {
        {"length past the end", 103, 101, 1 << 20, false},
        {"negative length", 103, 101, -1, false},
        {"no block version", 50, 50, 0, true},
        {"oldest reader newer than the block", 103, 104, 0, true},
    };
    for (const auto& head : heads) {
        SCOPED_TRACE(head.what);
        const QByteArray bytes = groupBlock(103, payload([&](QDataStream& s) {
                                                s << qint32(1) << qint32(9) << false << true << head.version
                                                  << head.compatible << head.length;
                                                s << QStringLiteral("outer") << QUuid::createUuid().toString();
                                            }));
        try {
            const auto g = read(bytes);
            EXPECT_TRUE(head.leftOut) << "read a member without a way past it";
            EXPECT_EQ(g->getName(), QStringLiteral("outer"));
            EXPECT_TRUE(g->getAllGroups().isEmpty());
            EXPECT_EQ(g->takeReadDamage().size(), 1);
        } catch (const BaseException& e) {
            EXPECT_FALSE(head.leftOut) << e.getMessage().toStdString();
            EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT);
        }
    }
    // Data from before block heads cannot be stepped over at all.
    const QByteArray headless = payload([](QDataStream& s) { s << qint32(1) << qint32(9) << false << true; });
    EXPECT_THROW(read(headless, 100), BaseException);
}

TEST(GroupTest, memberCountBeyondTheDataIsCorrupt)
{
    // The payload ends after the count, so even the plausible 1000000 has no data behind it. The
    // other two are a negative count and the largest qint32.
    for (qint32 count : {-1, 1000000, 2147483647}) {
        SCOPED_TRACE(count);
        EXPECT_THROW(read(groupBlock(103, payload([&](QDataStream& s) { s << count; }))), BaseException);
    }
}

// The groups below the cap are never read (no reader recursion goes deeper); they cost themselves,
// named as damage, and the groups above are read.
TEST(GroupTest, nestingBeyondTheCapIsLeftOut)
{
    // Builds from the inside out, and depth counts the leaf: depth 3 is a leaf wrapped twice. The
    // loop keeps the test itself from recursing at depth 5000.
    auto nested = [](int depth) {
        QByteArray inner = emptyGroupBlock(QStringLiteral("leaf"));
        for (int i = 1; i < depth; ++i) {
            inner = groupBlock(103, payload([&](QDataStream& s) {
                                   s << qint32(1) << qint32(2) << false << true;
                                   s.writeRawData(inner.constData(), inner.size());
                                   s << QString() << QUuid::createUuid().toString();
                               }));
        }
        return inner;
    };
    const auto whole = read(nested(CompositionGroup::MAX_NESTING));
    // getAllGroups() leaves out the group it is called on, hence one less than the cap.
    EXPECT_EQ(whole->getAllGroups().size(), CompositionGroup::MAX_NESTING - 1);
    EXPECT_TRUE(whole->takeReadDamage().isEmpty());
    for (const int depth : {CompositionGroup::MAX_NESTING + 1, 5000}) {
        SCOPED_TRACE(depth);
        const auto capped = read(nested(depth));
        EXPECT_EQ(capped->getAllGroups().size(), CompositionGroup::MAX_NESTING - 1);
        EXPECT_EQ(capped->takeReadDamage().size(), 1) << "the part below the cap is named once";
    }
}

TEST(GroupTest, compositionMemberPassesOnTheReadersException)
{
    // Type 1 is a composition, here with an empty block of version 110. In contrast to an unknown
    // type, the failure must come out of the group's read.
    const QByteArray bytes = groupBlock(103, payload([](QDataStream& s) {
                                            s << qint32(1) << qint32(1) << false << true << qint32(110) << qint32(101)
                                              << qint64(0);
                                        }));
    EXPECT_THROW(read(bytes), BaseException);
}

TEST(GroupTest, damagedGroupBlocksGiveAResultOrAReadError)
{
    const auto top = group("top", {group("a", {group("a1"), group("a2")}), group("b")});
    // Walking the groups after the read also touches the tree of a damaged block that was
    // accepted.
    objectstest::feedDamaged(objectstest::storedBytes(*top),
                             [](const QByteArray& bytes) { read(bytes)->getAllGroups(); });
}
