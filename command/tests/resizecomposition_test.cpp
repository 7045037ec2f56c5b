// The resize command on compositions of real kernel solids through the real manager and history: it
// runs on its own thread, reshapes one model in the calling thread and many on parallel workers, and
// undo and redo give back the project bytes.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/resizecomposition.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/compositionshapes.h"

#include "system/system.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Ax2.hxx>

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace cmdtest;
using compositiontest::ShapedComposition;

namespace {

/// The X extent of a model's current shape.
double xExtent(const std::shared_ptr<Model>& model)
{
    // A fresh box is empty, so the extent comes from this shape alone.
    Bnd_Box box;
    BRepBndLib::Add(model->getCurrentTopoShape(), box);
    // Adding a shape also records its tolerance as a gap, and Get() widens the box by the gap on
    // both sides. Without the reset the extent would be too long by twice the gap.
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
    // Box i starts at Z = 30 * i and is 20 high, which leaves 10 between neighbours: three models
    // cover 0 to 20, 30 to 50 and 60 to 80.
    for (int i = 0; i < models; ++i)
        composition->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 30.0 * i), 200, 50, 20).Shape());
    composition->setMutable(true, false, false);
    // Measuring has to follow the attaching, since the dimensions are taken from the shapes that
    // are there.
    composition->resetDimensionsToOriginal(false);
    // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    if (zone) {
        EXPECT_TRUE(composition->addMutableXArea(20, 80));
    }
    return composition;
}

// Each test gets a new bench, and with it an empty history and project.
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

// Checks the numbers, the solids and the saved bytes separately: a dimension can be right while a
// model kept its old shape, and both can be right while the bytes differ.
TEST_F(ResizeCompositionTest, shortensEveryModelOnItsOwnThreadAndUndoRedoGiveTheBytesBack)
{
    // One model is reshaped in the command's thread, several on parallel workers.
    for (int run = 0; run < 6; ++run) {
        // The remainder picks the model count and the upper half of the runs adds the zone: run 4
        // gives 4 % 3 = 1, so two models, with a zone.
        const int models = QList<int>{1, 2, 7}.at(run % 3);
        const bool zone = run >= 3;
        SCOPED_TRACE(testing::Message() << models << " models, zone " << zone);
        // A bench for each run, so that the history below holds exactly one command.
        Bench fresh{viewtest::makeProject(), Designer::DESIGNER_NONE};
        auto composition = rail(models, zone);
        // Read from the composition because the stack grows with the models: one box is 20 high,
        // seven reach 30 * 6 + 20 = 200.
        const float z = composition->getZdimension();
        fresh.project->addComposition(composition, false);
        // A length parameter that starts at the old X of 200. The command writes the new X into
        // it, 150 after the run, so the undo has to restore this value too.
        auto length = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                               QStringLiteral("d\u0142ugo\u015b\u0107"), 200.0f, PValue::Length,
                                               PValue::Milli, true);
        composition->addParameter(length);
        // Taken after the parameter is added; earlier, the undo would be compared with a project
        // that lacks it.
        const Snapshot before = snapshot(*fresh.project);

        // New values of 10 are asked for Y and Z on purpose. Only X is mutable, so the
        // expectations below still find 50 and the old Z.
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
        EXPECT_EQ(command->getEnd(), 100);
        EXPECT_EQ(command->getPos(), 100) << "the task ends whole";
        const Snapshot after = snapshot(*fresh.project);
        // Guards the comparisons that follow: if the snapshot did not notice the resize, before
        // and after would be equal and the undo checks would prove nothing.
        EXPECT_NE(before, after);

        // Fatal, since the undo below makes sense only with this one step in the history.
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
            // Compared with the bytes of the first run and not with the previous cycle, so a small
            // drift cannot build up unnoticed.
            EXPECT_TRUE(sameSnapshot(after, snapshot(*fresh.project))) << "after redo";
            fresh.undo();
            EXPECT_FLOAT_EQ(composition->getXdimension(), 200.0f);
            for (const auto& model : composition->getAllModels())
                EXPECT_NEAR(xExtent(model), 200.0, 1e-3);
            EXPECT_TRUE(sameSnapshot(before, snapshot(*fresh.project))) << "after undo";
        }
    }
}

// Six different numbers make a swapped axis visible: 1, 2, 3 to 4, 5, 6 must come back as 4, 5, 6
// to 1, 2, 3. The command is never run, so they need not fit the rail.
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

// X goes from 200 to 120 and Z from 200 to 40 while Y stays, although no axis was set mutable
// here.
TEST_F(ResizeCompositionTest, aBoxRebuildsItsSolidAndANotUndoableRunLeavesNoStep)
{
    auto box = std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("plate"));
    // The solid has to be built before the resize, so that there is a first one to replace.
    box->buildBox();
    bench.project->addComposition(box, false);
    auto command = std::make_shared<cmd::ResizeComposition>(box, 200, 200, 200, 120, 200, 40, &bench.designer);
    // Must be set before the run: it keeps the command out of the history, which is still empty at
    // the end.
    command->setUndoable(false);
    bench.run(command);
    EXPECT_FLOAT_EQ(box->getXdimension(), 120.0f);
    EXPECT_FLOAT_EQ(box->getZdimension(), 40.0f);
    // Fatal, because first() on an empty list is undefined.
    ASSERT_FALSE(box->getAllModels().isEmpty());
    EXPECT_NEAR(xExtent(box->getAllModels().first()), 120.0, 1e-3);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
}

namespace {

/// Threads of this process as the kernel lists them.
int processThreads()
{
    // Linux keeps one directory per thread here. The two dot entries are left out, or the count
    // would be two too high. Where the path does not exist the result is 0.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// A rail of boxes each with a cylinder through it: enough kernel work to stop a resize part way.
std::shared_ptr<ShapedComposition> heavyRail(int models)
{
    auto composition = ShapedComposition::make();
    composition->setCompositionName(QStringLiteral("heavy"));
    for (int i = 0; i < models; ++i) {
        const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 30.0 * i), 200, 50, 20).Shape();
        // The cylinder runs from 5 below the box to 5 above it (for i = 0 from -5 to 25, the box
        // from 0 to 20), so the cut goes right through and no end face lies on a box face. In X it
        // covers 92 to 108, outside the zone of 20 to 80.
        const TopoDS_Shape rod =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(100, 25, 30.0 * i - 5), gp_Dir(0, 0, 1)), 8, 30).Shape();
        composition->attachModel(BRepAlgoAPI_Cut(box, rod).Shape());
    }
    composition->setMutable(true, false, false);
    composition->resetDimensionsToOriginal(false);
    EXPECT_TRUE(composition->addMutableXArea(20, 80));
    return composition;
}

} // namespace

TEST_F(ResizeCompositionTest, marksTheViewAndTheTableAndKeepsTheCompositionHiddenWhileItRuns)
{
    auto composition = rail(3);
    bench.project->addComposition(composition, false);
    const float z = composition->getZdimension();
    auto command = std::make_shared<cmd::ResizeComposition>(composition, 200, 50, z, 150, 50, z, &bench.designer);
    // The start is reported from the command's thread, queued here before the end, and so before dispose.
    QObject probe;
    // Three outcomes are told apart: -1 if the start was never reported, 0 if the composition was
    // visible then, 1 if it was blocked.
    int blockedAtStart = -1;
    // The probe lives in the test's thread, so the lambda runs here when the queued signal is
    // delivered, and writes the local without a race.
    QObject::connect(command.get(), &cmd::Base::commandExecuted, &probe,
                     [&] { blockedAtStart = composition->isBlocked() ? 1 : 0; });
    bench.run(command);
    EXPECT_EQ(blockedAtStart, 1) << "hidden while the models are reshaped";
    EXPECT_FALSE(composition->isBlocked());
    // The same bits are expected when no dimension changes, as the tolerance test shows, so they
    // do not tell whether a shape was touched.
    EXPECT_EQ(command->getChangeBits(), 0x09);
    EXPECT_FLOAT_EQ(composition->getXdimension(), 150.0f);
}

TEST_F(ResizeCompositionTest, aChangeWithinTheToleranceChangesNoDimension)
{
    struct Case
    {
        // In the first case the old value of 10 does not match the rail's 200. A command that
        // compared the new value with the composition itself would reshape here.
        float oldX, newX;
    };
    // Only old and new count, not the composition's own value: 10 against 10.00001 is below 1e-5.
    for (const Case& c : {Case{10.0f, 10.00001f}, Case{200.0f, 200.0f}}) {
        SCOPED_TRACE(c.newX);
        auto composition = rail(2);
        bench.project->addComposition(composition, false);
        const float z = composition->getZdimension();
        // Starts at 7, which is neither an old nor a new value, so finding 200 later proves a
        // write. It also shows the source: the composition's own dimension, not the 10.00001
        // passed to the command.
        auto length = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                               QStringLiteral("d\u0142ugo\u015b\u0107"), 7.0f, PValue::Length,
                                               PValue::Milli, true);
        composition->addParameter(length);
        auto command =
            std::make_shared<cmd::ResizeComposition>(composition, c.oldX, 50, z, c.newX, 50, z, &bench.designer);
        bench.run(command);
        EXPECT_TRUE(command->getStatus() & cmd::STATUS_DONE);
        EXPECT_FLOAT_EQ(composition->getXdimension(), 200.0f);
        for (const auto& model : composition->getAllModels()) {
            // No modified shape at all, which is stricter than an extent of 200: a reshape to the
            // same size would fail here.
            EXPECT_FALSE(model->hasModifiedShape());
            EXPECT_NEAR(xExtent(model), 200.0, 1e-3);
        }
        EXPECT_NEAR(length->getValueWithCurrentPrefix(), 200.0, 1e-4) << "the length is written all the same";
        EXPECT_EQ(command->getChangeBits(), 0x09);
    }
}

// Workers that reshape models in parallel must not work on one common shape, so each model needs
// its own copy first. The test counts the distinct stored shapes afterwards.
TEST_F(ResizeCompositionTest, modelsSharingALibraryShapeGetTheirOwnBeforeTheWorkersStart)
{
    // Library shares: every model shows the element's presentation and holds the element's shape.
    auto element = std::make_shared<Model>();
    element->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 200, 50, 20).Shape());
    auto composition = ShapedComposition::make();
    composition->setCompositionName(QStringLiteral("shared"));
    for (int i = 0; i < 6; ++i)
        composition->addModel(element->makeSharedModel());
    composition->attachModel(element->getOriginalTopoShape()); // an own model with the same shape
    composition->setMutable(true, false, false);
    composition->resetDimensionsToOriginal(false);
    ASSERT_TRUE(composition->addMutableXArea(20, 80));
    bench.project->addComposition(composition, false);
    const float z = composition->getZdimension();

    checkUndoRedo(bench, std::make_shared<cmd::ResizeComposition>(composition, 200, 50, z, 150, 50, z, &bench.designer),
                  [this] { return shot(); });
    // Brings the resized state back, since the extents below are measured at 150.
    bench.redo();
    // Copies of a kernel shape point to the same TShape, so its address tells whether two models
    // share geometry. The set starts with the element's address: six shared models and one own
    // must add seven more, eight in total. One shape still shared would leave fewer.
    QSet<const TopoDS_TShape*> shapes{element->getOriginalTopoShape().TShape().get()};
    for (const auto& model : composition->getAllModels()) {
        EXPECT_NEAR(xExtent(model), 150.0, 1e-3);
        shapes.insert(model->getOriginalTopoShape().TShape().get());
    }
    EXPECT_EQ(shapes.size(), composition->getAllModels().size() + 1) << "no model shares its stored shape";
    EXPECT_NEAR(xExtent(element), 200.0, 1e-3) << "the library element keeps its shape";
}

TEST_F(ResizeCompositionTest, aClosedDesignerOrAShutDownLeavesNoThreadRunning)
{
    // Both ways of stopping have to end the same: nothing running or waiting, no extra thread, and
    // the composition visible.
    for (const bool shutDown : {false, true}) {
        SCOPED_TRACE(shutDown ? "shut-down" : "designer closed");
        Bench fresh{viewtest::makeProject(), Designer::DESIGNER_NONE};
        auto composition = heavyRail(6);
        fresh.project->addComposition(composition, false);
        const float z = composition->getZdimension();
        // A first resize starts whatever threads the kernel and Qt keep for later.
        // The workers finish the model they are on: under a sanitizer on a busy machine a run takes long.
        const int generous = 300000;
        // Handed straight to the manager, as the later command is, so the test does its own
        // waiting and can step in while a command is at work.
        fresh.manager.execute(
            std::make_shared<cmd::ResizeComposition>(composition, 200, 50, z, 180, 50, z, &fresh.designer));
        ASSERT_TRUE(
            waitFor([&] { return fresh.manager.runningCount() == 0 && fresh.manager.waitingCount() == 0; }, generous));
        // Counted only after the first resize has ended, so threads kept in pools belong to the
        // baseline and are not taken for leftovers.
        const int idle = processThreads();

        // Starts from 180, where the first resize ended, and goes far enough to need a real
        // reshape.
        auto command = std::make_shared<cmd::ResizeComposition>(composition, 180, 50, z, 120, 50, z, &fresh.designer);
        fresh.manager.execute(command);
        // The second condition covers a command that has already ended before the test looks;
        // waiting for isRunning() alone would then time out.
        ASSERT_TRUE(waitFor([&] { return command->isRunning() || fresh.manager.runningCount() == 0; }));
        if (shutDown) {
            System::setProgramRunning(false);
        } else {
            fresh.manager.removeActiveDesigner(&fresh.designer);
            fresh.manager.terminateCommands(&fresh.designer);
        }
        EXPECT_TRUE(
            waitFor([&] { return fresh.manager.runningCount() == 0 && fresh.manager.waitingCount() == 0; }, generous));
        // Restored only after the manager is empty, so the command sees the shut-down for as long
        // as it runs, and before the next round, which needs a running program.
        System::setProgramRunning(true);
        EXPECT_TRUE(waitFor([&] { return command->isFinished(); }, generous));
        // At most the baseline, not equal to it, since pooled threads may expire in the meantime.
        EXPECT_TRUE(waitFor([&] { return processThreads() <= idle; }, generous))
            << processThreads() << " threads against " << idle << " before";
        // The dimension is left unchecked because the stop may come before or after the last
        // model; being visible again is required in both cases.
        EXPECT_FALSE(composition->isBlocked()) << "shown again";
    }
}
