// Merging compositions on the real designers of a project: the compositions leave the project and come
// back as the children of one new composition whose base is the first of them, each keeping its place
// in space; undo brings the schemes back with their symbols; undo and redo go through the manager and the
// history with the same objects.
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/cmd/composition/unmergecomposition.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/mergecompositions.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace cmdtest;

namespace {

using CompositionList = QList<CompositionPtr>;

// Puts box compositions straight into the bench's project and builds merge commands over them. The
// compositions bypass the command manager, so a merge run by a test is what its undo and redo act
// on.
class MergeOnDesigners : public DesignersOnBench
{
protected:
    /// A top-level box composition moved to the point.
    CompositionPtr placed(const QString& name, double size, const gp_Vec& at)
    {
        auto composition = boxComposition(name, size);
        bench.project->addComposition(composition, false);
        composition->translate(at, true);
        return composition;
    }

    // Taken before and after a composition changes parent, to show that it stayed where it was in
    // space.
    static gp_Pnt centre(const CompositionPtr& composition) { return composition->getCenterOfGravity(true); }

    // Only builds the command; nothing is merged until the test runs it. The test keeps the
    // pointer, because the merged composition is read from the command afterwards.
    std::shared_ptr<cmd::MergeCompositions> merge(const CompositionList& compositions)
    {
        return std::make_shared<cmd::MergeCompositions>(compositions, designer, container);
    }
};

void expectSamePoint(const gp_Pnt& expected, const gp_Pnt& actual, const char* what)
{
    // Compares the distance between the points with zero, so one check covers all three
    // coordinates. A failure prints both points, since the distance alone would not show the
    // direction of the shift.
    EXPECT_NEAR(expected.Distance(actual), 0.0, 1e-6)
        << what << ": expected (" << expected.X() << ", " << expected.Y() << ", " << expected.Z() << ") got ("
        << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

} // namespace

TEST_F(MergeOnDesigners, twoCompositionsBecomeChildrenOfOneNewCompositionBasedOnTheFirst)
{
    const auto first = placed(QStringLiteral("first"), 10.0, gp_Vec(100.0, 20.0, 5.0));
    const auto second = placed(QStringLiteral("second"), 20.0, gp_Vec(-40.0, 0.0, 30.0));
    const auto other = placed(QStringLiteral("other"), 5.0, gp_Vec(0.0, 0.0, 0.0));
    const gp_Pnt firstCentre = centre(first);
    const gp_Pnt secondCentre = centre(second);
    // Counted after all three boxes are in, so that the later checks hold however many top-level
    // compositions the project had before.
    const int before = bench.project->getCompositions(false).size();

    // Selection order, not project order: the second becomes the base.
    auto command = merge({second, first});
    bench.run(command);
    const CompositionPtr merged = command->getMergedComposition();
    // Fatal, since the checks that follow dereference the merged composition.
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->getCompositions(false), (CompositionList{second, first}));
    EXPECT_TRUE(second->isBase());
    EXPECT_FALSE(first->isBase());
    EXPECT_EQ(second->getParentComposition(), merged);
    const CompositionList topLevel = bench.project->getCompositions(false);
    // Two compositions leave the top level and one arrives: with only these three boxes, 3 - 2 + 1
    // = 2.
    EXPECT_EQ(topLevel.size(), before - 1);
    EXPECT_TRUE(topLevel.contains(merged));
    EXPECT_TRUE(topLevel.contains(other));
    EXPECT_FALSE(topLevel.contains(first));
    // The base is the second box, moved to (-40, 0, 30). Measured from that origin the first box
    // lies at (140, 20, -25), yet its centre in space must not move, which the next checks
    // confirm.
    const gp_XYZ origin = merged->getPlacement().getLocation().XYZ();
    EXPECT_NEAR((origin - gp_XYZ(-40.0, 0.0, 30.0)).Modulus(), 0.0, 1e-6) << "the origin is the base's location";
    expectSamePoint(firstCentre, centre(first), "first after the merge");
    expectSamePoint(secondCentre, centre(second), "second after the merge");
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Merge compositions"));

    bench.undo();
    const CompositionList afterUndo = bench.project->getCompositions(false);
    EXPECT_EQ(afterUndo.size(), before);
    EXPECT_FALSE(afterUndo.contains(merged));
    EXPECT_TRUE(afterUndo.contains(first));
    EXPECT_TRUE(afterUndo.contains(second));
    EXPECT_FALSE(first->getParentComposition());
    // The merged composition outlives the undo because the test still holds it. It must be empty
    // by then, or its children would belong to two places at once.
    EXPECT_TRUE(merged->getCompositions(false).isEmpty());
    expectSamePoint(firstCentre, centre(first), "first after undo");
    expectSamePoint(secondCentre, centre(second), "second after undo");

    bench.redo();
    const CompositionList afterRedo = bench.project->getCompositions(false);
    ASSERT_EQ(afterRedo.size(), before - 1);
    EXPECT_TRUE(afterRedo.contains(merged)) << "redo merges into the same object";
    // Redo must restore the children in selection order again, with the base in front, and not in
    // the order the project lists them.
    EXPECT_EQ(merged->getCompositions(false), (CompositionList{second, first}));
    expectSamePoint(firstCentre, centre(first), "first after redo");
}

TEST_F(MergeOnDesigners, mergeGivesBackTheBytes)
{
    const auto first = placed(QStringLiteral("first"), 10.0, gp_Vec(10.0, 0.0, 0.0));
    // Stands between the two merged boxes in the project's order. Undo therefore has to put each
    // box back at its old position in the list; appending them at the end would change the bytes.
    placed(QStringLiteral("between"), 4.0, gp_Vec(0.0, 50.0, 0.0));
    const auto second = placed(QStringLiteral("second"), 20.0, gp_Vec(0.0, 0.0, 40.0));
    checkUndoRedo(bench, merge({first, second}), [&] { return snapshot(*bench.project); });
}

TEST_F(MergeOnDesigners, undoOfAMergeBringsTheSchemesBackWithTheirSymbols)
{
    CompositionList devices;
    for (const char* name : {"a", "b"}) {
        auto composition = boxComposition(QString::fromLatin1(name), 5.0);
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        bench.project->addComposition(composition, false);
        devices << composition;
    }
    // Each scheme gets one element per device, so the merge has symbols to deal with on both
    // schemes and its undo has to restore both.
    for (int i = 0; i < 2; ++i) {
        float x = 0.0f;
        for (const auto& device : devices) {
            // The third argument is derived from the position: x = 0 gives 1 and x = 10 gives 11.
            // It differs within a scheme and repeats on the other one, as x starts again at zero
            // there.
            auto element = schemetest::placeElement(*designers->schemes[i], quint64(x) + 1, x, 0.0f);
            element->setParentComposition(device);
            x += 10.0f;
        }
    }
    auto command = merge(devices);
    // Taken once the elements stand on the schemes and right before the run, so the comparison
    // after undo covers the symbols as well as the compositions.
    const Snapshot before = snapshot(*bench.project);
    bench.run(command);
    ASSERT_TRUE(command->getMergedComposition());
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(MergeOnDesigners, mergingFewerThanTwoCompositionsDoesNothingAndIsNotRecorded)
{
    const auto only = placed(QStringLiteral("only"), 10.0, gp_Vec(1.0, 2.0, 3.0));
    const Snapshot before = snapshot(*bench.project);
    // The middle selection lists the same composition twice. It has two entries but only one
    // distinct composition, so it must be turned down like the single and the empty selection.
    for (const CompositionList& selection : {CompositionList{only}, CompositionList{only, only}, CompositionList{}}) {
        auto command = merge(selection);
        bench.run(command);
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_FALSE(command->getMergedComposition());
    }
    // After three runs the history still offers nothing to undo, which shows that commands with
    // the not-executed status leave no step behind.
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(MergeOnDesigners, unmergingAMergeIsItsReversal)
{
    const auto first = placed(QStringLiteral("first"), 10.0, gp_Vec(10.0, 0.0, 0.0));
    const auto second = placed(QStringLiteral("second"), 20.0, gp_Vec(0.0, 0.0, 40.0));
    auto command = merge({first, second});
    bench.run(command);
    // The reversal is only inspected here, never run. The cast fails the test if the merge answers
    // with another kind of command.
    auto reversed = std::dynamic_pointer_cast<cmd::UnmergeComposition>(command->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->getComposition(), command->getMergedComposition());
    // Commands related before the unmerge: the merged composition has to be removed first, and
    // that removal is the only one expected.
    const auto pre = reversed->getPreRelationCommands();
    ASSERT_EQ(pre.size(), 1);
    const auto removal = std::dynamic_pointer_cast<cmd::RemoveObject3D>(pre.first());
    ASSERT_TRUE(removal) << "the removal of the merged composition";
    EXPECT_EQ(removal->getObjects(), QList<Object3DPtr>{command->getMergedComposition()});
    int adds = 0;
    // The list may hold other kinds of commands, so the additions are picked out by type and
    // counted. Exactly one must bring both compositions back, in the order they were merged.
    for (const auto& post : reversed->getPostRelationCommands())
        if (const auto add = std::dynamic_pointer_cast<cmd::AddObject3D>(post)) {
            ++adds;
            EXPECT_EQ(add->getObjects(), (QList<Object3DPtr>{first, second})) << "the merged-away compositions";
        }
    EXPECT_EQ(adds, 1);
}
