// A click into the empty part of a real 3D scene: the designer picks nothing, and the window selects the
// project's root in the model tree in place of the composition selected before.

#include "mainframeclickssupport.h"
#include "realtabsupport.h"

#include "core/model/selectionmanager.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

namespace {

using namespace projecttest;
using namespace clickstest;

TEST(MainFrameClicksGl, aClickIntoEmptySpaceOfThe3DSceneSelectsTheProjectsRoot)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Project/Visible composition"), true);
    ClicksWindow w;
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, p.project, designer));
    w->initializeDesignerSignals(designer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    // A composition selected before, alone (its item is the tree's only selected one).
    p.project->setSelected(false);
    p.project->selector()->selectObject3D(p.user, SelectionModes::SingleSelection);
    w->refreshProjectTree();
    QTreeWidget* tree = w.modelTree();
    ASSERT_EQ(tree->selectedItems().size(), 1);
    ASSERT_EQ(objectAddress(tree->selectedItems().first()), p.user.get());

    // The models of the fixture have no shapes: the whole scene is empty space.
    const QPoint corner = designer->mapTo(w.get(), QPoint(12, 12));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);

    ZOK_TRY_VERIFY(tree->selectedItems().size() == 1 && tree->selectedItems().first() == tree->topLevelItem(0), 5000);
    EXPECT_FALSE(p.project->selector()->hasSelectedObjects3D());
    // The project's own selected mark is not checked here: the 3D view ends an empty press with a
    // zero-size band on release, which clears the mark again after the click has updated the tree.
}

} // namespace
