// Two wires that join the same two free nodes form a ring. The clean-up after drawing never joins
// them into one wire (a wire would then start and end at the same node, which the scheme does not
// allow) and removes one of them only when both run along the same path. So a ring of two different
// paths is an end state of the clean-up, and the step that drew it undoes and redoes exactly.
#include "support/schemecommandsupport.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "core/model/projects/electricElements/electricschemeparser.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using schemetest::SchemeBuilder;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

/// The step the wire tool records for a drawn wire that is already in the scheme.
std::shared_ptr<cmd::CommandContainer> drawnWireStep(const std::shared_ptr<ElectricWire>& drawn, Designer* designer)
{
    auto add = std::make_shared<cmd::AddElectricComponent>(Components{drawn}, designer, false);
    add->setExecuteFirstTime(false);
    auto post = std::make_shared<cmd::PostAddElectricComponent>(Components{drawn}, designer);
    auto container = std::make_shared<cmd::CommandContainer>(designer, true);
    container->setName(QStringLiteral("Add electric wire"));
    container->append(add);
    container->append(post);
    return container;
}

} // namespace

TEST(WireRing, aRingOfTwoWiresIsJoinedOnlyWhenTheirPathsAreTheSame)
{
    // P (0, 0) and Q (20, 0) are joined by a straight wire; a second wire is drawn between them.
    struct Case
    {
        const char* what;
        QList<QPointF> drawnPath;
        bool bothStay;
    };
    const Case cases[] = {
        {"around, P to Q", {{0, 0}, {0, 5}, {20, 5}, {20, 0}}, true},
        {"around, Q to P", {{20, 0}, {20, -5}, {0, -5}, {0, 0}}, true},
        {"a longer detour", {{0, 0}, {0, -5}, {10, -5}, {10, 5}, {20, 5}, {20, 0}}, true},
        {"the same path, backwards", {{20, 0}, {0, 0}}, false},
        {"the same path as two collinear segments", {{0, 0}, {12, 0}, {20, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SchemeBench b;
        SchemeBuilder s(b.scheme);
        auto old = s.path({{0, 0}, {20, 0}});
        const auto p = s.nodeAt(0, 0);
        const auto q = s.nodeAt(20, 0);
        const auto before = b.shoot();
        auto drawn = s.path(c.drawnPath);
        ASSERT_EQ(p->getConnectedComponentsCount(), 2);
        ASSERT_EQ(q->getConnectedComponentsCount(), 2);

        b.run(drawnWireStep(drawn, &b.designer));
        ASSERT_TRUE(b.projectHistory()->isUndo());
        const auto after = b.shoot();
        b.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after undo";
        b.redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, b.shoot())) << "after redo";
        const auto wires = b.scheme->getElectricWires();
        EXPECT_TRUE(wires.contains(old)) << "the wire that was there comes first and stays";
        EXPECT_EQ(wires.contains(drawn), c.bothStay);
        EXPECT_EQ(wires.size(), c.bothStay ? 2 : 1);
        for (const auto& w : wires)
            EXPECT_NE(w->getNodeNo(0), w->getNodeNo(1)) << "no wire starts and ends at one node";
        const auto nodes = b.scheme->getElectricNodes();
        EXPECT_TRUE(nodes.contains(p));
        EXPECT_TRUE(nodes.contains(q));
        EXPECT_EQ(p->getConnectedComponentsCount(), c.bothStay ? 2 : 1);
        EXPECT_EQ(q->getConnectedComponentsCount(), c.bothStay ? 2 : 1);
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme));

        // A second clean-up of the whole scheme finds nothing more to do with the ring.
        const auto settled = b.shoot();
        auto again = std::make_shared<cmd::FixWire>(&b.designer);
        again->executeNow();
        EXPECT_TRUE(cmdtest::sameSnapshot(settled, b.shoot()));
        b.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "undo after the second clean-up";
    }
}
