// The pass after an edit of a clean scheme finds the wires through the nodes it placed in the segment
// places the scheme keeps. Every pass near an edit in this program's tests is checked against a walk
// over every wire (a difference fails the run), and a wire moved by one edit is split by the pass of a
// later edit that ends a wire on its new place.

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/move.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/x/tests/viewtestsupport.h"
#include "support/schemecommandsupport.h"

#include <gtest/gtest.h>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

class CheckedNeighbourhoods : public ::testing::Environment
{
public:
    void SetUp() override
    {
        cmd::PostEditElectricComponent::checkNeighbourhoodByWalk = true;
        cmd::PostEditElectricComponent::neighbourhoodMismatches = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(cmd::PostEditElectricComponent::neighbourhoodMismatches.load(), 0)
            << "a pass near an edit found other wires through its nodes than a walk over every wire";
    }
};

[[maybe_unused]] ::testing::Environment* const checked = ::testing::AddGlobalTestEnvironment(new CheckedNeighbourhoods);

/// A straight wire between two nodes of its own, added to the scheme.
WirePtr addWire(ElectricScheme& scheme, const QPointF& a, const QPointF& b, Segment::Orientation orientation)
{
    auto wire = std::make_shared<ElectricWire>();
    auto segment = std::make_shared<Segment>(gp_Pnt(a.x(), a.y(), 0), gp_Pnt(b.x(), b.y(), 0), false);
    segment->setOrientation(orientation);
    wire->addSegment(segment);
    const auto from = std::make_shared<ElectricNode>(Vec2f(float(a.x()), float(a.y())));
    const auto to = std::make_shared<ElectricNode>(Vec2f(float(b.x()), float(b.y())));
    wire->connectNode(from, 0);
    wire->connectNode(to, 1);
    scheme.addElectricNode(from);
    scheme.addElectricNode(to);
    scheme.addElectricWire(wire);
    return wire;
}

/// A wire drawn as the wire tool draws it: added, then its pass.
std::shared_ptr<cmd::PostAddElectricComponent> draw(cmdtest::SchemeDesigner& designer, const QPointF& a,
                                                    const QPointF& b)
{
    auto wire = std::make_shared<ElectricWire>();
    auto segment = std::make_shared<Segment>(gp_Pnt(a.x(), a.y(), 0), gp_Pnt(b.x(), b.y(), 0), false);
    segment->setOrientation(a.x() == b.x() ? Segment::VERTICAL : Segment::HORIZONTAL);
    wire->addSegment(segment);
    const QList<std::shared_ptr<ElectricComponent>> added{
        wire, std::make_shared<ElectricNode>(Vec2f(float(a.x()), float(a.y()))),
        std::make_shared<ElectricNode>(Vec2f(float(b.x()), float(b.y())))};
    wire->connectNode(std::static_pointer_cast<ElectricNode>(added.at(1)), 0);
    wire->connectNode(std::static_pointer_cast<ElectricNode>(added.at(2)), 1);
    std::make_shared<cmd::AddElectricComponent>(added, &designer, false)->executeNow();
    auto post =
        std::make_shared<cmd::PostAddElectricComponent>(QList<std::shared_ptr<ElectricComponent>>{wire}, &designer);
    post->executeNow();
    return post;
}

TEST(SplitNeighbourhood, aWireMovedByOneEditIsSplitWhereALaterWireEndsOnItsNewPlace)
{
    auto scheme = std::make_shared<ElectricScheme>();
    const auto moved = addWire(*scheme, QPointF(0, 0), QPointF(40, 0), Segment::HORIZONTAL);
    addWire(*scheme, QPointF(100, -20), QPointF(100, 20), Segment::VERTICAL);
    scheme->updateSegmentsList();
    ASSERT_TRUE(cmd::PostEditElectricComponent::markCleanWhenNothingToMend(scheme));
    cmdtest::SchemeDesigner designer(viewtest::makeProject(), scheme);

    // A first drawing far away: its pass looks near it and starts the kept places.
    ASSERT_TRUE(draw(designer, QPointF(200, 0), QPointF(200, 30))->looksNearTheEdit());
    // The wire and its end nodes move down by 10; its points move in place.
    const QList<std::shared_ptr<ElectricComponent>> dragged{moved, moved->getNodeNo(0), moved->getNodeNo(1)};
    std::make_shared<cmd::Move>(dragged, gp_Vec(0, 10, 0), &designer, true, false)->executeNow();
    auto afterMove = std::make_shared<cmd::PostMoveElectricComponent>(dragged, &designer);
    afterMove->executeNow();
    ASSERT_TRUE(afterMove->looksNearTheEdit());
    ASSERT_DOUBLE_EQ(moved->getSegments()->first()->getFirstPoint().Y(), 10.0);

    // A wire ending on the middle of the moved wire's new place: the moved wire is cut there.
    ASSERT_TRUE(draw(designer, QPointF(20, 40), QPointF(20, 10))->looksNearTheEdit());
    int atJunction = 0;
    for (const auto& wire : scheme->getElectricWires())
        for (int end = 0; end < 2; ++end)
            if (const auto node = wire->getNodeNo(end))
                atJunction += node->x() == 20.0f && node->y() == 10.0f;
    EXPECT_EQ(atJunction, 3) << "the drawn wire and the two pieces of the moved wire meet at its end";
    EXPECT_EQ(cmd::PostEditElectricComponent::neighbourhoodMismatches.load(), 0);
}

} // namespace
