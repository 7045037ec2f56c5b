// The main window's view actions: the left-button scene modes, the blocking of axes in the 3D and the
// flat designers, the sheet zoom percentages, the remembered view direction and bond snapping.

#include "mainframeprojectsupport.h"

#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>

namespace {

using namespace projecttest;

// Each test gets a fresh settings scope and a fresh window. Calls on w itself (w->show3D and the
// like) go to the ProjectWindow helper, while (*w)-> reaches the main window whose slots are under
// test.
class MainFrameView : public ::testing::Test
{
protected:
    // Looks the action up by object name and gives null for an unknown one. The tests dereference
    // the result unchecked, so a renamed action must be renamed here as well.
    QAction* action(const char* name) const { return (*w)->findChild<QAction*>(QString::fromLatin1(name)); }

    /// The blockade the three block actions show: X, Y and Z checked as "xyz" letters.
    QString checkedAxes() const
    {
        // The letters are appended in the fixed order x, y, z, so an expected text has to be "yz"
        // and never "zy".
        QString axes;
        if (action("actionSceneBlockX")->isChecked())
            axes += QLatin1Char('x');
        if (action("actionSceneBlockY")->isChecked())
            axes += QLatin1Char('y');
        if (action("actionSceneBlockZ")->isChecked())
            axes += QLatin1Char('z');
        return axes;
    }

    // Declared before the window so that it is constructed first and destroyed last; the window
    // lives entirely inside the scope.
    zoktest::SettingsScope settings;
    std::unique_ptr<ProjectWindow> w = std::make_unique<ProjectWindow>();
};

// ---- axis blocks

TEST_F(MainFrameView, inThe3DDesignerEachAxisStepsTheBlockadeByTheTable)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->refreshProjectTree();

    // One step: the axis whose slot is called, the blockade it starts from, the blockade expected
    // afterwards and the letters checkedAxes() must then give.
    struct Case
    {
        char axis;
        Designer::TranslationBlockade before, after;
        const char* shown;
    };
    // The steps are not a plain toggle per axis. Y from Z adds up to YZ and X from XY leaves Y,
    // but Z from XY gives NONE rather than all three axes.
    const Case cases[] = {
        {'X', Designer::BLOCKADE_X, Designer::BLOCKADE_NONE, ""},
        {'Y', Designer::BLOCKADE_Z, Designer::BLOCKADE_YZ, "yz"},
        {'X', Designer::BLOCKADE_XY, Designer::BLOCKADE_Y, "y"},
        {'Z', Designer::BLOCKADE_YZ, Designer::BLOCKADE_Y, "y"},
        {'Z', Designer::BLOCKADE_XZ, Designer::BLOCKADE_X, "x"},
        {'Z', Designer::BLOCKADE_XY, Designer::BLOCKADE_NONE, ""},
        {'Y', Designer::BLOCKADE_NONE, Designer::BLOCKADE_Y, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << " from " << int(c.before));
        // The checked state the action reports does not count in the 3D designer.
        for (bool checked : {true, false}) {
            // Set again for each checked value, because the pass before has already moved the
            // blockade on: Y from NONE ends at Y, and a second pass must start from NONE again.
            designer->setTranslationBlockade(c.before);
            if (c.axis == 'X')
                (*w)->slotSceneBlockX(checked);
            else if (c.axis == 'Y')
                (*w)->slotSceneBlockY(checked);
            else
                (*w)->slotSceneBlockZ(checked);
            // The designer and the three actions are compared separately, since a slot has to
            // bring both to the new state.
            EXPECT_EQ(designer->getTranslationBlockade(), c.after);
            EXPECT_EQ(checkedAxes(), QString::fromLatin1(c.shown));
        }
    }
}

TEST_F(MainFrameView, inTheSchemeOneOfXAndYIsBlockedAtATimeAndZNever)
{
    SchemeProject p = makeSchemeProject();
    Designer* designer = w->showScheme(p.project, p.scheme);
    (*w)->refreshProjectTree();

    (*w)->slotSceneBlockX(true);
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_X);
    (*w)->slotSceneBlockY(true);
    // Blocking Y replaces X instead of joining it: the result is Y, where the 3D designer also
    // knows XY.
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_Y);
    EXPECT_EQ(checkedAxes(), QStringLiteral("y"));
    (*w)->slotSceneBlockZ(true);
    // The request for Z changes nothing, so the Y set before is still there.
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_Y);
    (*w)->slotSceneBlockY(false);
    // Here the checked argument counts: false for the blocked axis releases it.
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_NONE);
    EXPECT_EQ(checkedAxes(), QString());
}

// ---- scene modes

TEST_F(MainFrameView, clickingTheCheckedSceneModeKeepsItAndAnotherReplacesIt)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->refreshProjectTree();
    QAction* pan = action("actionSceneTranslate");
    QAction* rotate = action("actionSceneRotation");
    // Enabled by hand, so that trigger() does not depend on the state in which the window left
    // these actions.
    pan->setEnabled(true);
    rotate->setEnabled(true);

    pan->trigger();
    // Fatal, because the next click tests something only when the mode is already checked.
    ASSERT_TRUE(pan->isChecked());
    EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LBMS_PAN);

    pan->trigger(); // the toolkit unchecks it; the mode cannot be switched off
    EXPECT_TRUE(pan->isChecked());
    EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LBMS_PAN);

    rotate->trigger();
    EXPECT_TRUE(rotate->isChecked());
    EXPECT_FALSE(pan->isChecked());
    EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LBMS_ROTATE_SCENE);
}

// ---- zoom and view direction

TEST_F(MainFrameView, zoomPercentagesZoomOnlyASheet)
{
    SheetProject sheet = makeSheetProject();
    auto* sheetDesigner = w->showSheet(sheet.project, sheet.sheet);
    (*w)->refreshProjectTree();
    (*w)->slotZoom75Percent();
    EXPECT_FLOAT_EQ(sheetDesigner->getZoom(), 0.75f);
    (*w)->slotZoom200Percent();
    // The percentage is an absolute factor, not a step from the current zoom: 200 after 75 gives
    // 2.0, not 1.5.
    EXPECT_FLOAT_EQ(sheetDesigner->getZoom(), 2.0f);

    SchemeProject scheme = makeSchemeProject();
    Designer* schemeDesigner = w->showScheme(scheme.project, scheme.scheme);
    (*w)->refreshProjectTree();
    // Read from the designer instead of assumed, so the test does not rely on the zoom a scheme
    // starts with.
    const float before = schemeDesigner->getZoom();
    (*w)->slotZoom75Percent();
    EXPECT_FLOAT_EQ(schemeDesigner->getZoom(), before);
    EXPECT_FLOAT_EQ(sheetDesigner->getZoom(), 2.0f) << "the sheet that is no longer current";
}

TEST_F(MainFrameView, turningTheViewByHandUnchecksTheRememberedDirection)
{
    ModelProject p = makeModelProject();
    w->show3D(p.project);
    (*w)->refreshProjectTree();
    QAction* top = action("actionView_Top");
    QAction* left = action("actionView_Left");
    top->setEnabled(true);
    left->setEnabled(true);
    top->trigger();
    ASSERT_TRUE(top->isChecked());
    (*w)->slotDesignerChangeView();
    EXPECT_FALSE(top->isChecked());
    // Top is checked once more so that left has something to replace; the slot above had already
    // cleared it.
    top->trigger();
    left->trigger();
    EXPECT_TRUE(left->isChecked());
    EXPECT_FALSE(top->isChecked()) << "the direction chosen before gives way";
}

// ---- docks

TEST_F(MainFrameView, theDockActionsHideAndShowTheirDocks)
{
    (*w)->show();
    // Pairs a dock's object name with the main window slot that takes its visibility, kept as a
    // member pointer so one loop serves all the rows.
    struct Case
    {
        const char* dock;
        void (MainFrame::*slot)(bool);
    };
    const Case cases[] = {
        {"filesPanel", &MainFrame::slotShowFiles},         {"librariesPanel", &MainFrame::slotShowLibraries},
        {"projectPanel", &MainFrame::slotShowProjectTree}, {"informationPanel", &MainFrame::slotShowInformation},
        {"toolboxPanel", &MainFrame::slotShowToolbox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dock);
        auto* dock = (*w)->findChild<QDockWidget*>(QString::fromLatin1(c.dock));
        ASSERT_NE(dock, nullptr);
        // Taken before hiding, so the comparison at the end spans a full hide and show.
        const QDockWidget::DockWidgetFeatures features = dock->features();
        ((*w).get()->*c.slot)(false);
        // isHidden() reads the dock's own state, so the check does not depend on its ancestors
        // being visible.
        EXPECT_TRUE(dock->isHidden());
        ((*w).get()->*c.slot)(true);
        EXPECT_FALSE(dock->isHidden());
        EXPECT_EQ(dock->features(), features) << "the dock keeps its own features";
    }
}

// ---- bond snapping

TEST_F(MainFrameView, bondSnappingFollowsTheActionIn3DAndOnlyLogsElsewhere)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->refreshProjectTree();
    (*w)->slotSceneDisableSnapping(true);
    // The slot's argument has the inverse sense: true disables, so the designer must report
    // snapping as off.
    EXPECT_FALSE(designer->isSnappingEnabled());
    (*w)->slotSceneDisableSnapping(false);
    EXPECT_TRUE(designer->isSnappingEnabled());
    (*w)->slotDesignerChangeSnappingState(false);
    // The opposite direction: the designer reports snapping off with false, and the action, which
    // stands for disabling, becomes checked.
    EXPECT_TRUE(action("actionSceneDisable_bonds_snapping")->isChecked());

    SchemeProject s = makeSchemeProject();
    Designer* scheme = w->showScheme(s.project, s.scheme);
    const bool snapping = scheme->isSnappingEnabled();
    zoktest::LogRecords log;
    (*w)->slotSceneDisableSnapping(!snapping);
    // The Polish text says that the designer type is not supported. Exactly one such INFO record
    // is expected for the one call.
    EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("nie obsługiwany typ designera!")), 1);
    EXPECT_EQ(scheme->isSnappingEnabled(), snapping);
}

} // namespace
