// The resize command on compositions of real kernel solids through the real manager and history: it
// runs on its own thread, reshapes one model in the calling thread and many on parallel workers, and
// undo and redo give back the project bytes.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/resizecomposition.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/compositionshapes.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

using namespace cmdtest;
using compositiontest::ShapedComposition;

namespace {

/// The X extent of a model's current shape.
double xExtent(const std::shared_ptr<Model>& model)
{
    Bnd_Box box;
    BRepBndLib::Add(model->getCurrentTopoShape(), box);
    box.SetGap(0.0);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return x1 - x0;
}

/// Models boxes of 200 x 50 x 20 stacked along Z, X mutable with the zone [20, 80].
std::shared_ptr<ShapedComposition> rail(int models, bool zone = true)
{
    auto composition = ShapedComposition::make();
    composition->setCompositionName(QStringLiteral("rail"));
    for (int i = 0; i < models; ++i)
        composition->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 30.0 * i), 200, 50, 20).Shape());
    composition->setMutable(true, false, false);
    composition->resetDimensionsToOriginal(false);
    if (zone) {
        EXPECT_TRUE(composition->addMutableXArea(20, 80));
    }
    return composition;
}

class ResizeCompositionTest : public ::testing::Test
{
protected:
    void SetUp() override { compositiontest::silenceKernel(); }

    Snapshot shot() { return snapshot(*bench.project); }

    // The recording designer is no real 3D view: it stands as a designer of no 3D type, for which the
    // command skips leaving the resize-arrow mode.
    Bench bench{viewtest::makeProject(), Designer::DESIGNER_NONE};
};

} // namespace

TEST_F(ResizeCompositionTest, shortensEveryModelOnItsOwnThreadAndUndoRedoGiveTheBytesBack)
{
    // One model is reshaped in the command's thread, several on parallel workers.
    for (int run = 0; run < 6; ++run) {
        const int models = QList<int>{1, 2, 7}.at(run % 3);
        const bool zone = run >= 3;
        SCOPED_TRACE(testing::Message() << models << " models, zone " << zone);
        Bench fresh{viewtest::makeProject(), Designer::DESIGNER_NONE};
        auto composition = rail(models, zone);
        const float z = composition->getZdimension();
        fresh.project->addComposition(composition, false);
        auto length = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                               QStringLiteral("d\u0142ugo\u015b\u0107"), 200.0f, PValue::Length,
                                               PValue::Milli, true);
        composition->addParameter(length);
        const Snapshot before = snapshot(*fresh.project);

        auto command = std::make_shared<cmd::ResizeComposition>(composition, 200, 50, z, 150, 10, 10, &fresh.designer);
        EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
        fresh.run(command);
        EXPECT_TRUE(command->getStatus() & cmd::STATUS_DONE);
        EXPECT_FLOAT_EQ(composition->getXdimension(), 150.0f);
        EXPECT_FLOAT_EQ(composition->getYdimension(), 50.0f) << "Y is not mutable";
        EXPECT_FLOAT_EQ(composition->getZdimension(), z) << "Z is not mutable";
        for (const auto& model : composition->getAllModels())
            EXPECT_NEAR(xExtent(model), 150.0, 1e-3);
        EXPECT_FALSE(composition->isBlocked()) << "shown again when the command ends";
        EXPECT_NEAR(length->getValueWithCurrentPrefix(), 150.0, 1e-4);
        const Snapshot after = snapshot(*fresh.project);
        EXPECT_NE(before, after);

        ASSERT_EQ(fresh.projectHistory()->getCommandsCount(), 1);
        EXPECT_EQ(fresh.projectHistory()->undoName(), QStringLiteral("Resize composition"));
        fresh.undo();
        EXPECT_FLOAT_EQ(composition->getXdimension(), 200.0f);
        for (const auto& model : composition->getAllModels())
            EXPECT_NEAR(xExtent(model), 200.0, 1e-3);
        EXPECT_TRUE(sameSnapshot(before, snapshot(*fresh.project))) << "after the first undo";
        // Every redo reshapes the models again from their stored shapes: repeated cycles must neither
        // leave traces in those shapes nor let the file grow.
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE(testing::Message() << "cycle " << cycle);
            fresh.redo();
            EXPECT_FLOAT_EQ(composition->getXdimension(), 150.0f);
            for (const auto& model : composition->getAllModels())
                EXPECT_NEAR(xExtent(model), 150.0, 1e-3);
            EXPECT_TRUE(sameSnapshot(after, snapshot(*fresh.project))) << "after redo";
            fresh.undo();
            EXPECT_FLOAT_EQ(composition->getXdimension(), 200.0f);
            for (const auto& model : composition->getAllModels())
                EXPECT_NEAR(xExtent(model), 200.0, 1e-3);
            EXPECT_TRUE(sameSnapshot(before, snapshot(*fresh.project))) << "after undo";
        }
    }
}

TEST_F(ResizeCompositionTest, theReversalExchangesTheDimensionsAndKeepsTheThread)
{
    auto composition = rail(1);
    auto command = std::make_shared<cmd::ResizeComposition>(composition, 1, 2, 3, 4, 5, 6, &bench.designer);
    auto reversed = std::dynamic_pointer_cast<cmd::ResizeComposition>(command->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->getComposition(), composition);
    EXPECT_EQ((QList<float>{reversed->getOldX(), reversed->getOldY(), reversed->getOldZ(), reversed->getNewX(),
                            reversed->getNewY(), reversed->getNewZ()}),
              (QList<float>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(reversed->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
    EXPECT_EQ(reversed->getGroup(), cmd::GROUP_EDIT);
}

TEST_F(ResizeCompositionTest, aBoxRebuildsItsSolidAndANotUndoableRunLeavesNoStep)
{
    auto box = std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("plate"));
    box->buildBox();
    bench.project->addComposition(box, false);
    auto command = std::make_shared<cmd::ResizeComposition>(box, 200, 200, 200, 120, 200, 40, &bench.designer);
    command->setUndoable(false);
    bench.run(command);
    EXPECT_FLOAT_EQ(box->getXdimension(), 120.0f);
    EXPECT_FLOAT_EQ(box->getZdimension(), 40.0f);
    ASSERT_FALSE(box->getAllModels().isEmpty());
    EXPECT_NEAR(xExtent(box->getAllModels().first()), 120.0, 1e-3);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
}
