// A click into the empty part of a real 3D scene: the designer picks nothing, and the window selects the
// project's root in the model tree in place of the composition selected before.

#include "mainframeclickssupport.h"
#include "realtabsupport.h"

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include <BRepPrimAPI_MakeBox.hxx>
#include <QWindow>
#include <V3d_View.hxx>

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

    ZOK_TRY_VERIFY(tree->selectedItems().size() == 1 && tree->selectedItems().first() == tree->topLevelItem(0), 30000);
    EXPECT_FALSE(p.project->selector()->hasSelectedObjects3D());
    // The project's own selected mark is not checked here: the 3D view ends an empty press with a
    // zero-size band on release, which clears the mark again after the click has updated the tree.
}

TEST(MainFrameClicksGl, aPressAndDragOnAnUnselectedPartSelectsAndMovesItInOneGesture)
{
    viewtest::SettingsScope settings;
    ClicksWindow w;
    auto project = std::make_shared<SwitchboardProject>(false);
    project->setProjectName(QStringLiteral("Drag project"));
    CompositionPtr parts[2];
    for (int i = 0; i < 2; ++i) {
        parts[i] = namedComposition(QStringLiteral("Part %1").arg(i + 1));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(i * 100.0 - 70, -20, 0), 40, 40, 10).Shape());
        parts[i]->addModel(model);
        project->addComposition(parts[i], false);
    }
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, project, designer));
    w->initializeDesignerSignals(designer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    auto* d3 = qobject_cast<Designer3D*>(designer);
    ASSERT_NE(d3, nullptr);
    XOC3DCore* core = d3->getXOC3DCore();
    if (!core || core->getView().IsNull())
        GTEST_SKIP() << "No OpenGL view can be made on this display";
    project->updateContext();
    const Handle(V3d_View) view = core->getView();
    view->SetProj(0, 0, 1);
    view->SetUp(0, 1, 0);
    view->FitAll(0.1, false);
    view->Redraw();
    const auto pixelOf = [&view](const gp_Pnt& p) {
        Standard_Integer x = 0, y = 0;
        view->Convert(p.X(), p.Y(), p.Z(), x, y);
        return QPoint(x, y);
    };
    const auto offset = [](const CompositionPtr& c) { return c->getPlacement().getLocation().Magnitude(); };
    const auto drag = [core](const QPoint& from, const QPoint& to) {
        QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(core, &move);
        }
        QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, to);
    };

    // Nothing selected: one press-and-drag on the first part selects it and moves it.
    const QPoint onFirst = pixelOf(gp_Pnt(-50, 0, 10));
    drag(onFirst, onFirst + QPoint(0, -40));
    EXPECT_TRUE(project->selector()->getSelectedObjects3D().contains(parts[0]));
    EXPECT_GT(offset(parts[0]), 1.0) << "the first press-and-drag moved the part";
    EXPECT_NEAR(offset(parts[1]), 0.0, 1e-9);

    // With the first selected, a press-and-drag on the second takes the second alone and moves it.
    const double firstMoved = offset(parts[0]);
    const QPoint onSecond = pixelOf(gp_Pnt(50, 0, 10));
    drag(onSecond, onSecond + QPoint(0, -40));
    EXPECT_TRUE(project->selector()->getSelectedObjects3D().contains(parts[1]));
    EXPECT_FALSE(project->selector()->getSelectedObjects3D().contains(parts[0]));
    EXPECT_GT(offset(parts[1]), 1.0);
    EXPECT_NEAR(offset(parts[0]), firstMoved, 1e-9);
}

} // namespace
