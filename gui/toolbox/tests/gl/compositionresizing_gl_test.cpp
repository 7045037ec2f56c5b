// The resizing and resizing-zone panels on a real 3D designer in an X window, with library
// compositions and box compositions of real solids, the real command manager and history. The
// resize command runs on its own thread: every step is awaited until the manager is idle.
#include "support/designersfixture.h"

#include "gui/toolbox/composition/operation/compositionresizing.h"
#include "gui/toolbox/composition/operation/compositionresizingzoneedit.h"

#include "command/commandshistory.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/parameters/pbool.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/resizingzoneswidget.h"
#include "system/settings/types/unit.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

using cmdtest::Snapshot;

namespace {

// Opens the resizing and zone panels on a live designer and works them as a user and the dock
// would: editor values and change signals go in, picks come from the designer's signals, and a
// close ends each panel. Resizes pass through the command manager, so results are read once it is
// idle and are compared as project snapshots and history entries. Zone edits go straight into the
// composition's zone lists and leave no history entry. A panel deletes itself after closing,
// through a posted event that the tests deliver by hand while the designers still exist.
const QString unitKey = QStringLiteral("Project/Units of length");

// Base fixture for both panels. Compositions go into the bench's project, panels are children of
// host, and each test has to close the panel it opens, because the pending deletion is only
// delivered after a close.
class ResizingPanels : public cmdtest::DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked again
        // here before the fixture goes on.
        if (IsSkipped())
            return;
        // With millimetres as the display unit, the numbers typed into the editors equal the
        // composition's own dimensions. The centimetre test overrides this before it opens its
        // panel.
        settings.set(unitKey, QVariant::fromValue(Unit(Unit::MILIMETER)));
    }

    // A null receiver with the DeferredDelete type delivers the pending deletions of all objects
    // and no other posted events. The host member outlives this function, so a panel left to it
    // would go only after the designers.
    void TearDown() override
    {
        // Panels delete themselves later: let them go before the designers do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignersOnBench::TearDown();
    }

    /// A library composition of one 200 x 50 x 20 box model, mutable along the given axes, with
    /// X zones that allow shortening it to 140.
    CompositionPtr libraryComposition(const QString& name, bool x, bool y, bool z)
    {
        // Builds the composition completely before the project gets it. The flags x, y and z
        // decide which axes the panel offers an editor for.
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(name);
        // The id is changed in a local variable and then set back on the composition, so the
        // setCUID call is what makes the library key count.
        CUID cuid = composition->getCUID();
        cuid.setLibraryKey(3);
        composition->setCUID(cuid);
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(200, 50, 20).Shape());
        composition->addModel(model);
        const QString keys[3] = {QStringLiteral("mutableWidth"), QStringLiteral("mutableHeight"),
                                 QStringLiteral("mutableDepth")};
        // Runs parallel to keys: entry i is the flag of the parameter named in keys[i], in the
        // order width, height, depth for X, Y, Z.
        const bool values[3] = {x, y, z};
        for (int i = 0; i < 3; ++i)
            composition->addOrUpdateParameter(
                std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, keys[i], values[i]));
        // Comes after the model and the parameters, so that the original dimensions are those of
        // the 200 x 50 x 20 solid. The editors' upper limits in the tests rest on them.
        composition->resetDimensionsToOriginal(false);
        // The zones are 40 and 20 long, 60 together, which gives the shortest length of 200 - 60 =
        // 140. The tests therefore ask for lengths such as 150 or 160.
        if (x) {
            EXPECT_TRUE(composition->addMutableXArea(20, 60));
            EXPECT_TRUE(composition->addMutableXArea(100, 120));
        }
        bench.project->addComposition(composition, true);
        return composition;
    }

    // Makes a parametric box or cylinder, built before it joins the project. Unlike the library
    // composition it can be renamed in the panel. The concrete type is returned so that tests can
    // set dimensions directly.
    std::shared_ptr<CompositionBox> boxComposition(const QString& name, CompositionBox::BoxType type)
    {
        auto box = std::make_shared<CompositionBox>(type, name);
        box->buildBox();
        bench.project->addComposition(box, true);
        return box;
    }

    // Captures the whole project, so a comparison also notices changes outside the composition
    // under test.
    Snapshot shot() { return cmdtest::snapshot(*bench.project); }
    CommandsHistory* history() { return bench.projectHistory(); }
    // Waits for the manager to finish its commands. Check the result with ASSERT where dimensions
    // or history are read next, since a resize may still be running on its thread otherwise.
    bool drained() { return cmdtest::waitDrained(bench.manager); }

    // Opening the panel also makes the composition the designer's mutable one. The raw pointer is
    // valid until the deletion posted by the close is delivered; use a QPointer to look at the
    // panel after that.
    CompositionResizing* resizing(const CompositionPtr& composition)
    {
        return new CompositionResizing({}, designer, composition, &bench.manager, &host);
    }

    /// OK of the dock.
    static void pressOk(CompositionOperation* panel) { panel->slotClose(false); }
    /// Cancel of the dock: the cancellation, then the close.
    static void pressCancel(CompositionOperation* panel)
    {
        // slotClose alone is the OK path, so the cancellation has to come first for the close to
        // discard the edits.
        panel->slotCancel(false);
        panel->slotClose(false);
    }

    // Parent of the panels, which gives them an owner until they delete themselves.
    QWidget host;
};

} // namespace

// ------------------------------------------------------------------------------------- resizing

TEST_F(ResizingPanels, anOrdinaryCompositionsEditorsStopAtTheOriginalDimensions)
{
    auto composition = libraryComposition(QStringLiteral("rail"), true, true, false);
    auto* panel = resizing(composition);
    EXPECT_EQ(panel->getShapeKind(), CompositionResizing::OrdinaryShape);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Composition resizing"));
    ASSERT_TRUE(panel->getXEditor());
    ASSERT_TRUE(panel->getYEditor());
    EXPECT_EQ(panel->getZEditor(), nullptr) << "Z is not mutable";
    EXPECT_EQ(panel->getNameEditor(), nullptr);
    EXPECT_EQ(designer->getMutableComposition(), composition);

    // The limit acts inside setValue, with no change signal needed: 500 falls back to the original
    // 200, and below 80 falls back to 50.
    panel->getXEditor()->setValue(500.0);
    EXPECT_DOUBLE_EQ(panel->getXEditor()->getValue(), 200.0);
    panel->getYEditor()->setValue(80.0);
    EXPECT_DOUBLE_EQ(panel->getYEditor()->getValue(), 50.0);
    pressCancel(panel);
    EXPECT_TRUE(drained());
}

TEST_F(ResizingPanels, okRecordsOneResizeStepThatUndoAndRedoReplay)
{
    auto composition = libraryComposition(QStringLiteral("rail"), true, false, false);
    const Snapshot before = shot();
    // The QPointer turns null when the panel is destroyed, which is how the test sees the
    // self-deletion further down.
    QPointer<CompositionResizing> panel = resizing(composition);
    panel->getXEditor()->setValue(150.0);
    emit panel->getXEditor()->signalChange();
    pressOk(panel);
    // The panel never waits for the command: OK returns while the resize still runs on its thread.
    EXPECT_GT(bench.manager.runningCount() + bench.manager.waitingCount(), 0);
    // The designer lets go of the composition during the close itself, not when the command ends.
    EXPECT_EQ(designer->getMutableComposition(), nullptr);
    // Has to stop the test on failure, because everything below reads what the command thread
    // writes.
    ASSERT_TRUE(drained());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());

    EXPECT_FLOAT_EQ(composition->getXdimension(), 150.0f);
    // One entry in all: neither adding the composition to the project nor the preview sent by
    // signalChange may leave an entry of its own.
    ASSERT_EQ(history()->getCommandsCount(), 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Resize composition"));
    const Snapshot after = shot();
    EXPECT_NE(before, after);

    // Undo and redo are compared with full snapshots, so the solids and parameters have to come
    // back too, not just the length.
    bench.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
    EXPECT_FLOAT_EQ(composition->getXdimension(), 200.0f);
    bench.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, shot()));
}

TEST_F(ResizingPanels, cancelAfterPreviewsRestoresTheStartDimensionsAndRecordsNothing)
{
    // Both kinds go through the same steps in one project. The box of the first round stays there
    // during the second, so the start snapshot is taken anew in each round.
    for (bool library : {false, true}) {
        SCOPED_TRACE(library ? "library composition" : "box");
        CompositionPtr composition = library
                                         ? libraryComposition(QStringLiteral("rail"), true, false, true)
                                         : CompositionPtr(boxComposition(QStringLiteral("plate"), CompositionBox::Box));
        // Read from the composition because the two kinds start with different sizes.
        const float startX = composition->getXdimension();
        const float startZ = composition->getZdimension();
        const Snapshot before = shot();
        auto* panel = resizing(composition);
        // The values go down and up again, so Cancel has to return to the size at opening and not
        // merely to the one before the last preview.
        for (double value : {170.0, 150.0, 190.0}) {
            panel->getXEditor()->setValue(value);
            emit panel->getXEditor()->signalChange();
        }
        // Only the box is read between previews. For the library composition nothing is claimed
        // until the manager is idle.
        if (!library) {
            EXPECT_FLOAT_EQ(composition->getXdimension(), 190.0f) << "a box takes the preview at once";
        }
        // Changes a second axis before cancelling; the library composition goes from 20 to 15
        // here. Cancel has to restore both axes.
        panel->getZEditor()->setValue(startZ - 5.0);
        emit panel->getZEditor()->signalChange();
        pressCancel(panel);
        ASSERT_TRUE(drained());
        EXPECT_FLOAT_EQ(composition->getXdimension(), startX);
        EXPECT_FLOAT_EQ(composition->getZdimension(), startZ);
        EXPECT_EQ(history()->getCommandsCount(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
    }
}

TEST_F(ResizingPanels, aBoxRenamedToATakenNameGetsAFreeOneInTheSameStep)
{
    // Takes the name "shelf" in the project, so that the box's new name collides with it.
    libraryComposition(QStringLiteral("shelf"), true, false, false);
    auto box = boxComposition(QStringLiteral("plate"), CompositionBox::Box);
    const Snapshot before = shot();
    auto* panel = resizing(box);
    // The name editor exists for a box, while the ordinary composition in the first test has none.
    ASSERT_TRUE(panel->getNameEditor());
    EXPECT_EQ(panel->getNameEditor()->getText(), QStringLiteral("plate"));
    panel->getNameEditor()->setText(QStringLiteral("shelf"));
    panel->getYEditor()->setValue(60.0);
    emit panel->getYEditor()->signalChange();
    pressOk(panel);
    ASSERT_TRUE(drained());
    // The taken name is not refused: a number is appended, "shelf" becoming "shelf (1)", and the
    // size change goes ahead.
    EXPECT_EQ(box->getCompositionName(), QStringLiteral("shelf (1)"));
    EXPECT_FLOAT_EQ(box->getYdimension(), 60.0f);
    // Name and size have to share one entry, otherwise a single undo would give back only one of
    // them.
    ASSERT_EQ(history()->getCommandsCount(), 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Resize composition"));
    const Snapshot after = shot();

    bench.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "undo gives back the name and the size";
    EXPECT_EQ(box->getCompositionName(), QStringLiteral("plate"));
    bench.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, shot()));
}

// The box's own name must not count as taken, or "plate" would come back as "plate (1)". OK still
// records a resize entry although no dimension was edited.
TEST_F(ResizingPanels, okWithTheNameUnchangedRenamesNothing)
{
    auto box = boxComposition(QStringLiteral("plate"), CompositionBox::Box);
    auto* panel = resizing(box);
    pressOk(panel);
    ASSERT_TRUE(drained());
    EXPECT_EQ(box->getCompositionName(), QStringLiteral("plate"));
    ASSERT_EQ(history()->getCommandsCount(), 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Resize composition"));
}

TEST_F(ResizingPanels, aCylinderKeepsItsInnerRadiusBelowTheOuterOne)
{
    auto tube = boxComposition(QStringLiteral("tube"), CompositionBox::Cylinder);
    // For a cylinder Y is the outer radius and Z the inner one. Both are set before the panel
    // opens, since they are the values Cancel has to restore.
    tube->setYdimension(10.0f, false);
    tube->setZdimension(4.0f, false);
    tube->updateMutableDimensions();
    auto* panel = resizing(tube);
    ASSERT_EQ(panel->getShapeKind(), CompositionResizing::CylinderShape);
    EXPECT_TRUE(panel->getXEditor()->title().startsWith(QStringLiteral("Length")));
    EXPECT_TRUE(panel->getYEditor()->title().startsWith(QStringLiteral("Outer radius")));
    EXPECT_TRUE(panel->getZEditor()->title().startsWith(QStringLiteral("Inner radius")));

    // The radii keep a gap of 0.1. With an outer radius of 10, an inner radius of 20 is cut to 10
    // - 0.1 = 9.9.
    panel->getZEditor()->setValue(20.0);
    EXPECT_NEAR(panel->getZEditor()->getValue(), 9.9, 1e-6);
    // The inner radius goes back to 4 first, because it sets the lower limit of the outer one: 1
    // is raised to 4 + 0.1 = 4.1.
    panel->getZEditor()->setValue(4.0);
    panel->getYEditor()->setValue(1.0);
    EXPECT_NEAR(panel->getYEditor()->getValue(), 4.1, 1e-6);

    // The limits follow the edited radii, not those at opening: with the outer radius now 8, an
    // inner radius of 50 is cut to 7.9.
    panel->getYEditor()->setValue(8.0);
    emit panel->getYEditor()->signalChange();
    panel->getZEditor()->setValue(50.0);
    EXPECT_NEAR(panel->getZEditor()->getValue(), 7.9, 1e-6);
    pressCancel(panel);
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(tube->getYdimension(), 10.0f);
    EXPECT_FLOAT_EQ(tube->getZdimension(), 4.0f);
}

TEST_F(ResizingPanels, aStepOfFiveCentimetresGivesTheDesignerFiftyMillimetres)
{
    // Set before the panel is made, so that its editors start in centimetres.
    settings.set(unitKey, QVariant::fromValue(Unit(Unit::CENTIMETER)));
    auto box = boxComposition(QStringLiteral("plate"), CompositionBox::Box);
    auto* panel = resizing(box);
    EXPECT_FLOAT_EQ(designer->getResizingStep(), 10.0f) << "the opening step is 10 mm";
    // Typed into the spin box itself, so the number is in the display unit: 5 cm has to reach the
    // designer as 50 mm.
    panel->getStepEditor()->findChild<QDoubleSpinBox*>()->setValue(5.0);
    EXPECT_DOUBLE_EQ(panel->getStepEditor()->getDisplayValue(), 5.0);
    EXPECT_FLOAT_EQ(designer->getResizingStep(), 50.0f);
    // The arrows of the dimension editors step in the display unit as well, so they take 5 and not
    // 50.
    for (CLength* editor : {panel->getXEditor(), panel->getYEditor(), panel->getZEditor()})
        EXPECT_DOUBLE_EQ(editor->findChild<QDoubleSpinBox*>()->singleStep(), 5.0);
    pressCancel(panel);
    ASSERT_TRUE(drained());
}

TEST_F(ResizingPanels, anArrowDragIsMirroredIntoTheEditors)
{
    auto box = boxComposition(QStringLiteral("plate"), CompositionBox::Box);
    auto* panel = resizing(box);
    // Stands in for the designer's drag: the box changes first, then the signal tells the panel.
    box->setXdimension(140.0f, false);
    box->setZdimension(75.0f, false);
    // The point's coordinates match none of the dimensions, so the editors can only be right if
    // they read the composition and not the point.
    emit designer->signalDragTo(gp_Pnt(1, 2, 3));
    EXPECT_DOUBLE_EQ(panel->getXEditor()->getValue(), 140.0);
    // Y was not dragged and keeps the 200 it was built with.
    EXPECT_DOUBLE_EQ(panel->getYEditor()->getValue(), 200.0);
    EXPECT_DOUBLE_EQ(panel->getZEditor()->getValue(), 75.0);
    pressOk(panel);
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(box->getXdimension(), 140.0f);
}

TEST_F(ResizingPanels, onlyTheXAxisMutableLeavesTheOtherDimensionsAlone)
{
    auto composition = libraryComposition(QStringLiteral("rail"), true, false, false);
    auto* panel = resizing(composition);
    EXPECT_EQ(panel->getYEditor(), nullptr);
    EXPECT_EQ(panel->getZEditor(), nullptr);
    const float y = composition->getYdimension();
    const float z = composition->getZdimension();
    // The test sends no change signal after this, so setValue and OK have to be enough to bring
    // 160 to the composition.
    panel->getXEditor()->setValue(160.0);
    pressOk(panel);
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(composition->getXdimension(), 160.0f);
    EXPECT_FLOAT_EQ(composition->getYdimension(), y);
    EXPECT_FLOAT_EQ(composition->getZdimension(), z);
}

// ------------------------------------------------------------------------------ resizing zones

namespace {

// Adds zones and picks to the base fixture. A zone list is flat, two numbers per zone in ascending
// order: {0, 5, 50, 60} holds the zones [0, 5] and [50, 60], and a size of 4 means two zones.
class ZonePanel : public ResizingPanels
{
protected:
    /// A library composition mutable along X and Z with X zones [0, 5] and [50, 60].
    CompositionPtr zoned()
    {
        auto composition = libraryComposition(QStringLiteral("rail"), true, false, true);
        // Removes the zones that libraryComposition adds; its [20, 60] would overlap [50, 60].
        composition->getMutableXAreas()->clear();
        EXPECT_TRUE(composition->addMutableXArea(0, 5));
        EXPECT_TRUE(composition->addMutableXArea(50, 60));
        return composition;
    }

    CompositionResizingZoneEdit* zoneEdit(const CompositionPtr& composition)
    {
        return new CompositionResizingZoneEdit({}, designer, composition, &bench.manager, &host);
    }

    // Sends a point as the designer does after a click. The panel uses one coordinate, that of the
    // current tab's axis, so tests vary the others to show that they are ignored.
    void pick(double x, double y = 0.0, double z = 0.0)
    {
        emit designer->signalMutableAreaPointSelection(gp_Pnt(x, y, z));
    }

    // Finds a child by type and object name. A missing one is reported with its name through
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    template <class T> static T* part(QWidget* panel, const char* name)
    {
        T* found = panel->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // Counts what the table shows, so a test can check that the view follows the composition's
    // list.
    static int rows(ResizingZonesWidget* table) { return table->findChild<QTreeWidget*>()->topLevelItemCount(); }
};

} // namespace

TEST_F(ZonePanel, removingZoneZeroLeavesTheSecondAndAnIndexBeyondChangesNothing)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    EXPECT_EQ(rows(part<ResizingZonesWidget>(panel, "widgetXzones")), 2);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalRemoveZone(0);
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{50, 60}));
    EXPECT_EQ(rows(part<ResizingZonesWidget>(panel, "widgetXzones")), 1);
    // One zone is left, so index 3 lies past the end and has to be ignored.
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalRemoveZone(3);
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{50, 60}));
    pressOk(panel);
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{50, 60})) << "OK keeps the edits";
    EXPECT_EQ(history()->getCommandsCount(), 0) << "zones are edited without a command";
}

TEST_F(ZonePanel, twoPicksAddAZoneOnTheCurrentTabsAxis)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Resizing zones"));
    // No zone is being added yet, so this point must not be kept as the first of the pair picked
    // later.
    pick(10);
    EXPECT_EQ(panel->getMode(), 0) << "picks outside the adding are ignored";
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    EXPECT_EQ(panel->getMode(), 1);
    EXPECT_EQ(part<QStackedWidget>(panel, "stackedWidget")->currentWidget(), part<QWidget>(panel, "pageEditZone"));
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(5));
    // Picked from high to low with differing Y and Z: the zone still has to be stored as [20, 30]
    // and placed between the two existing ones.
    pick(30, 1, 2);
    pick(20, 7, 9);
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 20, 30, 50, 60}));
    EXPECT_EQ(panel->getMode(), 0);
    EXPECT_EQ(part<QStackedWidget>(panel, "stackedWidget")->currentWidget(), part<QWidget>(panel, "pageMain"));
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(0));
    EXPECT_EQ(rows(part<ResizingZonesWidget>(panel, "widgetXzones")), 3);

    // The tab decides which coordinate counts, so it is switched before the picks. The composition
    // starts with no Z zones, which leaves just {3, 8}.
    part<QTabWidget>(panel, "tabWidget")->setCurrentWidget(part<QWidget>(panel, "tabZ"));
    emit part<ResizingZonesWidget>(panel, "widgetZzones")->signalAddNewZone();
    pick(0, 0, 3);
    pick(0, 0, 8);
    EXPECT_EQ(*composition->getMutableZAreas(), (QList<float>{3, 8}));
    pressOk(panel);
}

TEST_F(ZonePanel, equalCoordinatesAndOverlapsAreRefusedAndPickingContinues)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    const struct
    {
        const char* what;
        double first, second;
    } refused[] = {{"equal X", 30, 30}, {"overlapping [50, 60]", 40, 55}, {"enclosing [0, 5]", -10, 10}};
    // Each refused pair has to leave the list alone, drop both points and stay in the adding mode,
    // so that the next pair starts from zero.
    for (const auto& c : refused) {
        // The two picks differ in Y, so in the first case they are different points and only their
        // equal X can be the reason for the refusal.
        pick(c.first, 1);
        pick(c.second, 2);
        EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 50, 60})) << c.what;
        EXPECT_EQ(panel->getMode(), 1) << c.what;
        EXPECT_EQ(panel->getCollectedPointCount(), 0) << c.what;
    }
    pick(10);
    pick(40);
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 10, 40, 50, 60}));
    EXPECT_EQ(panel->getMode(), 0);
    pressOk(panel);
}

TEST_F(ZonePanel, pointBetweenPointsTakesFourPicks)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    // The chosen point kind goes to the designer as its selection mode, and the check box moves
    // that mode on: 7 becomes 10, and below 8 becomes 11.
    panel->getPointKindButtons()->setCurrent(QVariant(7));
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(7));
    panel->getBetweenCheckBox()->click();
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(10));
    // Two picks now give one point, their middle: (10 + 20) / 2 = 15 and (30 + 40) / 2 = 35, so a
    // zone needs four.
    pick(10);
    pick(20); // middle 15
    pick(30);
    EXPECT_EQ(composition->getMutableXAreas()->size(), 4) << "three picks are not a zone yet";
    pick(40); // middle 35
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 15, 35, 50, 60}));

    // Switching the check box forgets a half pair; switching the point kind keeps it.
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    pick(6);
    EXPECT_TRUE(panel->isPairStarted());
    panel->getPointKindButtons()->setCurrent(QVariant(8));
    EXPECT_TRUE(panel->isPairStarted());
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(11));
    panel->getBetweenCheckBox()->click();
    EXPECT_FALSE(panel->isPairStarted());
    EXPECT_EQ(designer->getSelectionMode(), Designer::SelectionMode(8));
    // The first Cancel ends the adding that is still going on; the second closes the panel.
    pressCancel(panel);
    pressCancel(panel);
}

TEST_F(ZonePanel, okAndCancelWhileAddingKeepThePanelAndTheSecondCancelRestoresEveryZone)
{
    auto composition = zoned();
    QPointer<CompositionResizingZoneEdit> panel = zoneEdit(composition);
    // Removes [50, 60] and then adds [10, 20], so the final Cancel has to bring back a removed
    // zone and drop an added one.
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalRemoveZone(1);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    pick(10);
    pick(20);
    ASSERT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 10, 20}));

    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    pressOk(panel);
    EXPECT_EQ(panel->getMode(), 0);
    EXPECT_FALSE(panel->canClose()) << "OK while adding ends the adding only";

    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    // Leaves a zone half picked. Ending the adding has to discard this point and keep the finished
    // edits.
    pick(70);
    pressCancel(panel);
    EXPECT_EQ(panel->getMode(), 0);
    EXPECT_FALSE(panel->canClose()) << "Cancel while adding ends the adding only";
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 10, 20}));

    pressCancel(panel);
    EXPECT_TRUE(panel->canClose());
    // The zones are those at opening, so Cancel also takes back the zone that had been added in
    // full.
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 50, 60}));
    EXPECT_EQ(history()->getCommandsCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
}

TEST_F(ZonePanel, aCompositionWithoutAMutableYAxisGreysTheYTab)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    QTabWidget* tabs = part<QTabWidget>(panel, "tabWidget");
    EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(part<QWidget>(panel, "tabX"))));
    EXPECT_FALSE(tabs->isTabEnabled(tabs->indexOf(part<QWidget>(panel, "tabY"))));
    EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(part<QWidget>(panel, "tabZ"))));
    pressOk(panel);
}

TEST_F(ZonePanel, hidingThePanelStopsThePicksAndShowingItAgainDeliversEachPickOnce)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    // Called by name through the meta-object system, as a signal would reach the slot. While the
    // panel is deactivated it must not collect picks.
    QMetaObject::invokeMethod(panel, "deactivated", Q_ARG(bool, true));
    pick(10);
    EXPECT_EQ(panel->getCollectedPointCount(), 0);
    // Activated twice in a row on purpose: a second connection to the designer would deliver the
    // next pick twice and the count would be 2.
    QMetaObject::invokeMethod(panel, "deactivated", Q_ARG(bool, false));
    QMetaObject::invokeMethod(panel, "deactivated", Q_ARG(bool, false));
    pick(10);
    EXPECT_EQ(panel->getCollectedPointCount(), 1) << "one delivery per pick";
    pressCancel(panel);
    pressCancel(panel);
}

// ------------------------------------------------------------------- the designer's left button

TEST_F(ResizingPanels, everyPanelRestoresTheDesignersLeftButtonMode)
{
    auto composition = libraryComposition(QStringLiteral("rail"), true, false, false);
    for (int closing = 0; closing < 2; ++closing) {
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(testing::Message() << (kind ? "zones" : "resizing") << (closing ? " cancel" : " ok"));
            // Set before the panel opens; this is the state it has to remember.
            designer->setLeftBtnMouseState(Designer::LeftBtnMouseState(1));
            CompositionOperation* panel = kind ? static_cast<CompositionOperation*>(new CompositionResizingZoneEdit(
                                                     {}, designer, composition, &bench.manager, &host))
                                               : resizing(composition);
            // Changes the state while the panel is open, so the check below passes only if the
            // close really writes the remembered one back.
            designer->setLeftBtnMouseState(Designer::LeftBtnMouseState(0));
            if (closing)
                pressCancel(panel);
            else
                pressOk(panel);
            EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LeftBtnMouseState(1));
            // Lets a resize from this round finish before the next panel opens on the same
            // composition.
            ASSERT_TRUE(drained());
        }
    }
}

// ------------------------------------------------------------------------- in the dock's frame

TEST_F(ZonePanel, theFramesCancelWhileAddingKeepsThePanelAndTheSecondOneRestoresTheZones)
{
    auto composition = zoned();
    auto* panel = zoneEdit(composition);
    TBWidget frame(TBWidget::CompositionOperationType, TBWidget::ButtonOk | TBWidget::ButtonCancel, panel, nullptr);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalRemoveZone(0);
    emit part<ResizingZonesWidget>(panel, "widgetXzones")->signalAddNewZone();
    pick(10);

    // The same two-step Cancel as through the slots, but driven by the frame's button: the frame
    // has to leave the panel open after the first click.
    frame.getButton(TBWidget::ButtonCancel)->click();
    EXPECT_EQ(panel->getMode(), 0);
    EXPECT_FALSE(panel->canClose());
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{50, 60})) << "the first Cancel ends the adding only";

    frame.getButton(TBWidget::ButtonCancel)->click();
    EXPECT_TRUE(panel->canClose());
    EXPECT_EQ(*composition->getMutableXAreas(), (QList<float>{0, 5, 50, 60}));
    // Delivers the panel's deletion while the frame is still in scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ResizingPanels, aForcedCloseRecordsTheResizeThroughTheFramesOk)
{
    auto box = boxComposition(QStringLiteral("plate"), CompositionBox::Box);
    auto* panel = resizing(box);
    TBWidget frame(TBWidget::CompositionOperationType, TBWidget::ButtonOk | TBWidget::ButtonCancel, panel, nullptr);
    panel->getXEditor()->setValue(130.0);
    emit panel->getXEditor()->signalChange();
    // A forced close has to take the OK path: the edit to 130 is kept and recorded, not cancelled.
    panel->forceCloseAfterAction();
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(box->getXdimension(), 130.0f);
    ASSERT_EQ(history()->getCommandsCount(), 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Resize composition"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
