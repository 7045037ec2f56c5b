// The node relation commands: connecting and disconnecting a node to elements, groups, complex
// elements and wire ends, and their reversals.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/makerelation.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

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
    cmd::MakeRelation make(end0, f.wire, 1, nullptr);
    EXPECT_EQ(make.executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getNodeNo(0), end0);
    EXPECT_EQ(f.wire->getNodeNo(1), end1);
    EXPECT_TRUE(end1->getConnectedComponents()->contains(f.wire));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}

TEST(SchemeRelations, clearForAWireThatDoesNotHoldTheNodeChangesNothing)
{
    RelationScheme f;
    auto clear = std::make_shared<cmd::ClearRelation>(f.loose, f.wire, nullptr);
    EXPECT_EQ(clear->getEndIndex(), -1);
    const auto ends = f.wire->getConnectedNodes();
    EXPECT_EQ(clear->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getConnectedNodes(), ends);
    auto back = clear->getReversed();
    ASSERT_TRUE(back);
    EXPECT_EQ(std::static_pointer_cast<cmd::MakeRelation>(back)->getEndIndex(), -1);
    EXPECT_EQ(back->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(f.wire->getConnectedNodes(), ends);
    EXPECT_FALSE(f.loose->getConnectedComponents()->contains(f.wire));
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}
