// A drawn wire that starts on a node of its own lying on a node of a wire that was there and runs back
// along that wire: the clean-up after drawing must treat the two nodes as one, drop the repeated wire
// and leave the old wire whole, not fold both into a zero-length wire.
#include "support/schemecommandsupport.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "core/model/projects/electricElements/electricschemeparser.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using schemetest::SchemeBuilder;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

std::shared_ptr<ElectricWire> wireBetween(SchemeBuilder& s, const std::shared_ptr<ElectricNode>& from,
                                          const std::shared_ptr<ElectricNode>& to)
{
    const QPointF a(from->x(), from->y());
    const QPointF b(to->x(), to->y());
    auto w = s.wire(nullptr, nullptr, {a, b}, {SchemeBuilder::orientationOf(a, b)}, false);
    w->connectNode(from, 0);
    w->connectNode(to, 1);
    s.scheme->addElectricWire(w);
    s.scheme->updateSegmentsList();
    return w;
}

QString topologyReport(const std::shared_ptr<ElectricScheme>& scheme)
{
    QString report;
    ElectricSchemeParser::parser()->checkTopology(scheme, report, false);
    return report;
}

} // namespace

TEST(PostAddElectricComponent, aWireDrawnBackOverAWireThatWasThereLeavesThatWireWhole)
{
    SchemeBench b;
    SchemeBuilder s(b.scheme);
    auto left = s.node(0.0f, 0.0f);
    auto right = s.node(10.0f, 0.0f);
    auto standing = wireBetween(s, left, right);
    standing->setName(QStringLiteral("K7"));
    const auto before = b.shoot();

    // The wire tool has put the drawn wire in: from a node of its own at the standing wire's right
    // end back to the standing wire's left node.
    auto own = s.node(10.0f, 0.0f);
    auto drawn = wireBetween(s, own, left);
    drawn->setName(QStringLiteral("K7"));
    auto add = std::make_shared<cmd::AddElectricComponent>(Components{drawn, own}, &b.designer, false);
    add->setExecuteFirstTime(false);
    auto post = std::make_shared<cmd::PostAddElectricComponent>(Components{drawn}, &b.designer);
    auto container = std::make_shared<cmd::CommandContainer>(&b.designer, true);
    container->setName(QStringLiteral("Add electric wire"));
    container->append(add);
    container->append(post);
    b.run(container);

    ASSERT_EQ(b.scheme->getElectricWires().size(), 1);
    const auto kept = b.scheme->getElectricWires().first();
    EXPECT_TRUE(kept == standing) << "the old wire is kept, the drawn repeat goes";
    EXPECT_NEAR(kept->calculateSummarySegmentsLen(), 10.0f, 1e-4f);
    for (const auto& node : kept->getConnectedNodes())
        EXPECT_EQ(node->getConnectedComponentsCount(), 1);
    EXPECT_EQ(b.scheme->getElectricNodes().size(), 2);
    EXPECT_TRUE(topologyReport(b.scheme).isEmpty()) << topologyReport(b.scheme).toStdString();
    const auto after = b.shoot();

    b.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after undo";
    b.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, b.shoot())) << "after redo";
    EXPECT_TRUE(topologyReport(b.scheme).isEmpty());
    b.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after the second undo";
}
