/*
 * Cuts, reshapes and intersects models whose parent composition places them somewhere in the
 * world, then measures the result. Cutters and areas go in as world coordinates, while the shapes
 * read back through getCurrentTopoShape() are in model coordinates, so a wrong mapping shows up as
 * a wrong volume, corner or solid count. getOriginalTopoShape() gives the stored base, against
 * which the tests tell a temporary change from a permanent one. The update count read from the
 * parent shows whether an operation reached the composition.
 */
#include "core/model/tests/modeltestsupport.h"
#include "io/files/occ/kerneldeadline.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include <future>
#include <memory>

using namespace modeltest;

namespace {

class ModelHoles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

/// A drill through the 100 x 50 x 20 plate at (x, y) in world coordinates.
TopoDS_Shape drill(double x, double y, double radius = 5)
{
    // The cylinder spans z -50 to 150 and so passes right through a plate at z 0 to 20. With the
    // default radius it removes pi * 25 * 20, about 1570.8.
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -50), gp::DZ()), radius, 200).Shape();
}

TopoDS_Solid boxSolid(const gp_Pnt& corner, double dx, double dy, double dz)
{
    return TopoDS::Solid(BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape());
}

Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // The false argument keeps any triangulation out of the box, so the corners come from the
    // exact geometry. Add also widens the gap by the shape's tolerance, and the corners include
    // that gap; it is reset to zero to make them comparable with plain numbers.
    BRepBndLib::Add(shape, box, false);
    box.SetGap(0);
    return box;
}

const double PLATE = 100.0 * 50.0 * 20.0;

} // namespace

TEST_F(ModelHoles, cutterThatDoesNotOverlapLeavesModelAndParentUntouched)
{
    auto parent = composition(1000, 0, 0);
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    // Overlaps the plate in model coordinates, but not where the placement puts it.
    EXPECT_TRUE(model->updateHoleShape(drill(20, 20)));
    // A cutter that misses still counts as success, but no modified shape is created and the
    // parent sees no update.
    EXPECT_FALSE(model->hasModifiedShape());
    EXPECT_EQ(transformationUpdates(*parent), 0);
}

TEST_F(ModelHoles, holesAccumulateAndRemoveAllHolesStartsAgain)
{
    auto parent = composition(1000, 0, 0);
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    const double hole = M_PI * 25 * 20;
    // World x 1020 and 1070 are model x 20 and 70. The two holes of radius 5 are 50 apart, so
    // their volumes simply add up.
    ASSERT_TRUE(model->updateHoleShape(drill(1020, 25)));
    ASSERT_TRUE(model->updateHoleShape(drill(1070, 25)));
    EXPECT_EQ(transformationUpdates(*parent), 2);
    const TopoDS_Shape twoHoles = model->getCurrentTopoShape();
    EXPECT_NEAR(volumeOf(twoHoles), PLATE - 2 * hole, 1e-3);
    EXPECT_TRUE(isValid(twoHoles));
    // The modified shape stays in model coordinates, without locations.
    const Bnd_Box box = boxOf(twoHoles);
    // A result left in world coordinates would start at x = 1000 here.
    EXPECT_NEAR(box.CornerMin().X(), 0.0, 1e-6);
    EXPECT_TRUE(twoHoles.Location().IsIdentity());
    // The stored shape never changes.
    EXPECT_NEAR(volumeOf(model->getOriginalTopoShape()), PLATE, 1e-6);

    model->removeAllHoles();
    EXPECT_FALSE(model->hasModifiedShape());
    ASSERT_TRUE(model->updateHoleShape(drill(1050, 25)));
    // Just one hole is missing: the cut after removeAllHoles() begins at the full plate, not at
    // the shape with two holes.
    EXPECT_NEAR(volumeOf(model->getCurrentTopoShape()), PLATE - hole, 1e-3);
}

TEST_F(ModelHoles, nullCutterReportsThatNothingWasCut)
{
    auto parent = composition();
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    LogWatch log;
    // Here the result is false, whereas a cutter that merely misses the plate gives true.
    EXPECT_FALSE(model->updateHoleShape(TopoDS_Shape()));
    EXPECT_FALSE(model->hasModifiedShape());
    EXPECT_TRUE(log.text().contains(QStringLiteral("Cutting shape is null")));
    EXPECT_EQ(transformationUpdates(*parent), 0);
}

// A cut the kernel does not finish (on a damaged stored shape a boolean operation may loop) leaves the
// model as it was at the bound, names its composition in the log, and is left to its thread. The model
// is damaged from then on: its next cut is refused at once, leaving no thread behind, while another
// model is cut.
TEST_F(ModelHoles, aCutTheKernelDoesNotFinishInTimeLeavesTheModelAndNamesItsComposition)
{
    auto parent = composition(1000, 0, 0);
    parent->setCompositionName(QStringLiteral("mounting plate"));
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    // The stalled work blocks on its own copy of the shared future until set_value() at the end.
    // Should an ASSERT leave the test early, destroying the promise makes the future ready too, so
    // the thread is not held forever.
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 200, [released] { released.wait(); });
    LogWatch log;
    const bool cut = model->updateHoleShape(drill(1020, 25));
    // The stall has to be lifted before the other model is cut below, since that cut must run to
    // its end.
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 0, nullptr);
    EXPECT_FALSE(cut);
    EXPECT_FALSE(model->hasModifiedShape());
    const QString told = QStringLiteral("did not finish cutting the holes of mounting plate in time");
    EXPECT_EQ(log.text().count(told), 1) << log.text().toStdString();
    EXPECT_EQ(transformationUpdates(*parent), 0);
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1);

    EXPECT_FALSE(model->updateHoleShape(drill(1070, 25)));
    EXPECT_EQ(log.text().count(told), 2) << log.text().toStdString();
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";
    auto other = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    ASSERT_TRUE(other->updateHoleShape(drill(1020, 25)));
    EXPECT_NEAR(volumeOf(other->getCurrentTopoShape()), PLATE - M_PI * 25 * 20, 1e-3);

    release->set_value();
    // The released thread ends in its own time, hence the wait. The count is static, so a thread
    // still running would show up in later tests that read it.
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}

TEST_F(ModelHoles, areaEnclosingOneOfThreeSolidsMovesThatSolidWhole)
{
    auto parent = composition(0, 100, 0);
    auto model = modelIn(parent, throughStep(threeBoxes(), QStringLiteral("boxes.step")));
    ASSERT_EQ(countOf(model->getOriginalTopoShape(), TopAbs_SOLID), 3);
    // World area around the middle box only.
    QList<gp_Vec> moves{gp_Vec(0, 0, 7)};
    // With the parent at y = 100 the area covers model x 15 to 35, y -5 to 15 and z -5 to 15,
    // which encloses the box at x 20 to 30 and leaves its neighbours out.
    ASSERT_TRUE(model->updateMutableShape({boxSolid(gp_Pnt(15, 95, -5), 20, 20, 20)}, moves));
    const TopoDS_Shape result = model->getCurrentTopoShape();
    // Solids outside every area are dropped from the result instead of staying where they were.
    EXPECT_EQ(countOf(result, TopAbs_SOLID), 1);
    EXPECT_NEAR(volumeOf(result), 1000.0, 1e-6);
    const Bnd_Box box = boxOf(result);
    EXPECT_TRUE(box.CornerMin().IsEqual(gp_Pnt(20, 0, 7), 1e-6));
    EXPECT_TRUE(box.CornerMax().IsEqual(gp_Pnt(30, 10, 17), 1e-6));
    EXPECT_EQ(transformationUpdates(*parent), 1);
}

TEST_F(ModelHoles, areasCutSolidsIntoMovedPieces)
{
    auto parent = composition();
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    // The left part stays, the right part moves 30 along x: the plate becomes 130 long with a gap.
    QList<gp_Vec> moves{gp_Vec(0, 0, 0), gp_Vec(30, 0, 0)};
    // Areas and moves pair up by index. The areas meet at x = 50 and reach 1 beyond the plate
    // elsewhere, so the two halves of 50000 lose nothing.
    ASSERT_TRUE(model->updateMutableShape(
        {boxSolid(gp_Pnt(-1, -1, -1), 51, 52, 22), boxSolid(gp_Pnt(50, -1, -1), 51, 52, 22)}, moves));
    const TopoDS_Shape result = model->getCurrentTopoShape();
    EXPECT_EQ(countOf(result, TopAbs_SOLID), 2);
    EXPECT_NEAR(volumeOf(result), PLATE, 1e-3);
    // The right half goes from x 50..100 to x 80..130.
    EXPECT_NEAR(boxOf(result).CornerMax().X(), 130.0, 1e-6);
}

TEST_F(ModelHoles, areaThatTouchesNoSolidShowsNothing)
{
    auto parent = composition();
    auto model = modelIn(parent, threeBoxes());
    EXPECT_TRUE(model->updateMutableShape(boxSolid(gp_Pnt(500, 500, 500), 5, 5, 5)));
    // An empty result is still a modified shape, so the model shows nothing instead of falling
    // back to its base. A hole cutter that misses leaves no modified shape at all.
    ASSERT_TRUE(model->hasModifiedShape());
    EXPECT_EQ(countOf(model->getCurrentTopoShape(), TopAbs_SOLID), 0);
    EXPECT_EQ(transformationUpdates(*parent), 0); // the one-area form leaves that to the workers
}

TEST_F(ModelHoles, reshapingAfterHolesStartsFromTheBaseShape)
{
    auto parent = composition();
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    ASSERT_TRUE(model->updateHoleShape(drill(20, 20)));
    ASSERT_TRUE(model->updateMutableShape(boxSolid(gp_Pnt(-1, -1, -1), 200, 200, 200)));
    // The area encloses the whole plate, so the full volume comes back only if the hole was
    // discarded first; otherwise about 1570.8 would be missing.
    EXPECT_NEAR(volumeOf(model->getCurrentTopoShape()), PLATE, 1e-3);
}

TEST_F(ModelHoles, oneAreaKeepsThePartInsideIt)
{
    auto parent = composition(10, 0, 0);
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    // World x 10..60 is model x 0..50.
    ASSERT_TRUE(model->updateMutableShape(boxSolid(gp_Pnt(0, -1, -1), 60, 52, 22)));
    // Half the plate is 50000. An area taken as model coordinates would keep x 0 to 60, which is
    // 60000.
    EXPECT_NEAR(volumeOf(model->getCurrentTopoShape()), PLATE / 2, 1e-3);
    EXPECT_TRUE(isValid(model->getCurrentTopoShape()));
}

TEST_F(ModelHoles, commonPartOfBoxesThatOnlyTouchIsFalseAndLogsNothing)
{
    auto first = composition();
    auto second = composition(10, 0, 0);
    auto a = modelIn(first, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    auto b = modelIn(second, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    LogWatch log;
    TopoDS_Shape result;
    // The boxes fill world x 0 to 10 and 10 to 20 and share just the face at x = 10. A common part
    // without volume is an ordinary outcome, so it gives false and a null result but no log entry.
    EXPECT_FALSE(a->calculateCommonPart(b, result));
    EXPECT_TRUE(result.IsNull());
    EXPECT_TRUE(log.text().isEmpty()) << log.text().toStdString();
}

TEST_F(ModelHoles, commonPartIsTheOtherModelInsideThisBoxInWorldCoordinates)
{
    auto plateParent = composition(0, 0, 100);
    auto deviceParent = composition(40, 20, 90);
    auto plate = modelIn(plateParent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    auto device = modelIn(deviceParent, BRepPrimAPI_MakeBox(10, 10, 40).Shape());
    TopoDS_Shape cutter;
    // The device spans world z 90 to 130 and the plate z 100 to 120, so they share 10 x 10 x 20 =
    // 2000.
    ASSERT_TRUE(plate->calculateCommonPart(device, cutter));
    EXPECT_NEAR(volumeOf(cutter), 10 * 10 * 20, 1e-3);
    const Bnd_Box box = boxOf(cutter);
    EXPECT_TRUE(box.CornerMin().IsEqual(gp_Pnt(40, 20, 100), 1e-6));
    // Ready for use as a cutter.
    ASSERT_TRUE(plate->updateHoleShape(cutter));
    // The cut works because both calls use world coordinates. A cutter in the plate's model
    // coordinates would lie at z 0 to 20, below the plate, and remove nothing.
    EXPECT_NEAR(volumeOf(plate->getCurrentTopoShape()), PLATE - 2000, 1e-3);
}

TEST_F(ModelHoles, applyTransformationPermanentMakesASharedModelOwnAndHolesPermanent)
{
    auto parent = composition();
    auto original = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    std::shared_ptr<Model> shared = original->makeSharedModel();
    shared->setParentComposition(parent);
    ASSERT_TRUE(shared->updateHoleShape(drill(20, 20)));

    // The hole is cut before this call, which writes both the cut and the shift of 5 along z into
    // the base shape.
    shared->applyTransformationPermanent(translation(0, 0, 5));
    EXPECT_FALSE(shared->hasModifiedShape());
    // setTopoShape() throws on a model that shares its presentation, so getting through proves
    // that the sharing has ended.
    EXPECT_NO_THROW(shared->setTopoShape(shared->getOriginalTopoShape())); // own now
    const TopoDS_Shape base = shared->getOriginalTopoShape();
    EXPECT_NEAR(volumeOf(base), PLATE - M_PI * 25 * 20, 1e-3);
    EXPECT_NEAR(boxOf(base).CornerMin().Z(), 5.0, 1e-6);
    // With no modified shape left, the current shape is the base itself, not a copy of it.
    EXPECT_TRUE(shared->getCurrentTopoShape().IsSame(base));
    // The model it shared with keeps its own shape.
    EXPECT_NEAR(volumeOf(original->getCurrentTopoShape()), PLATE, 1e-6);
}
