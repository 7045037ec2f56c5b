// Adding library parts to a project in a real main window: drops and drags of library entries, the
// copies dialog, the library dock's add actions, failed loads and answers that arrive for a closed tab.

#include "gui/frames/tests/mainframelibaddsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"

#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using libaddtest::holdModifiers;
namespace name = docktest::name;

// The tests call the window's drop, drag and dock slots directly with entries of a test library.
// Parts load in the background, so a slot returns before its part is in the project, and a
// LoadRecorder made beforehand counts the answers and the projects reported ready. What a slot
// decides at once, such as asking for copies or refusing, is checked right after the call; what
// the load brings is checked after a wait. The window's copies and answer fields set the replies
// to its dialogs and must be set before the slot runs.
class MainFrameLibAddGl : public ::testing::Test
{
protected:
    // A load still running must end before the window member is destroyed.
    void TearDown() override { ZOK_TRY_VERIFY(window.loadersIdle(), 30000); }

    libaddtest::Window window;
};

TEST_F(MainFrameLibAddGl, DropAsksForCopiesOnlyForTheRightButtonOrControlAlone)
{
    struct Case
    {
        const char* name;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool asked;
    };
    const Case cases[] = {
        {"plain", Qt::LeftButton, Qt::NoModifier, false},
        {"Control alone", Qt::LeftButton, Qt::ControlModifier, true},
        {"Control and Shift", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"right button", Qt::RightButton, Qt::NoModifier, true},
    };
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    libaddtest::LoadRecorder recorder(window.get());
    // Two copies, so that the project tells the cases apart: it grows by 2 when the dialog was
    // asked and by 1 when it was not.
    window.copies = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters and the project carry on from case to case, so each round compares with the
        // values it started from.
        const int asked = window.copiesAsked;
        const int before = project->getCompositions(false).size();
        const int ready = recorder.ready.size();
        holdModifiers(window.get(), c.modifiers);
        // The slot is given the mouse buttons but not the keys, so the modifiers have to be in the
        // application's state before the drop.
        ASSERT_EQ(QApplication::keyboardModifiers(), c.modifiers);
        window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, c.buttons);
        holdModifiers(window.get(), Qt::NoModifier);

        EXPECT_EQ(window.copiesAsked - asked, c.asked ? 1 : 0);
        // One drop reports the project ready once, even when it adds two copies.
        ZOK_TRY_VERIFY(recorder.ready.size() == ready + 1, 30000);
        EXPECT_EQ(project->getCompositions(false).size() - before, c.asked ? 2 : 1);
    }
}

TEST_F(MainFrameLibAddGl, ClosingTheCopiesDialogAddsNothing)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    // Zero stands for a copies dialog closed without a choice.
    window.copies = 0;
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);

    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::RightButton);

    EXPECT_EQ(window.copiesAsked, 1);
    // A load would have put its overlay up at once.
    EXPECT_FALSE(window->getCurrentDesigner()->isWaitWidgetVisible());
    EXPECT_TRUE(window.loadersIdle());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)));
    EXPECT_FALSE(window.history()->isUndo());
}

TEST_F(MainFrameLibAddGl, DropEndingADragAsksNoCopiesAndAddsOnlyTheDraggedCopy)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    libaddtest::LoadRecorder recorder(window.get());
    window.copies = 3;

    // Entering with the drag already loads the part and puts it into the project, before any drop.
    window->slotDesignerDragEnterCuid(window.cuid(name::TERMINAL));
    ZOK_TRY_VERIFY(recorder.answers == 1, 30000);
    EXPECT_TRUE(recorder.lastAtPointer);
    ASSERT_EQ(project->getCompositions(false).size(), 1);

    // The drop with Control alone would ask; the copy it could add is the drag's, already placed.
    holdModifiers(window.get(), Qt::ControlModifier);
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    holdModifiers(window.get(), Qt::NoModifier);

    EXPECT_EQ(window.copiesAsked, 0);
    // Checked without a wait: the drop must not have started a second load.
    EXPECT_TRUE(window.loadersIdle());
    EXPECT_EQ(project->getCompositions(false).size(), 1);

    // The next drop of that entry is a drop of its own again.
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::RightButton);
    EXPECT_EQ(window.copiesAsked, 1);
    ZOK_TRY_VERIFY(recorder.answers == 2, 30000);
    // The dragged copy and the three asked for now make 4.
    EXPECT_EQ(project->getCompositions(false).size(), 4);
}

TEST_F(MainFrameLibAddGl, AddWithOptionsAddsTheAskedCopiesBesideTheSceneInOneUndoStep)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    libaddtest::LoadRecorder recorder(window.get());
    // The dock's add slots take no entry as argument; they work on the one selected in the
    // library.
    ASSERT_TRUE(window.selectLibraryEntry(name::TERMINAL));

    window->slotLibraryAddCompositionToCurrentProject(false);
    EXPECT_EQ(window.copiesAsked, 0);
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    const QList<CompositionPtr> first = project->getCompositions(false);
    ASSERT_EQ(first.size(), 1);
    // Taken after the first part has arrived, so undo must lead back to one composition, not to an
    // empty project.
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);

    window.copies = 3;
    window->slotLibraryAddCompositionToCurrentProjectWithOptions();
    EXPECT_EQ(window.copiesAsked, 1);
    ZOK_TRY_VERIFY(recorder.ready.size() == 2, 30000);
    const QList<CompositionPtr> all = project->getCompositions(false);
    ASSERT_EQ(all.size(), 4);
    const cmdtest::Snapshot after = cmdtest::snapshot(*project);
    // Lined up one after another beside what stood there: none overlaps the object before it.
    for (int i = 1; i < all.size(); ++i) {
        double xMin, yMin, zMin, xMax, yMax, zMax, previousXMin, previousXMax;
        // Only the x limits are compared; the y and z values are there because Get fills all six.
        all.at(i - 1)->getBoundingBox(true, true).Get(previousXMin, yMin, zMin, previousXMax, yMax, zMax);
        all.at(i)->getBoundingBox(true, true).Get(xMin, yMin, zMin, xMax, yMax, zMax);
        // The tolerance lets boxes touch: if the previous one ends at x = 10, the next may start
        // at 10 but not at 9.9.
        EXPECT_GE(xMin, previousXMax - 1e-6) << "copy " << i;
    }

    // The undo step takes the three copies out; the selection it leaves is the command's business.
    window.history()->undo();
    EXPECT_EQ(cmdtest::snapshot(*project).bytes, before.bytes);
    window.history()->redo();
    EXPECT_EQ(cmdtest::snapshot(*project).bytes, after.bytes);
}

TEST_F(MainFrameLibAddGl, AnswerAfterTheDropFitsTheWholeViewOnlyIntoAnEmptyScene)
{
    window->resize(1000, 800);
    ASSERT_TRUE(zoktest::activateWindow(window.get()));
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    auto* designer = window->getCurrentDesigner()->asDesigner3D();
    ASSERT_TRUE(designer);
    const Handle(V3d_View) view = designer->getView();
    ASSERT_FALSE(view.IsNull());
    libaddtest::LoadRecorder recorder(window.get());

    // Empty scene: the view ends fitted to everything (a second fit changes nothing).
    view->SetScale(view->Scale() * 0.01);
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    ASSERT_EQ(project->getCompositions(false).size(), 1);
    // The scale was cut to a hundredth before the drop, for example from 10 to 0.1, so a load that
    // fitted nothing would differ plainly from the FitAll below.
    const double fitted = view->Scale();
    // The margin matters: the scale stays put only if this fit uses the same one as the window's
    // own fit.
    view->FitAll(0.2, true);
    EXPECT_NEAR(view->Scale(), fitted, fitted * 1e-6);

    // Filled scene: only the depth is fitted; the zoom the user chose stays.
    const double chosen = fitted * 0.01;
    // Again far from the fitted scale, so that an unwanted fit of the whole view would show as a
    // large jump.
    view->SetScale(chosen);
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    ZOK_TRY_VERIFY(recorder.ready.size() == 2, 30000);
    ASSERT_EQ(project->getCompositions(false).size(), 2);
    EXPECT_NEAR(view->Scale(), chosen, chosen * 1e-6);
}

TEST_F(MainFrameLibAddGl, SymbolChosenWhileTheWireToolIsOpenEndsTheWireAndConfirmsTheTool)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    ProjectGUI* tab = window->getCurrentPGUI();
    ASSERT_FALSE(tab->getDesignersType(Designer::DESIGNER_ELECTRIC).isEmpty());
    Designer* designer = tab->getDesignersType(Designer::DESIGNER_ELECTRIC).first();
    tab->setCurrentTab(designer);
    ASSERT_EQ(window->getCurrentDesigner(), designer);
    libaddtest::LoadRecorder recorder(window.get());

    auto* tool = new ElectricSchemeAddWire(designer, window->getCommandManager(), nullptr);
    window->getDialogManager()->createNewDialog(designer, TBWidget::ElectricSchemeType, 0x400400, tool,
                                                QStringLiteral("Electric"));
    // Each point is a move followed by a click release, as the mouse would give them; the two
    // points, 20 apart, start a wire that is still being drawn.
    for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0)}) {
        emit designer->signalMoveTo(p);
        emit designer->signalClickRelease(p);
    }
    // Fetched while the tool is open, since the tool is no longer current once the symbol is in.
    // The shared pointer keeps the wire for the check at the end.
    const std::shared_ptr<ElectricWire> wire = tool->getCurrentElectricWire();
    ASSERT_TRUE(wire);

    window.symbolAction(libaddtest::SYMBOL_PART_ENTRY)->trigger();

    // No current dialog widget means that the tool was closed by the symbol's arrival.
    ZOK_TRY_VERIFY(window->getDialogManager()->getCurrentTBWidget() == nullptr, 30000);
    // An override cursor would mean that the symbol is waiting to be placed by hand.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no placement instead";
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    ASSERT_EQ(project->getCompositions(false).size(), 1);
    const auto element = designer->getElectricScheme()->getElectricElement(project->getCompositions(false).first());
    ASSERT_TRUE(element);
    bool joined = false;
    // One node shared by the symbol's element and the wire is enough to count as joined.
    for (const auto& node : element->getConnectedNodes())
        joined = joined || wire->getConnectedNodes().contains(node);
    EXPECT_TRUE(joined) << "the wire ends at the symbol";
}

TEST_F(MainFrameLibAddGl, PartArrivingDuringADragOverASchemeIsSelectedThere)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    ProjectGUI* tab = window->getCurrentPGUI();
    // value(0) gives null for an empty list, so a project without a scheme page fails the
    // assertion below instead of reading past the end.
    Designer* designer = tab->getDesignersType(Designer::DESIGNER_ELECTRIC).value(0);
    ASSERT_TRUE(designer);
    tab->setCurrentTab(designer);
    libaddtest::LoadRecorder recorder(window.get());

    window->slotDesignerDragEnterCuid(window.cuid(libaddtest::SYMBOL_PART_ENTRY));
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    EXPECT_TRUE(recorder.lastAtPointer);

    ASSERT_EQ(project->getCompositions(false).size(), 1);
    const auto element = designer->getElectricScheme()->getElectricElement(project->getCompositions(false).first());
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->isSelected()) << "the designer moves the selection with the cursor";
}

TEST_F(MainFrameLibAddGl, AddFromTheDockWarnsWithoutATabOrWithoutALibraryEntry)
{
    // No project has been opened yet, so the missing tab is reported before the library selection
    // matters.
    window->slotLibraryAddCompositionToCurrentProject(true);
    EXPECT_EQ(window.lastStatusWarning(),
              QStringLiteral("Composition can not be added because no project selected :-( Select project tab first"));
    EXPECT_EQ(window.copiesAsked, 0);

    window.newProject();
    // Now there is a tab but still no selected entry, which leads to the other warning. In neither
    // case does the copies dialog open.
    window->slotLibraryAddCompositionToCurrentProject(true);
    EXPECT_EQ(window.lastStatusWarning(), QStringLiteral("Suitable composition is not selected"));
    EXPECT_EQ(window.copiesAsked, 0);
    EXPECT_TRUE(window.loadersIdle());
}

TEST_F(MainFrameLibAddGl, PublishedProjectPreloadsNothingAndItsDropAsksFirst)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    project->addSheet(libaddtest::publishedSheet());
    libaddtest::LoadRecorder recorder(window.get());

    window->slotDesignerDragEnterCuid(window.cuid(name::TERMINAL));
    // The drag neither loads nor asks; the question is left to the drop.
    EXPECT_FALSE(window->getCurrentDesigner()->isWaitWidgetVisible());
    EXPECT_TRUE(window.loadersIdle());
    EXPECT_TRUE(window.boxAnswerer.seen.isEmpty());

    window.answer = QMessageBox::No;
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    ASSERT_EQ(window.boxAnswerer.seen.size(), 1);
    EXPECT_EQ(window.boxAnswerer.seen.at(0).title, QStringLiteral("Project is published"));
    EXPECT_TRUE(window.loadersIdle());
    // Answering No leaves the sheet published and starts no load.
    EXPECT_TRUE(project->hasPublishedSheet(nullptr));

    window.answer = QMessageBox::Yes;
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    EXPECT_EQ(window.boxAnswerer.seen.size(), 2);
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    EXPECT_EQ(project->getCompositions(false).size(), 1);
    // Answering Yes takes the published state off the project as well as adding the part.
    EXPECT_FALSE(project->hasPublishedSheet(nullptr));
}

TEST_F(MainFrameLibAddGl, FailedLoadAsksAndAnyAnswerLeavesTheProjectReady)
{
    struct Case
    {
        QMessageBox::StandardButton answer;
        bool added;
    };
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    libaddtest::LoadRecorder recorder(window.get());
    Designer* designer = window->getCurrentDesigner();
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.added);
        window.answer = c.answer;
        const int asked = window.boxAnswerer.seen.size();
        const int before = project->getCompositions(false).size();
        // A new composition for each round, so the one refused with No is not the one offered
        // again with Yes.
        auto loaded = std::make_shared<Composition>();
        loaded->setCompositionName(QStringLiteral("Half loaded"));

        // The slot is called by hand with false for success, which gives a failed load without
        // needing a damaged library entry.
        window->slotFinishedCompositionLoad(designer, {loaded}, false, QPoint(0, 0), false);

        ASSERT_EQ(window.boxAnswerer.seen.size(), asked + 1);
        EXPECT_EQ(window.boxAnswerer.seen.last().title, QStringLiteral("Loading composition from library"));
        // With no entry the index is -1 and value() returns a null pointer, so a missing signal
        // fails the check instead of crashing. The project is reported ready after No too.
        EXPECT_EQ(recorder.ready.value(recorder.ready.size() - 1), project) << "waiters are released";
        EXPECT_EQ(project->getCompositions(false).size() - before, c.added ? 1 : 0);
    }
}

TEST_F(MainFrameLibAddGl, TabClosedWhileItsLoadRunsDropsTheAnswer)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    libaddtest::LoadRecorder recorder(window.get());
    window.copies = 3;

    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::RightButton);
    // Closed straight after the drop, without waiting, so the load is still under way when its tab
    // goes. The test's own pointer keeps the project alive for the checks below.
    window->closeProject(true);
    ASSERT_EQ(window->getCurrentPGUI(), nullptr);

    ZOK_TRY_VERIFY(recorder.answers == 1 && window.loadersIdle(), 30000);
    // Events still queued are delivered first; otherwise a late addition could slip past the two
    // checks that follow.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(recorder.ready.isEmpty());
    EXPECT_TRUE(project->getCompositions(false).isEmpty());

    // The window goes on: the next project takes a drop as usual.
    const ProjectPtr next = window.newProject();
    window->slotDesignerDropCuid(window.cuid(name::TERMINAL), -1, Qt::LeftButton);
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    // The first ready report of the whole test belongs to the new project, so the closed one never
    // sent any.
    EXPECT_EQ(recorder.ready.first(), next);
}

} // namespace
