// Resizing a composition shown on a real 3D designer (kernel viewer in an X window): the mounting
// bonds in the moved part of the composition move with it and come back on undo, and the designer
// ends without its busy overlay.
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"

#include "command/cmd/composition/resizecomposition.h"
#include "core/model/models/figures/point3.h"
#include "core/model/tests/compositionshapes.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using namespace cmdtest;
using compositiontest::ShapedComposition;
using BondPtr = std::shared_ptr<CompositionBond>;

namespace {

class ResizeOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        designers = std::make_unique<ProjectDesigners>(bench.project);
        if (!designers->ready())
            GTEST_SKIP() << designers->reason.toStdString();
        bench.manager.addActiveDesigner(designers->designer3D.get());
    }

    void TearDown() override
    {
        waitDrained(bench.manager);
        if (designers && designers->designer3D)
            bench.manager.removeActiveDesigner(designers->designer3D.get());
        designers.reset();
    }

    /// X of every active bond's point, ascending.
    static QList<double> activeBondXs(const std::shared_ptr<ShapedComposition>& composition)
    {
        QList<double> xs;
        for (const BondPtr& bond : *composition->getCompositionBonds())
            if (bond->isActive() && bond->getFigure() && !bond->getFigure()->as_points().isEmpty())
                xs << bond->getFigure()->as_points().first()->X();
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    static void expectXs(const QList<double>& actual, const QList<double>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual.at(i), expected.at(i), 1e-4) << "bond " << i;
    }

    Bench bench;
    std::unique_ptr<ProjectDesigners> designers;
};

} // namespace

TEST_F(ResizeOnX, bondsInTheMovedPartMoveAndComeBackOnUndo)
{
    // A 200 x 50 x 20 plate, X mutable in [20, 80]: shortening it by 50 moves everything right of 80.
    auto plate = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 200, 50, 20);
    plate->setCompositionName(QStringLiteral("plate"));
    plate->setMutable(true, false, false);
    plate->resetDimensionsToOriginal(false);
    ASSERT_TRUE(plate->addMutableXArea(20, 80));
    compositiontest::adoptBond(plate, std::make_shared<Point3>(gp_Pnt(10, 25, 20)));
    compositiontest::adoptBond(plate, std::make_shared<Point3>(gp_Pnt(150, 25, 20)));
    bench.project->addComposition(plate, false);
    Designer3D* view = designers->designer3D.get();
    // Shown in the designer's view, as a loaded project's compositions are.
    Handle(AIS_InteractiveContext) context = view->getContext();
    plate->setContext(context, view->getContextMutex());
    plate->updateContext(true);
    bench.run(std::make_shared<cmd::ResizeComposition>(plate, 200, 50, 20, 150, 50, 20, view));
    EXPECT_FLOAT_EQ(plate->getXdimension(), 150.0f);
    expectXs(activeBondXs(plate), {10.0, 100.0});
    EXPECT_FALSE(plate->isBlocked());

    bench.undo();
    EXPECT_FLOAT_EQ(plate->getXdimension(), 200.0f);
    expectXs(activeBondXs(plate), {10.0, 150.0});
}
