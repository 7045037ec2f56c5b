// The 3D designer's editing on a real kernel viewer in a real X window (xcb on the test command's
// display, Mesa): picking levels, clicks and bands on compositions and groups, keyboard moves, drags,
// the active plane, 3D dimensions, bonds, the composition under a model-view point and fading.
#include "glsupport.h"
#include "viewtestsupport.h"

#include "core/model/compositiongroup.h"
#include "core/model/material.h"
#include "core/model/models/figures/point3.h"
#include "core/model/projects/arrow.h"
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
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <V3d_View.hxx>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace viewtest;
using compositiontest::ShapedComposition;

namespace {

/// A composition of the scene: a box model of its own (or none) and a presentation of it displayed in the
/// designer's context, registered so that picks map back to the composition.
class SceneComposition : public ShapedComposition
{
public:
    static std::shared_ptr<SceneComposition> make() { return std::make_shared<SceneComposition>(); }
    // The tests need just the difference between a library composition and a user one, so one key
    // stands for each state.
    void setLibrary(bool on) { cuid.setLibraryKey(on ? 3 : -1); }
};
using ScenePtr = std::shared_ptr<SceneComposition>;

// Holds a project and a shown designer that share one kernel context, view and mutex. A test adds
// boxes, points the camera with frontView(), turns scene points into pixels with pixelOf(), sends
// mouse events to the core and then asks the project's selector or the designer what happened. The
// camera must be set before pixels are computed, because a pixel is valid for one camera position
// only.
class Designer3DEditOnX : public ::testing::Test
{
protected:
    // Each skip leaves SetUp at once with the later members still null, so TearDown must cope with
    // a half-built fixture.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        project = makeProject();
        try {
            // A kernel viewer that cannot be made here raises Standard_Failure, which becomes a
            // skip instead of a failed test.
            designer.reset(new Designer3D(project, nullptr));
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        designer->resize(400, 300);
        designer->show();
        if (!QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs))
            GTEST_SKIP() << "The window was never exposed";
        core = designer->getXOC3DCore();
        if (!core || core->getView().IsNull())
            GTEST_SKIP() << "No OpenGL view can be made on this display";
        context = designer->getContext();
        // The project, its selector and the designer must work on the same context under the same
        // mutex. Otherwise a click in the view and the selection read by selected() would concern
        // different scenes.
        project->setContext(context, designer->getContextMutex());
        project->setView(core->getView());
        project->selector()->setContext(context, designer->getContextMutex());
        view = core->getView();
    }

    // Presentations are unregistered first, because the registration is made through static
    // functions and is not a member of this fixture. Then the context is emptied while the
    // designer still exists, and the designer goes last. The context is null when SetUp was
    // skipped early.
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
        // The box is registered for the composition itself, so a pick of it leads back to the
        // object that selected() is asked about.
        present(c, c);
        return c;
    }

    /// Shows the composition's box models and registers them for the composition and its ancestors.
    void present(const CompositionPtr& composition, const CompositionPtr& owner)
    {
        for (const auto& model : composition->getAllModels()) {
            // Displayed shaded with selection level 0 active and without a viewer update; the
            // redraw comes with frontView().
            Handle(AIS_Shape) shape = new AIS_Shape(model->getCurrentTopoShape());
            context->Display(shape, AIS_Shaded, 0, false);
            Composition::connect(shape, owner);
            // Kept so that TearDown can unregister it and tests can look at the levels of each
            // shape.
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
        // The fit changes the scale and centre, so pixels taken from pixelOf() before this call no
        // longer hold.
        view->FitAll(0.1, false);
        view->Redraw();
    }

    QPoint pixelOf(const gp_Pnt& p)
    {
        // Projects a scene point to window pixels with the present camera. The depth is lost: in
        // the front view (-50, 0, 0) and (-50, 0, 10) give the same pixel.
        Standard_Integer x = 0, y = 0;
        view->Convert(p.X(), p.Y(), p.Z(), x, y);
        return QPoint(x, y);
    }

    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The pointer comes to the point before it presses (the view core keeps its last position).
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
        QCoreApplication::sendEvent(core, &move);
        // Press and release fall on the same pixel with no move between them, which keeps the
        // gesture a click and not a band or a drag.
        QTest::mousePress(core, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(core, Qt::LeftButton, modifiers, at);
    }

    // Draws a rubber band in two moves with the button held, first to the middle and then to the
    // end. The direction counts: a band from right to left takes what it touches, one from left to
    // right what it encloses.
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
        // Groups are asked for in the same way as compositions, since both are Object3D.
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
        // Sorted so that a comparison with an expected list does not depend on the order in which
        // the context reports the levels.
        std::sort(result.begin(), result.end());
        return result;
    }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer;
    // Borrowed from the designer and not deleted here; it must not be used after the designer is
    // reset.
    XOC3DCore* core = nullptr;
    Handle(AIS_InteractiveContext) context;
    Handle(V3d_View) view;
    // Holds the shapes shown by present() and those a test shows by hand. A presentation
    // registered elsewhere has to be unregistered by its test.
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
    // Each row gives a designer mode, the kernel levels it must leave active and whether bands are
    // allowed. For AIS_Shape, level 0 is the whole shape, 1 its vertices, 2 its edges and 4 its
    // faces. Mode 6 comes twice to show that repeating it does not change the outcome. Modes 0, 21
    // and 16 share level 0 but differ in bands, so the level alone does not decide that.
    const Case cases[] = {{6, {2}, false}, {6, {2}, false}, {15, {1}, false}, {3, {4}, false},
                          {0, {0}, true},  {21, {0}, true}, {16, {0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        designer->setSelectionMode(Designer::SelectionMode(c.mode));
        EXPECT_EQ(int(designer->getSelectionMode()), c.mode);
        EXPECT_EQ(designer->isRectangleSelectionEnable(), c.band);
        // Every box is checked, as a mode has to reach the whole scene and not just the first
        // shape.
        for (const auto& shape : presentations)
            EXPECT_EQ(activeModes(shape), c.modes);
    }
    // The current mode again changes nothing, not even a level switched by hand.
    designer->setSelectionMode(Designer::SelectionMode(6));
    context->Activate(presentations.first(), 4);
    designer->setSelectionMode(Designer::SelectionMode(6));
    // Had the second call run through again, level 4 would be gone and {2} alone would remain, as
    // in the table above.
    EXPECT_EQ(activeModes(presentations.first()), (QList<int>{2, 4}));
}

TEST_F(Designer3DEditOnX, clicksSelectCompositionsAndGroups)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    frontView();
    // Box A spans x from -70 to -30, so x = -50 on its top face z = 10 is its middle, well away
    // from the edges.
    const QPoint onA = pixelOf(gp_Pnt(-50, 0, 10));
    const QPoint onB = pixelOf(gp_Pnt(50, 0, 10));

    click(onA);
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    // Control adds to the selection. Both checks that follow are assertions because the next two
    // clicks need A and B selected together.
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
    // Cleared so that the next click starts from nothing, whatever grouping left selected.
    project->selector()->unselectAllObjects3D();
    click(onA);
    EXPECT_TRUE(selected(group));
    // The pointer is on member A, but the group is what gets toggled.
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
    // The band covers x from -60 to -40, inside A's -70 to -30, so it touches A without enclosing
    // it; B begins at 30.
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    project->selector()->unselectAllObjects3D();
    // Left to right over all of A and half of B: A only.
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(50, -30, 10)));
    // The band covers x from -80 to 50. A ends at -30 and is enclosed, while B runs from 30 to 70
    // and is cut.
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));

    // A group only when all its members lie inside.
    auto group = project->addCompositionGroup(QList<std::shared_ptr<Object3D>>{a, b}, nullptr);
    project->selector()->unselectAllObjects3D();
    // The first band ends at x = 50 and cuts B, so the group is refused even though A is enclosed.
    // The second ends at 80, beyond B's edge at 70, and the group is taken.
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(50, -30, 10)));
    EXPECT_FALSE(selected(group));
    band(pixelOf(gp_Pnt(-80, 30, 10)), pixelOf(gp_Pnt(80, -30, 10)));
    EXPECT_TRUE(selected(group));
}

TEST_F(Designer3DEditOnX, arrowKeysMoveTheSelectionByTheStep)
{
    SettingsScope settings;
    // The first number, 2.5, is the step that the table of keys below expects.
    settings.set(QStringLiteral("Designer3D/Keyboard move step [mm]"),
                 QVariant::fromValue(TypeDouble(2.5f, 0.1f, 10, 1, 0.1f)));
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    frontView();
    QSignalSpy reports(designer.get(), &Designer::signalSelectedObjectTranslated);

    // Nothing selected: nothing moves.
    QTest::keyClick(designer.get(), Qt::Key_Up);
    EXPECT_EQ(reports.count(), 0);

    project->selector()->selectObject3D(a, SelectionModes::SingleSelection);
    struct Case
    {
        Qt::Key key;
        double x, y, z;
    };
    // In the front view right is +X and up is +Y, so an arrow key changes one of these two by the
    // step and leaves Z alone. The four moves cancel out over the loop.
    const Case cases[] = {
        {Qt::Key_Up, 0, 2.5, 0}, {Qt::Key_Left, -2.5, 0, 0}, {Qt::Key_Down, 0, -2.5, 0}, {Qt::Key_Right, 2.5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        // Taken anew for each key, because the box stays where the key before put it.
        const gp_Vec before = a->getPlacement().getLocation();
        reports.clear();
        QTest::keyClick(designer.get(), c.key);
        // One key press gives one report, and the vector in it must agree with the move really
        // made, which is read from the placement below.
        ASSERT_EQ(reports.count(), 1);
        const gp_Vec reported = reports.at(0).at(0).value<gp_Vec>();
        EXPECT_NEAR(reported.X(), c.x, 1e-4);
        EXPECT_NEAR(reported.Y(), c.y, 1e-4);
        EXPECT_NEAR(reported.Z(), c.z, 1e-4);
        const gp_Vec moved = a->getPlacement().getLocation() - before;
        EXPECT_NEAR(moved.X(), c.x, 1e-4);
        EXPECT_NEAR(moved.Y(), c.y, 1e-4);
        // The running sum is zero again after the key, so nothing of a keyboard move is carried
        // over into the next one.
        EXPECT_NEAR(designer->getSummaryTranslation().Magnitude(), 0.0, 1e-9);
    }
    // With Shift held nothing moves.
    reports.clear();
    const gp_Vec before = a->getPlacement().getLocation();
    QTest::keyClick(designer.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_NEAR((a->getPlacement().getLocation() - before).Magnitude(), 0.0, 1e-9);
}

// Calls the designer's move handler directly with pixels. With the left button held a move is
// reported as a drag, without a button as a plain move, and in both cases the pixel of the last
// press is passed over in silence.
TEST_F(Designer3DEditOnX, dragReportsPointsOnTheActivePlaneButNotThePressPoint)
{
    addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    frontView();
    QSignalSpy drags(designer.get(), &Designer::signalDragTo);
    QSignalSpy moves(designer.get(), &Designer::signalMoveTo);
    const QPoint press(100, 100);
    QMouseEvent down(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent to the designer itself, so that it notes the press pixel the later moves are compared
    // with.
    QCoreApplication::sendEvent(designer.get(), &down);
    designer->designerMoveEvent(QPoint(120, 100), Qt::LeftButton, false);
    ASSERT_EQ(drags.count(), 1);
    const gp_Pnt p = drags.at(0).at(0).value<gp_Pnt>();
    // The point is found on the active plane and not on what is under the pointer; no plane has
    // been chosen yet, so z is 0.
    EXPECT_NEAR(p.Z(), 0.0, 1e-3); // on the plane z = 0
    // Back on the press pixel: the count of drags stays at 1.
    designer->designerMoveEvent(press, Qt::LeftButton, false);
    EXPECT_EQ(drags.count(), 1);
    designer->designerMoveEvent(QPoint(130, 90), Qt::NoButton, false);
    EXPECT_EQ(moves.count(), 1);
    // The press pixel is still remembered with the button up, so the count of moves stays at 1
    // too.
    designer->designerMoveEvent(press, Qt::NoButton, false);
    EXPECT_EQ(moves.count(), 1);
}

TEST_F(Designer3DEditOnX, faceInPlaneModeMakesTheActivePlane)
{
    addBox(gp_Pnt(-20, -20, 0), 40, 40, 5);
    frontView();
    // Mode 3 activates faces, so the click below picks the top face of the box at z = 5.
    designer->setSelectionMode(Designer::SelectionMode(3));
    QSignalSpy planes(designer.get(), &Designer::signalGetPlane);
    click(pixelOf(gp_Pnt(0, 0, 5)));
    float a = 0, b = 0, c = 0, d = 0;
    designer->getActivePlane(a, b, c, d);
    EXPECT_NEAR(a, 0.0f, 1e-5f);
    EXPECT_NEAR(b, 0.0f, 1e-5f);
    // The plane is held as ax + by + cz + d = 0. With c = 1, z = 5 gives d = -5; with c = -1 it
    // gives d = 5. Both satisfy d = -5c.
    EXPECT_NEAR(c * -5.0f, d, 1e-4f); // the plane z = 5, whatever the normal's sense
    EXPECT_NEAR(std::fabs(c), 1.0f, 1e-5f);
    planes.clear();
    // This pixel is in the empty corner of the window. The click reports a plane all the same, and
    // its fourth value is the d of the face picked before, so missing the box does not reset the
    // plane.
    click(QPoint(5, 5));
    ASSERT_GE(planes.count(), 1);
    EXPECT_NEAR(planes.last().at(3).toFloat(), d, 1e-4f);
}

TEST_F(Designer3DEditOnX, twoVerticesMeasureAndAThirdStartsAgain)
{
    // The boxes are placed so that the corners used below lie in the plane z = 0 on the top faces,
    // where the front view shows them: A gives (-10, 0, 0) and (0, 0, 0), B gives (10, 0, 0) and
    // (20, 0, 0).
    ScenePtr a = addBox(gp_Pnt(-10, -10, -10), 10, 10, 10); // vertex (0, 0, 0)
    ScenePtr b = addBox(gp_Pnt(10, 0, -10), 10, 10, 10);    // vertex (10, 0, 0)
    frontView();
    // Outside mode 15 the end of dimensioning does nothing.
    designer->setDimensioning3DOff();
    EXPECT_EQ(int(designer->getSelectionMode()), 0);

    // Switches to mode 15, in which vertices can be picked; setDimensioning3DOff() works in that
    // mode only.
    designer->setDimensioning3DOn();
    ASSERT_EQ(int(designer->getSelectionMode()), 15);
    QSignalSpy ends(designer.get(), &Designer3D::signalDimensioningEnd);
    click(pixelOf(gp_Pnt(0, 0, 0)));
    EXPECT_EQ(designer->getPickedDimensionVertexCount(), 1);
    click(pixelOf(gp_Pnt(10, 0, 0)));
    // The second vertex completes the pair: the end is signalled once and the pair yields two
    // dimensions.
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(designer->getDimensions()->size(), 2);
    // Being in the list is not enough; each dimension must also be displayed in the context.
    for (const Dimension& dimension : *designer->getDimensions())
        EXPECT_TRUE(context->IsDisplayed(dimension.shape()));

    // A third vertex starts again.
    click(pixelOf(gp_Pnt(-10, 0, 0)));
    // The third vertex removes the finished pair's dimensions and counts as the first vertex of a
    // new pair, hence 1 and not 0 or 3.
    EXPECT_EQ(designer->getDimensions()->size(), 0);
    EXPECT_EQ(designer->getPickedDimensionVertexCount(), 1);
    click(pixelOf(gp_Pnt(20, 0, 0)));
    ASSERT_EQ(designer->getDimensions()->size(), 2);

    // Leaving the mode keeps them shown; a move clears them.
    designer->setDimensioning3DOff();
    EXPECT_EQ(int(designer->getSelectionMode()), 0);
    EXPECT_EQ(designer->getDimensions()->size(), 2);
    // Leaving the mode forgets the picked vertices, though the dimensions themselves stay.
    EXPECT_EQ(designer->getPickedDimensionVertexCount(), 0);
    project->selector()->selectObject3D(a, SelectionModes::SingleSelection);
    // A dimension measures where the parts stood, so moving a part takes the dimensions away.
    EXPECT_TRUE(designer->translateSelectedCompositions(gp_Vec(1, 0, 0)));
    EXPECT_EQ(designer->getDimensions()->size(), 0);

    // A press on empty space with dimensions shown unselects all and removes them.
    designer->setDimensioning3DOn();
    click(pixelOf(gp_Pnt(0, 0, 0)));
    click(pixelOf(gp_Pnt(10, 0, 0)));
    ASSERT_EQ(designer->getDimensions()->size(), 2);
    designer->setDimensioning3DOff();
    // Something has to be selected, or the check that the click on empty space unselects would
    // prove nothing.
    project->selector()->selectObject3D(b, SelectionModes::SingleSelection);
    click(QPoint(3, 3));
    EXPECT_FALSE(project->selector()->hasSelectedObjects3D());
    EXPECT_EQ(designer->getDimensions()->size(), 0);
}

TEST_F(Designer3DEditOnX, compositionAtAModelViewPointAndTheCameraComesBack)
{
    // enclosure (library, box) > sub-assembly (user, no models) > bolt (library, box above the enclosure)
    auto enclosure = SceneComposition::make();
    enclosure->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 100, 10).Shape());
    enclosure->setLibrary(true);
    auto sub = SceneComposition::make();
    auto bolt = SceneComposition::make();
    bolt->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(40, 40, 10), 10, 10, 20).Shape());
    bolt->setLibrary(true);
    enclosure->attachChild(sub);
    sub->attachChild(bolt);
    project->addComposition(enclosure, false);
    // Written out instead of calling present(), which gives one owner to every model. The list
    // holds the bolt's model as well as the enclosure's, and a pick must lead to the composition
    // that the model belongs to.
    for (const auto& model : enclosure->getAllModels()) {
        Handle(AIS_Shape) shape = new AIS_Shape(model->getCurrentTopoShape());
        context->Display(shape, AIS_Shaded, 0, false);
        Composition::connect(shape,
                             model == bolt->getAllModels().first() ? CompositionPtr(bolt) : CompositionPtr(enclosure));
        presentations.append(shape);
    }
    // A slanting view, unlike one straight down on the point asked about, so a camera that was not
    // put back would show in the comparisons.
    view->SetProj(1, 1, 1);
    view->FitAll(0.2, false);
    const gp_Pnt eye = view->Camera()->Eye(), centre = view->Camera()->Center();
    const double scale = view->Camera()->Scale();
    // Run after the queries, since each may move the camera to do its pick and must restore eye,
    // centre and scale before it returns.
    auto cameraKept = [&] {
        EXPECT_LT(view->Camera()->Eye().Distance(eye), 1e-6);
        EXPECT_LT(view->Camera()->Center().Distance(centre), 1e-6);
        EXPECT_NEAR(view->Camera()->Scale(), scale, 1e-9);
    };

    // The enclosure covers 0 to 100 on both axes, so nothing lies at (500, 500) and the list is
    // empty.
    EXPECT_TRUE(designer->getCompositionAt(500, 500, 0, gp_Quaternion(), false, false, true).isEmpty());
    cameraKept();
    // The bolt covers 40 to 50 on both axes, so (45, 45) is over it. Bolt and enclosure are
    // library compositions; with the second flag off, the answer is the top-level enclosure and
    // not the bolt that was hit.
    EXPECT_EQ(designer->getCompositionAt(45, 45, 0, gp_Quaternion(), false, false, true),
              QList<CompositionPtr>{enclosure});
    cameraKept();
    // With the second flag on, the same point gives the sub-assembly: the bolt is a library part,
    // and the user composition that holds it is returned, although it has no model of its own.
    EXPECT_EQ(designer->getCompositionAt(45, 45, 0, gp_Quaternion(), false, true, true), QList<CompositionPtr>{sub});
    cameraKept();
    // Over the enclosure only.
    EXPECT_EQ(designer->getCompositionAt(10, 10, 0, gp_Quaternion(), false, false, true),
              QList<CompositionPtr>{enclosure});
    // The query must not leave the project's front elements hidden either.
    EXPECT_FALSE(project->isFrontElementsHide());
}

TEST_F(Designer3DEditOnX, orbitsTakeTheClickAndLimitTheRotation)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, -20), 40, 40, 40);
    frontView();
    project->selector()->selectObject3D(a, SelectionModes::SingleSelection);
    // A is selected, but while no orbits are shown a rotation is refused and false comes back.
    EXPECT_FALSE(designer->rotateSelectedCompositions(gp_Quaternion(gp_Vec(0, 0, 1), 0.1)));
    designer->enableRotationOrbits(a);
    ASSERT_TRUE(designer->areRotationOrbitsShown());
    // Fitted again because the rings extend the scene, and the pixels must be taken after that.
    view->FitAll(0.1, false);
    view->Redraw();
    // Seen along Z the Y ring is a horizontal line through the centre; its ends lie at the ring's radius.
    QPoint ring;
    bool found = false;
    // Walks along the pixel row of the centre in steps of 2 until some pixel has the ring under
    // it. The row is right because the ring is seen edge-on there.
    for (int x = 0; x < 400 && !found; x += 2) {
        context->MainSelector()->Pick(x, pixelOf(gp_Pnt(0, 0, 0)).y(), view);
        // The kernel numbers its hits from 1. All hits at the pixel are looked at, since the ring
        // need not be the first of them.
        for (int r = 1; r <= context->MainSelector()->NbPicked(); ++r) {
            auto ringPart = context->MainSelector()->Picked(r)->Selectable();
            // A copy is asked which ring the presentation belongs to, so that the designer's own
            // orbit still has nothing chosen by the search when the real click comes.
            RotationOrbit probe = *designer->getRotationOrbit();
            probe.select(Handle(AIS_InteractiveObject)::DownCast(ringPart));
            if (probe.getSelection() == RotationOrbit::Y_RING) {
                ring = QPoint(x, pixelOf(gp_Pnt(0, 0, 0)).y());
                found = true;
                break;
            }
        }
    }
    ASSERT_TRUE(found) << "no pixel of the Y ring";
    click(ring);
    EXPECT_EQ(designer->getRotationOrbit()->getSelection(), RotationOrbit::Y_RING);
    EXPECT_TRUE(selected(a)); // the selection is left as it was

    // Read after the click and before the rotation, as the expected value is built on it.
    const gp_Quaternion old = designer->getSummaryRotation();
    gp_Quaternion q(0.1, 0.2, 0.3, 0.9);
    EXPECT_TRUE(designer->rotateSelectedCompositions(q));
    // With the Y ring chosen the X and Z parts are dropped: (0.1, 0.2, 0.3, 0.9) becomes (0, 0.2,
    // 0, 0.9), which is applied on top of the old rotation.
    const gp_Quaternion expected = gp_Quaternion(0, 0.2, 0, 0.9).Multiplied(old);
    const gp_Quaternion got = designer->getSummaryRotation();
    EXPECT_NEAR(got.X(), expected.X(), 1e-9);
    EXPECT_NEAR(got.Y(), expected.Y(), 1e-9);
    EXPECT_NEAR(got.Z(), expected.Z(), 1e-9);
    EXPECT_NEAR(got.W(), expected.W(), 1e-9);
    designer->disableRotationOrbits();
    // Without the orbits the same call is refused again, although A is still selected.
    EXPECT_FALSE(designer->rotateSelectedCompositions(q));
}

namespace {

std::shared_ptr<CompositionBond> pointBond(const CompositionPtr& owner, const gp_Pnt& p)
{
    return compositiontest::adoptBond(owner, std::make_shared<Point3>(p, true));
}

} // namespace

TEST_F(Designer3DEditOnX, choosingInModeTwentyOneOffersOwnBondsAndAllOfTheOthers)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    auto aChild = SceneComposition::make();
    a->attachChild(aChild);
    auto bChild = SceneComposition::make();
    b->attachChild(bChild);
    auto a1 = pointBond(a, gp_Pnt(-50, 0, 10));
    pointBond(aChild, gp_Pnt(-40, 0, 10)); // a child's bond of the chosen composition is not offered
    auto b1 = pointBond(b, gp_Pnt(50, 0, 10));
    auto c1 = pointBond(bChild, gp_Pnt(60, 0, 10));

    designer->setChoosingBondsModeOn(a);
    // Outside mode 21 the chosen composition's own bond is the whole offer; neither its child's
    // nor B's bonds appear.
    EXPECT_EQ(*designer->getBondsToDisplay(), (QList<CompositionBondPtr>{a1}));
    designer->setSelectionMode(Designer::SelectionMode(21));
    // A copy, because the next change of mode recomputes the designer's list. Of the four bonds
    // made above three are offered: A's own, B's and that of B's child.
    const QList<CompositionBondPtr> offered = *designer->getBondsToDisplay();
    EXPECT_EQ(offered.size(), 3);
    EXPECT_TRUE(offered.contains(a1));
    EXPECT_TRUE(offered.contains(b1));
    EXPECT_TRUE(offered.contains(c1));
    // Leaving mode 21 recomputes the list.
    designer->setSelectionMode(Designer::SelectionMode(0));
    // Compared as a whole list, so a bond left over from mode 21 would fail here.
    EXPECT_EQ(*designer->getBondsToDisplay(), (QList<CompositionBondPtr>{a1}));
    designer->setChoosingBondsModeOff();
    EXPECT_TRUE(designer->getBondsToDisplay()->isEmpty());
}

TEST_F(Designer3DEditOnX, aClickChoosesTheFrontBondOrTheLaterOne)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    frontView();
    core->rescaleData();
    // The two boxes' centres are 100 apart, so with a reach of 5 a click on one cannot take a bond
    // of the other.
    CompositionBond::setSnappingRadius(5.0f); // B lies far out of reach
    QList<CompositionBondPtr> chosen;
    QObject::connect(designer.get(), &Designer3D::signalSelectedCompositionBond,
                     [&chosen](CompositionBondPtr bond) { chosen << bond; });

    // The front bond is listed second: the later one wins as it is not behind.
    auto back = pointBond(a, gp_Pnt(-50, 0, 0));
    auto front = pointBond(a, gp_Pnt(-50, 0, 10));
    designer->setChoosingBondsModeOn(a);
    click(pixelOf(gp_Pnt(-50, 0, 10)));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), front);
    EXPECT_TRUE(front->isSelected());
    // Choosing a bond selects the composition it belongs to as well.
    EXPECT_TRUE(selected(a));

    // Listed the other way round the bond behind does not replace the front one.
    a->getCompositionBonds()->clear();
    a->getCompositionBonds()->append(front);
    a->getCompositionBonds()->append(back);
    // The composition's list was changed directly, so the designer has to rebuild its own list
    // before the click; otherwise the old order would be tried.
    designer->updateBondsToDisplay();
    chosen.clear();
    click(pixelOf(gp_Pnt(-50, 0, 10)));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), front);
    EXPECT_FALSE(back->isSelected());

    // Moved sideways (still in reach) the later one is chosen.
    a->getCompositionBonds()->clear();
    // The new bond joins the list and the front one is then put before it, so the order is front,
    // side. Side lies 0.5 away and 10 deeper, yet it is chosen: being behind rules a bond out only
    // when it lies in line with the one already taken.
    auto side = pointBond(a, gp_Pnt(-49.5, 0, 0));
    a->getCompositionBonds()->prepend(front);
    designer->updateBondsToDisplay();
    chosen.clear();
    click(pixelOf(gp_Pnt(-50, 0, 10)));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), side);

    // Nothing in reach: compositions are selected instead.
    chosen.clear();
    // The click is 100 away from A's bonds, beyond the reach of 5, so it goes on to ordinary
    // selection.
    click(pixelOf(gp_Pnt(50, 0, 10)));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(selected(b));
}

TEST_F(Designer3DEditOnX, aPickedVertexMakesAPointBondOrAMutableAreaPoint)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    frontView();
    QList<CompositionBondPtr> created;
    QObject::connect(designer.get(), &Designer3D::signalNewBondCreated,
                     [&created](CompositionBondPtr bond) { created << bond; });
    QSignalSpy areaPoints(designer.get(), &Designer3D::signalMutableAreaPointSelection);

    designer->setChoosingBondsModeOn(a);
    // Mode 5 picks vertices, and the click lands on the box corner (20, 20, 10). A has not been
    // moved, so scene and own coordinates agree.
    designer->setSelectionMode(Designer::SelectionMode(5));
    click(pixelOf(gp_Pnt(20, 20, 10)));
    ASSERT_EQ(created.count(), 1);
    auto bond = created.at(0);
    auto point = std::dynamic_pointer_cast<Point3>(bond->getFigure());
    ASSERT_TRUE(point);
    EXPECT_LT(point->getPoint().Distance(gp_Pnt(20, 20, 10)), 1e-4);

    // An edge in mode 7 (point mode): its middle.
    designer->setSelectionMode(Designer::SelectionMode(7));
    // The edge runs from x = -20 to 20 at y = 20 and z = 10, so its middle is (0, 20, 10). The
    // bond made is a point, not a line.
    click(pixelOf(gp_Pnt(0, 20, 10)));
    ASSERT_EQ(created.count(), 2);
    auto middle = std::dynamic_pointer_cast<Point3>(created.at(1)->getFigure());
    ASSERT_TRUE(middle);
    EXPECT_LT(middle->getPoint().Distance(gp_Pnt(0, 20, 10)), 1e-3);

    // Only a mutable-areas composition: a vertex reports a point and makes no bond.
    designer->setChoosingBondsModeOff();
    // Choosing of bonds was switched off first, so a picked vertex now has just the mutable-areas
    // composition to go to.
    designer->setAddingMutableAreasModeOn(a);
    designer->setSelectionMode(Designer::SelectionMode(5));
    click(pixelOf(gp_Pnt(-20, 20, 10)));
    // Still the two bonds from before: the vertex was reported as a point instead.
    EXPECT_EQ(created.count(), 2);
    ASSERT_EQ(areaPoints.count(), 1);
    EXPECT_LT(areaPoints.at(0).at(0).value<gp_Pnt>().Distance(gp_Pnt(-20, 20, 10)), 1e-4);
    designer->setAddingMutableAreasModeOff();
    EXPECT_FALSE(designer->getMutableAreasComposition());
}

TEST_F(Designer3DEditOnX, mutableCompositionModeHidesShowsArrowsAndSetsTheModes)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    frontView();
    // Starts from mode 6 so that the checks can show mode 20 replacing it and the way out leading
    // to mode 0, not back to 6.
    designer->setSelectionMode(Designer::SelectionMode(6));
    designer->setMutableCompositionModeOn(a);
    EXPECT_EQ(int(designer->getSelectionMode()), 20);
    EXPECT_EQ(designer->getMutableComposition(), a);
    EXPECT_FALSE(a->getArrows()->isEmpty());
    // The qualified name asks Hideable's own state, whichever override a derived class may have.
    EXPECT_FALSE(a->Hideable::isVisible());
    designer->setMutableCompositionModeOff();
    EXPECT_EQ(int(designer->getSelectionMode()), 0);
    EXPECT_FALSE(designer->getMutableComposition());
    // Leaving without a mutable composition does nothing.
    designer->setSelectionMode(Designer::SelectionMode(6));
    // No mutable composition is set, so the call must leave mode 6 alone instead of resetting it
    // to 0.
    designer->setMutableCompositionModeOff();
    EXPECT_EQ(int(designer->getSelectionMode()), 6);
}

TEST_F(Designer3DEditOnX, pastedObjectsFollowThePointerAndAreSelected)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    auto pasted = SceneComposition::make();
    pasted->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(100, 0, 0), 10, 10, 10).Shape());
    EXPECT_FALSE(designer->isPasteEnable());
    // Turns pasting on and makes the pasted objects the selection, so that they can follow the
    // pointer at once.
    designer->setPastedObjects3D({pasted});
    EXPECT_TRUE(designer->isPasteEnable());
    EXPECT_TRUE(selected(pasted));
    EXPECT_FALSE(selected(a));
    // Ends the pasting; until then isPasteEnable() stays true.
    designer->finishAction();
    EXPECT_FALSE(designer->isPasteEnable());
}

namespace {

/// A box presentation whose picking fails: its edges cannot be made selectable, and its whole-shape
/// selection raises a kernel failure at every pick.
class FailingShape : public AIS_Shape
{
public:
    using AIS_Shape::AIS_Shape;

protected:
    // The context calls this when a level is activated for the shape, so the level decides where
    // the failure happens: level 2 fails while it is being activated, level 0 activates well and
    // fails at the pick.
    void ComputeSelection(const Handle(SelectMgr_Selection) & selection, const Standard_Integer mode) override
    {
        if (mode == 2)
            throw Standard_Failure("no edges here");
        if (mode == 0) {
            // The box reaches 500 to every side of the origin, so that the rays sent in this test
            // meet the failing part wherever they pass through the scene.
            Bnd_Box box;
            box.Update(-500, -500, -500, 500, 500, 500);
            selection->Add(new gltest::FailingBox(new SelectMgr_EntityOwner(this), box));
            return;
        }
        AIS_Shape::ComputeSelection(selection, mode);
    }
};

} // namespace

TEST_F(Designer3DEditOnX, kernelFailuresWhilePickingAreLoggedAndTheViewGoesOn)
{
    LogRecords log;
    addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    frontView();
    Handle(FailingShape) broken = new FailingShape(BRepPrimAPI_MakeBox(gp_Pnt(100, 0, 0), 5, 5, 5).Shape());
    // Shown with level 0, which puts the failing part in place. The shape is not registered for a
    // composition and not added to the presentations, so the test removes it itself at the end.
    context->Display(broken, AIS_Shaded, 0, false);

    // Mode 6 activates level 2, which this shape answers with an exception. The designer must
    // catch it, log it once and keep the new mode.
    designer->setSelectionMode(Designer::SelectionMode(6));
    EXPECT_EQ(int(designer->getSelectionMode()), 6); // stored before the failure
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opencascade exception while changing selection mode: ")), 1);

    designer->setSelectionMode(Designer::SelectionMode(0));
    view->SetProj(1, 1, 1);
    view->FitAll(0.1, false);
    // Noted before the failing query, as getCompositionAt() has to restore the camera on the way
    // out of an exception too.
    const gp_Pnt eye = view->Camera()->Eye();
    const double scale = view->Camera()->Scale();
    // Over the broken presentation the pick raises a kernel failure.
    EXPECT_TRUE(designer->getCompositionAt(102, 2, 0, gp_Quaternion(), false, false, true).isEmpty());
    EXPECT_EQ(
        log.count(EMessage::INFO, QStringLiteral("!!!HANDLE: OpenCASCADE exception while selecting composition: ")), 1);
    EXPECT_LT(view->Camera()->Eye().Distance(eye), 1e-6);
    EXPECT_NEAR(view->Camera()->Scale(), scale, 1e-9);

    // Clicks go on (the view core logs its own failing pick).
    click(QPoint(200, 150));
    click(QPoint(5, 5));
    context->Remove(broken, false);
}

TEST_F(Designer3DEditOnX, fadingBlendsARedBoxWithTheWhiteBackgroundAndLeavesNoAnimation)
{
    SettingsScope settings;
    // The first number, 0.4, is the transparency that the faded model must show below.
    settings.set(QStringLiteral("Designer3D/Transparency value"),
                 QVariant::fromValue(TypeDouble(0.4f, 0, 1, 2, 0.01f)));
    auto red = SceneComposition::make();
    auto model = red->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(-20, -20, 0), 40, 40, 10).Shape());
    model->setMaterial(Material(Graphic3d_NOM_PLASTIC, Color(1.0f, 0.0f, 0.0f), 0.0f));
    Handle(AIS_InteractiveContext) ctx = context;
    model->setContext(ctx, designer->getContextMutex());
    // The model puts its presentation into the context itself, so the context has to be set first.
    model->fillContext();
    view->SetBackgroundColor(Quantity_NOC_WHITE);
    frontView();
    // Animations of other origin may be alive already, so the end of the test compares with this
    // count and not with zero.
    const int liveBefore = TransparencyAnimation::getLiveCount();

    // Draws the scene into a 400 by 300 image and returns the colour at its centre, which the
    // fitted box covers.
    auto centrePixel = [this]() {
        view->Redraw();
        Image_AlienPixMap image;
        EXPECT_TRUE(view->ToPixMap(image, 400, 300));
        return image.PixelColor(200, 150).GetRGB();
    };
    const Quantity_Color opaque = centrePixel();
    EXPECT_GT(opaque.Red(), opaque.Green() + 0.25); // lit red

    designer->setTransparency({red});
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f);
    // The model remembers the transparency it had before fading, here 0, for resetTransparency()
    // to go back to.
    EXPECT_NEAR(model->getLastHideTransparency(), 0.0f, 1e-6f);
    const Quantity_Color faded = centrePixel();
    // The red box has little green and blue while the white background is full of both, so these
    // two channels show the blending.
    EXPECT_GT(faded.Green(), opaque.Green() + 0.1); // white shows through
    EXPECT_GT(faded.Blue(), opaque.Blue() + 0.1);

    designer->resetTransparency({red});
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f);
    const Quantity_Color back = centrePixel();
    EXPECT_NEAR(back.Green(), opaque.Green(), 0.05);

    // Waits up to 5 seconds with the event loop running, since an animation needs events to finish
    // and go away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TransparencyAnimation::getLiveCount() == liveBefore; }, 5000));
}

TEST_F(Designer3DEditOnX, seededRandomInputInEveryModeKeepsTheDesignerWhole)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    auto child = SceneComposition::make();
    b->attachChild(child);
    pointBond(a, gp_Pnt(-50, 0, 10));
    pointBond(child, gp_Pnt(50, 0, 10));
    project->addCompositionGroup(QList<std::shared_ptr<Object3D>>{b}, nullptr);
    frontView();
    // A fixed seed gives the same row of numbers in every run, so a failure can be repeated.
    std::mt19937 random(41);
    auto point = [&random] { return QPoint(int(random() % 400), int(random() % 300)); };
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_X, Qt::Key_Escape};
    for (int mode = 0; mode <= 21; ++mode) {
        SCOPED_TRACE(mode);
        // Mode 20 needs a mutable composition, so it is entered through its own switch and left
        // the same way after the steps.
        if (mode == 20)
            designer->setMutableCompositionModeOn(a);
        else
            designer->setSelectionMode(Designer::SelectionMode(mode));
        // Bond choosing stays on from mode 4 and the mutable areas from mode 9 until the end, so
        // the later modes run with both active.
        if (mode == 4)
            designer->setChoosingBondsModeOn(a);
        if (mode == 9)
            designer->setAddingMutableAreasModeOn(b);
        // Twelve gestures in each of the 22 modes make 264, mixing clicks, bands, single-jump
        // drags and keys.
        for (int step = 0; step < 12; ++step) {
            switch (random() % 4) {
            case 0:
                click(point(), (random() % 2) ? Qt::ControlModifier : Qt::NoModifier);
                break;
            case 1:
                band(point(), point());
                break;
            case 2: {
                const QPoint from = point(), to = point();
                QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, from);
                QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(core, &move);
                QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, to);
                break;
            }
            default:
                QTest::keyClick(designer.get(), keys[random() % 6]);
                break;
            }
        }
        if (mode == 20)
            designer->setMutableCompositionModeOff();
    }
    designer->setChoosingBondsModeOff();
    designer->setAddingMutableAreasModeOff();
    designer->setSelectionMode(Designer::SelectionMode(0));
    // The main proof is that this line is reached at all; the mode check adds that the designer
    // still obeys.
    EXPECT_EQ(int(designer->getSelectionMode()), 0);
}

TEST_F(Designer3DEditOnX, pastedObjectsStandAtTheirOwnCentreOrAtTheCentreOfThisProject)
{
    addBox(gp_Pnt(-20, -20, 0), 40, 40, 10); // its centre (0, 0, 5)
    frontView();
    auto centreOf = [](const std::shared_ptr<Object3D>& object) {
        QList<std::shared_ptr<Object3D>> list{object};
        return Object3D::calculateCenterOfGravity(list);
    };

    // The pointer fixes the place across the view; the taking point fixes the depth (along Z here).
    // From this project: taken at their own centre, so with the pointer over it they do not move.
    auto own = SceneComposition::make();
    own->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(60, 0, 100), 10, 10, 10).Shape());
    // The box spans 60 to 70, 0 to 10 and 100 to 110, so its centre is (65, 5, 105).
    const gp_Pnt ownCentre = centreOf(own);
    // The pointer's place is set by hand before the paste, because the paste reads it to put the
    // objects.
    core->overrideMousePosition(pixelOf(ownCentre));
    designer->setPastedObjects3D({own});
    // The pointer stands on whole pixels, so the centre may be off by a fraction of the scene;
    // hence the wide tolerance.
    EXPECT_LT(centreOf(own).Distance(ownCentre), 1.0);
    designer->finishAction();

    // From another project: taken at the centre of this project's visible objects (depth 5).
    auto foreign = SceneComposition::make();
    foreign->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(60, 0, 100), 10, 10, 10).Shape());
    PGUID other;
    // A new identifier must differ from the project's own, or the paste would be treated as coming
    // from this project.
    ASSERT_FALSE(other == *project->getPGUID());
    core->overrideMousePosition(pixelOf(ownCentre));
    designer->setPastedObjects3D({foreign}, other);
    const gp_Pnt moved = centreOf(foreign);
    // The pointer is over the same pixel, so x = 65 and y = 5 stay, while the depth changes from
    // 105 to 5, the centre of the box already in the project.
    EXPECT_LT(moved.Distance(gp_Pnt(ownCentre.X(), ownCentre.Y(), 5.0)), 1.0)
        << moved.X() << " " << moved.Y() << " " << moved.Z();
    designer->finishAction();
}

TEST_F(Designer3DEditOnX, movesFollowTheTranslationBlockadeAndAddUp)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    project->selector()->selectObject3D(a, SelectionModes::SingleSelection);
    // Tilts the view direction away from the Y axis by the given angle, in the YZ plane: 0 degrees
    // looks straight along Y, where a movement along Y cannot be seen.
    auto viewAt = [this](double degreesFromY) {
        const double r = degreesFromY * M_PI / 180.0;
        view->SetProj(0, std::cos(r), std::sin(r));
    };
    // A zero vector is no move, and the call says so by returning false.
    EXPECT_FALSE(designer->translateSelectedCompositions(gp_Vec(0, 0, 0)));

    designer->setTranslationBlockade(Designer::BLOCKADE_Y);
    viewAt(4.0);
    designer->resetSummaryTranslation();
    // At 4 degrees from Y the view is too close to the free axis: the call still returns true, but
    // nothing is added to the sum. At 6 degrees below, the same vector moves along Y.
    EXPECT_TRUE(designer->translateSelectedCompositions(gp_Vec(3, 4, 5)));
    EXPECT_NEAR(designer->getSummaryTranslation().Magnitude(), 0.0, 1e-9);
    viewAt(6.0);
    EXPECT_TRUE(designer->translateSelectedCompositions(gp_Vec(3, 4, 5)));
    const gp_Vec alongY = designer->getSummaryTranslation();
    // Only the free axis may take part, so the 3 in X and the 5 in Z are dropped.
    EXPECT_NEAR(alongY.X(), 0.0, 1e-9);
    EXPECT_NEAR(alongY.Z(), 0.0, 1e-9);
    EXPECT_GT(std::fabs(alongY.Y()), 1e-3);

    // The XY plane seen exactly from the side moves nothing.
    designer->setTranslationBlockade(Designer::BLOCKADE_XY);
    // Looking along X shows the XY plane edge-on, so a pointer movement has no definite place in
    // it.
    view->SetProj(1, 0, 0);
    designer->resetSummaryTranslation();
    designer->translateSelectedCompositions(gp_Vec(3, 4, 5));
    EXPECT_NEAR(designer->getSummaryTranslation().Magnitude(), 0.0, 1e-9);

    // Free: the applied vectors add up.
    designer->setTranslationBlockade(Designer::BLOCKADE_NONE);
    designer->resetSummaryTranslation();
    designer->translateSelectedCompositions(gp_Vec(1, 2, 3));
    designer->translateSelectedCompositions(gp_Vec(1, 0, 0));
    const gp_Vec sum = designer->getSummaryTranslation();
    // (1, 2, 3) and (1, 0, 0) give (2, 2, 3).
    EXPECT_NEAR(sum.X(), 2.0, 1e-6);
    EXPECT_NEAR(sum.Y(), 2.0, 1e-6);
    EXPECT_NEAR(sum.Z(), 3.0, 1e-6);
}

TEST_F(Designer3DEditOnX, aPressInModeTwentyTakesAnArrowAndTheReleaseDropsIt)
{
    ScenePtr a = addBox(gp_Pnt(-20, -20, 0), 40, 40, 10);
    a->setMutable(true, true, true);
    frontView();
    designer->setMutableCompositionModeOn(a);
    ASSERT_FALSE(a->getArrows()->isEmpty());
    view->FitAll(0.1, false);
    view->Redraw();
    // A pixel over one of the arrows.
    QPoint over;
    std::shared_ptr<Arrow> target;
    // Looks at every third pixel of the window in both directions and stops at the first one with
    // an arrow on it.
    for (int y = 2; y < 300 && !target; y += 3)
        for (int x = 2; x < 400 && !target; x += 3) {
            context->MainSelector()->Pick(x, y, view);
            if (context->MainSelector()->NbPicked() < 1)
                continue;
            // Only the first hit counts here, since the press has to land on an arrow that nothing
            // covers.
            const auto picked = context->MainSelector()->Picked(1)->Selectable();
            for (const auto& arrow : *a->getArrows())
                if (arrow && arrow->getShape() == picked) {
                    target = arrow;
                    over = QPoint(x, y);
                }
        }
    ASSERT_TRUE(target) << "no pixel of an arrow";
    QSignalSpy changes(designer.get(), &Designer::signalChange);
    QMouseEvent move(QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The core keeps the last pointer position, so the pointer is brought over the arrow before
    // the press.
    QCoreApplication::sendEvent(core, &move);
    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, over);
    EXPECT_EQ(designer->getSelectedArrow(), target);
    EXPECT_TRUE(target->isSelected());

    // Drags along the arrow move it in whole resizing steps; the selection itself does not move.
    designer->setResizingStep(10.0f);
    // The direction is given in the arrow's own axes; the placement turns it into the scene's, and
    // a length of 1 makes the drags below exact distances.
    gp_Vec along(target->getDirection());
    along.Transform(target->getPlacement()->getTransformation());
    along.Normalize();
    const gp_Vec before = a->getPlacement().getLocation();
    struct Step
    {
        double drag, remainder;
    };
    // The step is 10. A drag of 35 makes three steps and leaves 5; 4 more make 9 and no step; 2
    // more make 11, which is one step with 1 left.
    const Step steps[] = {{35, 5}, {4, 9}, {2, 1}};
    for (const Step& step : steps) {
        EXPECT_TRUE(designer->translateSelectedCompositions(along * step.drag));
        EXPECT_NEAR(designer->getArrowDragRemainder().Dot(along), step.remainder, 1e-6);
    }
    // Dragging an arrow resizes the composition and must not shift its placement.
    EXPECT_NEAR((a->getPlacement().getLocation() - before).Magnitude(), 0.0, 1e-9);

    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, over);
    EXPECT_FALSE(designer->getSelectedArrow());
    EXPECT_FALSE(target->isSelected());
    EXPECT_GE(changes.count(), 1);
    // The release throws away the 1 that was left, so the next drag starts from nothing.
    EXPECT_EQ(designer->getArrowDragRemainder().Magnitude(), 0.0);
    designer->setMutableCompositionModeOff();
}

TEST_F(Designer3DEditOnX, aVertexOfAPlacedChildGivesAPointInTheChoosingCompositionsFrame)
{
    // A at (50, 0, 0) with a box; its child C at (100, 0, 0) with a 10 mm box in its own axes. The models
    // show themselves, so the picked presentation is found among C's own.
    auto a = SceneComposition::make();
    auto aModel = a->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(-20, -20, 0), 40, 40, 10).Shape());
    a->translate(gp_Vec(50, 0, 0), true);
    auto c = SceneComposition::make();
    auto cModel = c->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Shape());
    c->translate(gp_Vec(100, 0, 0), true);
    a->attachChild(c);
    project->addComposition(a, false);
    Handle(AIS_InteractiveContext) ctx = context;
    // The context goes in before fillContext(), which shows the models in it.
    for (const auto& model : {aModel, cModel}) {
        model->setContext(ctx, designer->getContextMutex());
        model->fillContext();
    }
    a->updateTransformations(false);
    c->updateTransformations(false);
    // Attaching to A, which stands at 50, must not have changed C's placement: the test needs it
    // at 100 in the scene.
    ASSERT_EQ(c->getPlacement().getLocation().X(), 100.0);
    frontView();

    QList<CompositionBondPtr> created;
    QObject::connect(designer.get(), &Designer3D::signalNewBondCreated,
                     [&created](CompositionBondPtr bond) { created << bond; });
    designer->setChoosingBondsModeOn(a);
    designer->setSelectionMode(Designer::SelectionMode(5));
    // The placements changed after the models were shown, so this comes before the click, which
    // needs C's vertex to be picked at its new place.
    Composition::updateSelectionOfAIS();
    click(pixelOf(gp_Pnt(110, 10, 10)));
    ASSERT_EQ(created.size(), 1);
    auto point = std::dynamic_pointer_cast<Point3>(created.first()->getFigure());
    ASSERT_TRUE(point);
    // (10, 10, 10) in C's axes is (110, 10, 10) in the scene and (60, 10, 10) in A's axes.
    EXPECT_LT(point->getPoint().Distance(gp_Pnt(60, 10, 10)), 1e-3)
        << point->getPoint().X() << " " << point->getPoint().Y() << " " << point->getPoint().Z();
    designer->setChoosingBondsModeOff();
    // These presentations were not added to the fixture's list, so TearDown would not unregister
    // them.
    for (const auto& model : {aModel, cModel})
        Composition::disconnect(model->getAISShape());
}

TEST_F(Designer3DEditOnX, pressAndDragOnAnUnselectedPartSelectsAndMovesItInOneGesture)
{
    ScenePtr a = addBox(gp_Pnt(-70, -20, 0), 40, 40, 10);
    ScenePtr b = addBox(gp_Pnt(30, -20, 0), 40, 40, 10);
    frontView();
    // Hovers, presses, moves in four equal parts with the button held and releases. For 40 pixels
    // the moves end at 10, 20, 30 and 40, and the whole is one gesture with no click before it.
    const auto drag = [this](const QPoint& from, const QPoint& to) {
        QMouseEvent hover(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(core, &hover);
        QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            const QPoint at = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(core, &move);
        }
        QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, to);
    };
    // The boxes have their position in the shape itself, so a composition that was never moved has
    // offset 0.
    const auto offset = [](const ScenePtr& c) { return gp_Vec(c->getPlacement().getLocation()).Magnitude(); };

    // Nothing selected: the press on A selects it and the drag moves it.
    const QPoint onA = pixelOf(gp_Pnt(-50, 0, 10));
    drag(onA, onA + QPoint(0, -40));
    EXPECT_TRUE(selected(a));
    EXPECT_GT(offset(a), 1.0) << "the first press-and-drag moved the part";
    EXPECT_NEAR(offset(b), 0.0, 1e-9);

    // With A selected, a press-and-drag on B takes B alone and moves it.
    const QPoint onB = pixelOf(gp_Pnt(50, 0, 10));
    // A keeps the place the first drag gave it, so the check at the end compares with this value
    // and not with zero.
    const double aMoved = offset(a);
    drag(onB, onB + QPoint(0, -40));
    EXPECT_TRUE(selected(b));
    // The press without Control replaces the selection; if A stayed in it, the drag would move
    // both.
    EXPECT_FALSE(selected(a));
    EXPECT_GT(offset(b), 1.0);
    EXPECT_NEAR(offset(a), aMoved, 1e-9);
}
