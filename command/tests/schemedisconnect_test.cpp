// Separating a component from the nodes it shares, and undoable attribute edits.
#include "support/schemecommandsupport.h"

#include "core/model/tests/complexschemetestsupport.h"

#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "core/model/projects/electricElements/electriclabel.h"

#include <gtest/gtest.h>

using namespace cmdtest;

TEST(Disconnect, elementGetsNewNodesWhereItsWiredTerminalsWere)
{
    schemetest::DrawnScheme f; // Q1's terminals carry "down" and "bridge"
    SchemeBench bench(f.b.scheme);
    // Kept as shared pointers, so the old nodes can still be examined after the element has let go
    // of them.
    const auto old = f.q1->getConnectedNodes();
    auto disconnect = std::make_shared<cmd::Disconnect>(f.q1, &bench.designer, f.b.scheme);
    const Snapshot before = bench.shoot();
    bench.run(disconnect);
    const auto fresh = f.q1->getConnectedNodes();
    ASSERT_EQ(fresh.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(fresh.at(i), old.at(i));
        EXPECT_EQ(fresh.at(i)->getPosition(), old.at(i)->getPosition());
        // Each terminal was shared by the element and one wire. After the split the element's new
        // node has just the element, and the old node has just the wire, so both counts are 1.
        EXPECT_EQ(fresh.at(i)->getConnectedComponentsCount(), 1);
        EXPECT_EQ(old.at(i)->getConnectedComponentsCount(), 1) << "the wire keeps the old node";
    }
    EXPECT_EQ(disconnect->getNewNodes(), fresh);
    EXPECT_EQ(disconnect->getSharedNodes(), old);
    // This bit marks a run that changed the scheme; a disconnect that finds nothing to do reports
    // 0 instead.
    EXPECT_TRUE(disconnect->getChangeBits() & 0x2);
    const Snapshot after = bench.shoot();

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
    EXPECT_EQ(f.q1->getConnectedNodes(), old);
    EXPECT_FALSE(f.b.scheme->getElectricNodes().contains(fresh.at(0)));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, bench.shoot()));
    EXPECT_EQ(f.q1->getConnectedNodes(), fresh) << "redo reuses the very nodes of the first run";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
    // The second round catches pairs of old and new nodes that pile up when undo or redo adds to
    // its records without replacing them.
    bench.redo();
    EXPECT_EQ(f.q1->getConnectedNodes(), fresh) << "and again, without stale pairs";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

TEST(Disconnect, wireLeavingAJunctionOfThreeLetsTheOtherTwoJoin)
{
    schemetest::DrawnScheme f;
    auto third = f.b.path({QPointF(0, -6), QPointF(-5, -6)}); // the corner now joins three wires
    SchemeBench bench(f.b.scheme);
    // Once the third wire has its own node, the corner is left with two wires and no element. The
    // command then joins those two into one and drops the corner.
    auto disconnect = std::make_shared<cmd::Disconnect>(third, &bench.designer, f.b.scheme);
    const Snapshot before = bench.shoot();
    bench.run(disconnect);
    EXPECT_NE(third->getNodeNo(0), f.corner);
    EXPECT_EQ(third->getNodeNo(0)->getPosition(), f.corner->getPosition());
    EXPECT_FALSE(f.b.scheme->getElectricWires().contains(f.down)) << "down and along were joined";
    EXPECT_FALSE(f.b.scheme->getElectricWires().contains(f.along));
    EXPECT_FALSE(f.b.scheme->getElectricNodes().contains(f.corner));
    // The join runs as a follow-up command of the disconnect, not as a history step of its own, so
    // one undo takes back both.
    ASSERT_EQ(disconnect->getPostRelationCommands().size(), 1);
    // The cast is unchecked. It holds because the only follow-up command in this scheme is the
    // join of the two remaining wires.
    const auto joined = std::static_pointer_cast<cmd::MergeWires>(disconnect->getPostRelationCommands().first());
    const auto merged = joined->getMergedWire();
    bench.undo();
    // The reverse order matters: the corner and its two wires have to exist again before the third
    // wire can be put back on it.
    EXPECT_TRUE(sameSnapshot(before, bench.shoot())) << "split first, then back on the junction";
    EXPECT_EQ(third->getNodeNo(0), f.corner);
    bench.redo();
    EXPECT_TRUE(f.b.scheme->getElectricWires().contains(merged))
        << "redo brings back the very wire the join made, which later steps of the history refer to";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

TEST(Disconnect, groupAndComplexElementAreTreatedAsElements)
{
    schemetest::DrawnComplexScheme f;
    SchemeBench bench(f.b.scheme, Designer::DESIGNER_ELECTRIC);
    const auto shared = f.first->getConnectedNodes().first();
    auto disconnect = std::make_shared<cmd::Disconnect>(f.first, &bench.designer, f.b.scheme);
    const QByteArray before = schemetest::schemeBytes(*f.b.scheme);
    // Executed directly and not through the manager, so status, bytes and consistency can be
    // checked around the command alone.
    ASSERT_EQ(disconnect->executeNow(), cmd::EXECUTED);
    EXPECT_FALSE(f.first->getConnectedNodes().contains(shared));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
    disconnect->getReversed()->executeNow();
    EXPECT_TRUE(f.first->getConnectedNodes().contains(shared));
    EXPECT_EQ(schemetest::schemeBytes(*f.b.scheme), before);
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}

TEST(Disconnect, refusesNodesLabelsAndBlocks)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    // One component of each refused kind: a label, a node and a block.
    const QList<std::shared_ptr<ElectricComponent>> kinds{f.b.scheme->getElectricLabels().first(), f.corner,
                                                          f.b.scheme->getElectricBlocks().first()};
    const Snapshot before = bench.shoot();
    for (const auto& component : kinds) {
        auto disconnect = std::make_shared<cmd::Disconnect>(component, &bench.designer, f.b.scheme);
        bench.run(disconnect);
        // Only the low four bits hold the result compared here; the mask drops the others.
        EXPECT_EQ(disconnect->getStatus() & 0x0F, cmd::NOT_EXECUTED);
        EXPECT_EQ(disconnect->getErrorString(), QStringLiteral("Cannot disconnect this kind of objects"));
    }
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

TEST(Disconnect, componentWithoutSharedNodesStillJoinsFreeTwoWayNodes)
{
    schemetest::DrawnScheme f;
    // Shares no node with anything, so the element itself needs no new nodes. The corner where
    // "down" and "along" meet is still a free node with two wires, which is the part of the
    // command left to act.
    auto lone = f.b.namedElement(60, 60);
    SchemeBench bench(f.b.scheme);
    auto disconnect = std::make_shared<cmd::Disconnect>(lone, &bench.designer, f.b.scheme);
    bench.checkUndoRedo(disconnect);
    EXPECT_TRUE(disconnect->getNewNodes().isEmpty());
}

TEST(Disconnect, aComponentWithNothingToSeparateOrJoinIsNoStepAndMarksNothing)
{
    schemetest::SchemeBuilder b;
    auto lone = b.namedElement(60, 60);
    // No node here has two connections: the ends of the wire are free and the element stands
    // apart. That leaves nothing to separate and nothing to join.
    b.path({QPointF(0, 0), QPointF(10, 0)}); // a wire of its own, two free ends
    SchemeBench bench(b.scheme);
    // Clears the changed state left by building the scheme, so that a mark found after the run
    // could only come from the command.
    bench.project->markSaved();
    const Snapshot before = bench.shoot();
    auto disconnect = std::make_shared<cmd::Disconnect>(lone, &bench.designer, b.scheme);
    bench.run(disconnect);
    EXPECT_EQ(disconnect->getChangeBits(), 0);
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "nothing to undo";
    EXPECT_FALSE(bench.project->isChangedAny());
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

TEST(EditElectricComponent, wireNameDisplayGoesBackOnUndo)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    // Two separate copies: had both names held one object, setting the flag would change the old
    // state too, and undo would have nothing to go back to.
    auto oldAttributes = f.along->getAttributes();
    auto newAttributes = f.along->getAttributes();
    std::static_pointer_cast<ElectricWire>(newAttributes)->setDrawName(true);
    // Confirms that editing the copy did not reach the wire itself; only the command may do that.
    ASSERT_FALSE(f.along->getDrawName());
    bench.run(std::make_shared<cmd::EditElectricComponent>(f.along, oldAttributes, newAttributes, &bench.designer));
    EXPECT_TRUE(f.along->getDrawName());
    bench.undo();
    EXPECT_FALSE(f.along->getDrawName());
    bench.redo();
    EXPECT_TRUE(f.along->getDrawName());
}

TEST(EditElectricComponent, equalAttributesStillCountAsAnEdit)
{
    schemetest::DrawnScheme f;
    auto same = f.along->getAttributes();
    // The same object serves as old and new state, and there is no designer. The command does not
    // compare the two, so the run still counts as a change.
    cmd::EditElectricComponent edit(f.along, same, same, nullptr);
    EXPECT_EQ(edit.executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(edit.getChangeBits() & 0x2);
}
