// What the document's own operations owe the display: replacing a composition rebuilds the snapping
// lists, a copy hides front elements as its source does, a switchboard project leaves the context.

#include "core/model/models/figures/point3.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"

#include "bondsnapsupport.h"
#include "compositionshapes.h"
#include "projecttestsupport.h"
#include "standins.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <QMutex>

namespace {

using compositiontest::ShapedComposition;

// The bond joins its own type, so two bonds made here are partners of each other.
std::shared_ptr<CompositionBond> railAt(const std::shared_ptr<Composition>& owner, const gp_Pnt& p)
{
    auto bond = std::make_shared<CompositionBond>(std::make_shared<Point3>(p));
    BondComplexType rail;
    rail.addType(QStringLiteral("rail"));
    bond->setBondComplexType(rail);
    bond->setConnectsWith({rail});
    bond->setDepth(BondDepth(1, BondDepth::Equal));
    owner->addCompositionBond(bond);
    return bond;
}

// Bonds are compared by pointer. The replacement stands in the same place with an equal bond, so
// the lists tell the old bond from the fresh one by identity alone.
TEST(ProjectDisplayLinks, replacingACompositionRebuildsTheSnappingLists)
{
    compositiontest::silenceKernel();
    // The reset takes no project: it works on snapping state shared between tests, which is why it
    // runs at the start and again at the end.
    bondsnaptest::resetSnapping();
    auto project = std::make_shared<SwitchboardProject>(true);
    auto moving = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    auto resting = ShapedComposition::withBox(gp_Pnt(10, 0, 0), 1, 1, 1);
    project->addComposition(moving, false);
    project->addComposition(resting, false);
    railAt(moving, gp_Pnt(0, 0, 0));
    const auto old = railAt(resting, gp_Pnt(10, 0, 0));
    // The selection decides the sides: bonds of the selected composition are the moving ones, the
    // others are possible targets. It must be made before the lists are built.
    project->selector()->selectObject3D(moving, SelectionModes::ControlSelection);
    project->initializeSnappingLists();
    ASSERT_EQ(project->getSnappToList(), QList<std::shared_ptr<CompositionBond>>{old});

    auto replacement = ShapedComposition::withBox(gp_Pnt(10, 0, 0), 1, 1, 1);
    // The bond has to be on the replacement before the exchange, since replaceComposition rebuilds
    // the lists itself and no further call is made here.
    const auto fresh = railAt(replacement, gp_Pnt(10, 0, 0));
    ASSERT_TRUE(project->replaceComposition(resting, replacement));
    EXPECT_EQ(project->getSnappToList(), QList<std::shared_ptr<CompositionBond>>{fresh});
    EXPECT_FALSE(old->isDisplayed());
    project->clearSnappingLists();
    bondsnaptest::resetSnapping();
}

TEST(ProjectDisplayLinks, copyOfAProjectWithHiddenFrontElementsHidesThem)
{
    auto project = projecttest::OpenProject::make();
    auto front = projecttest::composition(QStringLiteral("front"));
    front->addOrUpdateParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("front"), true));
    project->addComposition(front, false);
    // Hiding is a state of the project as well as of its compositions, so the copy is checked for
    // both.
    project->hideFrontElements();
    const ProjectPtr copy = project->clone();
    ASSERT_EQ(copy->getCompositions(true).size(), 1);
    EXPECT_TRUE(copy->isFrontElementsHide());
    EXPECT_TRUE(copy->getCompositions(true).first()->areFrontElementsHidden());
}

TEST(ProjectDisplayLinks, switchboardProjectLeavesTheContextWhenDestroyed)
{
    ZOK_REQUIRE_VIEWER(viewer, false);
    QMutex mutex(QMutex::Recursive);
    // Declared outside the block, so it outlives the project and its counter can still be read.
    auto composition = std::make_shared<TestComposition>();
    {
        auto project = std::make_shared<SwitchboardProject>(true);
        project->addComposition(composition, false);
        project->setContext(viewer->context, &mutex);
        // Zeroed after the setup, so that the count covers the project's destruction alone.
        composition->clearContextCalls = 0;
    }
    EXPECT_EQ(composition->clearContextCalls, 1);
}

} // namespace
