// The 3D designer's editing on a real kernel viewer in a real X window (xcb on the test command's
// display, Mesa): picking levels, clicks and bands on compositions and groups, keyboard moves, drags,
// the active plane, 3D dimensions, bonds, the composition under a model-view point and fading.
#include "viewtestsupport.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/point3.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/rotationorbit.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/animations/transparencyanimation.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/settings/types/typedouble.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <V3d_View.hxx>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace viewtest;
using compositiontest::ShapedComposition;

namespace {

const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

/// A composition of the scene: a box model of its own (or none) and a presentation of it displayed in the
/// designer's context, registered so that picks map back to the composition.
class SceneComposition : public ShapedComposition
{
public:
    static std::shared_ptr<SceneComposition> make() { return std::make_shared<SceneComposition>(); }
    void setLibrary(bool on) { cuid.setLibraryKey(on ? 3 : -1); }
};
using ScenePtr = std::shared_ptr<SceneComposition>;

class Designer3DEditOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        project = makeProject();
        try {
            designer.reset(new Designer3D(project, nullptr));
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        designer->resize(400, 300);
        designer->show();
        if (!QTest::qWaitForWindowExposed(designer.get()))
            GTEST_SKIP() << "The window was never exposed";
        core = designer->getXOC3DCore();
        if (!core || core->getView().IsNull())
            GTEST_SKIP() << "No OpenGL view can be made on this display";
        context = designer->getContext();
        project->setContext(context, designer->getContextMutex());
        project->setView(core->getView());
        project->selector()->setContext(context, designer->getContextMutex());
        view = core->getView();
    }

    void TearDown() override
    {
        for (const auto& shape : presentations)
            Composition::disconnect(shape);
        if (!context.IsNull())
            context->RemoveAll(false);
        designer.reset();
    }

    /// A top-level composition with a box, shown, in the project.
    ScenePtr addBox(const gp_Pnt& corner, double dx, double dy, double dz)
    {
        ScenePtr c = SceneComposition::make();
        c->attachModel(BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape());
        project->addComposition(c, false);
        present(c, c);
        return c;
    }

    /// Shows the composition's box models and registers them for the composition and its ancestors.
    void present(const CompositionPtr& composition, const CompositionPtr& owner)
    {
        for (const auto& model : composition->getAllModels()) {
            Handle(AIS_Shape) shape = new AIS_Shape(model->getCurrentTopoShape());
            context->Display(shape, AIS_Shaded, 0, false);
            Composition::connect(shape, owner);
            presentations.append(shape);
        }
    }

    /// Front view (looking along -Z, up Y) fitted to the scene.
    void frontView()
    {
        view->SetProj(V3d_Zpos);
        view->SetUp(V3d_Yneg);
        view->SetProj(0, 0, 1);
        view->SetUp(0, 1, 0);
        view->FitAll(0.1, false);
        view->Redraw();
    }

    QPoint pixelOf(const gp_Pnt& p)
    {
        Standard_Integer x = 0, y = 0;
        view->Convert(p.X(), p.Y(), p.Z(), x, y);
        return QPoint(x, y);
    }

    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(core, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(core, Qt::LeftButton, modifiers, at);
    }

    void band(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(core, &move);
        QMouseEvent move2(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(core, &move2);
        QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, to);
    }

    bool selected(const std::shared_ptr<Object3D>& object)
    {
        return project->selector()->getSelectedObjects3D().contains(object);
    }

    /// The selection modes active on the presentation.
    QList<int> activeModes(const Handle(AIS_InteractiveObject) & object)
    {
        TColStd_ListOfInteger modes;
        context->ActivatedModes(object, modes);
        QList<int> result;
        for (TColStd_ListOfInteger::Iterator it(modes); it.More(); it.Next())
            result << it.Value();
        std::sort(result.begin(), result.end());
        return result;
    }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    XOC3DCore* core = nullptr;
    Handle(AIS_InteractiveContext) context;
    Handle(V3d_View) view;
    QList<Handle(AIS_Shape)> presentations;
};

} // namespace

TEST_F(Designer3DEditOnX, selectionModesActivateTheirPickLevelOnEveryShape)
{
    addBox(gp_Pnt(-60, -20, 0), 40, 40, 10);
    addBox(gp_Pnt(20, -20, 0), 40, 40, 10);
    ASSERT_EQ(int(designer->getSelectionMode()), 0);
    struct Case
    {
        int mode;
        QList<int> modes;
        bool band;
    };
    const Case cases[] = {{6, {2}, false}, {6, {2}, false}, {15, {1}, false}, {3, {4}, false},
                          {0, {0}, true},  {21, {0}, true}, {16, {0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        designer->setSelectionMode(Designer::SelectionMode(c.mode));
        EXPECT_EQ(int(designer->getSelectionMode()), c.mode);
        EXPECT_EQ(designer->isRectangleSelectionEnable(), c.band);
        for (const auto& shape : presentations)
            EXPECT_EQ(activeModes(shape), c.modes);
    }
    // The current mode again changes nothing, not even a level switched by hand.
    designer->setSelectionMode(Designer::SelectionMode(6));
    context->Activate(presentations.first(), 4);
    designer->setSelectionMode(Designer::SelectionMode(6));
    EXPECT_EQ(activeModes(presentations.first()), (QList<int>{2, 4}));
}

TEST_F(Designer3DEditOnX, clicksSelectCompositionsAndGroups)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    frontView();
    const QPoint onA = pixelOf(gp_Pnt(-50, 0, 10));
    const QPoint onB = pixelOf(gp_Pnt(50, 0, 10));

    click(onA);
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    click(onB, Qt::ControlModifier);
    ASSERT_TRUE(selected(a));
    ASSERT_TRUE(selected(b));
    // A plain click on a selected composition keeps the whole selection.
    click(onA);
    EXPECT_TRUE(selected(a));
    EXPECT_TRUE(selected(b));
    // Control on a selected one takes only it away.
    click(onA, Qt::ControlModifier);
    EXPECT_FALSE(selected(a));
    EXPECT_TRUE(selected(b));

    // Grouped: the click selects the group, Control-click on the member again unselects the group.
    auto group = project->addCompositionGroup(QList<std::shared_ptr<Object3D>>{a, b}, nullptr);
    ASSERT_TRUE(group);
    project->selector()->unselectAllObjects3D();
    click(onA);
    EXPECT_TRUE(selected(group));
    click(onA, Qt::ControlModifier);
    EXPECT_FALSE(selected(group));
}

TEST_F(Designer3DEditOnX, bandsSelectByCrossingOrWindow)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    frontView();
    // Right to left touching part of A.
    band(pixelOf(gp_Pnt(-40, 30, 10)), pixelOf(gp_Pnt(-60, -30, 10)));
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    project->selector()->unselectAllObjects3D();
    // Left to right over all of A and half of B: A only.
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(50, -30, 10)));
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    // A group only when all its members lie inside.
    auto group = project->addCompositionGroup(QList<std::shared_ptr<Object3D>>{a, b}, nullptr);
    project->selector()->unselectAllObjects3D();
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(50, -30, 10)));
    EXPECT_FALSE(selected(group));
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(80, -30, 10)));
    EXPECT_TRUE(selected(group));
}
