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

#include <BRepBuilderAPI_Transform.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

using compositiontest::ShapedComposition;
using compositiontest::ShapedPtr;
using BondPtr = std::shared_ptr<CompositionBond>;
using CompositionPtr = std::shared_ptr<Composition>;

constexpr double MODULE = 18.0;
using Stretch2 = QPair<double, double>;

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

// An exchanged variant set where the old part's centre was has its clip elsewhere (a taller body whose
// clip is not at its middle): the shift brings its clip onto the rail where the old clip sat, so that
// the placement sees it on the rail; a part off every rail, or one without a clip, gets no shift.
TEST_F(RailPlacementTest, clipShiftPutsTheReplacementsClipWhereTheOriginalsSat)
{
    addRail(16 * MODULE);
    const auto old = device(36, 1);
    // Taller by 40 below, its clip 20 above its centre, and put 5 along the rail beside the old clip.
    auto fresh = ShapedComposition::withBox(gp_Pnt(41, -80, 0), MODULE, 120, 60);
    bond(fresh, std::make_shared<Point3>(gp_Pnt(41 + MODULE / 2, 0 - 20, 0)), QStringLiteral("onrail"),
         QStringLiteral("rail"));
    QList<CompositionPtr> others = project->getCompositions(true);
    others.removeAll(old);
    const gp_Vec shift = RailPlacement::clipShift(old, fresh, others);
    EXPECT_NEAR(shift.X(), -5, 1e-9);
    EXPECT_NEAR(shift.Y(), 20, 1e-9);
    EXPECT_NEAR(shift.Z(), 0, 1e-9);
    fresh->translate(shift, true);
    EXPECT_EQ(RailPlacement::findPlace({fresh}, others).outcome, RailPlacement::Placed);

    // No clip that the rail takes, or an original off the rail: nothing to bring.
    auto bare = ShapedComposition::withBox(gp_Pnt(36, -40, 0), MODULE, 80, 60);
    EXPECT_LT(RailPlacement::clipShift(old, bare, others).Magnitude(), 1e-12);
    const auto loose = device(36, 1, 200, false);
    EXPECT_LT(RailPlacement::clipShift(loose, fresh, others).Magnitude(), 1e-12);
}

// An exchanged variant stands where the old part stood. On the rail it takes the nearest free place; off
// every rail, or inside an assembly, it may not be left inside another device: it is refused, and the
// variant stays where it was given. The rail of 16 modules holds a 1P at modules 0-1 and a 2P at 2-4; off
// the rail, 200 above it, a 2P covers 100-136.
TEST_F(RailPlacementTest, anExchangedVariantTakesAFreePlaceOrIsRefusedButNeverSharesABody)
{
    struct Case
    {
        const char* what;
        double oldLeft, oldY; // the old 1P
        bool nested;          // the old 1P and the off-rail 2P are children of one assembly
        int modules;          // the variant, centred where the old part was
        RailPlacement::Outcome outcome;
        double left; // the variant's left end afterwards
    };
    const QList<Case> cases{
        {"off the rail, reaching into an off-rail neighbour", 82, 200, false, 3, RailPlacement::Full, 64},
        {"off the rail, with room where the old part was", 200, 200, false, 3, RailPlacement::NotOnRail, 182},
        {"off the rail, touching its neighbour", 73, 200, false, 2, RailPlacement::NotOnRail, 64},
        {"on the rail, wider than its gap", 18, 0, false, 2, RailPlacement::Placed, 72},
        {"inside an assembly, reaching into its sibling", 82, 200, true, 3, RailPlacement::Full, 64},
        {"inside an assembly, with room", 200, 200, true, 3, RailPlacement::NotOnRail, 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project = std::make_shared<SwitchboardProject>(true);
        addRail(16 * MODULE);
        device(0, 1);
        device(36, 2);
        const auto neighbour = device(100, 2, 200, !c.nested);
        const auto old = device(c.oldLeft, 1, c.oldY, !c.nested);
        if (c.nested) {
            auto assembly = ShapedComposition::make();
            assembly->setCompositionName(QStringLiteral("assembly"));
            assembly->attachChild(neighbour);
            assembly->attachChild(old);
            project->addComposition(assembly, false);
        }
        const double centre = c.oldLeft + MODULE / 2;
        const auto fresh = device(centre - c.modules * MODULE / 2, c.modules, c.oldY, false);
        fresh->setCompositionName(QStringLiteral("variant"));
        const RailPlacement::Result place = RailPlacement::placeReplacement(old, fresh, project->getCompositions(true));
        EXPECT_EQ(place.outcome, c.outcome);
        EXPECT_NEAR(leftOf(fresh), c.left, 1e-3);
        if (c.outcome == RailPlacement::Full)
            EXPECT_TRUE(place.message.contains(QStringLiteral("variant"))) << place.message.toStdString();
        else
            EXPECT_FALSE(RailPlacement::overlapsAnother({fresh}, project->getCompositions(true), {old}));
    }
}

// An enclosure around the rail carries bonds of its own (to a wall), but no clip: its box holds every
// device and is no measure of its hollow body, so it does not count as a device in the way.
TEST_F(RailPlacementTest, anEnclosureAroundTheRailIsNoDeviceInTheWay)
{
    auto housing = ShapedComposition::withBox(gp_Pnt(-50, -300, -20), 400, 600, 120);
    housing->setCompositionName(QStringLiteral("housing"));
    bond(housing, std::make_shared<Point3>(gp_Pnt(150, 0, -20)), QStringLiteral("wall"), QStringLiteral("wallmount"));
    project->addComposition(housing, false);
    addRail(16 * MODULE);
    device(0, 1);
    const auto old = device(36, 1);
    const auto loose = device(100, 1, 200);
    const auto fresh = device(27, 2, 0, false);
    EXPECT_EQ(RailPlacement::placeReplacement(old, fresh, project->getCompositions(true)).outcome,
              RailPlacement::Placed);
    EXPECT_NEAR(leftOf(fresh), 27, 1e-3) << "free beside its neighbour";
    EXPECT_FALSE(RailPlacement::overlapsAnother({loose}, project->getCompositions(true)));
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

// ---- arrangements of several rails, tall devices, turned boards, assemblies

/// A board of rails in the plane z = 0, turned by an angle about the board's origin: every rail and
/// device is made in the board's own frame (x along the rails, y up) and then turned as the board is.
class RailArrangement
{
public:
    explicit RailArrangement(double degrees = 0)
    {
        turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), degrees * M_PI / 180.0);
        project = std::make_shared<SwitchboardProject>(true);
    }

    gp_Pnt at(double x, double y, double z = 0) const { return gp_Pnt(x, y, z).Transformed(turn); }

    ShapedPtr boxed(double x, double y, double z, double dx, double dy, double dz) const
    {
        auto c = ShapedComposition::make();
        c->attachModel(
            BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape(), turn).Shape());
        return c;
    }

    /// A rail of the length along x whose centre line lies at height y.
    BondPtr rail(double y, double length)
    {
        auto r = boxed(0, y - 17.5, -7.5, length, 35, 7.5);
        r->setCompositionName(QStringLiteral("rail"));
        const BondPtr b = bond(r, std::make_shared<Segment>(at(0, y), at(length, y)), QStringLiteral("rail"),
                               QStringLiteral("onrail"));
        project->addComposition(r, false);
        return b;
    }

    /// A device whose body begins at x along the rails, clipped at the heights of clips (its body
    /// reaches from 40 below the lowest to 40 above the highest, or over `reach` when given).
    ShapedPtr device(double x, double width, QList<double> clips, double bottom = NAN, double top = NAN,
                     bool add = true)
    {
        const double low = std::isnan(bottom) ? *std::min_element(clips.begin(), clips.end()) - 40 : bottom;
        const double high = std::isnan(top) ? *std::max_element(clips.begin(), clips.end()) + 40 : top;
        auto d = boxed(x, low, 0, width, high - low, 60);
        d->setCompositionName(QStringLiteral("MCB %1 at %2").arg(width).arg(x));
        for (double y : clips)
            bond(d, std::make_shared<Point3>(at(x + width / 2, y)), QStringLiteral("onrail"), QStringLiteral("rail"));
        if (add)
            project->addComposition(d, false);
        return d;
    }

    /// A rail of 16 modules with a 2P at 72 and one of 7 modules whose only gap is 80 to 98: a 1P at 80
    /// on each (returned) frees the lower rail only by a shift of -26 or 28, the upper one only as it is.
    QList<CompositionPtr> noCommonShiftOverTwoRails()
    {
        rail(0, 16 * MODULE);
        rail(100, 7 * MODULE);
        device(72, 2 * MODULE, {0});
        device(0, 80, {100});
        device(98, 28, {100});
        return {device(80, MODULE, {0}), device(80, MODULE, {100})};
    }

    /// The stretch the composition's body takes along the rails (measured in the board's frame).
    QPair<double, double> along(const CompositionPtr& c) const
    {
        Bnd_Box box;
        for (const TopoDS_Shape& shape : c->getTopoShapes(true, true, false, true, true))
            BRepBndLib::Add(BRepBuilderAPI_Transform(shape, turn.Inverted()).Shape(), box, false);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        return {x0, x1};
    }

    /// No two devices share a box in the board's frame by more than a touch.
    void expectApart() const
    {
        const QStringList shared = sharing();
        EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
    }
    /// The pairs of devices that share a box in the board's frame by more than a touch.
    QStringList sharing() const
    {
        QStringList found;
        QList<CompositionPtr> devices;
        for (const auto& c : project->getAllCompositions())
            if (c->getCompositionName().startsWith(QStringLiteral("MCB")))
                devices.append(c);
        const auto boxOf = [this](const CompositionPtr& c) {
            Bnd_Box box;
            for (const TopoDS_Shape& shape : c->getTopoShapes(true, true, false, true, true))
                BRepBndLib::Add(BRepBuilderAPI_Transform(shape, turn.Inverted()).Shape(), box, false);
            return box;
        };
        for (int i = 0; i < devices.size(); ++i)
            for (int j = i + 1; j < devices.size(); ++j) {
                const Bnd_Box a = boxOf(devices[i]), b = boxOf(devices[j]);
                double ax0, ay0, az0, ax1, ay1, az1, bx0, by0, bz0, bx1, by1, bz1;
                a.Get(ax0, ay0, az0, ax1, ay1, az1);
                b.Get(bx0, by0, bz0, bx1, by1, bz1);
                const double dx = std::min(ax1, bx1) - std::max(ax0, bx0);
                const double dy = std::min(ay1, by1) - std::max(ay0, by0);
                const double dz = std::min(az1, bz1) - std::max(az0, bz0);
                if (dx > 1e-3 && dy > 1e-3 && dz > 1e-3)
                    found << QStringLiteral("%1 and %2 share %3 x %4 x %5")
                                 .arg(devices[i]->getCompositionName(), devices[j]->getCompositionName())
                                 .arg(dx)
                                 .arg(dy)
                                 .arg(dz);
            }
        return found;
    }

    void apply(const QList<CompositionPtr>& moving, const RailPlacement::Result& place) const
    {
        ASSERT_EQ(place.shifts.size(), moving.size());
        for (int i = 0; i < moving.size(); ++i)
            moving[i]->translate(place.shifts[i], true);
    }

    gp_Trsf turn;
    std::shared_ptr<SwitchboardProject> project;
};

class RailArrangementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        bondsnaptest::resetSnapping();
    }
};

// Each case builds a board, moves some devices onto it and asks for their place; afterwards every
// moving device begins where the case expects (along the rails) and no two devices share volume.
TEST_F(RailArrangementTest, placesHoldForSeveralRailsTallDevicesTurnedBoardsAndAssemblies)
{
    struct Case
    {
        const char* what;
        double degrees;
        std::function<QList<CompositionPtr>(RailArrangement&)> build; // gives the moving devices
        QList<double> expected;                                       // their left ends afterwards
        bool each = false;                                            // settled one by one
    };
    const QList<Case> cases{
        {"two rails: one shift that frees both",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.device(72, 2 * MODULE, {0});
             b.device(0, MODULE, {100});
             return QList<CompositionPtr>{b.device(80, MODULE, {0}), b.device(80, MODULE, {100})};
         },
         {54, 54}},
        {"two rails: no shift frees both, so each settles on its own rail",
         0,
         [](RailArrangement& b) { return b.noCommonShiftOverTwoRails(); },
         {54, 80},
         true},
        {"three rails: one shift frees all three",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.rail(200, 16 * MODULE);
             b.device(72, 2 * MODULE, {0});
             b.device(0, MODULE, {200});
             return QList<CompositionPtr>{b.device(80, MODULE, {0}), b.device(80, MODULE, {100}),
                                          b.device(80, MODULE, {200})};
         },
         {54, 54, 54}},
        {"three rails: no shift frees all three, so each settles on its own rail",
         0,
         [](RailArrangement& b) {
             QList<CompositionPtr> moving = b.noCommonShiftOverTwoRails();
             b.rail(200, 16 * MODULE);
             b.device(60, 2 * MODULE, {200});
             return moving << b.device(80, MODULE, {200});
         },
         {54, 80, 96},
         true},
        {"turned 45 degrees: two rails, no shift frees both, so each settles on its own rail",
         45,
         [](RailArrangement& b) { return b.noCommonShiftOverTwoRails(); },
         {54, 80},
         true},
        {"turned 30 degrees: three rails, a device clipped on the upper two settles where both are free",
         30,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.rail(200, 7 * MODULE);
             b.device(72, 2 * MODULE, {0});
             b.device(0, 80, {200});
             b.device(98, 28, {200});
             b.device(100, MODULE, {100});
             return QList<CompositionPtr>{b.device(80, MODULE, {0}), b.device(85, MODULE, {100, 200})};
         },
         {54, 80},
         true},
        {"a tall device on the lower rail reaches over the upper one",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.device(72, 2 * MODULE, {0}, -40, 140);
             return QList<CompositionPtr>{b.device(80, MODULE, {100})};
         },
         {54}},
        {"a device clipped on both rails takes both",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.device(72, 2 * MODULE, {0, 100});
             return QList<CompositionPtr>{b.device(100, MODULE, {100})};
         },
         {108}},
        {"a device clipped on both rails moves to where both are free",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.device(36, MODULE, {0});
             b.device(72, 2 * MODULE, {100});
             return QList<CompositionPtr>{b.device(40, MODULE, {0, 100})};
         },
         {54}},
        {"turned 30 degrees: a one-module gap takes a 1P as it stands",
         30,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.device(0, 2 * MODULE, {0});
             b.device(54, 2 * MODULE, {0});
             return QList<CompositionPtr>{b.device(36, MODULE, {0})};
         },
         {36}},
        {"turned 45 degrees: a drop on a taken place goes to the nearer free side",
         45,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.device(72, 2 * MODULE, {0});
             return QList<CompositionPtr>{b.device(80, MODULE, {0})};
         },
         {54}},
        {"turned 30 degrees: two rails, tall device over the upper one",
         30,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             b.rail(100, 16 * MODULE);
             b.device(72, 2 * MODULE, {0}, -40, 140);
             return QList<CompositionPtr>{b.device(100, MODULE, {100})};
         },
         {108}},
        {"an assembly's devices take their places, the gap between them stays free",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             auto assembly = ShapedComposition::make();
             assembly->setCompositionName(QStringLiteral("assembly"));
             assembly->attachChild(b.device(0, 2 * MODULE, {0}, NAN, NAN, false));
             assembly->attachChild(b.device(54, 2 * MODULE, {0}, NAN, NAN, false));
             b.project->addComposition(assembly, false);
             return QList<CompositionPtr>{b.device(40, MODULE, {0})};
         },
         {36}},
        {"a device inside an assembly moved among its own neighbours",
         0,
         [](RailArrangement& b) {
             b.rail(0, 16 * MODULE);
             auto assembly = ShapedComposition::make();
             assembly->setCompositionName(QStringLiteral("assembly"));
             assembly->attachChild(b.device(0, 2 * MODULE, {0}, NAN, NAN, false));
             const auto inner = b.device(30, MODULE, {0}, NAN, NAN, false);
             assembly->attachChild(inner);
             b.project->addComposition(assembly, false);
             return QList<CompositionPtr>{inner};
         },
         {36}},
        {"devices held by the board that carries the rail take their places",
         0,
         [](RailArrangement& b) {
             auto carrier = b.boxed(0, -17.5, -7.5, 16 * MODULE, 35, 7.5);
             carrier->setCompositionName(QStringLiteral("board"));
             bond(carrier, std::make_shared<Segment>(b.at(0, 0), b.at(16 * MODULE, 0)), QStringLiteral("rail"),
                  QStringLiteral("onrail"));
             carrier->attachChild(b.device(72, 2 * MODULE, {0}, NAN, NAN, false));
             b.project->addComposition(carrier, false);
             return QList<CompositionPtr>{b.device(80, MODULE, {0})};
         },
         {54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RailArrangement board(c.degrees);
        const QList<CompositionPtr> moving = c.build(board);
        const RailPlacement::Result place = RailPlacement::findPlace(moving, board.project->getCompositions(true));
        ASSERT_EQ(place.outcome, RailPlacement::Placed) << place.message.toStdString();
        EXPECT_EQ(place.each, c.each);
        board.apply(moving, place);
        for (int i = 0; i < moving.size(); ++i)
            EXPECT_NEAR(board.along(moving[i]).first, c.expected[i], 1e-3) << "device " << i;
        board.expectApart();
        // The same answer whatever the order of the moving list.
        if (moving.size() > 1) {
            for (int i = 0; i < moving.size(); ++i)
                moving[i]->translate(-place.shifts[i], true);
            QList<CompositionPtr> reversed(moving.rbegin(), moving.rend());
            const RailPlacement::Result again =
                RailPlacement::findPlace(reversed, board.project->getCompositions(true));
            ASSERT_EQ(again.shifts.size(), reversed.size());
            for (int i = 0; i < reversed.size(); ++i)
                EXPECT_LT((again.shifts[i] - place.shifts[moving.size() - 1 - i]).Magnitude(), 1e-6) << "device " << i;
        }
    }
}

TEST_F(RailArrangementTest, aTurnedRailWithNoRoomRefusesAndADragMayNotSplitTheSelection)
{
    RailArrangement board(30);
    board.rail(0, 4 * MODULE);
    board.device(0, 2 * MODULE, {0});
    board.device(50, MODULE, {0});
    const auto extra = board.device(30, MODULE, {0});
    const RailPlacement::Result full = RailPlacement::findPlace({extra}, board.project->getCompositions(true));
    EXPECT_EQ(full.outcome, RailPlacement::Full);
    EXPECT_TRUE(full.message.contains(extra->getCompositionName())) << full.message.toStdString();

    // Over two rails without a common shift: asked for one shift of the whole selection, the placement
    // refuses; allowed to settle each device on its own rail, it places them.
    RailArrangement two(30);
    const QList<CompositionPtr> moving = two.noCommonShiftOverTwoRails();
    EXPECT_EQ(RailPlacement::findPlace(moving, two.project->getCompositions(true), nullptr, false).outcome,
              RailPlacement::Full);
    EXPECT_EQ(RailPlacement::findPlace(moving, two.project->getCompositions(true)).outcome, RailPlacement::Placed);
}

// Random boards of two or three rails, turned in their plane, with devices of one to three modules
// standing apart (some tall enough to reach over the next rail, some clipped on two rails), and one to
// three devices moved onto them at random places: whatever the placement answers, a placed selection
// shares no volume with anything, every moved device's clip stays on a rail, the answer is the same
// for the moving list in reverse, and a refusal names a part.
TEST_F(RailArrangementTest, randomBoardsNeverLeaveTwoDevicesSharingVolume)
{
    int placed = 0, each = 0, full = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto uniform = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const double turns[] = {0, 30, 45, 90, 0};
        const double degrees = seed % 5 == 4 ? uniform(-180, 180) : turns[seed % 5];
        RailArrangement board(degrees);
        const int railCount = 2 + int(random() % 2);
        QList<double> heights, lengths;
        for (int r = 0; r < railCount; ++r) {
            heights << 100.0 * r;
            lengths << MODULE * double(8 + random() % 10);
            board.rail(heights.last(), lengths.last());
        }
        // Boxes (x, y) in the board's frame of the bodies standing so far (then of the moving ones).
        QList<QPair<Stretch2, Stretch2>> standing;
        const auto clear = [&](const Stretch2& x, const Stretch2& y) {
            for (const auto& other : standing)
                if (std::min(x.second, other.first.second) - std::max(x.first, other.first.first) > 1e-3 &&
                    std::min(y.second, other.second.second) - std::max(y.first, other.second.first) > 1e-3)
                    return false;
            return true;
        };
        for (int tries = 0; tries < 14; ++tries) {
            const int r = int(random() % unsigned(railCount));
            const double width = MODULE * double(1 + random() % 3);
            const double x = std::round(uniform(0, lengths[r] - width));
            QList<double> clips{heights[r]};
            double low = heights[r] - 40, high = heights[r] + 40;
            const unsigned shape = random() % 6;
            if (shape == 0 && r + 1 < railCount)
                high = heights[r + 1] + 40; // reaches over the next rail
            if (shape == 1 && r + 1 < railCount && x + width <= lengths[r + 1]) {
                clips << heights[r + 1]; // clipped on both
                high = heights[r + 1] + 40;
            }
            if (!clear({x, x + width}, {low, high}))
                continue;
            standing.append({{x, x + width}, {low, high}});
            board.device(x, width, clips, low, high);
        }
        // The moving ones were apart from each other before the drag, as on any board, and land
        // anywhere on the rails.
        QList<CompositionPtr> moving;
        QList<int> movingRail;
        standing.clear();
        const int movingCount = 1 + int(random() % 3);
        for (int tries = 0; moving.size() < movingCount && tries < 20; ++tries) {
            const int r = int(random() % unsigned(railCount));
            const double width = MODULE * double(1 + random() % 3);
            const double x = uniform(0, lengths[r] - width);
            if (!clear({x, x + width}, {heights[r] - 40, heights[r] + 40}))
                continue;
            standing.append({{x, x + width}, {heights[r] - 40, heights[r] + 40}});
            moving << board.device(x, width, {heights[r]});
            movingRail << r;
        }
        const RailPlacement::Result place = RailPlacement::findPlace(moving, board.project->getCompositions(true));
        ASSERT_NE(place.outcome, RailPlacement::NotOnRail);
        if (place.outcome == RailPlacement::Full) {
            ++full;
            EXPECT_FALSE(place.message.isEmpty());
            continue;
        }
        ++placed;
        if (place.each)
            ++each;
        board.apply(moving, place);
        const QStringList shared = board.sharing();
        EXPECT_TRUE(shared.isEmpty()) << "turned " << degrees << ": " << shared.join('\n').toStdString();
        for (int i = 0; i < moving.size(); ++i) {
            const auto along = board.along(moving[i]);
            const double clip = (along.first + along.second) / 2;
            EXPECT_TRUE(clip > -0.05 && clip < lengths[movingRail[i]] + 0.05) << "device " << i << " at " << clip;
        }
        if (moving.size() > 1) {
            for (int i = 0; i < moving.size(); ++i)
                moving[i]->translate(-place.shifts[i], true);
            const QList<CompositionPtr> reversed(moving.rbegin(), moving.rend());
            const RailPlacement::Result again =
                RailPlacement::findPlace(reversed, board.project->getCompositions(true));
            ASSERT_EQ(again.outcome, place.outcome);
            for (int i = 0; i < reversed.size(); ++i)
                EXPECT_LT((again.shifts[i] - place.shifts[moving.size() - 1 - i]).Magnitude(), 1e-6) << "device " << i;
        }
    }
    // The seeds reach every outcome.
    EXPECT_GT(placed, 0);
    EXPECT_GT(each, 0);
    EXPECT_GT(full, 0);
}

// A drag of a selection over two rails for which no one shift frees both: the selection snaps, each
// device settles on its own rail, and the drag hands over each device's own shift beyond its move so
// that the step records where every device went. Dragged on, the settling follows the pointer.
TEST_F(RailArrangementTest, aDragOverTwoRailsWithoutACommonShiftSettlesEachDeviceOnItsRail)
{
    for (double degrees : {0.0, 30.0}) {
        SCOPED_TRACE(degrees);
        RailArrangement board(degrees);
        bondsnaptest::resetSnapping();
        board.rail(0, 16 * MODULE);
        board.rail(100, 7 * MODULE);
        board.device(72, 2 * MODULE, {0});
        board.device(0, 80, {100});
        board.device(98, 28, {100});
        // Hanging 1.5 above their rails, over the devices there.
        const QList<CompositionPtr> moving{board.device(80, MODULE, {1.5}), board.device(80, MODULE, {101.5})};
        for (const auto& c : moving)
            board.project->selector()->selectObject3D(c, SelectionModes::ControlSelection);
        board.project->initializeSnappingLists();
        ASSERT_FALSE(board.project->getSnappedList().isEmpty());

        const gp_Vec down = gp_Vec(0, -1, 0).Transformed(board.turn);
        const gp_Vec applied = board.project->translateSelectedCompositions(down);
        ASSERT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped) << "the snap is taken";
        EXPECT_TRUE(board.project->takeRailRefusal().isEmpty());
        EXPECT_NEAR(board.along(moving[0]).first, 54, 1e-3);
        EXPECT_NEAR(board.along(moving[1]).first, 80, 1e-3);
        board.expectApart();

        // What the drag moved, device by device: the selection's move plus each one's own shift.
        const auto settled = board.project->takeRailSettling();
        gp_Vec total[2] = {applied, applied};
        for (const auto& entry : settled)
            for (int i = 0; i < 2; ++i)
                if (entry.first == moving[i])
                    total[i] += entry.second;
        EXPECT_LT((total[0] - gp_Vec(-26, -1.5, 0).Transformed(board.turn)).Magnitude(), 1e-4);
        EXPECT_LT((total[1] - gp_Vec(0, -1.5, 0).Transformed(board.turn)).Magnitude(), 1e-4);
        EXPECT_TRUE(board.project->takeRailSettling().isEmpty()) << "handed over once";

        // On along the rails: each stays clear of its neighbours at every step, the upper one stopping
        // at the end of its shorter rail, until the drag takes the upper one off it: then the release
        // takes the drag back.
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            board.project->translateSelectedCompositions(gp_Vec(3, 0, 0).Transformed(board.turn));
            if (i <= 12)
                board.expectApart();
            else if (!board.sharing().isEmpty())
                EXPECT_TRUE(board.project->dragEndsInsideAnother()) << board.sharing().join(' ').toStdString();
        }
        EXPECT_GT(board.along(moving[0]).first, 130) << "the lower one follows the pointer";

        // A drag taken back before it was handed over leaves every device where it began, the ones
        // settled on their own rails included.
        board.project->takeRailSettling();
        const QList<QPair<double, double>> began{board.along(moving[0]), board.along(moving[1])};
        gp_Vec back(0, 0, 0);
        for (int i = 0; i < 10; ++i)
            back += board.project->translateSelectedCompositions(gp_Vec(-6, 0, 0).Transformed(board.turn));
        board.project->takeBackDrag(back);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(board.along(moving[i]).first, began[i].first, 1e-4) << "device " << i;
        EXPECT_TRUE(board.project->takeRailSettling().isEmpty());
        board.project->clearSnappingLists();
        CompositionBond::initializeSnappingMechanism();
    }
}

// Two devices exchanged for wider ones at once: each takes the nearest free place in the order along
// the rail, whatever the order of the list.
TEST_F(RailArrangementTest, devicesSettledTogetherLandAlikeInEitherOrder)
{
    QList<QList<double>> results;
    for (bool reversed : {false, true}) {
        RailArrangement board;
        board.rail(0, 16 * MODULE);
        board.device(36, 2 * MODULE, {0});
        // Wider variants put where the narrower ones stood: both overlap the 2P between them.
        const auto a = board.device(0, 3 * MODULE, {0});
        const auto b = board.device(60, 3 * MODULE, {0});
        QList<CompositionPtr> list{a, b};
        if (reversed)
            std::reverse(list.begin(), list.end());
        QStringList refusals;
        RailPlacement::settleEach(list, board.project->getCompositions(true), &refusals);
        EXPECT_TRUE(refusals.isEmpty());
        board.expectApart();
        results.append({board.along(a).first, board.along(b).first});
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(results[0][i], results[1][i], 1e-6) << "device " << i;
        EXPECT_NEAR(results[0][i], (QList<double>{72, 126})[i], 1e-3) << "device " << i;
    }
}

} // namespace
