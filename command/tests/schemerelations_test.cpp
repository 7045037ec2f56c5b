// The node relation commands: connecting and disconnecting a node to elements, groups, complex
// elements and wire ends, and their reversals.
#include "support/schemecommandsupport.h"

#include "core/model/tests/complexschemetestsupport.h"

#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/makerelation.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

// The members are initialised in the order they are declared, so b has to stay first: the other
// three are built through it. The wire starts at (2, 0), on the element's second terminal, and
// ends at a free node at (10, 0). The node loose touches neither of them.
struct RelationScheme
{
    schemetest::SchemeBuilder b;
    std::shared_ptr<ElectricElement> element = b.namedElement(0, 0);
    std::shared_ptr<ElectricWire> wire = b.path({QPointF(2, 0), QPointF(10, 0)});
    std::shared_ptr<ElectricNode> loose = b.node(5, 5);
};

} // namespace

TEST(SchemeRelations, makeOnANodeAlreadyAtTheOtherEndLeavesTheWire)
{
    RelationScheme f;
    const auto end0 = f.wire->getNodeNo(0);
    const auto end1 = f.wire->getNodeNo(1);
    // Asks for end0, which already sits at index 0, to go to index 1 as well. If the command
    // obeyed, both ends of the wire would be one node and end1 would lose its link. It still
    // reports EXECUTED, so the status alone does not tell that nothing was changed.
    cmd::MakeRelation make(end0, f.wire, 1, nullptr);
    EXPECT_EQ(make.executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getNodeNo(0), end0);
    EXPECT_EQ(f.wire->getNodeNo(1), end1);
    // A connection is held on both sides, by the wire's end and by the node's component list, so
    // each side is checked.
    EXPECT_TRUE(end1->getConnectedComponents()->contains(f.wire));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}

TEST(SchemeRelations, clearForAWireThatDoesNotHoldTheNodeChangesNothing)
{
    RelationScheme f;
    // The command works out the end index when it is made: loose is at neither end of the wire,
    // which gives -1 before anything runs.
    auto clear = std::make_shared<cmd::ClearRelation>(f.loose, f.wire, nullptr);
    EXPECT_EQ(clear->getEndIndex(), -1);
    const auto ends = f.wire->getConnectedNodes();
    EXPECT_EQ(clear->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getConnectedNodes(), ends);
    auto back = clear->getReversed();
    ASSERT_TRUE(back);
    // The reversal takes over the -1 instead of choosing an end, so running it must not hang loose
    // on a wire that never held it.
    EXPECT_EQ(std::static_pointer_cast<cmd::MakeRelation>(back)->getEndIndex(), -1);
    EXPECT_EQ(back->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getConnectedNodes(), ends);
    EXPECT_FALSE(f.loose->getConnectedComponents()->contains(f.wire));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}

TEST(SchemeRelations, elementAndGroupConnectByNodeAndReverseBackToTheSamePlace)
{
    RelationScheme f;
    auto group = std::make_shared<ElectricGroup>();
    f.b.scheme->addElectricGroup(group);
    // A group is handled through the same ElectricElement pointer as a plain element, so one body
    // covers both. Each pass uses its own node and cuts it off again at the end.
    for (const std::shared_ptr<ElectricElement>& target : {f.element, std::shared_ptr<ElectricElement>(group)}) {
        SCOPED_TRACE(target->getType());
        auto node = f.b.node(1, 1);
        const auto nodesBefore = target->getConnectedNodes();
        auto make = std::make_shared<cmd::MakeRelation>(node, target, nullptr);
        // For elements and groups a newly made relation has no index. -1 here means that the node
        // goes to the end of the list, so the element's two nodes become three with the new one
        // last.
        EXPECT_EQ(make->getEndIndex(), -1);
        EXPECT_EQ(make->executeNow(), cmd::EXECUTED);
        EXPECT_EQ(target->getConnectedNodes(), nodesBefore + QList<std::shared_ptr<ElectricNode>>{node});
        EXPECT_TRUE(node->getConnectedComponents()->contains(target));
        // The qualified name calls the version of ElectricComponent itself, without virtual
        // dispatch to an override in ElectricNode.
        EXPECT_TRUE(node->ElectricComponent::isElementChild());

        auto clear = make->getReversed();
        ASSERT_TRUE(clear);
        EXPECT_EQ(clear->executeNow(), cmd::EXECUTED);
        EXPECT_EQ(target->getConnectedNodes(), nodesBefore);
        EXPECT_FALSE(node->getConnectedComponents()->contains(target));
        EXPECT_FALSE(node->ElectricComponent::isElementChild());
        EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
    }
}

// The first node is the telling case: if the reversal merely appended it, the order would turn
// from (0, 1) into (1, 0), while removing and appending the last node would look right by chance.
TEST(SchemeRelations, clearingAnElementsFirstNodeAndReversingKeepsItsNodeOrder)
{
    RelationScheme f;
    // A copy taken before the clear. The list comparison at the end depends on order and on the
    // very same node objects.
    const auto nodes = f.element->getConnectedNodes();
    auto clear = std::make_shared<cmd::ClearRelation>(nodes.at(0), f.element, nullptr);
    clear->executeNow();
    EXPECT_EQ(f.element->getConnectedNodes(), QList<std::shared_ptr<ElectricNode>>{nodes.at(1)});
    auto make = clear->getReversed();
    ASSERT_TRUE(make);
    make->executeNow();
    EXPECT_EQ(f.element->getConnectedNodes(), nodes);
}

TEST(SchemeRelations, wireEndsGoByIndexAndComeBackToTheSameEnd)
{
    RelationScheme f;
    // Kept here because the wire's slot is empty after the clear and can no longer supply the node
    // to compare with.
    const auto end1 = f.wire->getNodeNo(1);
    auto clear = std::make_shared<cmd::ClearRelation>(end1, f.wire, nullptr);
    EXPECT_EQ(clear->getEndIndex(), 1);
    clear->executeNow();
    // Clearing empties the slot at index 1 rather than closing the gap, so end 0 keeps its index
    // and the reversal can fill the same end again.
    EXPECT_FALSE(f.wire->getNodeNo(1));
    EXPECT_FALSE(end1->getConnectedComponents()->contains(f.wire));
    auto make = clear->getReversed();
    ASSERT_TRUE(make);
    make->executeNow();
    EXPECT_EQ(f.wire->getNodeNo(1), end1);
    EXPECT_TRUE(end1->getConnectedComponents()->contains(f.wire));
    // Running a relation twice leaves what running it once left.
    make->executeNow();
    EXPECT_EQ(f.wire->getNodeNo(1), end1);
    // end1 is a free node with this wire as its only component. A second run that added the link
    // again would give 2.
    EXPECT_EQ(end1->getConnectedComponentsCount(), 1);
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}

TEST(SchemeRelations, otherKindsAreLeftAloneAndHaveNoReversal)
{
    RelationScheme f;
    auto block = f.b.block(QRectF(0, 0, 4, 4));
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("x"), QFont());
    f.b.scheme->addElectricLabel(label);
    struct Case
    {
        const char* name;
        std::shared_ptr<ElectricComponent> component;
    };
    // None of these kinds can take a node by a relation, and the node entry shows that two nodes
    // are not linked to each other either.
    const QList<Case> cases{{"block", block}, {"label", label}, {"node", f.b.node(7, 7)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clear = std::make_shared<cmd::ClearRelation>(f.loose, c.component, nullptr);
        EXPECT_EQ(clear->executeNow(), cmd::EXECUTED);
        // The reversal is null for these kinds although execution reports EXECUTED, so code that
        // collects reversals has to expect a null pointer.
        EXPECT_FALSE(clear->getReversed());
        EXPECT_EQ(clear->getChangeBits(), 0) << "relations mark nothing; their owner does";
        EXPECT_EQ(f.loose->getConnectedComponentsCount(), 0);
    }
}

// A removal cuts the connections of complex elements too; its undo must make them again.
TEST(SchemeRelations, complexElementRelationHasAReversal)
{
    schemetest::DrawnComplexScheme f;
    // Copied before the cut, so that the last comparison also proves that the first node returns
    // to the front and not to the end.
    const auto nodes = f.first->getConnectedNodes();
    ASSERT_FALSE(nodes.isEmpty());
    auto clear = std::make_shared<cmd::ClearRelation>(nodes.first(), f.first, nullptr);
    clear->executeNow();
    EXPECT_FALSE(f.first->getConnectedNodes().contains(nodes.first()));
    auto make = clear->getReversed();
    ASSERT_TRUE(make) << "kind 6 is treated like elements and groups";
    make->executeNow();
    EXPECT_EQ(f.first->getConnectedNodes(), nodes);
    EXPECT_TRUE(nodes.first()->getConnectedComponents()->contains(f.first));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}
