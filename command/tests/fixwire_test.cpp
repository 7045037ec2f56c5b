// The wire fixing pass and the passes after drawing and moving, on a real manager and history: what
// each changes in a scheme drawn from coordinates, and that undo and redo give back the same bytes
// with a consistent scheme at every step.
#include "support/randomdrawing.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "system/logger/emessage.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using schemetest::SchemeBuilder;
using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

/// "file: text" of every record of the log so far whose text ends with the given text.
QStringList recordsEndingWith(viewtest::LogRecords& log, const QString& ending)
{
    // Matches stay in log order and repeats are kept, so comparing the result with a one-element
    // list also checks that the message was logged exactly once.
    QStringList found;
    for (const EMessage& m : log.records())
        if (m.getMessage().endsWith(ending))
            found << m.getFileName() + QStringLiteral(": ") + ending;
    return found;
}

// The cast gives null for a command of another type, and such entries are left out. The matches
// keep the order of the list.
template <class T> QList<std::shared_ptr<T>> subCommandsOf(const QList<std::shared_ptr<cmd::Base>>& list)
{
    QList<std::shared_ptr<T>> found;
    for (const auto& c : list)
        if (auto t = std::dynamic_pointer_cast<T>(c))
            found << t;
    return found;
}

/// Runs a FixWire of the components through a post-add-like owner: the manager records the fix only
/// inside another command, so the test wraps it the way the passes do.
class FixWireOwner : public cmd::Base
{
public:
    // The parameter hides the field of the same name and has been moved from once the body runs,
    // so code added to the body must write this->inner to reach the command.
    FixWireOwner(std::shared_ptr<cmd::Base> inner, Designer* designer) : Base(designer), inner(std::move(inner))
    {
        setName(QStringLiteral("fix"));
        setGroup(cmd::GROUP_EDIT);
    }
    // Wraps the reverse of the inner command in a new owner, so undo and redo pass through the
    // same kind of wrapper as the first run.
    std::shared_ptr<cmd::Base> getReversed() override
    {
        return std::make_shared<FixWireOwner>(inner->getReversed(), designer);
    }
    // Sets the flags of the owner alone. The inner command is not touched until execute() calls
    // its executeNow().
    void prepare() override
    {
        setPrepared(true);
        setDisposed(false);
    }
    // The status of the inner command is dropped, so a fix that reports having done nothing still
    // counts as executed here.
    cmd::ExecutionStatus execute() override
    {
        inner->executeNow();
        return cmd::EXECUTED;
    }
    std::shared_ptr<cmd::Base> inner;
};

/// The scheme's nodes and wires as text: positions, node list order, segment points and end indexes.
QString describe(ElectricScheme& scheme)
{
    // Wire ends are written as places in the node list, not as pointers, so two schemes built
    // separately give equal text if their content and order agree. An end whose node is not in the
    // list shows as -1. Reordering nodes or wires changes the text even when the geometry is the
    // same.
    QStringList lines;
    const auto nodes = scheme.getElectricNodes();
    for (const auto& n : nodes)
        lines << QStringLiteral("n %1 %2 %3").arg(n->x()).arg(n->y()).arg(n->getConnectedComponentsCount());
    for (const auto& w : scheme.getElectricWires()) {
        QString line =
            QStringLiteral("w %1 %2:").arg(nodes.indexOf(w->getNodeNo(0))).arg(nodes.indexOf(w->getNodeNo(1)));
        for (const auto& segment : *w->getSegments())
            line += QStringLiteral(" (%1 %2 %3 %4 %5)")
                        .arg(segment->getPoints()[0].X())
                        .arg(segment->getPoints()[0].Y())
                        .arg(segment->getPoints()[1].X())
                        .arg(segment->getPoints()[1].Y())
                        .arg(int(segment->getOrientation()));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TEST(FixWire, aCornerOfOneWireOnTheMiddleOfAJoinedWireMakesOneJunction)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto a = s.path({{0, 0}, {10, 0}});
    // b leaves a's end and comes back down onto a's middle at (6, 0), turning there towards a's start.
    auto bw = s.path({{10, 0}, {10, 4}, {6, 4}, {6, 0}, {6, 0}, {0, -0.0f}});
    // Just a is handed over, yet the checks below expect b to be split as well: the fix has to
    // reach wires that touch the given ones.
    auto fix = std::make_shared<cmd::FixWire>(Components{a}, &b.designer);
    b.checkUndoRedo(std::make_shared<FixWireOwner>(fix, &b.designer));
    b.redo();
    ASSERT_EQ(fix->getJunctionNodes().size(), 1);
    const NodePtr junction = fix->getJunctionNodes().first();
    EXPECT_EQ(junction->getPosition(), Vec2f(6, 0));
    EXPECT_FALSE(b.scheme->getElectricWires().contains(a)) << "a is split";
    EXPECT_FALSE(b.scheme->getElectricWires().contains(bw)) << "b is split";
    EXPECT_EQ(subCommandsOf<cmd::SplitElectricWire>(fix->getSubCommands()).size(), 2);
    // Splitting at (6, 0) gives four halves, but the left half of a and the last run of b both
    // cover (0, 0) to (6, 0). If these two are reduced to one, three wires still meet here, hence
    // the lower bound instead of an exact count.
    EXPECT_GE(junction->getConnectedComponentsCount(), 3);
    EXPECT_TRUE(schemetest::consistentScheme(*b.scheme, true));
}

// The corners (3, 0) and (8, 0) of c lie inside a, and its middle segment runs along a, but its
// ends (3, -4) and (8, 4) are away from it. Lying on the same place must not connect the wires; in
// the test above they already share the end (10, 0).
TEST(FixWire, wiresThatCrossWithoutAConnectionGetNoJunction)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto a = s.path({{0, 0}, {10, 0}});
    auto c = s.path({{3, -4}, {3, 0}, {8, 0}, {8, 4}});
    auto fix = std::make_shared<cmd::FixWire>(Components{a, c}, &b.designer);
    EXPECT_EQ(fix->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(fix->getJunctionNodes().isEmpty());
    EXPECT_TRUE(b.scheme->getElectricWires().contains(a));
    EXPECT_TRUE(b.scheme->getElectricWires().contains(c));
}

TEST(FixWire, aChainThroughFreeTwoWayNodesBecomesOneWireTerminalsAreNeverJoinedThrough)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto first = s.path({{0, 0}, {4, 0}});
    auto second = s.path({{4, 0}, {4, 3}, {9, 3}});
    auto third = s.path({{9, 3}, {15, 3}});
    // Beside it, two wires meeting at an element's terminal stay two wires.
    auto element = s.namedElement(30, 0);
    auto left = s.path({{26, 0}, {30, 0}});
    auto right = s.path({{30, 0}, {30, -5}});
    // Handing over the middle wire is enough for the chain to be followed both ways, to first and
    // to third. On the terminal side, left stands for the pair.
    auto fix = std::make_shared<cmd::FixWire>(Components{second, left}, &b.designer);
    b.checkUndoRedo(std::make_shared<FixWireOwner>(fix, &b.designer));
    b.redo();
    EXPECT_FALSE(b.scheme->getElectricWires().contains(first));
    EXPECT_FALSE(b.scheme->getElectricWires().contains(second));
    EXPECT_FALSE(b.scheme->getElectricWires().contains(third));
    const auto nodeAt = [&](float x, float y) { return s.nodeAt(x, y); };
    QList<WirePtr> joined;
    // None of the three drawn wires is left in the scheme, so the joined one has to be found by
    // its end node at (0, 0).
    for (const auto& w : b.scheme->getElectricWires())
        if (w->containsNode(nodeAt(0, 0)))
            joined << w;
    ASSERT_EQ(joined.size(), 1);
    EXPECT_TRUE(joined.first()->containsNode(nodeAt(15, 3)));
    // The chain has four segments: (0, 0) to (4, 0), up to (4, 3), on to (9, 3), then to (15, 3).
    // The last two lie in one line and become one, which leaves three.
    EXPECT_EQ(joined.first()->getSegments()->size(), 3) << "collinear segments at the joints are merged";
    EXPECT_TRUE(b.scheme->getElectricWires().contains(left));
    EXPECT_TRUE(b.scheme->getElectricWires().contains(right));
    EXPECT_TRUE(element->getConnectedNodes().first()->isElementChild());
}

TEST(FixWire, aWireWithoutAnEndGetsANodeThatUndoTakesOffAgain)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    // Three points make two segments, so two orientations are given. The null second node leaves
    // the end at (7, 5) open, and that is where the new node is expected.
    auto open = s.wire(s.node(0, 0), nullptr, {{0, 0}, {0, 5}, {7, 5}}, {Segment::VERTICAL, Segment::HORIZONTAL});
    const int nodesBefore = b.scheme->getElectricNodes().size();
    viewtest::LogRecords log;
    auto fix = std::make_shared<cmd::FixWire>(Components{open}, &b.designer);
    ASSERT_EQ(fix->executeNow(), cmd::EXECUTED);
    const NodePtr added = open->getNodeNo(1);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->getPosition(), Vec2f(7, 5));
    EXPECT_EQ(fix->getAddedEndNodes(), QList<NodePtr>{added});
    EXPECT_EQ(recordsEndingWith(log, QStringLiteral("Dodano węzeł 1 w poleceniu fixwire")),
              QStringList{QStringLiteral(
                  "command/cmd/designer/designerElectric/schemeTools/fixwire: Dodano węzeł 1 w poleceniu fixwire")});
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodesBefore + 1);

    auto undo = fix->getReversed();
    undo->executeNow();
    EXPECT_FALSE(open->getNodeNo(1));
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodesBefore);
    // The link is held on both sides: the wire must forget the node, and the node must forget the
    // wire as well.
    EXPECT_FALSE(added->getConnectedComponents()->contains(open));
    undo->getReversed()->executeNow();
    // Compares pointers: redo must bring back the very object that was added the first time, not a
    // new node at the same position.
    EXPECT_EQ(open->getNodeNo(1), added) << "redo puts the same node back";
    EXPECT_TRUE(schemetest::consistentScheme(*b.scheme));
}

TEST(FixWire, aRunThatChangedNothingUndoesAsNothing)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    s.namedElement(0, 0);
    s.path({{2, 0}, {2, 4}, {8, 4}});
    const auto before = b.shoot();
    auto fix = std::make_shared<cmd::FixWire>(&b.designer);
    fix->executeNow();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    EXPECT_TRUE(fix->getJunctionNodes().isEmpty());
    // Only the duplicate-wire search, which always reports done, is kept.
    EXPECT_EQ(fix->getSubCommands().size(), 1);
    // The kept search makes the list of steps non-empty, so the reverse does have something to
    // run, and that run must leave the snapshot as it was.
    fix->getReversed()->executeNow();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
}

TEST(FixWire, bucketSearchAndPlainLoopsLeaveTheSameScheme)
{
    for (quint32 seed : {5u, 6u, 7u}) {
        QString results[2];
        for (int plain = 0; plain < 2; ++plain) {
            // Each round draws its own scheme from the same seed, so both searches start from
            // equal input and neither sees the changes of the other.
            auto scheme = schemetest::randomDrawing(seed, 120);
            cmdtest::SchemeDesigner designer(viewtest::makeProject(), scheme);
            // The switch is static and acts on any FixWire run while it is set. It is put back
            // right after the run so that later tests use the bucket search again.
            cmd::FixWire::plainJunctionSearch = plain == 1;
            auto fix = std::make_shared<cmd::FixWire>(&designer);
            fix->executeNow();
            cmd::FixWire::plainJunctionSearch = false;
            results[plain] = describe(*scheme);
        }
        EXPECT_EQ(results[0], results[1]) << "seed " << seed;
    }
}

// ---- the passes after drawing and moving ------------------------------------------------------

TEST(PostAddElectricComponent, aWireEndingOnAnotherWireSplitsItUndoReversesFixThenSplit)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto standing = s.path({{0, 0}, {10, 0}});
    // Taken before the new wire is drawn, because undoing the container must remove that wire too,
    // besides joining the split one again.
    const auto before = b.shoot();
    // The wire tool has already put the new wire and its nodes into the scheme.
    auto drawn = s.path({{4, 6}, {4, 0}});
    const Components added{drawn, drawn->getNodeNo(0), drawn->getNodeNo(1)};
    auto add = std::make_shared<cmd::AddElectricComponent>(added, &b.designer, false);
    // The wire and its nodes are already in the scheme, so the first run must not add them again.
    // Redo after an undo does have to add them, which the comparison with the later snapshot
    // checks.
    add->setExecuteFirstTime(false);
    auto post = std::make_shared<cmd::PostAddElectricComponent>(Components{drawn}, &b.designer);
    auto container = std::make_shared<cmd::CommandContainer>(&b.designer, true);
    container->setName(QStringLiteral("Add electric wire"));
    // The add goes ahead of the post step, which works on the drawn wire and needs it in the
    // scheme.
    container->append(add);
    container->append(post);
    b.run(container);
    const auto after = b.shoot();
    EXPECT_FALSE(b.scheme->getElectricWires().contains(standing));
    const auto steps = post->getSubCommands();
    // Other steps may stand between the split and the fix, so just the first and the last are
    // checked by type.
    ASSERT_GE(steps.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<cmd::SplitElectricWire>(steps.first()));
    EXPECT_TRUE(std::dynamic_pointer_cast<cmd::FixWire>(steps.last()));
    auto reversed = std::dynamic_pointer_cast<cmd::PostAddElectricComponent>(post->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(reversed->isReplay());
    // The fix worked on the pieces left by the split, so it has to be taken back first; the order
    // of the steps is mirrored.
    EXPECT_TRUE(std::dynamic_pointer_cast<cmd::FixWire>(reversed->getSubCommands().first()));
    EXPECT_TRUE(std::dynamic_pointer_cast<cmd::SplitElectricWire>(reversed->getSubCommands().last()));

    b.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after undo";
    b.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, b.shoot())) << "after redo";
    // A second undo shows that redo left the history able to go back to the same bytes again.
    b.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after the second undo";
}

TEST(PostAddElectricComponent, keepsEveryStepPostMoveOnlyThoseThatDidSomething)
{
    for (const bool move : {false, true}) {
        SchemeBench b;
        SchemeBuilder s(b.scheme);
        auto lone = s.path({{0, 0}, {0, 5}, {5, 5}});
        std::shared_ptr<cmd::PostEditElectricComponent> post;
        if (move)
            post = std::make_shared<cmd::PostMoveElectricComponent>(Components{lone}, &b.designer);
        else
            post = std::make_shared<cmd::PostAddElectricComponent>(Components{lone}, &b.designer);
        EXPECT_EQ(post->executeNow(), cmd::EXECUTED);
        const auto steps = post->getSubCommands();
        // Nothing overlaps and nothing needs splitting: the overlap step reported done (it always
        // does), the fix too; post-add keeps its fix whatever it reported.
        if (move) {
            ASSERT_EQ(steps.size(), 2);
            EXPECT_TRUE(std::dynamic_pointer_cast<cmd::MergeOverlappingNodes>(steps.at(0)));
            EXPECT_TRUE(std::dynamic_pointer_cast<cmd::FixWire>(steps.at(1)));
        } else {
            ASSERT_EQ(steps.size(), 1);
            EXPECT_TRUE(std::dynamic_pointer_cast<cmd::FixWire>(steps.at(0)));
        }
        // Kept steps do not count as changes: with a lone wire the change bits stay zero in both
        // variants.
        EXPECT_EQ(post->getChangeBits(), 0);
    }
}

TEST(PostMoveElectricComponent, movedTerminalsOnAWireEndFuseAndUndoGivesTheBytesBack)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto element = s.namedElement(10, 0);
    auto wire = s.path({{0, 6}, {0, 0}, {6, 0}});
    // The element was dragged so that its first terminal now lies on the wire's free end.
    const Vec2f shift(-4, 0);
    // The shift takes the first terminal from (10, 0) to (6, 0), the last point of the wire. It
    // happens before the command exists, so undo is expected to return to this shifted state, not
    // to the place before the drag.
    element->translate(shift, false); // its terminals travel along
    b.checkUndoRedo(std::make_shared<cmd::PostMoveElectricComponent>(Components{element}, &b.designer));
    b.redo();
    // Fusing means sharing one node object: the wire now ends on the terminal itself, so the free
    // node gave way and the terminal stayed.
    EXPECT_EQ(wire->getNodeNo(1), element->getConnectedNodes().first());
}
