// Joining two wires at a free node and cutting a wire at nodes that lie on it, with their undo and redo.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/selectionmanager.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using NodeList = QList<std::shared_ptr<ElectricNode>>;

// Writes the segments in list order, each from its first point to its last, so the text shows a
// wire's direction and how it is divided as well as its shape: (0,0) to (5,0) drawn backwards
// reads "(5,0)-(0,0)". Numbers take the default six significant digits, so whole coordinates print
// without decimals and tiny differences disappear. A wire with no segments gives an empty string.
QString points(const std::shared_ptr<ElectricWire>& wire)
{
    QStringList out;
    for (const auto& s : *wire->getSegments())
        out << QStringLiteral("(%1,%2)-(%3,%4)")
                   .arg(s->getFirstPoint().X())
                   .arg(s->getFirstPoint().Y())
                   .arg(s->getLastPoint().X())
                   .arg(s->getLastPoint().Y());
    return out.join(QLatin1Char(' '));
}

// The wire must already hold a PLabel under this parameter name: the lookup result is cast and
// used without a check.
void nameWire(const std::shared_ptr<ElectricWire>& wire, const QString& name)
{
    // Not setName: that one renames every wire joined to this one.
    std::static_pointer_cast<PLabel>(wire->findParameter(QStringLiteral("electricWireName")))->setLabelText(name);
}

/// Runs the command and its reversals as execute, undo, redo, undo outside the manager: undo gives back
/// the scheme's bytes (list positions included), redo those after the run; consistent at every step.
void roundTrip(const std::shared_ptr<cmd::Base>& command, ElectricScheme& scheme)
{
    // Taken before the first run, this is what both undos must reproduce.
    const QByteArray before = schemetest::schemeBytes(scheme);
    // An ASSERT that fails here leaves only this helper; the calling test goes on with whatever
    // state the scheme is in.
    ASSERT_EQ(command->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(schemetest::consistentScheme(scheme, true));
    const QByteArray after = schemetest::schemeBytes(scheme);
    // Without this a command that reports success but changes nothing would pass each comparison
    // below.
    EXPECT_NE(before, after);
    auto undo = command->getReversed();
    ASSERT_EQ(undo->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(schemetest::consistentScheme(scheme, true));
    EXPECT_EQ(schemetest::schemeBytes(scheme), before) << "after undo";
    // The redo comes from the undo and not from the first command, so the whole chain of reversals
    // is tested.
    auto redo = undo->getReversed();
    ASSERT_EQ(redo->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(schemetest::schemeBytes(scheme), after) << "after redo";
    // A second undo finds state that the redo failed to restore inside the command, which one undo
    // and redo would not show. It also leaves the scheme as it was before the command, and callers
    // may build on that.
    ASSERT_EQ(redo->getReversed()->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(schemetest::schemeBytes(scheme), before) << "after the second undo";
    EXPECT_TRUE(schemetest::consistentScheme(scheme, true));
}

} // namespace

// ------------------------------------------------------------------------------------------ merging

TEST(MergeWires, refusesWhatCannotBeJoined)
{
    struct Case
    {
        const char* name;
        // Draws the case into a fresh builder and returns the node to merge at.
        std::function<std::shared_ptr<ElectricNode>(schemetest::SchemeBuilder&)> make;
    };
    const QList<Case> cases{
        {"two wires both running P-Q",
         [](schemetest::SchemeBuilder& b) {
             // P is (0,0) and Q is (10,0). Exactly two wires meet at P, so their number is no
             // ground for refusal; joined there, they would make one wire that starts and ends at
             // Q.
             b.path({QPointF(0, 0), QPointF(10, 0)});
             b.path({QPointF(0, 0), QPointF(0, 5), QPointF(10, 5), QPointF(10, 0)});
             return b.nodeAt(0, 0);
         }},
        {"a node with three wires",
         [](schemetest::SchemeBuilder& b) {
             // All three wires end at (5,0), so no single pair is given to join.
             b.path({QPointF(0, 0), QPointF(5, 0)});
             b.path({QPointF(5, 0), QPointF(10, 0)});
             b.path({QPointF(5, 0), QPointF(5, 5)});
             return b.nodeAt(5, 0);
         }},
        {"an element terminal with two wires",
         [](schemetest::SchemeBuilder& b) {
             b.namedElement(0, 0);
             b.path({QPointF(2, 0), QPointF(8, 0)});
             return b.nodeAt(2, 0);
         }},
        {"a far end that is empty",
         [](schemetest::SchemeBuilder& b) {
             b.path({QPointF(0, 0), QPointF(5, 0)});
             auto open = b.path({QPointF(5, 0), QPointF(10, 0)});
             // Empties the end at (10,0). The node at (5,0) still has its two wires, so the
             // refusal comes from the far end alone.
             open->disconnectNode(1);
             return b.nodeAt(5, 0);
         }},
        {"a node with one wire",
         [](schemetest::SchemeBuilder& b) {
             b.path({QPointF(0, 0), QPointF(5, 0)});
             return b.nodeAt(5, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::SchemeBuilder b;
        auto node = c.make(b);
        // Taken after the case is drawn, so that only the merge could make a difference.
        const QByteArray before = schemetest::schemeBytes(*b.scheme);
        auto merge = std::make_shared<cmd::MergeWires>(node, nullptr, b.scheme);
        EXPECT_EQ(merge->executeNow(), cmd::NOT_EXECUTED);
        EXPECT_EQ(schemetest::schemeBytes(*b.scheme), before);
        // The reversal of a command that did nothing must do nothing as well, and must report it
        // the same way.
        EXPECT_EQ(merge->getReversed()->executeNow(), cmd::NOT_EXECUTED) << "nothing to take back";
        EXPECT_EQ(schemetest::schemeBytes(*b.scheme), before);
    }
}

TEST(MergeWires, directionsFollowWhereTheNodeSits)
{
    struct Case
    {
        const char* name;
        QList<QPointF> first, second; // the node is at (5, 0)
        // The merged wire runs from the first wire's far end, through the node, to the second
        // wire's far end. The first wire therefore has to end at the node and the second has to
        // start there; a flag is true for a piece drawn the other way. With the first as (5,0) to
        // (0,0), it starts at the node, so firstReversed is true and the merged text begins at
        // (0,0).
        bool firstReversed, secondReversed;
        QString merged;
    };
    // The first three cases describe the same shape drawn in different directions, so they expect
    // the same text. In the last one the pieces (0,0)-(5,0) and (5,0)-(9,0) lie on one line and
    // must come out as a single segment.
    const QList<Case> cases{
        {"node at end 0 of both", {QPointF(5, 0), QPointF(0, 0)}, {QPointF(5, 0), QPointF(5, 7)}, true, false,
         QStringLiteral("(0,0)-(5,0) (5,0)-(5,7)")},
        {"node at end 1 of both", {QPointF(0, 0), QPointF(5, 0)}, {QPointF(5, 7), QPointF(5, 0)}, false, true,
         QStringLiteral("(0,0)-(5,0) (5,0)-(5,7)")},
        {"head to tail", {QPointF(0, 0), QPointF(5, 0)}, {QPointF(5, 0), QPointF(5, 7)}, false, false,
         QStringLiteral("(0,0)-(5,0) (5,0)-(5,7)")},
        {"collinear pieces become one segment", {QPointF(0, 0), QPointF(5, 0)}, {QPointF(5, 0), QPointF(9, 0)},
         false, false, QStringLiteral("(0,0)-(9,0)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::SchemeBuilder b;
        auto first = b.path(c.first);
        auto second = b.path(c.second);
        // The texts are kept from before the merge because undo must give back each wire's own
        // direction, also for a piece that was joined in reverse.
        const QString firstBefore = points(first);
        const QString secondBefore = points(second);
        auto node = b.nodeAt(5, 0);
        auto merge = std::make_shared<cmd::MergeWires>(node, nullptr, b.scheme);
        ASSERT_EQ(merge->executeNow(), cmd::EXECUTED);
        EXPECT_EQ(merge->getFirstWire(), first) << "the wire listed first in the scheme";
        EXPECT_EQ(merge->isFirstWireReversed(), c.firstReversed);
        EXPECT_EQ(merge->isSecondWireReversed(), c.secondReversed);
        auto merged = merge->getMergedWire();
        EXPECT_EQ(points(merged), c.merged);
        // Comparing the whole list shows that both old wires have left the scheme as well as that
        // the merged one has entered it.
        EXPECT_EQ(b.scheme->getElectricWires(), QList<std::shared_ptr<ElectricWire>>{merged});
        EXPECT_FALSE(b.scheme->getElectricNodes().contains(node));
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme, true));

        auto undo = merge->getReversed();
        ASSERT_EQ(undo->executeNow(), cmd::EXECUTED);
        EXPECT_EQ(points(first), firstBefore);
        EXPECT_EQ(points(second), secondBefore);
        // The order counts here: the wires must return to their old places in the list.
        EXPECT_EQ(b.scheme->getElectricWires(), (QList<std::shared_ptr<ElectricWire>>{first, second}));
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme, true));
        auto redo = undo->getReversed();
        ASSERT_EQ(redo->executeNow(), cmd::EXECUTED);
        // The list compares shared pointers by address, so a redo that built a new wire of equal
        // shape would fail.
        EXPECT_EQ(b.scheme->getElectricWires(), QList<std::shared_ptr<ElectricWire>>{merged}) << "the same object";
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme, true));
    }
}

TEST(MergeWires, rightAngleKeepsTheCornerAndTheFirstWiresAttributes)
{
    schemetest::SchemeBuilder b;
    auto first = b.path({QPointF(0, 0), QPointF(5, 0)});
    nameWire(first, QStringLiteral("W1"));
    first->setWireType(ElectricWire::USER_DEFINED);
    first->setColor(QColor(10, 20, 30));
    first->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false,
                                                 QStringLiteral("cable"), QStringLiteral("YDY")));
    // The name, type and extra parameter differ from the first wire's, so the checks below can
    // tell which wire each value came from.
    auto second = b.path({QPointF(5, 0), QPointF(5, 4)});
    nameWire(second, QStringLiteral("W2"));
    second->setWireType(ElectricWire::PE_PEN_BUS);
    second->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false,
                                                  QStringLiteral("other"), QStringLiteral("x")));
    auto merge = std::make_shared<cmd::MergeWires>(b.nodeAt(5, 0), nullptr, b.scheme);
    ASSERT_EQ(merge->executeNow(), cmd::EXECUTED);
    auto merged = merge->getMergedWire();
    // The pieces meet at a right angle, so the corner at (5,0) stays as the joint between two
    // segments.
    EXPECT_EQ(merged->getSegments()->size(), 2);
    EXPECT_EQ(merged->getName(), QStringLiteral("W1"));
    EXPECT_EQ(merged->getWireType(), ElectricWire::USER_DEFINED);
    EXPECT_EQ(merged->getColor(), QColor(10, 20, 30));
    ASSERT_TRUE(merged->findParameter(QStringLiteral("cable")));
    // The parameters of the two wires are not pooled: what only the second wire had is dropped.
    EXPECT_FALSE(merged->findParameter(QStringLiteral("other")));
    EXPECT_EQ(merged->getElectricComponentID(), first->getElectricComponentID()) << "the first wire's id";
}

TEST(MergeWires, undoAndRedoGiveBackTheBytesWithListPositions)
{
    schemetest::DrawnScheme f;
    // The corner node joins "down" and "along"; a wire listed after them must keep its place on undo.
    roundTrip(std::make_shared<cmd::MergeWires>(f.corner, nullptr, f.b.scheme), *f.b.scheme);
}

TEST(MergeWires, mergedWireIsSelectedWhenEitherPieceWas)
{
    // Both choices are run because a merge that looked only at the first wire's selection would
    // pass with piece 0 and fail with piece 1.
    for (const int selectedPiece : {0, 1}) {
        SCOPED_TRACE(selectedPiece);
        schemetest::SchemeBuilder b;
        auto first = b.path({QPointF(0, 0), QPointF(5, 0)});
        auto second = b.path({QPointF(5, 0), QPointF(5, 4)});
        SchemeBench bench(b.scheme);
        auto selector = bench.project->selector();
        selector->selectElectricComponent(selectedPiece == 0 ? first : second, SelectionModes::SingleSelection);
        // The designer is passed here, while the other merge tests give a null one.
        auto merge = std::make_shared<cmd::MergeWires>(b.nodeAt(5, 0), &bench.designer, b.scheme);
        ASSERT_EQ(merge->executeNow(), cmd::EXECUTED);
        EXPECT_TRUE(merge->getMergedWire()->isSelected());
        EXPECT_FALSE(first->isSelected());
        EXPECT_FALSE(second->isSelected());
        merge->getReversed()->executeNow();
        // The command still hands out the merged wire after the undo, so its selection can be
        // checked although it has been taken out of the scheme.
        EXPECT_FALSE(merge->getMergedWire()->isSelected());
        EXPECT_FALSE(first->isSelected()) << "the old wires are not selected again";
        EXPECT_FALSE(second->isSelected());
    }
}

// ------------------------------------------------------------------------------------------ splitting

TEST(SplitElectricWire, cutsAtNodesStrictlyInside)
{
    struct Case
    {
        const char* name;
        QList<QPointF> wire;
        QList<QPointF> nodes;
        QStringList pieces; // empty: refused with 0x80
    };
    // The order of the pieces follows the order of the nodes: a piece that is cut again leaves its
    // place and its two parts go to the end. With nodes at 7 and then 3, the first cut gives 0-7
    // and 7-10; cutting 0-7 at 3 then leaves 7-10, 0-3, 3-7. At a corner no segment is divided;
    // the wire parts between its two segments.
    const QList<Case> cases{
        {"the middle of one segment", {QPointF(0, 0), QPointF(10, 0)}, {QPointF(4, 0)},
         {QStringLiteral("(0,0)-(4,0)"), QStringLiteral("(4,0)-(10,0)")}},
        {"a corner", {QPointF(0, 0), QPointF(6, 0), QPointF(6, 4)}, {QPointF(6, 0)},
         {QStringLiteral("(0,0)-(6,0)"), QStringLiteral("(6,0)-(6,4)")}},
        {"two nodes, the second on the second piece", {QPointF(0, 0), QPointF(10, 0)}, {QPointF(3, 0), QPointF(7, 0)},
         {QStringLiteral("(0,0)-(3,0)"), QStringLiteral("(3,0)-(7,0)"), QStringLiteral("(7,0)-(10,0)")}},
        {"two nodes, the second on the first piece", {QPointF(0, 0), QPointF(10, 0)}, {QPointF(7, 0), QPointF(3, 0)},
         {QStringLiteral("(7,0)-(10,0)"), QStringLiteral("(0,0)-(3,0)"), QStringLiteral("(3,0)-(7,0)")}},
        {"a node within 1e-5 of an end", {QPointF(0, 0), QPointF(10, 0)}, {QPointF(10 - 5e-6, 0)}, {}},
        {"a node off the wire", {QPointF(0, 0), QPointF(10, 0)}, {QPointF(4, 3)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::SchemeBuilder b;
        auto wire = b.path(c.wire);
        nameWire(wire, QStringLiteral("L1"));
        wire->setWireType(ElectricWire::PE_PEN_BUS);
        NodeList nodes;
        // Coordinates are narrowed to float. Near 10 neighbouring floats are about 1e-6 apart, so
        // 10 - 5e-6 stays distinct from 10 and the near-end case keeps its meaning.
        for (const QPointF& p : c.nodes)
            nodes << b.node(float(p.x()), float(p.y()));
        SchemeBench bench(b.scheme);
        // The nodes are already in the scheme at this point, so a refused split must leave them
        // there too.
        const QByteArray before = schemetest::schemeBytes(*b.scheme);
        const QString original = points(wire);
        auto split = std::make_shared<cmd::SplitElectricWire>(wire, nodes, &bench.designer);
        if (c.pieces.isEmpty()) {
            // A refused split reports FAILED, whereas a refused merge reports NOT_EXECUTED.
            EXPECT_EQ(split->executeNow(), cmd::FAILED);
            EXPECT_EQ(schemetest::schemeBytes(*b.scheme), before);
            continue;
        }
        ASSERT_EQ(split->executeNow(), cmd::EXECUTED);
        QStringList made;
        for (const auto& piece : split->getResultWires()) {
            made << points(piece);
            EXPECT_EQ(piece->getName(), QStringLiteral("L1"));
            EXPECT_EQ(piece->getWireType(), ElectricWire::PE_PEN_BUS);
        }
        EXPECT_EQ(made, c.pieces);
        // The given wire was the only one in the scheme, so the list must now hold just the
        // pieces, in the same order as the result.
        EXPECT_EQ(b.scheme->getElectricWires(), split->getResultWires());
        EXPECT_EQ(points(wire), original) << "the given wire is never changed";
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme, true));
    }
}

TEST(SplitElectricWire, undoAndRedoGiveBackTheBytesAndTheSameWires)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    auto middle = f.b.node(11, 5); // on the bridge's top leg
    auto split = std::make_shared<cmd::SplitElectricWire>(f.bridge, middle, &bench.designer);
    roundTrip(split, *f.b.scheme);
    const auto pieces = split->getResultWires();
    ASSERT_EQ(pieces.size(), 2);
    // roundTrip ends with the split undone, so this redo can run at once; the undo between them is
    // only used to obtain it and is not executed.
    auto redo = split->getReversed()->getReversed();
    redo->executeNow();
    // The pieces were fetched before this redo, so finding them in the list shows that the redo
    // puts back the same objects.
    EXPECT_TRUE(f.b.scheme->getElectricWires().contains(pieces.at(0)));
    EXPECT_TRUE(f.b.scheme->getElectricWires().contains(pieces.at(1)));
    // One connection for each piece: a redo that connected a piece twice, or left one loose, would
    // change the count.
    EXPECT_EQ(middle->getConnectedComponentsCount(), 2);
}

TEST(SplitElectricWire, selectedWireLeavesSelectedPiecesAndIsUnselectedAfterUndo)
{
    schemetest::SchemeBuilder b;
    auto wire = b.path({QPointF(0, 0), QPointF(10, 0)});
    auto node = b.node(5, 0);
    SchemeBench bench(b.scheme);
    bench.project->selector()->selectElectricComponent(wire, SelectionModes::SingleSelection);
    auto split = std::make_shared<cmd::SplitElectricWire>(wire, node, &bench.designer);
    ASSERT_EQ(split->executeNow(), cmd::EXECUTED);
    for (const auto& piece : split->getResultWires())
        EXPECT_TRUE(piece->isSelected());
    EXPECT_FALSE(wire->isSelected());
    // Undo brings the wire back without its earlier selection, and the pieces that leave the
    // scheme lose theirs.
    split->getReversed()->executeNow();
    EXPECT_FALSE(wire->isSelected());
    for (const auto& piece : split->getResultWires())
        EXPECT_FALSE(piece->isSelected());
}

// The clean-up splits wires before it gives them their missing ends: an empty end counts as far away.
TEST(SplitElectricWire, wireWithAnEmptyEndIsStillCut)
{
    schemetest::SchemeBuilder b;
    auto wire = b.path({QPointF(0, 0), QPointF(10, 0)});
    // Clears the end at (10,0) while the segment keeps its length, so the node at (6,0) still lies
    // inside the wire.
    wire->disconnectNode(1);
    auto node = b.node(6, 0);
    SchemeBench bench(b.scheme);
    auto split = std::make_shared<cmd::SplitElectricWire>(wire, node, &bench.designer);
    ASSERT_EQ(split->executeNow(), cmd::EXECUTED);
    const auto pieces = split->getResultWires();
    // Stops the test before the at() calls below could go past the end of the list.
    ASSERT_EQ(pieces.size(), 2);
    // The pieces keep the wire's direction: the cut node is end 1 of the first piece and end 0 of
    // the second. The empty end passes to the second piece and is not filled in by the split.
    EXPECT_EQ(pieces.at(0)->getNodeNo(1), node);
    EXPECT_EQ(pieces.at(1)->getNodeNo(0), node);
    EXPECT_FALSE(pieces.at(1)->getNodeNo(1));
    EXPECT_TRUE(schemetest::consistentScheme(*b.scheme));
}
