// Compositions dropped on a real 3D designer (kernel viewer in an X window): the drop point projected
// through the designer's view, the row of objects after the first, the view fitted to an empty scene;
// and their symbols put on two real electric designers gathered with the sheet designer by the test
// designer container.
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/fixtures.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/tests/gl/glsupport.h"
#include "core/x/xcore/xoc3dcore.h"
#include "testsupport/testenv.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace cmdtest;

namespace {

using Objects = QList<Object3DPtr>;

class CompositionDrops : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        designers = std::make_unique<ProjectDesigners>(bench.project);
        if (!designers->ready())
            GTEST_SKIP() << designers->reason.toStdString();
        bench.manager.addActiveDesigner(designers->designer3D.get());
        for (auto& electric : designers->electric)
            bench.manager.addActiveDesigner(electric.get());
    }

    void TearDown() override
    {
        waitDrained(bench.manager);
        if (designers && designers->designer3D) {
            bench.manager.removeActiveDesigner(designers->designer3D.get());
            for (auto& electric : designers->electric)
                bench.manager.removeActiveDesigner(electric.get());
        }
        designers.reset();
    }

    Designer3D* view() const { return designers->designer3D.get(); }

    /// Where the ray through the widget point meets the plane through the point facing the viewer.
    gp_Pnt underPoint(const QPoint& point, const gp_Pnt& through) const
    {
        return view()->getXCore()->screenToScenePosition(point.x(), point.y(), through);
    }

    Bench bench;
    std::unique_ptr<ProjectDesigners> designers;
};

} // namespace

TEST_F(CompositionDrops, threeObjectsLandUnderTheDropPointInARow)
{
    auto first = boxComposition("first", 20);
    auto second = boxComposition("second", 10);
    auto third = boxComposition("third", 5);
    third->translate(gp_Vec(-300, 40, 7), true);
    const QPoint drop(150, 120);
    auto command =
        std::make_shared<cmd::AddObject3D>(Objects{first, second, third}, view(), nullptr, drop, false, false, nullptr);

    // After the fit the first centre is under the drop point again.
    const gp_Pnt centre = first->getCenterOfGravity(true);
    EXPECT_LT(underPoint(drop, centre).Distance(centre), 1e-3);
    const Bnd_Box a = first->getBoundingBox(true, true);
    const Bnd_Box b = second->getBoundingBox(true, true);
    const Bnd_Box c = third->getBoundingBox(true, true);
    EXPECT_NEAR(b.CornerMin().X(), a.CornerMax().X(), 1e-6) << "the second starts where the first ends";
    EXPECT_NEAR(b.CornerMax().Y(), a.CornerMax().Y(), 1e-6);
    EXPECT_NEAR(b.CornerMax().Z(), a.CornerMax().Z(), 1e-6);
    EXPECT_NEAR(c.CornerMin().X(), b.CornerMax().X(), 1e-6);
    EXPECT_NEAR(c.CornerMax().Z(), a.CornerMax().Z(), 1e-6);

    bench.run(command);
    EXPECT_EQ(bench.project->getCompositions(false), (QList<CompositionPtr>{first, second, third}));
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_TRUE(third->isSelected()) << "with no parents only the last stays selected";
    EXPECT_TRUE(view()->getDisplayedNotEmpty());
}

TEST_F(CompositionDrops, aVoidBoxInTheMiddleLeavesItAndTheRestWhereTheyWere)
{
    auto first = boxComposition("first", 20);
    auto empty = std::make_shared<Composition>();
    auto last = boxComposition("last", 5);
    last->translate(gp_Vec(-300, 40, 7), true);
    const gp_Pnt lastCorner = last->getBoundingBox(true, true).CornerMin();
    const QPoint drop(200, 100);
    cmd::AddObject3D command(Objects{first, empty, last}, view(), nullptr, drop, false, false, nullptr);
    const gp_Pnt centre = first->getCenterOfGravity(true);
    EXPECT_LT(underPoint(drop, centre).Distance(centre), 1e-3) << "the first is placed";
    EXPECT_TRUE(last->getBoundingBox(true, true).CornerMin().IsEqual(lastCorner, 1e-9));
}

TEST_F(CompositionDrops, oneObjectWithANullParentChangesNeitherSelectionNorView)
{
    auto resting = boxComposition("resting", 20);
    bench.run(
        std::make_shared<cmd::AddObject3D>(Objects{resting}, view(), nullptr, QPoint(100, 100), false, false, nullptr));
    ASSERT_TRUE(resting->isSelected());
    const Handle(V3d_View) v = view()->getView();
    double x0, y0, z0;
    v->Eye(x0, y0, z0);
    const double scale = v->Scale();
    auto added = boxComposition("added", 5);
    bench.run(std::make_shared<cmd::AddObject3D>(nullptr, added, view(), false, nullptr));
    EXPECT_TRUE(bench.project->contains(added));
    EXPECT_TRUE(resting->isSelected());
    EXPECT_FALSE(added->isSelected());
    double x1, y1, z1;
    v->Eye(x1, y1, z1);
    EXPECT_TRUE(gp_Pnt(x0, y0, z0).IsEqual(gp_Pnt(x1, y1, z1), 1e-9));
    EXPECT_DOUBLE_EQ(v->Scale(), scale);
}

TEST_F(CompositionDrops, theFirstObjectOfAProjectIsFittedIntoTheViewAndPresetViewsRefit)
{
    // A block or a cylinder from the menu comes without a drop point: before, the camera stayed where
    // it was and sat inside a large block, the view looking empty until Fit view.
    auto block = boxComposition("block", 2000);
    block->translate(gp_Vec(3000, -1500, 800), true);
    const Handle(V3d_View) v = view()->getView();
    const QSize size = view()->getXOC3DCore()->size();
    auto shownWhole = [&] {
        double x0, y0, z0, x1, y1, z1;
        block->getBoundingBox(true, true).Get(x0, y0, z0, x1, y1, z1);
        int umin = INT_MAX, vmin = INT_MAX, umax = INT_MIN, vmax = INT_MIN;
        for (int corner = 0; corner < 8; ++corner) {
            int u = 0, w = 0;
            v->Convert((corner & 1) ? x1 : x0, (corner & 2) ? y1 : y0, (corner & 4) ? z1 : z0, u, w);
            umin = std::min(umin, u);
            vmin = std::min(vmin, w);
            umax = std::max(umax, u);
            vmax = std::max(vmax, w);
        }
        // Every corner in the view and the block not a speck in it.
        return umin >= 0 && vmin >= 0 && umax <= size.width() && vmax <= size.height() &&
               std::max(umax - umin, vmax - vmin) > std::min(size.width(), size.height()) / 3;
    };
    // The project shows its compositions in the designer's view, as an open project's do.
    bench.project->setContext(view()->getContext(), view()->getContextMutex());
    bench.project->setView(view()->getView());
    ASSERT_TRUE(bench.project->isScene3DEmpty());
    bench.run(std::make_shared<cmd::AddObject3D>(Objects{block}, view(), nullptr, false, false, nullptr, false));
    ASSERT_TRUE(bench.project->contains(block));
    EXPECT_TRUE(zoktest::waitUntil(shownWhole, 10000)) << "the first object is fitted into the view";

    // A preset view turns the camera and fits again, here after the view was moved off the block.
    for (const Designer::CameraView preset : {Designer::VIEW_LEFT, Designer::VIEW_TOP, Designer::VIEW_ISOMETRIC}) {
        v->SetScale(v->Scale() * 20.0);
        v->Panning(5000, 5000);
        ASSERT_FALSE(shownWhole());
        view()->setCameraView(preset);
        EXPECT_TRUE(zoktest::waitUntil(shownWhole, 10000)) << "preset view " << int(preset);
    }
    view()->getContext()->RemoveAll(false);
}

TEST_F(CompositionDrops, symbolsReachBothRealElectricDesignersAndLeaveOnUndo)
{
    auto device = boxComposition("device", 10);
    device->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
    const Snapshot before = snapshot(*bench.project);
    auto command = std::make_shared<cmd::AddObject3D>(Objects{device}, view(), nullptr, QPoint(120, 90), false, true,
                                                      &designers->container);
    bench.run(command);
    ASSERT_EQ(command->getPostRelationCommands().size(), 6);
    for (const auto& scheme : designers->schemes) {
        ASSERT_EQ(scheme->getElectricElements().size(), 1);
        EXPECT_EQ(scheme->getElectricElements().first()->getParentComposition(), device);
        EXPECT_EQ(scheme->getElectricNodes().size(), 2);
    }
    bench.undo();
    for (const auto& scheme : designers->schemes) {
        EXPECT_TRUE(scheme->getElectricElements().isEmpty());
        EXPECT_TRUE(scheme->getElectricNodes().isEmpty());
    }
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}
