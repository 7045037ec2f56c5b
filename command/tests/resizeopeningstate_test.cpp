// The opening state a resizing panel hands to the resize command: a composition that was never measured
// (dimensions -1, no original-dimension parameters) gets exactly that back from the undo of the resize
// and from a restoring run, while a composition with nothing to put back is left as the run made it.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/resizecomposition.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/compositionshapes.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

using namespace cmdtest;
using compositiontest::ShapedComposition;

namespace {

const QStringList originalKeys{QStringLiteral("modelWidth"), QStringLiteral("modelHeight"),
                               QStringLiteral("modelDepth")};

/// One 200 x 50 x 20 block, X mutable, never measured.
std::shared_ptr<ShapedComposition> freshRail()
{
    auto composition = ShapedComposition::make();
    composition->setCompositionName(QStringLiteral("rail"));
    composition->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 200, 50, 20).Shape());
    composition->setMutable(true, false, false);
    return composition;
}

class ResizeOpeningStateTest : public ::testing::Test
{
protected:
    void SetUp() override { compositiontest::silenceKernel(); }

    Snapshot shot() { return snapshot(*bench.project); }

    Bench bench{viewtest::makeProject(), Designer::DESIGNER_NONE};
};

} // namespace

TEST_F(ResizeOpeningStateTest, undoOfTheResizeGivesANeverMeasuredCompositionItsBytesBack)
{
    auto rail = freshRail();
    bench.project->addComposition(rail, false);
    const Snapshot before = shot();

    const auto opening = cmd::ResizeOpeningState::capture(*rail);
    EXPECT_TRUE(opening.pending);
    EXPECT_EQ(opening.absentKeys, originalKeys);
    EXPECT_FLOAT_EQ(opening.x, -1.0f);
    rail->resetDimensionsToOriginal(false); // what the panel does when it opens
    ASSERT_TRUE(rail->containsParameter(QStringLiteral("modelWidth")));

    auto command = std::make_shared<cmd::ResizeComposition>(rail, 200, 50, 20, 150, 50, 20, &bench.designer);
    command->setOpeningState(opening, false);
    bench.run(command);
    EXPECT_FLOAT_EQ(rail->getXdimension(), 150.0f);
    const Snapshot after = shot();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shot()));
        EXPECT_EQ((QList<float>{rail->getXdimension(), rail->getYdimension(), rail->getZdimension()}),
                  (QList<float>{-1, -1, -1}));
        for (const QString& key : originalKeys)
            EXPECT_FALSE(rail->containsParameter(key)) << key.toStdString();
        // The redo measures the axes never set again, as the panel did.
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shot()));
        EXPECT_EQ((QList<float>{rail->getXdimension(), rail->getYdimension(), rail->getZdimension()}),
                  (QList<float>{150, 50, 20}));
    }
}

TEST_F(ResizeOpeningStateTest, aRestoringRunKeepsParametersThatWereThereAndTheirValues)
{
    // Width measured and kept earlier (with a value of its own), the other two never: only those go.
    auto rail = freshRail();
    rail->addParameter(std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                QStringLiteral("modelWidth"), 180.0f, PValue::Length, PValue::Milli,
                                                true));
    bench.project->addComposition(rail, false);
    const Snapshot before = shot();
    const auto opening = cmd::ResizeOpeningState::capture(*rail);
    EXPECT_EQ(opening.absentKeys, originalKeys.mid(1));
    rail->resetDimensionsToOriginal(false);
    EXPECT_FLOAT_EQ(rail->getXdimension(), 180.0f) << "the kept width is the original";

    auto restore = std::make_shared<cmd::ResizeComposition>(rail, 120, 50, 20, 180, 50, 20, &bench.designer);
    restore->setOpeningState(opening, true);
    restore->setUndoable(false);
    bench.run(restore);
    EXPECT_TRUE(sameSnapshot(before, shot()));
    EXPECT_FLOAT_EQ(rail->getXdimension(), -1.0f);
    const auto width = std::dynamic_pointer_cast<PValue>(rail->findParameter(QStringLiteral("modelWidth")));
    ASSERT_TRUE(width);
    EXPECT_FLOAT_EQ(width->getValueWithPrefix(PValue::Milli), 180.0f);
    EXPECT_FALSE(rail->containsParameter(QStringLiteral("modelHeight")));
}

TEST_F(ResizeOpeningStateTest, nothingToPutBackLeavesTheRunsDimensionsAndTheReversalSwapsTheRole)
{
    auto rail = freshRail();
    rail->resetDimensionsToOriginal(false);
    const auto opening = cmd::ResizeOpeningState::capture(*rail);
    EXPECT_FALSE(opening.pending);
    EXPECT_TRUE(opening.absentKeys.isEmpty());

    auto restore = std::make_shared<cmd::ResizeComposition>(rail, 200, 50, 20, 160, 50, 20, &bench.designer);
    restore->setOpeningState(opening, true);
    restore->setUndoable(false);
    bench.run(restore);
    EXPECT_FLOAT_EQ(rail->getXdimension(), 160.0f);

    auto reversed = std::dynamic_pointer_cast<cmd::ResizeComposition>(restore->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_FALSE(reversed->putsBackOpeningState());
    auto again = std::dynamic_pointer_cast<cmd::ResizeComposition>(reversed->getReversed());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->putsBackOpeningState());
}
