// Devices on a rail never share a stretch of it: the nearest free place is taken, a full rail refuses,
// both for the placement itself and for a drag that snaps the selection onto the rail.

#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/railplacement.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"

#include "bondsnapsupport.h"
#include "compositionshapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using compositiontest::ShapedComposition;
using compositiontest::ShapedPtr;
using BondPtr = std::shared_ptr<CompositionBond>;
using CompositionPtr = std::shared_ptr<Composition>;

constexpr double MODULE = 18.0;

BondPtr bond(const ShapedPtr& owner, const std::shared_ptr<Figure>& figure, const QString& type, const QString& joins)
{
    auto b = std::make_shared<CompositionBond>(figure);
    BondComplexType own;
    own.addType(type);
    b->setBondComplexType(own);
    BondComplexType partner;
    partner.addType(joins);
    b->setConnectsWith({partner});
    b->setMaxConnectionNumber(0);
    b->setDepth(BondDepth(1, BondDepth::Equal));
    owner->addCompositionBond(b);
    return b;
}

class RailPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        bondsnaptest::resetSnapping();
        project = std::make_shared<SwitchboardProject>(true);
    }
    void TearDown() override
    {
        project->clearSnappingLists();
        bondsnaptest::resetSnapping();
        CompositionBond::initializeSnappingMechanism();
    }

    /// A rail along x from 0 to length, its centre line on y = 0 at the front z = 0.
    BondPtr addRail(double length)
    {
        auto rail = ShapedComposition::withBox(gp_Pnt(0, -17.5, -7.5), length, 35, 7.5);
        railBond = bond(rail, std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(length, 0, 0)), QStringLiteral("rail"),
                        QStringLiteral("onrail"));
        project->addComposition(rail, false);
        return railBond;
    }
    /// A device of the number of modules whose body begins at x, clipped on the rail line (or above it).
    ShapedPtr device(double x, int modules, double y = 0, bool add = true)
    {
        const double width = modules * MODULE;
        auto d = ShapedComposition::withBox(gp_Pnt(x, y - 40, 0), width, 80, 60);
        d->setCompositionName(QStringLiteral("MCB %1P").arg(modules));
        bond(d, std::make_shared<Point3>(gp_Pnt(x + width / 2, y, 0)), QStringLiteral("onrail"),
             QStringLiteral("rail"));
        if (add)
            project->addComposition(d, false);
        return d;
    }
    static double leftOf(const CompositionPtr& c)
    {
        double x0, y0, z0, x1, y1, z1;
        c->getBoundingBox(false, true).Get(x0, y0, z0, x1, y1, z1);
        return x0;
    }
    static double rightOf(const CompositionPtr& c)
    {
        double x0, y0, z0, x1, y1, z1;
        c->getBoundingBox(false, true).Get(x0, y0, z0, x1, y1, z1);
        return x1;
    }
    /// No two devices on the rail share more than a touch.
    void expectNoOverlap()
    {
        QList<CompositionPtr> devices;
        for (const auto& c : project->getCompositions(true))
            if (c->getCompositionName().startsWith(QStringLiteral("MCB")))
                devices.append(c);
        for (int i = 0; i < devices.size(); ++i)
            for (int j = i + 1; j < devices.size(); ++j) {
                const double overlap = std::min(rightOf(devices[i]), rightOf(devices[j])) -
                                       std::max(leftOf(devices[i]), leftOf(devices[j]));
                EXPECT_LE(overlap, 1e-3) << "devices " << i << " and " << j << " overlap";
            }
    }
    void select(const QList<ShapedPtr>& list)
    {
        for (const auto& c : list)
            project->selector()->selectObject3D(c, SelectionModes::ControlSelection);
    }

    std::shared_ptr<SwitchboardProject> project;
    BondPtr railBond;
};

// The rail of 16 modules holds a 1P at modules 0-1, a 2P at 4-6 and a 1P at 9-10: gaps of three modules
// at 1-4 and 6-9, and one of six modules at the end, 10-16.
TEST_F(RailPlacementTest, placesTakeTheNearestFreeStretchOfTheRail)
{
    struct Case
    {
        const char* what;
        QList<double> lefts; // the moving devices, moved together
        QList<int> modules;
        QList<double> expected; // their left ends afterwards
    };
    const QList<Case> cases{
        {"drop onto a free gap", {30}, {1}, {30}},
        {"drop touching a neighbour", {18}, {1}, {18}},
        {"drop onto an occupied place, nearer its left end", {80}, {1}, {54}},
        {"drop onto an occupied place, nearer its right end", {100}, {1}, {108}},
        {"drop hanging over the rail's end", {275}, {1}, {270}},
        {"a 4P into a three-module gap", {20}, {4}, {180}},
        {"a 3P fills a three-module gap exactly", {20}, {3}, {18}},
        {"paste of five 1P side by side", {100, 118, 136, 154, 172}, {1, 1, 1, 1, 1}, {180, 198, 216, 234, 252}},
        {"exchange of a 1P at the 2P's side for a 3P", {54}, {3}, {18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project = std::make_shared<SwitchboardProject>(true);
        addRail(16 * MODULE);
        device(0, 1);
        device(72, 2);
        device(162, 1);
        QList<CompositionPtr> moving;
        for (int i = 0; i < c.lefts.size(); ++i)
            moving.append(device(c.lefts[i], c.modules[i]));

        const RailPlacement::Result place = RailPlacement::findPlace(moving, project->getCompositions(true));
        ASSERT_EQ(place.outcome, RailPlacement::Placed);
        EXPECT_EQ(place.rail, railBond);
        for (const auto& m : moving)
            m->translate(place.shift, true);
        for (int i = 0; i < moving.size(); ++i)
            EXPECT_NEAR(leftOf(moving[i]), c.expected[i], 1e-3) << "device " << i;
        expectNoOverlap();
    }
}

TEST_F(RailPlacementTest, aFullRailRefusesAndAPartOffTheRailIsLeftAlone)
{
    addRail(6 * MODULE);
    device(0, 3);
    device(54, 3);
    const auto extra = device(20, 1);
    const RailPlacement::Result full = RailPlacement::findPlace({extra}, project->getCompositions(true));
    EXPECT_EQ(full.outcome, RailPlacement::Full);
    EXPECT_TRUE(full.message.contains(QStringLiteral("MCB 1P"))) << full.message.toStdString();

    const auto away = device(20, 1, 200);
    EXPECT_EQ(RailPlacement::findPlace({away}, project->getCompositions(true)).outcome, RailPlacement::NotOnRail);
}

TEST_F(RailPlacementTest, settlingOneAfterAnotherCountsTheOnesAlreadyPlaced)
{
    addRail(16 * MODULE);
    device(72, 2);
    const auto first = device(80, 1);
    const auto second = device(80, 1);
    const QList<gp_Vec> shifts = RailPlacement::settleEach({first, second}, project->getCompositions(true), nullptr);
    ASSERT_EQ(shifts.size(), 2);
    EXPECT_NEAR(leftOf(first), 54, 1e-3);
    EXPECT_NEAR(leftOf(second), 108, 1e-3);
    expectNoOverlap();
}

TEST_F(RailPlacementTest, nearestFreeShiftTreatsTouchingAsFree)
{
    double s = 99;
    ASSERT_TRUE(RailPlacement::nearestFreeShift({{0, 10}}, {{10, 20}}, -100, 100, s));
    EXPECT_DOUBLE_EQ(s, 0);
    ASSERT_TRUE(RailPlacement::nearestFreeShift({{5, 15}}, {{10, 20}}, -100, 100, s));
    EXPECT_DOUBLE_EQ(s, -5);
    EXPECT_FALSE(RailPlacement::nearestFreeShift({{5, 15}}, {{0, 20}}, -5, 4, s));
    EXPECT_FALSE(RailPlacement::nearestFreeShift({{0, 10}}, {}, 1, 0, s)) << "no room between the limits";
}

// ---- a drag that snaps the selection onto the rail

TEST_F(RailPlacementTest, dragOntoAnOccupiedPlaceLandsBesideAndGoesOnPastIt)
{
    addRail(16 * MODULE);
    device(72, 2);
    // Hanging 1.5 above the rail's line, over the 2P.
    const auto moving = device(80, 1, 1.5);
    select({moving});
    project->initializeSnappingLists();
    ASSERT_FALSE(project->getSnappedList().isEmpty());

    project->translateSelectedCompositions(gp_Vec(0, -1, 0));
    ASSERT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    EXPECT_NEAR(leftOf(moving), 54, 1e-3) << "pushed to the nearer free side";
    expectNoOverlap();

    // Dragged on to the right along the rail: it stays beside the 2P until the drag passes its middle,
    // then takes the other side.
    for (int i = 0; i < 30; ++i)
        project->translateSelectedCompositions(gp_Vec(1, 0, 0));
    EXPECT_NEAR(leftOf(moving), 110, 1e-3);
    expectNoOverlap();
    EXPECT_TRUE(project->takeRailRefusal().isEmpty());
}

TEST_F(RailPlacementTest, dragOntoAFullRailIsRefusedOnceWithAMessage)
{
    addRail(4 * MODULE);
    device(0, 2);
    device(36, 2);
    const auto moving = device(20, 1, 1.5);
    select({moving});
    project->initializeSnappingLists();
    ASSERT_FALSE(project->getSnappedList().isEmpty());

    project->translateSelectedCompositions(gp_Vec(0, -1, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    EXPECT_NEAR(leftOf(moving), 20, 1e-3) << "the part stays where the drag has it";
    EXPECT_FALSE(project->takeRailRefusal().isEmpty());
    project->translateSelectedCompositions(gp_Vec(0.1, 0, 0));
    EXPECT_TRUE(project->takeRailRefusal().isEmpty()) << "told once per drag";
}

} // namespace
