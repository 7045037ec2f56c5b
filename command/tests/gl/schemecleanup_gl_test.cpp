// Splitting a node on a real electric designer shown in an X window: the designer's scale and the
// setting "Electric scheme/Snapping radius for nodes" give the scheme's nodeSnappingRadius, and the
// split nodes land twice that far inside their wires; undo brings the node back.
#include "support/commandtestsupport.h"

#include "command/cmd/designer/designerElectric/mergenodes.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xqtcore.h"
#include "system/settings/types/typedouble.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace cmdtest;

namespace {

// Runs during static initialisation, before main, because Qt reads QT_QPA_PLATFORM when the
// application object is constructed. An empty DISPLAY counts as unset.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

} // namespace

TEST(SchemeCleanupOnX, splitNodesLandTwiceTheSnappingRadiusInsideTheirWires)
{
    // The offscreen fallback chosen above ends here as a skip, not a failure.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "No X display (run under xvfb-run)";
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Electric scheme/Snapping radius for nodes"),
                 QVariant::fromValue(TypeDouble(0.5f, 0.0f, 10.0f, 2, 0.01f)));
    Bench bench;
    schemetest::SchemeBuilder s;
    // All three wires meet at (5, 5), but south ends there while east and west start there, so the
    // checks below read node 1 of south and node 0 of the others.
    auto centre = s.node(5, 5);
    auto east = s.path({{5, 5}, {9, 5}});
    auto south = s.path({{5, 1}, {5, 5}});
    auto west = s.path({{5, 5}, {1, 5}, {1, 8}});
    DesignerElectric designer(bench.project, s.scheme, nullptr);
    designer.resize(600, 400);
    designer.show();
    if (!QTest::qWaitForWindowExposed(&designer, 30000))
        GTEST_SKIP() << "The window was never exposed";
    designer.setSettingsValues();
    const float scale = designer.getXQTCore()->getScale();
    // Guards the division below.
    ASSERT_GT(scale, 0.0f);
    // The setting is divided by the scale: at a scale of 50, 0.5 becomes 0.01, and the split nodes
    // land 0.02 from (5, 5).
    const float radius = 0.5f / scale;
    EXPECT_FLOAT_EQ(s.scheme->nodeSnappingRadius, radius);
    bench.manager.addActiveDesigner(&designer);

    const QByteArray before = schemetest::schemeBytes(*s.scheme);
    auto split = std::make_shared<cmd::UnmergeNodes>(centre, &designer, false);
    bench.run(split);
    ASSERT_EQ(split->getNodes().size(), 3);
    EXPECT_FALSE(s.scheme->getElectricNodes().contains(centre));
    const float d = 2.0f * radius;
    // Each node shifts along its own wire's first stretch from the centre: east towards x = 9,
    // south towards y = 1, west towards x = 1.
    EXPECT_NEAR(east->getNodeNo(0)->x(), 5 + d, 1e-5);
    EXPECT_NEAR(south->getNodeNo(1)->y(), 5 - d, 1e-5);
    EXPECT_NEAR(west->getNodeNo(0)->x(), 5 - d, 1e-5);
    EXPECT_TRUE(schemetest::consistentScheme(*s.scheme, true));

    bench.undo();
    // Compares pointers, so undo must restore the same node object, not an equal copy.
    EXPECT_EQ(east->getNodeNo(0), centre);
    EXPECT_EQ(schemetest::schemeBytes(*s.scheme), before);
    // The designer is declared after bench and so destroyed before it; the manager must drop its
    // pointer first.
    bench.manager.removeActiveDesigner(&designer);
    waitDrained(bench.manager);
}
