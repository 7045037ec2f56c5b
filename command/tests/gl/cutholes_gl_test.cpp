// Hole cutting on a real 3D designer: a plate of real solids with cylinders standing through it, cut by
// kernel Booleans on the command's own thread. The rebuilt copy takes the plate's place under its
// identity; undo and redo swap the objects without recutting; a stopped or refused run leaves the
// project, the plate's hole list and the history alone; the loading recut gives the same shapes.
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/cmd/composition/cutholes.h"
#include "command/cmd/composition/updatecompositionholes.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/modeltestsupport.h"
#include "system/system.h"
#include "testsupport/logrecords.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <gp_Ax2.hxx>

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

using namespace cmdtest;

namespace {

// The plate fills z from 0 to 4, while the pins run from -10 to 20, so a pin sticks out on both
// sides and its cut goes right through.
constexpr double THICKNESS = 4.0;
constexpr double RADIUS = 6.0;

// Takes a ready box composition and swaps the shape of its first model, so the caller gets a
// complete composition around whatever kernel shape it passes. The box size of 1 has no effect on
// the result.
CompositionPtr shaped(const QString& name, const TopoDS_Shape& shape)
{
    auto composition = boxComposition(name, 1.0);
    composition->getModels().first()->setTopoShape(shape);
    return composition;
}

/// A cylinder standing through the plate (z from -10 to 20) at (x, y).
CompositionPtr pin(const QString& name, double x, double y)
{
    return shaped(name, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -10), gp::DZ()), RADIUS, 30).Shape());
}

/// The volume one pin takes out of the plate.
double pinVolume()
{
    // With radius 6 and thickness 4 this is 36π · 4, about 452.4. It holds for a pin that lies
    // wholly inside the plate's outline and overlaps no other hole, which the positions used in
    // these tests respect.
    return M_PI * RADIUS * RADIUS * THICKNESS;
}

// Centre of the axis-aligned bounding box, not the centre of mass. The box may be widened by the
// shape's tolerance, but equally on both sides, so the centre does not move. An empty shape would
// leave the box void, and Get throws on a void box.
gp_Pnt centreOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
}

// Sets up a 300 × 200 × 4 plate with two holes already cut near its left edge, and two pins that
// stand through it but have not been cut yet. The tests build commands from these with cut() and
// look up the outcome by identity, because the object standing for the plate changes.
class CutHolesOnPlate : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip in the base class ends only the base SetUp, so it has to be asked for here before
        // the setup goes on to use the designer.
        if (IsSkipped())
            return;
        plate = shaped(QStringLiteral("plate"), BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 300, 200, THICKNESS).Shape());
        bench.project->addComposition(plate, false);
        // Kept apart from the plate pointer: after a successful cut the plate is no longer in the
        // project, and this identity leads to the copy that replaced it.
        plateId = plate->getZOKID();
        // Two holes cut before: the remaining ones.
        for (const auto& old : {pin(QStringLiteral("old 1"), 20, 20), pin(QStringLiteral("old 2"), 20, 180)})
            plate->addHole(old, CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ);
        ASSERT_EQ(plate->getCompositionHoles()->size(), 2);
        // The hole list and the cut shape are separate state, so the shape is cut here to agree
        // with the two listed holes before its volume is taken as the reference.
        plate->cutHoles();
        first = pin(QStringLiteral("first"), 100, 100);
        second = pin(QStringLiteral("second"), 200, 60);
        bench.project->addComposition(first, false);
        bench.project->addComposition(second, false);
        for (const auto& c : {plate, first, second})
            c->updateContext(true);
        designer->refresh();
        plateVolume = volumeOf(plate);
        // 300 · 200 · 4 is 240000, less two pins of about 452.4 gives about 239095.2. A missing
        // hole would be off by far more than the tolerance of 1, and the fatal check then keeps
        // the test body from running on a wrong reference.
        ASSERT_NEAR(plateVolume, 300 * 200 * THICKNESS - 2 * pinVolume(), 1.0);
    }

    // Builds the command without running it. The holes argument is the list of old holes to keep:
    // one left out is dropped, and an empty list drops them all. The cutters add their holes to
    // that list when the command runs.
    std::shared_ptr<cmd::CutHoles> cut(const QList<CompositionPtr>& cutters, const QList<CompositionHole>& holes)
    {
        return std::make_shared<cmd::CutHoles>(plate, cutters, holes, CompositionHole::Cylinder,
                                               CompositionHole::AlongZ, 0.0f, designer);
    }

    /// The composition the project holds under the plate's identity.
    CompositionPtr underPlateId() { return bench.project->getCompositionByZOKIDfromAll(plateId); }

    // Read before and after a run that must not be recorded; the two counts have to be equal.
    int steps() { return bench.projectHistory()->getCommandsCount(); }

    CompositionPtr plate;
    CompositionPtr first;
    CompositionPtr second;
    ZOKID plateId;
    double plateVolume = 0;
};

} // namespace

TEST_F(CutHolesOnPlate, twoCuttersAddTheirHolesAfterTheRemainingOnesOnARebuiltCopy)
{
    // Plate and pins move up together, so the cut is the same as at the origin, but the plate now
    // has a placement of its own. That lets the checks below tell the copy's own frame from scene
    // coordinates.
    plate->translate(gp_Vec(0, 0, 50), true);
    first->translate(gp_Vec(0, 0, 50), true);
    second->translate(gp_Vec(0, 0, 50), true);
    bench.project->selector()->selectObject3D(plate, SelectionModes::ControlSelection);
    const gp_Trsf placement = plate->getPlacement().getTransformation();
    const QList<CompositionHole> remaining = *plate->getCompositionHoles();
    // Shapes from before the cut, kept so that undo can be checked to return the very same shape
    // and not one that merely looks equal.
    const QList<TopoDS_Shape> shapesBefore = [&] {
        QList<TopoDS_Shape> shapes;
        for (const auto& model : plate->getAllModels())
            shapes << model->getCurrentTopoShape();
        return shapes;
    }();

    auto command = cut({first, second}, remaining);
    EXPECT_EQ(command->getName(), QStringLiteral("Cut holes"));
    EXPECT_EQ(command->getGroup(), 5);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
    EXPECT_TRUE(command->isUndoable());
    // Fetched before the run because the getter returns null afterwards, while the later checks
    // need this very object to compare with.
    const CompositionPtr copy = command->getNewCompositionPointer();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, plate) << "the panel goes on with the work copy";
    EXPECT_EQ(plate->getCompositionHoles()->size(), 2) << "the constructor leaves the plate's list";

    bench.run(command);
    // Compared with the whole mask and not just with zero, so that every bit of STATUS_DONE has to
    // be set.
    ASSERT_EQ(command->getStatus() & cmd::STATUS_DONE, cmd::STATUS_DONE);
    EXPECT_EQ(command->getChangeBits(), 0x1);
    EXPECT_EQ(underPlateId(), copy) << "the copy stands under the plate's identity";
    EXPECT_EQ(command->getCutComposition(), copy);
    EXPECT_FALSE(command->getNewCompositionPointer());
    EXPECT_TRUE(bench.project->getCompositions(false).contains(copy));
    EXPECT_FALSE(bench.project->getCompositions(false).contains(plate));
    EXPECT_EQ(copy->getZOKID(), plateId);
    EXPECT_TRUE(copy->getPlacement().getTransformation().TranslationPart().IsEqual(placement.TranslationPart(), 1e-9));
    EXPECT_TRUE(copy->isSelected()) << "the selection goes with the place";

    const QList<CompositionHole>* holes = copy->getCompositionHoles();
    ASSERT_EQ(holes->size(), 4);
    // IsSame asks for the same underlying shape at the same location, so the kept holes must be
    // carried over, not built anew.
    EXPECT_TRUE(holes->at(0).getHoleShape().IsSame(remaining.at(0).getHoleShape()));
    EXPECT_TRUE(holes->at(1).getHoleShape().IsSame(remaining.at(1).getHoleShape()));
    // New holes are kept in the copy's own frame: the pins at (100, 100) and (200, 60), in this order.
    EXPECT_LT(centreOf(holes->at(2).getHoleShape()).Distance(gp_Pnt(100, 100, THICKNESS / 2)), 1e-6);
    // The expected z is 2, the middle of the plate. A whole pin, from -10 to 20, would be centred
    // at 5, and scene coordinates would add another 50, so either of these stored in the list
    // would fail here.
    EXPECT_LT(centreOf(holes->at(3).getHoleShape()).Distance(gp_Pnt(200, 60, THICKNESS / 2)), 1e-6);
    // About 239095.2 - 904.8 = 238190.4, with a tolerance of about 0.45, a thousandth of one pin.
    EXPECT_NEAR(volumeOf(copy), plateVolume - 2 * pinVolume(), 1e-3 * pinVolume());
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0) << "the busy overlay is gone";

    // The plate taken out is the object from before, untouched.
    EXPECT_EQ(plate->getCompositionHoles()->size(), 2);
    EXPECT_NEAR(volumeOf(plate), plateVolume, 1e-6);

    ASSERT_TRUE(bench.projectHistory()->isUndo());
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Cut holes"));
    // Taken before the undo, so that the shape after redo can be compared by identity; a second
    // cut would produce a different shape object.
    const QList<TopoDS_Shape> cutShapes = [&] {
        QList<TopoDS_Shape> shapes;
        for (const auto& model : copy->getAllModels())
            shapes << model->getCurrentTopoShape();
        return shapes;
    }();
    bench.undo();
    EXPECT_EQ(underPlateId(), plate) << "undo puts the old object back";
    EXPECT_EQ(plate->getCompositionHoles()->size(), 2);
    EXPECT_TRUE(plate->getAllModels().first()->getCurrentTopoShape().IsSame(shapesBefore.first()));
    EXPECT_TRUE(plate->isSelected());
    EXPECT_EQ(bench.projectHistory()->redoName(), QStringLiteral("Cut holes"));
    bench.redo();
    EXPECT_EQ(underPlateId(), copy) << "redo puts the same copy back";
    EXPECT_TRUE(copy->getAllModels().first()->getCurrentTopoShape().IsSame(cutShapes.first())) << "no recut";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Cut holes"));
}

TEST_F(CutHolesOnPlate, undoAndRedoGiveTheProjectBytesBack)
{
    bench.project->selector()->selectObject3D(plate, SelectionModes::ControlSelection);
    // The test above checks chosen properties; this one compares snapshots of the project, so a
    // side effect outside the plate can show up too.
    checkUndoRedo(bench, cut({first, second}, *plate->getCompositionHoles()), [&] { return snapshot(*bench.project); });
}

TEST_F(CutHolesOnPlate, droppingAHoleWithoutACutterLeavesTheOthers)
{
    const QList<CompositionHole> holes = *plate->getCompositionHoles();
    // The first old hole is dropped simply by not being listed. The volume then has to grow by one
    // pin, to about 239547.6, which cutting further into the already cut shape could not give.
    auto command = cut({}, {holes.at(1)});
    bench.run(command);
    const CompositionPtr copy = underPlateId();
    ASSERT_NE(copy, plate);
    ASSERT_EQ(copy->getCompositionHoles()->size(), 1);
    EXPECT_TRUE(copy->getCompositionHoles()->first().getHoleShape().IsSame(holes.at(1).getHoleShape()));
    EXPECT_NEAR(volumeOf(copy), plateVolume + pinVolume(), 1e-3 * pinVolume()) << "the dropped hole is filled";
}

TEST_F(CutHolesOnPlate, aCommandDroppedUnrunLeavesTheListAndTheShapesTogether)
{
    {
        auto command = cut({first}, {});
        // The work copy starts with the list handed in, here empty. The cutter's hole is not in it
        // yet, since it is added by the run, which never comes: the command is destroyed at the
        // end of this block.
        EXPECT_EQ(command->getNewCompositionPointer()->getCompositionHoles()->size(), 0);
    }
    EXPECT_EQ(plate->getCompositionHoles()->size(), 2);
    EXPECT_NEAR(volumeOf(plate), plateVolume, 1e-6);
    EXPECT_EQ(bench.project->getCompositions(false).first(), plate);
}

TEST_F(CutHolesOnPlate, aCutTheKernelRefusesFailsTheCommandAndKeepsThePlate)
{
    // A hole whose cut the kernel refuses without an exception (a solid cannot be cut by a face: here the
    // curved face of a pin) used to leave a copy without that hole in the plate's place, reported as done.
    QList<CompositionHole> holes = *plate->getCompositionHoles();
    // The refused hole comes after two valid ones in a local copy of the list, so the plate's own
    // list still has to count two at the end.
    holes.append(
        CompositionHole(modeltest::refusedCutter(150, 150), CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ));
    const int count = steps();
    auto command = cut({first}, holes);
    bench.manager.execute(command);
    // The finished bit and the end of the thread are awaited together, so the checks below do not
    // read a command whose thread is still at work.
    EXPECT_TRUE(waitFor([&] { return (command->getStatus() & cmd::STATUS_FINISHED) && !command->isRunning(); }));
    EXPECT_TRUE(waitDrained(bench.manager));

    EXPECT_TRUE(command->getStatus() & cmd::STATUS_FAILED) << command->getStatus();
    EXPECT_TRUE(command->getErrorString().startsWith(QStringLiteral("Cutting holes failed: the modelling kernel")))
        << command->getErrorString().toStdString();
    EXPECT_FALSE(command->getCutComposition());
    EXPECT_EQ(steps(), count) << "not recorded";
    EXPECT_EQ(underPlateId(), plate) << "the plate keeps its place and its shape";
    EXPECT_EQ(plate->getCompositionHoles()->size(), 2);
    EXPECT_NEAR(volumeOf(plate), plateVolume, 1e-6);
}

TEST_F(CutHolesOnPlate, aRunEndedBeforeTheSwapReplacesNothingAndIsNotRecorded)
{
    enum class How { DesignerClosed, ShutDown, NothingUnderTheIdentity };
    const struct
    {
        const char* name;
        How how;
        const char* logged;
    } cases[] = {
        {"designer closed", How::DesignerClosed, "Composition is NULL"},
        {"shut-down", How::ShutDown, nullptr},
        {"no composition under the identity", How::NothingUnderTheIdentity, "Composition to replace is NULL!"},
    };
    // The order of the cases matters: the last one takes the plate out of the project and does not
    // put it back, while the first two need it there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zoktest::LogRecords log;
        const int count = steps();
        // This change comes before the command is built, unlike the other two, which are made once
        // the command has been started.
        if (c.how == How::NothingUnderTheIdentity)
            bench.project->removeComposition(plate, true);
        auto command = cut({first, second}, *plate->getCompositionHoles());
        // The command's thread starts at once but needs this thread for its first step: the change
        // below is in place before it shows the preview.
        bench.manager.execute(command);
        if (c.how == How::DesignerClosed)
            bench.manager.removeActiveDesigner(designer);
        else if (c.how == How::ShutDown)
            System::setProgramRunning(false);
        EXPECT_TRUE(waitFor([&] { return (command->getStatus() & cmd::STATUS_FINISHED) && !command->isRunning(); }));
        EXPECT_TRUE(waitDrained(bench.manager));
        // The running flag belongs to the whole program, so it is set back before the next case or
        // test can see a shut-down. Both resets are done in every case, whichever change it made.
        System::setProgramRunning(true);
        bench.manager.addActiveDesigner(designer);

        EXPECT_TRUE(command->getStatus() & cmd::STATUS_NOT_EXECUTED) << command->getStatus();
        EXPECT_EQ(command->getChangeBits(), 0);
        EXPECT_FALSE(command->getCutComposition());
        EXPECT_FALSE(command->getReversed()) << "nothing to take back";
        EXPECT_EQ(steps(), count) << "not recorded";
        EXPECT_EQ(plate->getCompositionHoles()->size(), 2);
        EXPECT_NEAR(volumeOf(plate), plateVolume, 1e-6);
        // The shut-down case names no message, so nothing is checked about the log there. The log
        // recorder is created anew for each case, which is why exactly one record is expected.
        if (c.logged) {
            EXPECT_EQ(log.count(EMessage::ERR, QString::fromLatin1(c.logged)), 1);
        }
        if (c.how == How::NothingUnderTheIdentity) {
            EXPECT_FALSE(bench.project->getCompositions(false).contains(plate));
        } else {
            EXPECT_EQ(bench.project->getCompositionByZOKIDfromAll(plate->getZOKID()), plate);
        }
    }
}

TEST_F(CutHolesOnPlate, aKernelFailureEndsTheCommandReportedWithTheProjectUnchanged)
{
    const Snapshot before = snapshot(*bench.project);
    QList<CompositionHole> holes = *plate->getCompositionHoles();
    // A null shape makes the kernel throw, unlike the refused cut above, which fails without an
    // exception. The exception's type name has to reach the error text.
    holes << CompositionHole(TopoDS_Shape(), CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ);
    auto command = cut({first}, holes);
    bench.run(command);
    EXPECT_FALSE(command->getStatus() & cmd::STATUS_DONE) << command->getStatus();
    EXPECT_TRUE(command->getStatus() & cmd::STATUS_FAILED);
    EXPECT_TRUE(command->getErrorString().startsWith(QStringLiteral("Cutting holes failed: Standard_NullObject")))
        << command->getErrorString().toStdString();
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_EQ(bench.project->getCompositionByZOKIDfromAll(plate->getZOKID()), plate);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_FALSE(command->isRunning());
}

TEST_F(CutHolesOnPlate, theUserInterfaceKeepsTickingWhileTheCutRuns)
{
    // Forty pins through the plate: a cut long enough to see where it runs.
    QList<CompositionPtr> pins;
    for (int i = 0; i < 40; ++i) {
        // Ten columns 25 apart and four rows 30 apart, from (40, 50) to (265, 140); pin 39, for
        // example, gets x = 40 + 25 · 9 and y = 50 + 30 · 3. With radius 6 the pins neither touch
        // each other nor reach the plate's edge.
        pins << pin(QStringLiteral("pin %1").arg(i), 40 + 25 * (i % 10), 50 + 30 * (i / 10));
        bench.project->addComposition(pins.last(), false);
    }
    auto command = cut(pins, {});
    QElapsedTimer clock;
    clock.start();
    QList<qint64> ticks;
    QList<int> positions;
    QTimer timer;
    // The timer fires on this thread's event loop, so a tick taken while the command is running
    // shows that the loop was not blocked. Ticks before the start and after the end are left out,
    // as they would say nothing about the cut.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (command->getStatus() & cmd::STATUS_RUNNING) {
            ticks << clock.elapsed();
            positions << command->getPos();
        }
    });
    timer.start(5);
    bench.manager.execute(command);
    // Forty cuts take most of a minute in the sanitizer build: the wait for this one is longer.
    EXPECT_TRUE(
        waitFor([&] { return (command->getStatus() & cmd::STATUS_FINISHED) && !command->isRunning(); }, 180000));
    EXPECT_TRUE(waitDrained(bench.manager));
    timer.stop();
    ASSERT_TRUE(command->getStatus() & cmd::STATUS_DONE);
    // Two ticks are the least that form a gap, and first() and last() below need a list that is
    // not empty.
    ASSERT_GE(ticks.size(), 2);
    qint64 longestGap = 0;
    for (int i = 1; i < ticks.size(); ++i)
        longestGap = std::max(longestGap, ticks.at(i) - ticks.at(i - 1));
    const qint64 running = ticks.last() - ticks.first();
    // The longest pause must stay below half of the measured time, or below 50 ms if that is more.
    // Ticks spread over 400 ms allow gaps under 200 ms; over 60 ms the floor of 50 applies, so
    // that ordinary scheduling jitter does not fail a short run.
    EXPECT_LT(longestGap, std::max<qint64>(running / 2, 50))
        << "the timer stood still for " << longestGap << " ms of " << running << " ms";
    // Exactly 40, because the empty list passed to cut() dropped the plate's two old holes.
    EXPECT_EQ(command->getCutComposition()->getCompositionHoles()->size(), 40);
    // The task shows how far the cut is: forward only, and whole at the end.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(command->getEnd(), 100);
    EXPECT_EQ(command->getPos(), 100);
}

TEST_F(CutHolesOnPlate, updateHolesRecutsTheSameShapesWithoutAHistoryEntry)
{
    auto command = std::make_shared<cmd::UpdateCompositionHoles>(plate, designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Update holes"));
    EXPECT_EQ(command->getGroup(), cmd::GROUP_EDIT);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
    EXPECT_FALSE(command->isUndoable());
    EXPECT_FALSE(command->getReversed());
    plate->restoreShapeWithoutHoles(); // as loaded: the list without the cut
    ASSERT_NEAR(volumeOf(plate), 300 * 200 * THICKNESS, 1e-3);

    bench.run(command);
    EXPECT_TRUE(command->getStatus() & cmd::STATUS_DONE);
    const CompositionPtr recut = underPlateId();
    ASSERT_TRUE(recut);
    EXPECT_NE(recut, plate);
    EXPECT_EQ(recut->getCompositionHoles()->size(), 2);
    EXPECT_NEAR(volumeOf(recut), plateVolume, 1e-3 * pinVolume());
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "no history entry";
    // This recut only brings the shapes in line with a list the project already has, so it must
    // not mark the project as changed.
    EXPECT_FALSE(bench.project->isChangedAny());
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0);

    // Once more on the cut composition: the same shapes again.
    bench.run(std::make_shared<cmd::UpdateCompositionHoles>(recut, designer));
    // The second run starts from a shape that already has its holes and still puts a new object in
    // place, with the volume again at about 239095.2.
    EXPECT_NE(underPlateId(), recut);
    EXPECT_NEAR(volumeOf(underPlateId()), plateVolume, 1e-3 * pinVolume());
    EXPECT_FALSE(bench.projectHistory()->isUndo());
}
