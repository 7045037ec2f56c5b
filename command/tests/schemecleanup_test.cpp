// The wire clean-up commands on a real manager and history: segment tidying, duplicate wires,
// overlapping nodes fused, nodes merged and split. Each change is compared by the scheme's bytes
// across execute, undo and redo.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/mergenodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/removeclosedwireloop.h"
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"
#include "core/model/models/electricsymbol.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using schemetest::SchemeBuilder;
using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;
using SegmentList = QList<std::shared_ptr<Segment>>;

namespace {

constexpr auto H = Segment::HORIZONTAL;
constexpr auto V = Segment::VERTICAL;

QList<NodePtr> elementNodes(const std::shared_ptr<ElectricElement>& element)
{
    return element->getConnectedNodes();
}

// Takes the start of the first segment and then the end of each one, so n segments give n + 1
// points: (0, 0)-(5, 0) and (5, 0)-(9, 0) come out as (0, 0), (5, 0), (9, 0). A gap between one
// segment's end and the next one's start would not show here. A wire without segments gives an
// empty list.
QList<QPointF> pointsOf(const std::shared_ptr<ElectricWire>& wire)
{
    QList<QPointF> points;
    for (const auto& segment : *wire->getSegments()) {
        if (points.isEmpty())
            points << QPointF(segment->getPoints()[0].X(), segment->getPoints()[0].Y());
        points << QPointF(segment->getPoints()[1].X(), segment->getPoints()[1].Y());
    }
    return points;
}

} // namespace

// ---- segments ---------------------------------------------------------------------------------

TEST(WireSegmentCommands, tidyTheSegmentListOrLeaveTheWire)
{
    // One row per wire. A row needs one more point than it has orientations, since each segment
    // spans two neighbouring points. Both commands run on the same wire in a fixed order, so
    // mergeResult is judged on the list that the removal of zero segments left behind.
    struct Case
    {
        // Printed with a failure, and also read by the loop below: a row whose text starts with
        // "only tiny" gets an extra check. Rewording that row would silently switch the check off.
        const char* what;
        QList<QPointF> points;
        QList<Segment::Orientation> orientations;
        // FAILED here means that the command found nothing it could change, as with the single
        // segment of no length, which must stay because a wire may not end up without segments.
        cmd::ExecutionStatus zeroResult;
        cmd::ExecutionStatus mergeResult;
        QList<QPointF> after; // the points once both commands ran
    };
    // Short enough for the zero length command to treat such a segment as having no length,
    // although its two ends differ.
    const float tiny = 0.000001f;
    // In the second row the vertical segment from (5, 0) to (5, 0) goes first, which makes the two
    // horizontal ones neighbours, and only then can they merge into (0, 0)-(9, 0). In the last row
    // all three segments count as empty, the final one is kept, and the merge then fails because a
    // lone segment has no neighbour to merge with.
    const Case cases[] = {
        {"one segment of no length stays", {{1, 1}, {1, 1}}, {H}, cmd::FAILED, cmd::FAILED, {{1, 1}, {1, 1}}},
        {"a zero middle goes, the halves merge",
         {{0, 0}, {5, 0}, {5, 0}, {9, 0}},
         {H, V, H},
         cmd::EXECUTED,
         cmd::EXECUTED,
         {{0, 0}, {9, 0}}},
        {"three horizontal segments become one",
         {{0, 0}, {2, 0}, {4, 0}, {7, 0}},
         {H, H, H},
         cmd::FAILED,
         cmd::EXECUTED,
         {{0, 0}, {7, 0}}},
        {"horizontal, vertical, horizontal stays",
         {{0, 0}, {2, 0}, {2, 3}, {7, 3}},
         {H, V, H},
         cmd::FAILED,
         cmd::FAILED,
         {{0, 0}, {2, 0}, {2, 3}, {7, 3}}},
        {"only tiny segments: the last one stays",
         {{0, 0}, {tiny, 0}, {tiny, tiny}, {2 * tiny, tiny}},
         {H, V, H},
         cmd::EXECUTED,
         cmd::FAILED,
         {{tiny, tiny}, {2 * tiny, tiny}}},
    };
    for (const Case& c : cases) {
        // A new bench and scheme for each row keep the wires and nodes of one case out of the
        // next.
        SchemeBench b;
        SchemeBuilder s(b.scheme);
        // The end nodes stand on the first and last point of the path, so wire and nodes agree
        // before the commands run. In the first row this gives two separate nodes at (1, 1).
        auto wire = s.wire(s.node(c.points.first().x(), c.points.first().y()),
                           s.node(c.points.last().x(), c.points.last().y()), c.points, c.orientations);
        // A copy of the list, not a reference to it: the commands change the wire's list, while
        // this one still holds the original segment objects for the identity check at the end.
        const SegmentList original = *wire->getSegments();
        auto zero = std::make_shared<cmd::RemoveZeroLenSegments>(wire, &b.designer);
        EXPECT_EQ(zero->executeNow(), c.zeroResult) << c.what;
        auto merge = std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, &b.designer);
        EXPECT_EQ(merge->executeNow(), c.mergeResult) << c.what;
        EXPECT_EQ(pointsOf(wire), c.after) << c.what;
        EXPECT_FALSE(wire->getSegments()->isEmpty()) << c.what;
        if (QString::fromLatin1(c.what).startsWith(QLatin1String("only tiny"))) {
            // Shared pointers compare by address, so this asks for the surviving segment itself
            // and would reject a new one with the same points.
            EXPECT_EQ(wire->getSegments()->first(), original.last()) << "the very last segment object";
        }
    }
}

TEST(WireSegmentCommands, undoGivesBackTheSegmentObjectsRedoTheMergedOne)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto wire = s.wire(s.node(0, 0), s.node(7, 0), {{0, 0}, {2, 0}, {4, 0}, {7, 0}}, {H, H, H});
    // Copied before the merge so that the comparisons after each undo check the same three objects
    // in the same order, not just equal coordinates.
    const SegmentList before = *wire->getSegments();
    auto merge = std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, &b.designer);
    ASSERT_EQ(merge->executeNow(), cmd::EXECUTED);
    ASSERT_EQ(wire->getSegments()->size(), 1);
    // Kept so that the redo can be held to the very object the first run made. Other steps may
    // refer to a segment by pointer, and a new one on each redo would break such references.
    const auto merged = wire->getSegments()->first();
    EXPECT_EQ(merged->getOrientation(), H);

    // The commands are reversed by hand here, without the history: the merge gives its undo, the
    // undo gives the redo, and the redo gives an undo again. Going round a second time shows that
    // the saved lists survive repeated use.
    auto undo = merge->getReversed();
    EXPECT_EQ(undo->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(*wire->getSegments(), before);
    auto redo = undo->getReversed();
    EXPECT_EQ(redo->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(*wire->getSegments(), SegmentList{merged});
    EXPECT_EQ(redo->getReversed()->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(*wire->getSegments(), before);
}

TEST(WireSegmentCommands, passTheByteCheckThroughTheHistory)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto wire = s.wire(s.node(0, 0), s.node(9, 0), {{0, 0}, {5, 0}, {5, 0}, {9, 0}}, {H, V, H});
    b.checkUndoRedo(std::make_shared<cmd::RemoveZeroLenSegments>(wire, &b.designer));
    // The check before this leaves the removal undone. Without this redo the empty vertical
    // segment would still stand between the two horizontal ones, and the merge would have no equal
    // neighbours to work on.
    b.redo();
    b.checkUndoRedo(std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, &b.designer));
}

// ---- duplicate wires --------------------------------------------------------------------------

TEST(RemoveClosedWireLoop, duplicatesGoTheFirstStaysUndoPutsThemBackInPlace)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto p = s.node(0, 0);
    auto q = s.node(6, 4);
    const QList<QPointF> path{{0, 0}, {6, 0}, {6, 4}};
    auto first = s.wire(p, q, path, {H, V});
    // Same two end nodes as the first wire, but the corner is at (0, 4) and not at (6, 0). Sharing
    // both ends is not enough to be a duplicate; the path has to match too.
    auto otherPath = s.wire(p, q, {{0, 0}, {0, 4}, {6, 4}}, {V, H});
    // The same path as the first wire drawn from q to p, with points and orientations reversed. It
    // must still be found, so the comparison cannot depend on the drawing direction.
    auto backwards = s.wire(q, p, {{6, 4}, {6, 0}, {0, 0}}, {V, H});
    auto unrelated = s.wire(s.node(20, 0), s.node(30, 0), {{20, 0}, {30, 0}}, {H});
    // A copy that differs only by a segment shorter than the tolerance is a duplicate too.
    auto withTiny = s.wire(p, q, {{0, 0}, {6, 0}, {6, 0.000001f}, {6, 4}}, {H, V, V});
    // Holds the order as well as the wires. The duplicates sit at indexes 2 and 4 with another
    // wire between them, so an undo that merely appended them would give a different list.
    const QList<WirePtr> wiresBefore = b.scheme->getElectricWires();

    auto command = std::make_shared<cmd::RemoveClosedWireLoop>(&b.designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Remove closed loops"));
    const auto before = b.shoot();
    b.run(command);
    // Masked because the status can carry further bits besides the done flag.
    EXPECT_EQ(command->getStatus() & cmd::STATUS_DONE, cmd::STATUS_DONE);
    EXPECT_EQ(b.scheme->getElectricWires(), (QList<WirePtr>{first, otherPath, unrelated}));
    EXPECT_EQ(command->getRemovedWires(), (QList<WirePtr>{backwards, withTiny}));
    // The link is cut from the node's side only. The wire goes on pointing at its nodes, as the
    // next check shows, and is hooked up to them again on undo.
    EXPECT_FALSE(p->getConnectedComponents()->contains(backwards));
    EXPECT_EQ(backwards->getNodeNo(0), q) << "a removed wire keeps its ends";

    b.undo();
    EXPECT_EQ(b.scheme->getElectricWires(), wiresBefore);
    EXPECT_TRUE(p->getConnectedComponents()->contains(backwards));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    b.redo();
    EXPECT_EQ(b.scheme->getElectricWires(), (QList<WirePtr>{first, otherPath, unrelated}));
    b.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
}

TEST(RemoveClosedWireLoop, nothingToRemoveStillReportsDone)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto p = s.node(0, 0);
    // Starts and ends on the same node p. Despite the command's name such a loop is left alone,
    // because it has no second wire along the same path.
    s.wire(p, p, {{0, 0}, {0, 3}, {3, 3}, {3, 0}, {0, 0}}, {V, H, V, H}); // ends on itself
    s.wire(p, s.node(5, 0), {{0, 0}, {5, 0}}, {H});
    auto command = std::make_shared<cmd::RemoveClosedWireLoop>(&b.designer);
    // Unlike the segment commands, which report FAILED when there is nothing to tidy, this one
    // reports success and an empty list of removed wires.
    EXPECT_EQ(command->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(command->getRemovedWires().isEmpty());
    EXPECT_EQ(b.scheme->getElectricWires().size(), 2);
}

// ---- overlapping nodes ------------------------------------------------------------------------

TEST(MergeOverlappingNodes, nothingOverlappingChangesNothing)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    s.wire(s.node(0, 0), s.node(5, 0), {{0, 0}, {5, 0}}, {H});
    // The terminals lie at (10, 0) and (12, 0), clear of the wire's end at (5, 0), so no two nodes
    // share a place.
    schemetest::placeElement(*b.scheme, 1, 10, 0);
    auto command = std::make_shared<cmd::MergeOverlappingNodes>(&b.designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Merge overlapping nodes"));
    const auto before = b.shoot();
    EXPECT_EQ(command->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    // Even a run that changed nothing must give a usable undo and redo, and both must leave the
    // bytes as they were.
    auto undo = command->getReversed();
    EXPECT_EQ(undo->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(undo->getReversed()->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
}

TEST(MergeOverlappingNodes, twoFreeWireEndsBecomeOneNewNode)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    // Two separate node objects at the same place. The wires look joined at (5, 0), but neither
    // knows about the other.
    auto a = s.node(5, 0);
    auto c = s.node(5, 0);
    auto left = s.wire(s.node(0, 0), a, {{0, 0}, {5, 0}}, {H});
    auto right = s.wire(c, s.node(5, 7), {{5, 0}, {5, 7}}, {V});
    // Only the right wire is passed in, yet the left one must end up on the new node as well: the
    // list picks the places to look at, not the nodes that may be fused there.
    auto command =
        std::make_shared<cmd::MergeOverlappingNodes>(QList<std::shared_ptr<ElectricComponent>>{right}, &b.designer);
    const auto before = b.shoot();
    b.run(command);
    ASSERT_EQ(command->getNewNodes().size(), 1);
    const NodePtr fused = command->getNewNodes().first();
    EXPECT_EQ(left->getNodeNo(1), fused);
    EXPECT_EQ(right->getNodeNo(0), fused);
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(a));
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(c));
    EXPECT_EQ(fused->getPosition(), Vec2f(5, 0));
    b.undo();
    EXPECT_EQ(left->getNodeNo(1), a);
    EXPECT_EQ(right->getNodeNo(0), c);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    b.redo();
    EXPECT_EQ(left->getNodeNo(1), fused) << "redo brings the same node object back";
    b.undo();
}

TEST(MergeOverlappingNodes, aFreeEndOnATerminalTakesTheTerminalsPlaceInTheElement)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto element = schemetest::placeElement(*b.scheme, 1, 10, 0); // terminals (10, 0) and (12, 0)
    const auto terminal = elementNodes(element).at(0);
    // Taken beforehand, because swapping the node behind a terminal must not disturb the positions
    // stored in the element's symbol.
    const auto symbolPositions = element->getElectricSymbol()->getNodePositions();
    auto end = s.node(10, 0);
    auto wire = s.wire(s.node(10, 6), end, {{10, 6}, {10, 0}}, {V});
    // Selected on purpose, so that the later check can tell whether the replaced node was
    // deselected when it left the scheme.
    terminal->select();
    auto command =
        std::make_shared<cmd::MergeOverlappingNodes>(QList<std::shared_ptr<ElectricComponent>>{wire}, &b.designer);
    b.checkUndoRedo(command);
    b.redo();
    // value(0) gives a null pointer when the list is empty, so the assertion below reports the
    // failure where first() on an empty list would be undefined.
    const NodePtr fused = command->getNewNodes().value(0);
    ASSERT_TRUE(fused);
    // The second entry is read from the element itself, so this checks two things: the fused node
    // sits at index 0, and the element still has exactly two nodes.
    EXPECT_EQ(elementNodes(element), (QList<NodePtr>{fused, elementNodes(element).at(1)}))
        << "the new node stands at the terminal's index";
    EXPECT_TRUE(fused->isElementChild());
    EXPECT_EQ(wire->getNodeNo(1), fused);
    EXPECT_FALSE(terminal->isSelected());
    EXPECT_EQ(element->getElectricSymbol()->getNodePositions(), symbolPositions);
    b.undo();
    EXPECT_EQ(elementNodes(element).first(), terminal);
}

TEST(MergeOverlappingNodes, twoTerminalsAndAFreeEndMakeAChainWithTheFusedWiresLook)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto e1 = schemetest::placeElement(*b.scheme, 1, 10, 0); // (10, 0), (12, 0)
    auto e2 = schemetest::placeElement(*b.scheme, 2, 12, 0); // (12, 0), (14, 0)
    // Both terminals lie at (12, 0) but belong to different elements, so they stay separate nodes
    // and get linked by wires.
    const auto t1 = elementNodes(e1).at(1);
    const auto t2 = elementNodes(e2).at(0);
    auto end = s.node(12, 0);
    auto wire = s.wire(s.node(12, 5), end, {{12, 5}, {12, 0}}, {V});
    // Given a look that differs from a plain wire, so that the links created below can be seen to
    // take over the type and colour of the wire that ended here.
    wire->setWireType(ElectricWire::USER_DEFINED);
    wire->setColor(QColor(Qt::red));
    auto command = std::make_shared<cmd::MergeOverlappingNodes>(&b.designer);
    b.checkUndoRedo(command);
    b.redo();
    ASSERT_EQ(command->getNewNodes().size(), 1);
    const NodePtr fused = command->getNewNodes().first();
    ASSERT_TRUE(fused);
    const auto chain = command->getCreatedWires();
    // Three nodes remain at this place, the two terminals and the fused free end, and a chain
    // through three nodes takes two wires: t1 to t2, then t2 to the fused node.
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain.at(0)->getNodeNo(0), t1);
    EXPECT_EQ(chain.at(0)->getNodeNo(1), t2);
    EXPECT_EQ(chain.at(1)->getNodeNo(0), t2);
    EXPECT_EQ(chain.at(1)->getNodeNo(1), fused);
    for (const auto& link : chain) {
        EXPECT_EQ(link->getWireType(), ElectricWire::USER_DEFINED);
        EXPECT_EQ(link->getColor(), QColor(Qt::red));
    }
    EXPECT_TRUE(b.scheme->getElectricNodes().contains(t1));
    EXPECT_TRUE(b.scheme->getElectricNodes().contains(t2));
    EXPECT_EQ(wire->getNodeNo(1), fused);
    b.undo();
}

TEST(MergeOverlappingNodes, twoTerminalsAloneAreJoinedWithoutANewNode)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto e1 = schemetest::placeElement(*b.scheme, 1, 10, 0);
    auto e2 = schemetest::placeElement(*b.scheme, 2, 12, 0);
    auto command = std::make_shared<cmd::MergeOverlappingNodes>(&b.designer);
    b.checkUndoRedo(command);
    b.redo();
    // One place was handled but no node was needed there, so the list holds a single null entry
    // and is not empty. Code that walks the new nodes has to expect null.
    EXPECT_EQ(command->getNewNodes(), QList<NodePtr>{nullptr});
    ASSERT_EQ(command->getCreatedWires().size(), 1);
    EXPECT_EQ(command->getCreatedWires().first()->getNodeNo(0), elementNodes(e1).at(1));
    EXPECT_EQ(command->getCreatedWires().first()->getNodeNo(1), elementNodes(e2).at(0));
}

// ---- merge and unmerge nodes ------------------------------------------------------------------

TEST(MergeNodes, threeNodesWithOneElementNodeMeetOnIt)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto element = schemetest::placeElement(*b.scheme, 1, 10, 0);
    const auto terminal = elementNodes(element).at(1); // (12, 0)
    auto a = s.node(14, 3);
    auto c = s.node(16, -2);
    auto wa = s.wire(s.node(14, 9), a, {{14, 9}, {14, 3}}, {V});
    auto wc = s.wire(c, s.node(20, -2), {{16, -2}, {20, -2}}, {H});
    // The element's node stands in the middle of the list, so the result cannot depend on it being
    // given first.
    auto command = std::make_shared<cmd::MergeNodes>(QList<NodePtr>{a, terminal, c}, &b.designer, false);
    EXPECT_EQ(command->getName(), QStringLiteral("Merge nodes"));
    b.checkUndoRedo(command);
    b.redo();
    const auto merged = command->getMergedNode();
    ASSERT_TRUE(merged);
    // The element's node decides the place. The mean of the three would be x = (14 + 12 + 16) / 3
    // = 14 and y = (3 + 0 - 2) / 3, about 0.33, which would pull the terminal away from its
    // element.
    EXPECT_EQ(merged->getPosition(), Vec2f(12, 0));
    EXPECT_TRUE(merged->isElementChild());
    EXPECT_EQ(elementNodes(element).at(1), merged) << "at the old node's index";
    EXPECT_EQ(wa->getNodeNo(1), merged);
    EXPECT_EQ(wc->getNodeNo(0), merged);
    // The wire's geometry has to follow the new node. Changing the node pointer alone would leave
    // the drawn end at (14, 3).
    EXPECT_EQ(wa->getLastPosition(), QPointF(12, 0));
    for (const auto& old : {a, terminal, c})
        EXPECT_FALSE(b.scheme->getElectricNodes().contains(old));
    EXPECT_EQ(a->getPosition(), Vec2f(14, 3)) << "old nodes keep their own places";
    b.undo();
    EXPECT_EQ(elementNodes(element).at(1), terminal) << "undo restores the element's node order";
}

TEST(MergeNodes, freeNodesMeetAtTheirMean)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto a = s.node(0, 0);
    auto c = s.node(2, 4);
    auto wa = s.wire(s.node(-5, 0), a, {{-5, 0}, {0, 0}}, {H});
    auto wc = s.wire(c, s.node(2, 9), {{2, 4}, {2, 9}}, {V});
    auto command = std::make_shared<cmd::MergeNodes>(a, c, &b.designer, false);
    b.checkUndoRedo(command);
    b.redo();
    const auto merged = command->getMergedNode();
    // The mean of (0, 0) and (2, 4): x = (0 + 2) / 2 = 1 and y = (0 + 4) / 2 = 2.
    EXPECT_EQ(merged->getPosition(), Vec2f(1, 2));
    EXPECT_FALSE(merged->isElementChild());
    EXPECT_EQ(wa->getNodeNo(1), merged);
    EXPECT_EQ(wc->getNodeNo(0), merged);
    EXPECT_EQ(wa->getLastPosition(), QPointF(1, 2));
}

TEST(MergeNodes, undoPutsTheNodesBackAtTheirExactPlaces)
{
    // Far apart and off the float grid of their mean: moving back from the mean by the difference
    // would round.
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    // The mean x is about 501.27, where neighbouring floats lie about 0.00003 apart, while near
    // 2.2446 they lie about 0.0000002 apart. A difference taken from the mean would lose the last
    // digits of this position, so the old place has to be stored as it was.
    auto a = s.node(2.2446f, -6.8513f);
    auto c = s.node(1000.3f, 3.3f);
    s.wire(s.node(-5, -6.8513f), a, {{-5, -6.8513}, {2.2446, -6.8513}}, {H});
    s.wire(c, s.node(1000.3f, 9), {{1000.3, 3.3}, {1000.3, 9}}, {V});
    b.checkUndoRedo(std::make_shared<cmd::MergeNodes>(a, c, &b.designer, false));
    EXPECT_EQ(a->getPosition(), Vec2f(2.2446f, -6.8513f));
    EXPECT_EQ(c->getPosition(), Vec2f(1000.3f, 3.3f));
}

TEST(MergeNodes, twoElementNodesAreRefusedUnlessInPlace)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto e1 = schemetest::placeElement(*b.scheme, 1, 0, 0);
    auto e2 = schemetest::placeElement(*b.scheme, 2, 0, 5);
    const auto n1 = elementNodes(e1).at(1);
    const auto n2 = elementNodes(e2).at(0);
    const auto before = b.shoot();
    auto refused = std::make_shared<cmd::MergeNodes>(n1, n2, &b.designer, false);
    // Run through the manager, so that the checks cover the history too: a refused merge must not
    // leave a step behind.
    b.run(refused);
    EXPECT_EQ(refused->getStatus() & cmd::STATUS_FAILED, cmd::STATUS_FAILED);
    EXPECT_EQ(refused->getErrorString(), QStringLiteral("Cannot merge electric nodes"));
    EXPECT_FALSE(b.projectHistory()->isUndo());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));

    auto free = s.node(9, 9);
    // The in-place mode joins a pair of nodes. A third one makes it fail, even though that node is
    // free and two element nodes are otherwise accepted here.
    auto threeInPlace = std::make_shared<cmd::MergeNodes>(QList<NodePtr>{n1, n2, free}, &b.designer, true);
    EXPECT_EQ(threeInPlace->executeNow(), cmd::FAILED);

    // With the flag set, the same pair that was refused above is connected by a new wire. Both
    // nodes stay in the scheme and no merged node takes their place.
    auto joining = std::make_shared<cmd::MergeNodes>(n1, n2, &b.designer, true);
    b.checkUndoRedo(joining);
    b.redo();
    const auto wire = joining->getWire();
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->getNodeNo(0), n1);
    EXPECT_EQ(wire->getNodeNo(1), n2);
    EXPECT_TRUE(b.scheme->getElectricNodes().contains(n1));
    b.undo();
    EXPECT_FALSE(b.scheme->getElectricWires().contains(wire));
    b.redo();
    EXPECT_TRUE(b.scheme->getElectricWires().contains(wire)) << "the same wire object comes back";
}

TEST(UnmergeNodes, splittingAJunctionOfThreeWiresGivesANodeInsideEachWire)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    // The distance of the new nodes from the centre is 0.5, twice this radius, so changing the
    // value means changing the expected positions below.
    b.scheme->nodeSnappingRadius = 0.25f;
    auto centre = s.node(5, 5);
    auto east = s.wire(centre, s.node(9, 5), {{5, 5}, {9, 5}}, {H});
    auto north = s.wire(s.node(5, 9), centre, {{5, 9}, {5, 5}}, {V});
    // Its end segment at the centre has no length: the split looks one segment further in.
    auto west = s.wire(centre, s.node(1, 2), {{5, 5}, {5, 5}, {1, 5}, {1, 2}}, {V, H, V});
    auto command = std::make_shared<cmd::UnmergeNodes>(centre, &b.designer, false);
    EXPECT_EQ(command->getName(), QStringLiteral("Unmerge nodes"));
    b.checkUndoRedo(command);
    b.redo();
    const auto made = command->getNodes();
    ASSERT_EQ(made.size(), 3);
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(centre));
    EXPECT_EQ(east->getNodeNo(0)->getPosition(), Vec2f(5.5f, 5));
    EXPECT_EQ(north->getNodeNo(1)->getPosition(), Vec2f(5, 5.5f));
    // The wire's first segment has no direction to follow, so the next one, from (5, 5) towards
    // (1, 5), decides: 0.5 to the left of the centre gives (4.5, 5).
    EXPECT_EQ(west->getNodeNo(0)->getPosition(), Vec2f(4.5f, 5));
    // Compared as sets, because the order of the returned nodes is not promised. Together with the
    // size of three this shows that each wire got its own node.
    EXPECT_EQ(QSet<NodePtr>(made.begin(), made.end()),
              (QSet<NodePtr>{east->getNodeNo(0), north->getNodeNo(1), west->getNodeNo(0)}));
    b.undo();
    EXPECT_TRUE(b.scheme->getElectricNodes().contains(centre));
    EXPECT_EQ(east->getNodeNo(0), centre);
    EXPECT_EQ(north->getNodeNo(1), centre);
}

TEST(UnmergeNodes, aNodeWithOneConnectionOrNoneIsNotSplit)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto lone = s.node(0, 0);
    auto end = s.node(3, 0);
    s.wire(end, s.node(8, 0), {{3, 0}, {8, 0}}, {H});
    // The first node has no connection and the second has one. Splitting needs at least two, so
    // neither command may run or leave a history step.
    for (const auto& node : {lone, end}) {
        const auto before = b.shoot();
        auto command = std::make_shared<cmd::UnmergeNodes>(node, &b.designer, false);
        b.run(command);
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_FALSE(b.projectHistory()->isUndo());
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    }
}

TEST(UnmergeNodes, splittingAnElementTerminalKeepsItsIndex)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto element = schemetest::placeElement(*b.scheme, 1, 0, 0);
    const auto terminal = elementNodes(element).at(0);
    // The terminal now connects the element and this wire, two components, so the split makes two
    // nodes.
    auto wire = s.wire(terminal, s.node(0, 6), {{0, 0}, {0, 6}}, {V});
    auto command = std::make_shared<cmd::UnmergeNodes>(terminal, &b.designer, false);
    b.checkUndoRedo(command);
    b.redo();
    ASSERT_EQ(command->getNodes().size(), 2);
    // Read from the element by index: the replacement must sit where the old terminal was, or the
    // element's terminals would change their order.
    const auto forElement = elementNodes(element).at(0);
    EXPECT_NE(forElement, terminal);
    EXPECT_TRUE(command->getNodes().contains(forElement));
    EXPECT_TRUE(forElement->isElementChild());
    EXPECT_NE(wire->getNodeNo(0), forElement);
    b.undo();
    EXPECT_EQ(elementNodes(element).at(0), terminal);
}
