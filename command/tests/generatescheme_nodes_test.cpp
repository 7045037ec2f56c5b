// The anchors of the automatic scheme layout: the highest and the lowest connection node of a component,
// with the ties within the scheme's tolerance broken to the left (highest) and to the right (lowest).
#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPointF>

#include <memory>

namespace {

using Generate = cmd::GenerateElectricalScheme;

std::shared_ptr<ElectricElement> withNodes(const QList<QPointF>& points)
{
    auto element = std::make_shared<ElectricElement>();
    for (const QPointF& p : points)
        element->connectNode(std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y()))));
    return element;
}

} // namespace

TEST(LayoutAnchors, highestTiesToTheLeftAndLowestTiesToTheRight)
{
    struct Case
    {
        const char* what;
        QList<QPointF> nodes;
        int top;
        int bottom;
    };
    const Case cases[] = {
        {"one node is both", {{3, 4}}, 0, 0},
        {"a vertical pair", {{0, 0}, {0, -2}}, 0, 1},
        {"the later one higher", {{0, -2}, {0, 0}}, 1, 0},
        {"a level row", {{2, 0}, {0, 0}, {4, 0}}, 1, 2},
        {"a tie within the tolerance", {{2, 0}, {1, 0.000004}, {3, -0.000004}}, 1, 2},
        {"just beyond the tolerance", {{2, 0}, {1, 0.00002}, {3, -0.00002}}, 1, 2},
        {"higher but to the right", {{0, 0}, {5, 0.00002}}, 1, 0},
        {"equal places keep the first", {{1, 1}, {1, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto element = withNodes(c.nodes);
        const auto nodes = element->getConnectedNodes();
        EXPECT_EQ(Generate::getTopNode(element), nodes.at(c.top));
        EXPECT_EQ(Generate::getBottomNode(element), nodes.at(c.bottom));
        // The element and its nodes hold each other; outside a scheme nothing else undoes that.
        element->clearConnectedNodes();
    }
    EXPECT_FALSE(Generate::getTopNode(withNodes({})));
    EXPECT_FALSE(Generate::getBottomNode(withNodes({})));
    EXPECT_FALSE(Generate::getTopNode(nullptr));
}
