// Adding and removing mounting bonds through the real manager and history: the undo of an addition
// removes exactly the added bonds, the undo of a removal puts the bonds back in their places with the
// connections they had, and both directions refresh the 3D designer's bond display.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/compositionbond.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/tests/compositionshapes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cmdtest;
using compositiontest::ShapedComposition;
using BondPtr = std::shared_ptr<CompositionBond>;

namespace {

/// A recording designer that also counts the refreshes of its bond display.
class BondsDesigner : public viewtest::RecordingDesigner
{
public:
    using RecordingDesigner::RecordingDesigner;
    // The call goes into the same calls list that the base class records into, so the refreshes
    // can be counted by this string.
    void updateBondsToDisplay() override { calls << QStringLiteral("updateBondsToDisplay"); }
};

// The type string serves as a label here. bondState prints bonds and their partners by it, so two
// bonds with the same name could not be told apart in a comparison.
BondPtr namedBond(const QString& name)
{
    auto bond = std::make_shared<CompositionBond>();
    bond->setCompositionBondType(name);
    return bond;
}

class CompositionBondTest : public ::testing::Test
{
protected:
    // Leaves p0 to p3 on the panel and r0, r1 on the rail, so a name's digit is also its index.
    // The bonds are added directly to the compositions, not by a command, so the history and the
    // refresh count start empty.
    void SetUp() override
    {
        compositiontest::silenceKernel();
        bench.manager.addActiveDesigner(&designer);
        panel = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 40, 20, 10);
        panel->setCompositionName(QStringLiteral("panel"));
        rail = ShapedComposition::withBox(gp_Pnt(0, 30, 0), 40, 20, 10);
        rail->setCompositionName(QStringLiteral("rail"));
        bench.project->addComposition(panel, false);
        bench.project->addComposition(rail, false);
        for (const QString& name :
             {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")})
            panel->addCompositionBond(namedBond(name));
        for (const QString& name : {QStringLiteral("r0"), QStringLiteral("r1")})
            rail->addCompositionBond(namedBond(name));
    }
    // The manager was given a plain pointer to a member of this fixture, so it has to let go of it
    // before the fixture is destroyed.
    void TearDown() override { bench.manager.removeActiveDesigner(&designer); }

    // Looks the bond up by its present position. After a removal the same index can mean another
    // bond, so tests that remove bonds take their pointers first.
    BondPtr bond(const std::shared_ptr<ShapedComposition>& owner, int i) { return owner->getCompositionBonds()->at(i); }

    // Connects from both ends, so the link shows up in bondState whichever of the two bonds is
    // being listed.
    void join(const BondPtr& a, const BondPtr& b)
    {
        a->connect(b);
        b->connect(a);
    }

    /// Every bond of both compositions in list order with its sorted connections: the file keeps the
    /// bonds but not their connections.
    QStringList bondState()
    {
        QStringList lines;
        for (const auto& owner : {panel, rail})
            for (const BondPtr& b : *owner->getCompositionBonds()) {
                QStringList partners;
                for (const BondPtr& other : b->getConnectedCompositionBonds())
                    partners << other->getCompositionBondType();
                // An undo may reconnect partners in another order than the test did. Sorting makes
                // r1 joined to p3 and then p1 print as "rail r1 -> p1,p3" either way.
                std::sort(partners.begin(), partners.end());
                lines << owner->getCompositionName() + QLatin1Char(' ') + b->getCompositionBondType() +
                             QStringLiteral(" -> ") + partners.join(QLatin1Char(','));
            }
        return lines;
    }

    // Adds the bond lines to the display part of the project snapshot, so a comparison of two
    // shots also notices a lost or extra connection.
    Snapshot shot()
    {
        Snapshot state = snapshot(*bench.project);
        state.display << bondState();
        return state;
    }

    // The count runs from the start of the test and is not reset, so one command and its undo give
    // 1 and then 2.
    int bondDisplayRefreshes() const { return int(designer.calls.count(QStringLiteral("updateBondsToDisplay"))); }

    Bench bench;
    // Has to stay below bench: members are built in order of declaration, and this one takes its
    // project from bench.
    BondsDesigner designer{bench.project, Designer::DESIGNER_3D};
    std::shared_ptr<ShapedComposition> panel;
    std::shared_ptr<ShapedComposition> rail;
};

} // namespace

TEST_F(CompositionBondTest, undoOfAnAdditionRemovesExactlyTheAddedBonds)
{
    const BondPtr a = namedBond(QStringLiteral("a"));
    const BondPtr b = namedBond(QStringLiteral("b"));
    // A connection that exists beforehand on a bond the command does not touch, so the comparison
    // after the undo would show if it were disturbed.
    join(bond(panel, 1), bond(rail, 0));
    const QStringList before = bondState();
    auto command = std::make_shared<cmd::AddCompositionBond>(QList<BondPtr>{a, b}, panel, &designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Add composition bonds"));
    EXPECT_EQ(command->getGroup(), cmd::GROUP_EDIT);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_CALLER_THREAD);

    bench.run(command);
    EXPECT_EQ(command->getChangeBits(), 0x01);
    ASSERT_EQ(panel->getCompositionBonds()->size(), 6);
    // mid(4) skips p0 to p3 and leaves the added pair. The lists compare shared pointers, so the
    // very same bond objects must be there, in the order given.
    EXPECT_EQ(panel->getCompositionBonds()->mid(4), (QList<BondPtr>{a, b}));
    EXPECT_EQ(a->getParentComposition(), panel);
    EXPECT_EQ(bondDisplayRefreshes(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add composition bonds"));

    bench.undo();
    EXPECT_EQ(bondState(), before) << "the other bonds and their connections stay";
    EXPECT_EQ(bondDisplayRefreshes(), 2) << "the removal refreshes the bond display too";
    bench.redo();
    EXPECT_EQ(panel->getCompositionBonds()->mid(4), (QList<BondPtr>{a, b}));
}

TEST_F(CompositionBondTest, undoOfARemovalRestoresPlacesAndConnections)
{
    // p1 and p3 are removed; p1 is joined to both rail bonds, p3 to one, p2 (kept) to one.
    const BondPtr p1 = bond(panel, 1);
    const BondPtr p3 = bond(panel, 3);
    join(p1, bond(rail, 0));
    join(p1, bond(rail, 1));
    join(p3, bond(rail, 1));
    join(bond(panel, 2), bond(rail, 0));
    // Dereferenced into a copy, because the getter hands out a pointer to the list that the
    // command is about to change.
    const QList<BondPtr> order = *panel->getCompositionBonds();
    const QStringList before = bondState();

    // The bonds are passed in the opposite order to their places. The undo starts from p0, p2 and
    // must still put p1 back at index 1 and p3 at index 3.
    auto command = std::make_shared<cmd::RemoveCompositionBond>(QList<BondPtr>{p3, p1}, panel, &designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Remove composition bonds"));
    bench.run(command);
    EXPECT_EQ(command->getChangeBits(), 0x01);
    EXPECT_EQ(panel->getCompositionBonds()->size(), 2);
    EXPECT_EQ(p1->getConnectedBondsNumber(), 0);
    // Looks from the partner's side: the rail bond stays in its composition but must have dropped
    // its link to the removed one.
    EXPECT_FALSE(bond(rail, 1)->isConnectedWith(p3));
    EXPECT_EQ(bondDisplayRefreshes(), 1) << "a removal refreshes the bond display";

    bench.undo();
    EXPECT_EQ(*panel->getCompositionBonds(), order) << "every bond back in its place";
    EXPECT_EQ(bondState(), before);
    EXPECT_TRUE(bond(rail, 1)->isConnectedWith(p3));
    EXPECT_EQ(bondDisplayRefreshes(), 2);
}

TEST_F(CompositionBondTest, bothCommandsPassTheByteHelper)
{
    // Both bonds to be removed share the partner r1, so the undo has to give r1 two links back.
    join(bond(panel, 0), bond(rail, 1));
    join(bond(panel, 2), bond(rail, 1));
    checkUndoRedo(
        bench,
        std::make_shared<cmd::RemoveCompositionBond>(QList<BondPtr>{bond(panel, 2), bond(panel, 0)}, panel, &designer),
        [this] { return shot(); });
    // Also covers the constructor that takes a single bond instead of a list, this time on the
    // rail.
    checkUndoRedo(bench, std::make_shared<cmd::AddCompositionBond>(namedBond(QStringLiteral("x")), rail, &designer),
                  [this] { return shot(); });
}

TEST_F(CompositionBondTest, emptyListsAndOtherDesigners)
{
    const QStringList before = bondState();
    auto add = std::make_shared<cmd::AddCompositionBond>(QList<BondPtr>{}, panel, &designer);
    EXPECT_EQ(add->executeNow(), cmd::EXECUTED);
    // An addition with nothing in it still refreshes the 3D designer once.
    EXPECT_EQ(bondDisplayRefreshes(), 1);
    auto remove = std::make_shared<cmd::RemoveCompositionBond>(QList<BondPtr>{}, panel, &designer);
    EXPECT_EQ(remove->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(bondState(), before);

    // A designer of another type shows no bonds: nothing to refresh.
    BondsDesigner scheme(bench.project, Designer::DESIGNER_ELECTRIC);
    auto onScheme = std::make_shared<cmd::AddCompositionBond>(namedBond(QStringLiteral("y")), panel, &scheme);
    EXPECT_EQ(onScheme->executeNow(), cmd::EXECUTED);
    // The four bonds of SetUp plus y: the bond is added although the designer gets no refresh.
    EXPECT_EQ(panel->getCompositionBonds()->size(), 5);
    EXPECT_FALSE(scheme.calls.contains(QStringLiteral("updateBondsToDisplay")));
}
