// The project's snapping lists, the connection status of its bonds and the moves of its selection,
// on real compositions and bonds without a view.

#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "io/files/basecompositionbonds.h"
#include "system/exceptions/baseexception.h"

#include "bondsnapsupport.h"
#include "compositionshapes.h"
#include "figuretestutil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using bondsnaptest::resetSnapping;
using compositiontest::ShapedComposition;
using compositiontest::ShapedPtr;
using BondPtr = std::shared_ptr<CompositionBond>;

/// A bond of the newer kind of the type, joining the listed types, at depth 1.
BondPtr newBond(const ShapedPtr& owner, const std::shared_ptr<Figure>& figure, const QString& type,
                const QStringList& joins)
{
    auto bond = std::make_shared<CompositionBond>(figure);
    BondComplexType own;
    own.addType(type);
    bond->setBondComplexType(own);
    // A set, so a type listed twice in joins counts once.
    QSet<BondComplexType> partners;
    for (const QString& name : joins) {
        BondComplexType partner;
        partner.addType(name);
        partners.insert(partner);
    }
    bond->setConnectsWith(partners);
    // Zero means no limit on the number of connections; tests of full bonds set their own maximum
    // afterwards.
    bond->setMaxConnectionNumber(0);
    // Tests that ask for bonds with getCompositionBondsByAttributes(1, true) rely on this depth.
    bond->setDepth(BondDepth(1, BondDepth::Equal));
    owner->addCompositionBond(bond);
    return bond;
}

// Rails join rails, so two of them on different compositions are partners. The point is given in
// the coordinates of the scene and need not lie on the owner's box.
BondPtr railAt(const ShapedPtr& owner, const gp_Pnt& p)
{
    return newBond(owner, std::make_shared<Point3>(p), QStringLiteral("rail"), {QStringLiteral("rail")});
}

/// A bond of the older kind, typed by its name in the bond-type table.
BondPtr oldBond(const ShapedPtr& owner, const gp_Pnt& p, const QString& type)
{
    auto bond = std::make_shared<CompositionBond>(std::make_shared<Point3>(p), BondDepth(1, BondDepth::Equal), type);
    // Marks the bond as one of the older kind, whose partners are searched by type name and in
    // visible compositions, unlike those of newBond().
    bond->setOldCompositionVersion();
    owner->addCompositionBond(bond);
    return bond;
}

// Gives each test a project of its own, while the bond-type table and the snapping state of
// CompositionBond are shared by the whole process. Hence the resets on both sides of a test.
class ProjectSnapping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        resetSnapping();
        const auto table = BaseCompositionBonds::getInstance();
        // The type joins itself, so two bonds named oldrail are partners.
        table->addBond(QStringLiteral("oldrail"), true, {QStringLiteral("oldrail")});
        table->addBond(QStringLiteral("oldlonely"), true, {QStringLiteral("nothing")});
        project = std::make_shared<SwitchboardProject>(true);
    }
    void TearDown() override
    {
        // The lists are cleared while the project still exists, then the shared state is reset. A
        // test that replaces the project must clear the former one itself, as this reaches just
        // the last.
        project->clearSnappingLists();
        resetSnapping();
        CompositionBond::initializeSnappingMechanism();
    }

    // Adds a unit box with its lowest corner at the given point. The result is the same object the
    // project holds, so bonds added to it later are seen by the project.
    ShapedPtr add(const gp_Pnt& corner = gp_Pnt(0, 0, 0))
    {
        auto c = ShapedComposition::withBox(corner, 1, 1, 1);
        project->addComposition(c, false);
        return c;
    }
    void select(const ShapedPtr& c) { project->selector()->selectObject3D(c, SelectionModes::ControlSelection); }

    static bool anyDisplayed(const QList<BondPtr>& bonds)
    {
        for (const auto& b : bonds)
            if (b->isDisplayed())
                return true;
        return false;
    }

    std::shared_ptr<SwitchboardProject> project;
};

// Two ways to have nothing to move: no selection at all, and a selected composition that is not
// visible. Both compositions hold matching rails, so the empty lists cannot come from a lack of
// partners.
TEST_F(ProjectSnapping, nothingSelectedOrHiddenSelectionLeavesBothListsEmpty)
{
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    railAt(moving, gp_Pnt(0, 0, 0));
    railAt(resting, gp_Pnt(10, 0, 0));

    project->initializeSnappingLists();
    EXPECT_TRUE(project->getSnappedList().isEmpty());
    EXPECT_TRUE(project->getSnappToList().isEmpty());

    select(moving);
    // Hidden after it was selected, so this is the case of a selection whose composition is out of
    // sight.
    moving->hide();
    project->initializeSnappingLists();
    EXPECT_TRUE(project->getSnappedList().isEmpty()) << "a hidden selected composition offers no bond";
    EXPECT_TRUE(project->getSnappToList().isEmpty());
}

TEST_F(ProjectSnapping, movingBondWithoutPartnerIsDroppedAndAllDroppedClearsEverything)
{
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    auto other = add(gp_Pnt(20, 0, 0));
    const auto rail = railAt(moving, gp_Pnt(0, 0, 0));
    // No bond in the project has the type it looks for, so it must drop out while the rail beside
    // it stays.
    const auto lonely =
        newBond(moving, std::make_shared<Point3>(gp_Pnt(0, 1, 0)), QStringLiteral("lonely"), {QStringLiteral("none")});
    const auto target = railAt(resting, gp_Pnt(10, 0, 0));
    const auto secondTarget = railAt(other, gp_Pnt(20, 0, 0));
    select(moving);

    project->initializeSnappingLists();
    EXPECT_EQ(project->getSnappedList(), QList<BondPtr>{rail});
    // Compared as sets, since the order of targets is not part of the rule. Both iterators belong
    // to one list because getSnappToList() returns a reference; with a returned copy the range
    // would be invalid.
    EXPECT_EQ(QSet<BondPtr>(project->getSnappToList().begin(), project->getSnappToList().end()),
              (QSet<BondPtr>{target, secondTarget}));
    EXPECT_TRUE(rail->isDisplayed() && target->isDisplayed() && secondTarget->isDisplayed());
    EXPECT_FALSE(lonely->isDisplayed());

    // Without any partner for either moving bond both lists end empty and nothing is shown.
    resting->removeCompositionBond(target);
    other->removeCompositionBond(secondTarget);
    // Building again replaces the former lists, so no clearing is needed in between.
    project->initializeSnappingLists();
    EXPECT_TRUE(project->getSnappedList().isEmpty());
    EXPECT_TRUE(project->getSnappToList().isEmpty());
    // The rail and both targets were displayed by the first build, so the second has to take their
    // figures away, even those of bonds already removed from their compositions.
    EXPECT_FALSE(anyDisplayed({rail, lonely, target, secondTarget}));
}

// Each of the two rails finds the same target. Without a check for duplicates the target would
// stand in the list twice.
TEST_F(ProjectSnapping, partnerOfTwoMovingBondsIsListedOnce)
{
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    railAt(moving, gp_Pnt(0, 0, 0));
    railAt(moving, gp_Pnt(0, 1, 0));
    const auto target = railAt(resting, gp_Pnt(10, 0, 0));
    select(moving);
    project->initializeSnappingLists();
    EXPECT_EQ(project->getSnappedList().size(), 2);
    EXPECT_EQ(project->getSnappToList(), QList<BondPtr>{target});
}

// For bonds of the older kind the search runs once per type, and further moving bonds of that type
// take over its result. The cases cover a first search that succeeds and one that fails.
TEST_F(ProjectSnapping, oldFormatBondsOfOneTypeShareTheFirstSearch)
{
    struct Case
    {
        const char* name;
        bool partnerExists;
        int snapped;
    };
    const Case cases[] = {{"the first found a partner: both stay", true, 2},
                          {"the first found none: the second goes too", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case, so that bonds of the previous one cannot serve as
        // partners.
        project = std::make_shared<SwitchboardProject>(true);
        auto moving = add();
        auto resting = add(gp_Pnt(10, 0, 0));
        oldBond(moving, gp_Pnt(0, 0, 0), QStringLiteral("oldrail"));
        oldBond(moving, gp_Pnt(0, 1, 0), QStringLiteral("oldrail"));
        if (c.partnerExists)
            oldBond(resting, gp_Pnt(10, 0, 0), QStringLiteral("oldrail"));
        select(moving);
        project->initializeSnappingLists();
        EXPECT_EQ(project->getSnappedList().size(), c.snapped);
        EXPECT_EQ(project->getSnappToList().size(), c.partnerExists ? 1 : 0);
        // Done before the next round replaces the project, because TearDown clears the last one
        // only.
        project->clearSnappingLists();
    }
}

// Visibility counts differently for the two kinds: a bond of the newer kind finds partners in a
// hidden composition, one of the older kind does not. Each moving bond has a matching partner in
// the hidden box, so the kind alone makes the difference.
TEST_F(ProjectSnapping, hiddenUnselectedCompositionOffersPartnersToNewFormatBondsOnly)
{
    auto moving = add();
    auto hidden = add(gp_Pnt(10, 0, 0));
    const auto rail = railAt(moving, gp_Pnt(0, 0, 0));
    const auto old = oldBond(moving, gp_Pnt(0, 1, 0), QStringLiteral("oldrail"));
    const auto newTarget = railAt(hidden, gp_Pnt(10, 0, 0));
    oldBond(hidden, gp_Pnt(10, 1, 0), QStringLiteral("oldrail"));
    hidden->hide();
    select(moving);
    project->initializeSnappingLists();
    EXPECT_EQ(project->getSnappedList(), QList<BondPtr>{rail}) << "the old-format bond found nothing visible";
    EXPECT_EQ(project->getSnappToList(), QList<BondPtr>{newTarget});
    EXPECT_FALSE(old->isDisplayed());
}

TEST_F(ProjectSnapping, clearingHidesFiguresDropsProjectionsAndUnmarks)
{
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    const auto rail = railAt(moving, gp_Pnt(0, 0, 0));
    const auto target = railAt(resting, gp_Pnt(10, 0, 0));
    select(moving);
    project->initializeSnappingLists();
    // Without a projected shape at this point the later check that it is gone would prove nothing.
    ASSERT_TRUE(rail->hasProjectedShape());
    // Marks belong to CompositionBond as a whole, not to the project, so clearing the project's
    // lists must also empty this shared set.
    CompositionBond::markAsSnapped(rail);
    project->clearSnappingLists();
    EXPECT_FALSE(rail->isDisplayed() || target->isDisplayed());
    EXPECT_FALSE(rail->hasProjectedShape() || target->hasProjectedShape());
    EXPECT_EQ(CompositionBond::getMarkedBondsSize(), 0);
}

// ---- connection status

TEST_F(ProjectSnapping, bondsConnectOnlyStrictlyInsideTheLargerRadius)
{
    struct Case
    {
        const char* name;
        double distance;
        float radiusA, radiusB;
        bool connected;
    };
    // The limit is the larger of the two radii, and the distance must be less than it. At distance
    // 0.4 with radii 0.25 and 0.5 the larger one decides and the bonds connect. At 0.5 with two
    // radii of 0.5 they do not; 0.5 is exact in both float and double, so this case does not hang
    // on rounding.
    const Case cases[] = {
        {"exactly at the radius", 0.5, 0.5f, 0.5f, false},
        {"just inside", 0.499, 0.5f, 0.5f, true},
        {"inside the larger of two radii", 0.4, 0.25f, 0.5f, true},
        {"outside both", 0.6, 0.25f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project = std::make_shared<SwitchboardProject>(true);
        const auto a = railAt(add(), gp_Pnt(0, 0, 0));
        // The point alone sets the distance between the bonds; the box at x 5 merely gives the
        // second bond another owner.
        const auto b = railAt(add(gp_Pnt(5, 0, 0)), gp_Pnt(c.distance, 0, 0));
        a->setConnectionRadius(c.radiusA);
        b->setConnectionRadius(c.radiusB);
        project->parseBondsConnectionStatus();
        // A connection is recorded on both bonds, so the question must give the same answer from
        // either side.
        EXPECT_EQ(a->isConnectedWith(b), c.connected);
        EXPECT_EQ(b->isConnectedWith(a), c.connected);
    }
}

// Both b and c lie 0.001 from a, well within reach, but a has room for one connection.
TEST_F(ProjectSnapping, fullBondIsNotConnectedFurther)
{
    const auto a = railAt(add(), gp_Pnt(0, 0, 0));
    const auto b = railAt(add(gp_Pnt(5, 0, 0)), gp_Pnt(0.001, 0, 0));
    const auto c = railAt(add(gp_Pnt(9, 0, 0)), gp_Pnt(0, 0.001, 0));
    a->setMaxConnectionNumber(1);
    project->parseBondsConnectionStatus();
    EXPECT_EQ(a->getConnectedBondsNumber(), 1);
    // The inequality is an exclusive or: exactly one of the two is connected. Which one is left
    // open, as it depends on the order in which pairs are met.
    EXPECT_TRUE(a->isConnectedWith(b) != a->isConnectedWith(c));
}

TEST_F(ProjectSnapping, movingBondNearTwoRestingBondsEndsConnectedWithBoth)
{
    auto moving = add();
    // The rail looks for rails only, yet the plugs look for rails. One side naming the other is
    // enough for a connection.
    const auto s =
        newBond(moving, std::make_shared<Point3>(gp_Pnt(0, 0, 0)), QStringLiteral("rail"), {QStringLiteral("rail")});
    // Resting plugs join rails; the rail does not look for plugs, so they stay off the lists.
    const auto d1 = newBond(add(gp_Pnt(5, 0, 0)), std::make_shared<Point3>(gp_Pnt(0.001, 0, 0)), QStringLiteral("plug"),
                            {QStringLiteral("rail")});
    const auto d2 = newBond(add(gp_Pnt(9, 0, 0)), std::make_shared<Point3>(gp_Pnt(0, 0.001, 0)), QStringLiteral("plug"),
                            {QStringLiteral("rail")});
    // The list is filled by hand through the returned reference. initializeSnappingLists() would
    // drop this bond, as it finds no partner among the plugs.
    project->getSnappedList() = {s};
    s->setDisplayed(true);
    project->parseActiveBondsWithOthersStatus();
    EXPECT_TRUE(s->isConnectedWith(d1));
    EXPECT_TRUE(s->isConnectedWith(d2));
    EXPECT_TRUE(d1->isConnectedWith(s) && d2->isConnectedWith(s));
}

// Runs the project's own pass first, then works out the expected pairs with a plain loop over all
// pairs and compares the two sets.
TEST_F(ProjectSnapping, wholeProjectStatusMatchesTheAllPairsTest)
{
    // Points and segments scattered so that some pairs are within reach and most are not, without a
    // limit and with bonds that fill up: the pairs are met in the order of the old loop over every
    // pair, whose distances come from the kernel.
    for (const int maximum : {0, 1, 2}) {
        SCOPED_TRACE(maximum);
        project = std::make_shared<SwitchboardProject>(true);
        QList<BondPtr> all;
        // Twelve owners with four bonds each give 48 bonds.
        for (int i = 0; i < 12; ++i) {
            auto owner = add(gp_Pnt(i * 3, 0, 0));
            for (int j = 0; j < 4; ++j) {
                // The remainder is taken on integers before the scaling, so x runs from 0 to 3.0
                // and y from 0 to 1.8 in steps of 0.3. For i = 2 and j = 1, x is 17 % 11 * 0.3 =
                // 1.8 and y is 11 % 7 * 0.3 = 1.2. The layout is the same on each run.
                const double x = (i * 7 + j * 3) % 11 * 0.3;
                const double y = (i * 5 + j) % 7 * 0.3;
                std::shared_ptr<Figure> figure;
                // Odd j gives a short segment and even j a point, so all pairings of the two
                // figures occur.
                if (j % 2)
                    figure = std::make_shared<Segment>(gp_Pnt(x, y, 0), gp_Pnt(x + 0.2, y + 0.05 * j, 0));
                else
                    figure = std::make_shared<Point3>(gp_Pnt(x, y, 0));
                auto bond = newBond(owner, figure, QStringLiteral("rail"), {QStringLiteral("rail")});
                // Two different radii, so that some pairs depend on the larger one being used.
                bond->setConnectionRadius(j == 3 ? 0.4f : 0.25f);
                bond->setMaxConnectionNumber(maximum);
                all.append(bond);
            }
        }
        project->parseBondsConnectionStatus();
        // Each connection appears twice here, once from either bond, which also checks that both
        // sides recorded it.
        QSet<QPair<CompositionBond*, CompositionBond*>> found;
        for (const auto& b : all)
            for (const auto& other : b->getConnectedCompositionBonds())
                found.insert({b.get(), other.get()});

        // Collected in the order of the project's compositions. With a limit the order matters: an
        // early pair uses up places that a later pair then finds taken.
        QList<BondPtr> met;
        for (const auto& composition : project->getCompositions(true))
            met.append(composition->getCompositionBondsByAttributes(1, true));
        // Counted separately from the bonds' own connection numbers, which the project's pass has
        // already filled.
        QHash<CompositionBond*, int> count;
        QSet<QPair<CompositionBond*, CompositionBond*>> expected;
        // A maximum of 0 makes this false whatever the count. With a maximum of 1, a bond is full
        // after its first connection.
        const auto full = [&](const BondPtr& b) { return maximum >= 1 && count.value(b.get()) >= maximum; };
        // With j below i each pair is met once and no bond meets itself; 48 bonds make 48 * 47 / 2
        // = 1128 pairs.
        for (int i = 0; i < met.size(); ++i)
            for (int j = 0; j < i; ++j) {
                const auto& a = met[i];
                const auto& b = met[j];
                // Full bonds are passed over before the distance is measured, so a pair beyond the
                // limit does not add to the counts.
                if (!a->checkConnectivity(b) || full(a) || full(b))
                    continue;
                const float reach = std::max(a->getConnectionRadius(), b->getConnectionRadius());
                gp_Pnt onA, onB;
                // Strictly less, the same rule as in
                // bondsConnectOnlyStrictlyInsideTheLargerRadius.
                if (a->distance3d(b, &onA, &onB, reach) < reach) {
                    expected.insert({a.get(), b.get()});
                    expected.insert({b.get(), a.get()});
                    ++count[a.get()];
                    ++count[b.get()];
                }
            }
        // Two empty sets would be equal too, so the comparison below means something only if pairs
        // exist.
        EXPECT_FALSE(expected.isEmpty()) << "the layout must put some pairs within reach";
        EXPECT_EQ(found, expected);
    }
}

// ---- moves of the selection

class ProjectMoves : public ProjectSnapping
{
protected:
    // The translation held in the placement, which is zero for a box added at the origin and not
    // yet moved. It shows the sum of the moves made so far.
    gp_Vec offsetOf(const ShapedPtr& c) { return gp_Vec(c->getPlacement().getTransformation().TranslationPart()); }
};

// The returned vector is the move really applied, not the one asked for. It is zero without a
// selection and for a request as short as 1e-6, which must leave the placement untouched as well.
TEST_F(ProjectMoves, emptySelectionOrTinyRequestMovesNothing)
{
    auto c = add();
    bondsnaptest::expectNear(project->translateSelectedCompositions(gp_Vec(1, 0, 0)), gp_Vec(0, 0, 0));
    select(c);
    bondsnaptest::expectNear(project->translateSelectedCompositions(gp_Vec(1e-6, 0, 0)), gp_Vec(0, 0, 0));
    bondsnaptest::expectNear(offsetOf(c), gp_Vec(0, 0, 0));
}

TEST_F(ProjectMoves, freeMoveGivesTheRequestAndASnapAddsItsVector)
{
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    const auto rail = railAt(moving, gp_Pnt(0, 0, 0));
    const auto target = railAt(resting, gp_Pnt(10, 0, 0));
    select(moving);
    project->initializeSnappingLists();
    ASSERT_EQ(project->getSnappedList().size(), 1);

    // Far from the target: the request, no snap.
    bondsnaptest::expectNear(project->translateSelectedCompositions(gp_Vec(3, 0, 0)), gp_Vec(3, 0, 0));
    // The rail now stands at x 3, still 7 from the target at x 10, which is outside the radius.
    bondsnaptest::expectNear(offsetOf(moving), gp_Vec(3, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);

    // Within the snapping radius (2): the request plus the jump onto the target.
    const gp_Vec applied = project->translateSelectedCompositions(gp_Vec(6, 0.5, 0));
    // The request takes the rail from (3, 0) to (9, 0.5), about 1.12 from the target and so inside
    // the radius of 2. The jump (1, -0.5) is added, giving (7, 0) in all and an offset of 10.
    bondsnaptest::expectNear(applied, gp_Vec(7, 0, 0));
    bondsnaptest::expectNear(offsetOf(moving), gp_Vec(10, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    EXPECT_TRUE(rail->isMarked() && target->isMarked());

    // Snapped: a small drag is held back by the constraint and nothing moves.
    bondsnaptest::expectNear(project->translateSelectedCompositions(gp_Vec(0.1, 0, 0)), gp_Vec(0, 0, 0));
    // The offset is read as well as the returned vector, so a move that was made but not reported
    // would show.
    bondsnaptest::expectNear(offsetOf(moving), gp_Vec(10, 0, 0));
}

// An unknown state is an error that leaves the call as an exception, unlike a failure of the
// snapping itself, which is logged and handled.
TEST_F(ProjectMoves, undefinedBondStateThrows)
{
    auto c = add();
    select(c);
    // The composition is selected first, because a call with an empty selection just gives a zero
    // vector. The value 5 stands for a state the move does not know.
    CompositionBond::setBondState(static_cast<CompositionBond::BondState>(5));
    try {
        project->translateSelectedCompositions(gp_Vec(1, 0, 0));
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Undefined bonds state"));
    }
    // The state is shared by all bonds, so it is put back for the tests that follow.
    CompositionBond::setBondState(CompositionBond::Free);
}

TEST_F(ProjectMoves, snappingFailureIsLoggedMovesNothingAndEndsFree)
{
    figuretest::LogCapture log;
    auto moving = add();
    auto resting = add(gp_Pnt(10, 0, 0));
    railAt(moving, gp_Pnt(0, 0, 0));
    // A segment of no length: the kernel cannot make its edge.
    newBond(resting, std::make_shared<Segment>(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0)), QStringLiteral("rail"),
            {QStringLiteral("rail")});
    select(moving);
    // Both lists are filled directly through their references, so the degenerate segment reaches
    // the move without the usual search for partners.
    project->getSnappedList() = moving->getCompositionBondsByAttributes(1, true);
    project->getSnappToList() = resting->getCompositionBondsByAttributes(1, true);

    const gp_Vec applied = project->translateSelectedCompositions(gp_Vec(0.5, 0, 0));
    // The request would bring the rail to x 0.5, half a unit from the segment at x 1 and within
    // the radius, so snapping is tried. When it fails, even the requested 0.5 is not applied.
    bondsnaptest::expectNear(applied, gp_Vec(0, 0, 0));
    bondsnaptest::expectNear(offsetOf(moving), gp_Vec(0, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    // The log is looked at only when it could be captured; the checks above hold either way.
    if (log.available()) {
        const QStringList handled = log.handled();
        ASSERT_FALSE(handled.isEmpty());
        EXPECT_TRUE(
            handled.last().startsWith(QStringLiteral("!!!HANDLE: Error while moving the selected compositions")));
    }
}

TEST_F(ProjectMoves, rotationNeedsASelectionAndCentreSkipsLeftOutObjects)
{
    auto a = add();
    auto b = add(gp_Pnt(10, 0, 0));
    // With nothing selected the call reports false; the same rotation by 0.5 radians succeeds at
    // the end, once a box is selected.
    EXPECT_FALSE(project->rotateSelectedCompositions(gp_Quaternion(gp_Vec(0, 0, 1), 0.5)));

    const QList<Object3D*> none;
    const gp_Pnt both = project->getCenterOfGravityOfObjects(none);
    // The boxes span x 0 to 1 and 10 to 11, so together they reach from 0 to 11 and the centre is
    // 5.5. The tolerance leaves room for a slightly enlarged bounding box.
    EXPECT_NEAR(both.X(), 5.5, 1e-3);
    const gp_Pnt origin = project->getCenterOfGravityOfObjects({a.get(), b.get()});
    // With all objects left out the bounding box is void, and the centre falls back to the exact
    // origin instead of being computed from it.
    EXPECT_EQ(origin.Distance(gp_Pnt(0, 0, 0)), 0.0);
    EXPECT_TRUE(project->getBoundingBoxOfObjects({a.get(), b.get()}).IsVoid());
    b->hide();
    EXPECT_NEAR(project->getCenterOfGravityOfObjects(none).X(), 0.5, 1e-3) << "hidden objects count as left out";

    select(a);
    EXPECT_TRUE(project->rotateSelectedCompositions(gp_Quaternion(gp_Vec(0, 0, 1), 0.5)));
}

// The project remembers that front elements are hidden, apart from the state of each composition.
// updateContext() applies that memory again, so a composition that shows its front in the meantime
// is hidden once more.
TEST_F(ProjectMoves, updateContextHidesFrontElementsAgain)
{
    auto c = add();
    // The parameter named front marks the composition as a front element; without it hiding would
    // not affect this box.
    c->addOrUpdateParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("front"), true));
    project->hideFrontElements();
    EXPECT_TRUE(project->isFrontElementsHide());
    EXPECT_TRUE(c->areFrontElementsHidden());
    c->showFrontElements(); // as a rebuilt display would
    project->updateContext();
    EXPECT_TRUE(c->areFrontElementsHidden());
    project->showFrontElements();
    EXPECT_FALSE(project->isFrontElementsHide() || c->areFrontElementsHidden());
}

// Emptiness is judged by models, not by compositions: one made without a box leaves the scene
// empty, and the first box ends that.
TEST_F(ProjectMoves, sceneIsEmptyWhenNoCompositionHoldsAModel)
{
    EXPECT_TRUE(project->isScene3DEmpty());
    project->addComposition(ShapedComposition::make(), false);
    EXPECT_TRUE(project->isScene3DEmpty());
    add();
    EXPECT_FALSE(project->isScene3DEmpty());
}

} // namespace
