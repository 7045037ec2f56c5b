// Merging and unmerging compositions given back byte for byte: the undo of an unmerge (a merge that
// puts the children back), the redo of a merge, and a merge that renames a composition an earlier
// merge made (its free naming takes the name of the new merged composition) and whose undo gives the
// name back.
#include "support/benchschemedesigners.h"
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/fixtures.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/composition/unmergecomposition.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/mergecompositions.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using Objects = QList<Object3DPtr>;

/// A bench whose 3D designer and two scheme designers are gathered by a container.
class MergeBytes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { compositiontest::silenceKernel(); }

    void SetUp() override { addSchemeDesigners(bench, schemes, designers, container); }

    void TearDown() override
    {
        // The designers are taken off the manager before the fixture's members are destroyed,
        // because it is handed only raw pointers to them.
        waitDrained(bench.manager);
        for (auto& designer : designers)
            bench.manager.removeActiveDesigner(designer.get());
    }

    /// A box composition with a two-node symbol, moved by the offset.
    static CompositionPtr device(const QString& name, double size, const gp_Vec& offset)
    {
        // The symbol is attached before the move. A zero offset skips the translation altogether,
        // so such a box keeps the placement it was made with.
        auto composition = boxComposition(name, size);
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        if (offset.Magnitude() > 0.0)
            composition->translate(offset, true);
        return composition;
    }

    // All the compositions go into one command, so a single undo takes them out together. No
    // library manager is passed, as these parts are built in memory.
    void add(const QList<CompositionPtr>& compositions)
    {
        Objects objects;
        for (const auto& composition : compositions)
            objects << composition;
        bench.run(
            std::make_shared<cmd::AddObject3D>(objects, &bench.designer, nullptr, false, true, &container, false));
    }

    QStringList topLevelNames() const
    {
        QStringList names;
        for (const auto& composition : bench.project->getCompositions(false))
            names << composition->getCompositionName();
        return names;
    }

    // Destroyed last of the members, after the container and the designers that were set up on it.
    Bench bench;
    std::shared_ptr<ElectricScheme> schemes[2];
    std::unique_ptr<SchemeDesigner> designers[2];
    TestDesignerContainer container;
};

} // namespace

// Each case builds a composition with three children, splits it and checks the way back, forth and
// back again by whole snapshots.
TEST_F(MergeBytes, undoOfAnUnmergeGivesBackTheBytesWhereverTheChildrenStand)
{
    struct Case
    {
        const char* name;
        gp_Vec firstOffset; ///< where the first child stands (the base of a merge moves the origin there)
        bool firstIsBase;
    };
    const Case cases[] = {
        {"children at the origin", gp_Vec(0, 0, 0), false},
        {"first child moved away", gp_Vec(12.5, -3.0, 7.0), false},
        {"first child marked as base", gp_Vec(5.0, 5.0, 0.0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench.projectHistory()->clearCommandList();
        // The previous case ends with an undone unmerge, which leaves its merged composition in
        // the project. It has to go before the next one is added.
        for (const auto& object : bench.project->getObjects3D())
            bench.run(std::make_shared<cmd::RemoveObject3D>(object, &bench.designer, true, &container));
        auto merged = boxComposition(QStringLiteral("merged"), 10.0);
        auto a = device(QStringLiteral("a"), 1.0, c.firstOffset);
        auto b = boxComposition(QStringLiteral("b"), 2.0);
        auto d = device(QStringLiteral("d"), 3.0, gp_Vec(0.0, 20.0, 0.0));
        // The children are put in directly, with no merge command in the history. The undo of the
        // unmerge must therefore rebuild the nesting from what the unmerge itself recorded.
        for (const auto& child : {a, b, d})
            merged->addComposition(child, false, true);
        // Marked before the composition is added, so that the mark is already part of the snapshot
        // the undo has to match.
        if (c.firstIsBase)
            a->setAsBase();
        add({merged});
        const Snapshot before = snapshot(*bench.project);

        bench.run(std::make_shared<cmd::UnmergeComposition>(merged, &bench.designer, &container));
        const Snapshot after = snapshot(*bench.project);
        // The three children stand at the top level in their old order, and the composition that
        // held them is no longer listed.
        ASSERT_EQ(bench.project->getCompositions(false), (QList<CompositionPtr>{a, b, d}));

        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "undo of the unmerge";
        // Checks the order as well as the members: putting the children back in another sequence
        // fails here.
        EXPECT_EQ(merged->getCompositions(), (QList<CompositionPtr>{a, b, d}));
        EXPECT_EQ(a->isBase(), c.firstIsBase) << "the undo marks no base of its own";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project))) << "redo of the unmerge";
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "second undo";
    }
}

TEST_F(MergeBytes, aMergeIsUndoneAndRedoneToTheSameBytes)
{
    auto a = device(QStringLiteral("a"), 2.0, gp_Vec(7.0, 1.0, 0.0));
    auto b = device(QStringLiteral("b"), 3.0, gp_Vec(-4.0, 9.0, 2.0));
    add({a, b});
    const Snapshot before = snapshot(*bench.project);
    auto merge = std::make_shared<cmd::MergeCompositions>(QList<CompositionPtr>{a, b}, &bench.designer, &container);
    bench.run(merge);
    const Snapshot after = snapshot(*bench.project);
    // The first composition of the list becomes the base of the merge. It stands away from the
    // origin, so the undo has a real placement to restore.
    EXPECT_TRUE(a->isBase());
    // The second round starts from what the redo made, not from the first run, and so shows that
    // the redo can itself be undone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        EXPECT_FALSE(a->isBase());
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
        EXPECT_TRUE(a->isBase()) << "the redo marks the base again";
    }
}

TEST_F(MergeBytes, mergingTheResultOfAnEarlierMergeGivesItsNameBackOnUndo)
{
    auto a = device(QStringLiteral("a"), 2.0, gp_Vec(0, 0, 0));
    auto b = device(QStringLiteral("b"), 3.0, gp_Vec(10.0, 0.0, 0.0));
    auto c = device(QStringLiteral("c"), 4.0, gp_Vec(20.0, 0.0, 0.0));
    add({a, b, c});
    bench.run(std::make_shared<cmd::MergeCompositions>(QList<CompositionPtr>{a, b}, &bench.designer, &container));
    // The merged composition is reached through its child, as the test has no other handle on it.
    const auto first = a->getParentComposition();
    ASSERT_TRUE(first);
    const QString firstName = first->getCompositionName();
    // The clash further down needs a generated name: the second merge must want the very name the
    // first one was given.
    ASSERT_TRUE(firstName.startsWith(QStringLiteral("New composition")));
    // Holds the result of the first merge, so one undo of the second merge must lead exactly here,
    // name included.
    const Snapshot before = snapshot(*bench.project);

    bench.run(std::make_shared<cmd::MergeCompositions>(QList<CompositionPtr>{first, c}, &bench.designer, &container));
    const auto second = first->getParentComposition();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getCompositionName(), firstName) << "the new merged composition takes the free name";
    EXPECT_NE(first->getCompositionName(), firstName) << "the child gives its name up";
    const Snapshot after = snapshot(*bench.project);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bench.undo();
        EXPECT_EQ(first->getCompositionName(), firstName) << "the undo gives the name back";
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    }
    // Back to the start: every merge undone.
    bench.undo();
    // One undo for each merge: the loop ended with a redo, so both were in force again. The add is
    // not undone, which is why the three devices are still listed, in their first order.
    bench.undo();
    EXPECT_EQ(topLevelNames(), (QStringList{"a", "b", "c"}));
}

TEST_F(MergeBytes, anUnmergeWhoseChildrenAreRenamedGivesTheNamesBackOnUndo)
{
    // A top-level composition already holds the name of a child: the unmerged child is renamed.
    auto taken = boxComposition(QStringLiteral("part"), 1.0);
    auto merged = boxComposition(QStringLiteral("merged"), 10.0);
    auto part = boxComposition(QStringLiteral("part"), 2.0);
    auto other = boxComposition(QStringLiteral("other"), 3.0);
    merged->addComposition(part, false, true);
    merged->addComposition(other, false, true);
    add({merged});
    // Put in as a project file gives it: the names are not made unique.
    bench.project->addComposition(taken, false);
    // Makes sure the clash is set up: the nested child and the top-level composition both hold
    // this name. The latter was added without a command, so the undo below leaves it in the
    // project.
    ASSERT_EQ(part->getCompositionName(), QStringLiteral("part"));
    const Snapshot before = snapshot(*bench.project);
    bench.run(std::make_shared<cmd::UnmergeComposition>(merged, &bench.designer, &container));
    // The child loses its name only when it reaches the top level, where the name is taken.
    EXPECT_NE(part->getCompositionName(), QStringLiteral("part"));
    const Snapshot after = snapshot(*bench.project);
    bench.undo();
    EXPECT_EQ(part->getCompositionName(), QStringLiteral("part"));
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    // The renaming has to come out the same the second time, since the new name is part of the
    // compared bytes.
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}
