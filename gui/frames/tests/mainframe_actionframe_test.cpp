// The frame every action slot of the main window runs in: finishing the pending work of all project
// tabs, the question before a published project changes, undo and redo beside open tool panels, and
// the update-check error. A real window built without libraries, with complex projects' tabs.

#include "mainframeactionsupport.h"

#include "support/commandtestsupport.h"

#include "command/cmd/projectchangeparameters.h"
#include "command/commandshistory.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace frametest;

namespace {

// Title and text are compared word for word with the box the user sees, so a change of wording has
// to be made here too.
const QString publishedTitle = QStringLiteral("Project is published");
const QString publishedText = QStringLiteral("Any modification on this project will cause removing previously "
                                             "assigned unique sheet number. Do you want to proceed?");

class MainFrameActionFrame : public ::testing::Test
{
protected:
    // Commands still under way may use the window and its projects, so they are waited for first.
    // The window is then released by hand, while the manager it was given still exists.
    void TearDown() override
    {
        if (window)
            cmdtest::waitDrained(*window->getCommandManager());
        window.reset();
    }

    /// Runs the parameter command that sets "title" on the designer's project and waits for it.
    void setTitle(Designer* designer, const QString& text)
    {
        // Goes through executeCmd() and not through an action slot, so no panel is finished on the
        // way. The assertion leaves only this helper when the wait fails, which is why callers
        // check the title or the snapshot themselves.
        window->executeCmd(std::make_shared<cmd::ProjectChangeParameters>(
            designer, QMap<QString, QString>{{QStringLiteral("title"), text}}));
        ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
    }

    // Members are destroyed in reverse order, so the settings scope, declared first, lasts until
    // the window and the manager are gone.
    viewtest::SettingsScope settings;
    ProjectManager manager; // outlives the window
    std::unique_ptr<FrameProbe> window = std::make_unique<FrameProbe>(&manager);
};

} // namespace

TEST_F(MainFrameActionFrame, anEditingActionFinishesThePanelOfAnotherProjectTabAndNeverOffersCancel)
{
    struct Case
    {
        const char* name;
        // Passed to newActionStart() as it is; panelCalls lists what the panel must then have
        // recorded, in order.
        bool finishPanels;
        QMessageBox::StandardButton answer;
        QStringList panelCalls;
    };
    // Yes closes the panel straight away. No cancels its work first and closes it after that, so
    // the panel goes either way and the answer decides only what becomes of the work. An action
    // that only looks asks nothing and leaves the panel untouched.
    const Case cases[] = {
        {"confirmed", true, QMessageBox::Yes, {"close 1"}},
        {"rejected", true, QMessageBox::No, {"cancel 1", "close 1"}},
        {"looking only", false, QMessageBox::Yes, {}},
    };
    // With false the open panel is asked about and finished; the undo and redo test that passes
    // true sees it left open without a question.
    setPanelPolicy(settings, false, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectGUI* other = placeTab(*window, labelledProject(*window));
        // The tab placed last becomes the current one, as the check below confirms, so the panel
        // opened next belongs to a tab in the background.
        ProjectGUI* current = placeTab(*window, labelledProject(*window));
        auto* otherDesigner = addKeyDesigner(other, Designer::DESIGNER_ELECTRIC);
        auto* currentDesigner = addKeyDesigner(current, Designer::DESIGNER_ELECTRIC);
        ASSERT_EQ(window->getCurrentDesigner(), currentDesigner);
        // A QPointer turns null when its object is deleted, so the test can make sure the panel is
        // still there before reading its calls.
        QPointer<RecordingPanel> panel = openPanel(*window, otherDesigner);

        // Has to exist before the action starts: the message box blocks the call until something
        // answers it.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        window->newActionStart(c.finishPanels);

        ASSERT_FALSE(panel.isNull());
        EXPECT_EQ(panel->calls, c.panelCalls);
        for (const zoktest::SeenMessageBox& box : answerer.seen)
            EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No) << box.text.toStdString();
        // The loop above passes on an empty list too. This check ties the question to the flag: at
        // least one box when panels are to be finished, none otherwise.
        EXPECT_EQ(answerer.seen.isEmpty(), !c.finishPanels);
        // Pasted items are dropped in every designer of every tab, whatever the flag.
        EXPECT_TRUE(otherDesigner->calls.contains(QStringLiteral("finishAction")));
        EXPECT_TRUE(currentDesigner->calls.contains(QStringLiteral("finishAction")));

        // Both tabs go before the next case, which would otherwise meet the designers and the
        // panel of this one.
        closeTab(*window, current);
        closeTab(*window, other);
    }
}

TEST_F(MainFrameActionFrame, undoFinishesAnOpenPanelOfAnyTabBeforeItUndoes)
{
    setPanelPolicy(settings, false, 0);
    ProjectGUI* other = placeTab(*window, labelledProject(*window));
    auto project = labelledProject(*window);
    ProjectGUI* current = placeTab(*window, project);
    auto* otherDesigner = addKeyDesigner(other, Designer::DESIGNER_ELECTRIC);
    auto* designer = addKeyDesigner(current, Designer::DESIGNER_ELECTRIC);
    // Gives undo something to take back: the title goes from "old" to "new" before the panel
    // opens.
    setTitle(designer, QStringLiteral("new"));
    QPointer<RecordingPanel> panel = openPanel(*window, otherDesigner);

    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    // The undo may still be running when the slot returns, so the title is read only after the
    // commands have drained.
    window->slotEditUndo();
    ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    ASSERT_FALSE(panel.isNull());
    // A single close with no cancel, the same record as for a confirmed panel in the test above.
    EXPECT_EQ(panel->calls, QStringList{QStringLiteral("close 1")});
    EXPECT_EQ(titleOf(project), QStringLiteral("old"));
}

TEST_F(MainFrameActionFrame, aPublishedProjectAsksOnceAndOnlyYesLetsTheCommandRun)
{
    struct Case
    {
        const char* name;
        // A callable that receives the open box, so a case can press a key as well as click a
        // button.
        zoktest::ModalAnswerer::Answer answer;
        bool yes;
    };
    // The box has no Cancel button, so Qt takes its only button with the No role as the escape
    // button. Escape therefore has to count as a refusal.
    const Case cases[] = {
        {"No", zoktest::ModalAnswerer::clickButton(QMessageBox::No), false},
        {"dismissed with Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Yes", zoktest::ModalAnswerer::clickButton(QMessageBox::Yes), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = labelledProject(*window);
        auto sheet = std::make_shared<Sheet>(0);
        sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
        // The sheet gets its number and its published state before it joins the project, so the
        // setup leaves no step in the history.
        sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
        project->addSheet(sheet);
        ProjectGUI* tab = placeTab(*window, project);
        Designer* designer = window->getCurrentDesigner();
        ASSERT_NE(designer, nullptr);
        // Taken before the question, to prove that a refusal changes nothing in the project.
        const cmdtest::Snapshot untouched = cmdtest::snapshot(*project);

        zoktest::ModalAnswerer answerer(c.answer);
        const bool editable = window->checkProjectCanBeEdited(designer);

        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].title, publishedTitle);
        EXPECT_EQ(answerer.seen[0].text, publishedText);
        EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // The default button is what Enter presses, so Enter agrees to the change.
        EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::Yes);
        CommandsHistory* history = window->getHistoryManager()->getProjectHistory(project);
        ASSERT_NE(history, nullptr);

        if (!c.yes) {
            EXPECT_FALSE(editable);
            EXPECT_TRUE(sheet->isPublished());
            EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("K-7"));
            EXPECT_TRUE(cmdtest::sameSnapshot(untouched, cmdtest::snapshot(*project)));
            // A refusal must not leave an undo step either.
            EXPECT_FALSE(history->isUndo());
        } else {
            EXPECT_TRUE(editable);
            EXPECT_FALSE(sheet->isPublished());
            EXPECT_TRUE(sheet->getCatalogNumber().isEmpty());

            // The command that follows finds nothing published and asks no more; its step undoes
            // and redoes to the very bytes.
            const cmdtest::Snapshot before = cmdtest::snapshot(*project);
            setTitle(designer, QStringLiteral("new"));
            // The answerer is still the one from above and its count is a total: one means that
            // the command added no second question.
            EXPECT_EQ(answerer.seen.size(), 1);
            const cmdtest::Snapshot after = cmdtest::snapshot(*project);
            EXPECT_EQ(titleOf(project), QStringLiteral("new"));
            ASSERT_TRUE(history->isUndo());
            window->slotEditUndo();
            ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)));
            window->slotEditRedo();
            ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
            EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*project)));
        }
        closeTab(*window, tab);
    }
}

TEST_F(MainFrameActionFrame, noDesignerOrAnUnpublishedProjectIsDecidedWithoutAQuestion)
{
    // Set to refuse, so a question asked by mistake would be recorded and would also spoil the
    // expected true.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    EXPECT_FALSE(window->checkProjectCanBeEdited(nullptr));
    ProjectGUI* tab = placeTab(*window, labelledProject(*window));
    // A sheet that was never published makes the check look at a real sheet instead of an empty
    // project.
    tab->getProject()->addSheet(std::make_shared<Sheet>(0));
    EXPECT_TRUE(window->checkProjectCanBeEdited(window->getCurrentDesigner()));
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameActionFrame, aPanelThatTheDockLeavesOpenMakesUndoAndRedoDoNothing)
{
    // Under this policy the dock keeps the panel, so the slots must give up without asking or
    // changing anything.
    setPanelPolicy(settings, true, 0);
    auto project = labelledProject(*window);
    placeTab(*window, project);
    Designer* designer = window->getCurrentDesigner();
    ASSERT_NE(designer, nullptr);
    setTitle(designer, QStringLiteral("new"));
    DialogManager* dock = window->getDialogManager();

    struct Step
    {
        // A pointer to a member function, so one loop body can drive both slots; expected is the
        // title once the slot has really run.
        void (MainFrame::*slot)();
        const char* expected;
    };
    // Each step first tries with a panel open (nothing happens), then after the panel closed.
    const Step steps[] = {{&MainFrame::slotEditUndo, "old"}, {&MainFrame::slotEditRedo, "new"}};
    // The title that must still stand while the panel is open. It starts as "new", becomes "old"
    // after the undo step and "new" again after redo.
    const char* before = "new";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expected);
        QPointer<RecordingPanel> panel = openPanel(*window, designer);
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
        (window.get()->*step.slot)();
        // Waiting here matters although nothing should happen: a command queued by mistake would
        // finish now and show in the title.
        ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
        EXPECT_EQ(titleOf(project), QString::fromLatin1(before));
        EXPECT_TRUE(answerer.seen.isEmpty());
        ASSERT_FALSE(panel.isNull());
        EXPECT_TRUE(panel->calls.isEmpty());
        ASSERT_NE(dock->getCurrentTBWidget(), nullptr);

        // Closes the panel through the dock, as the condition that held the slot back; the same
        // slot is then called again and must work.
        dock->getCurrentTBWidget()->slotClose(true);
        ASSERT_EQ(dock->getCurrentTBWidget(), nullptr);
        (window.get()->*step.slot)();
        ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
        EXPECT_EQ(titleOf(project), QString::fromLatin1(step.expected));
        before = step.expected;
    }
}

TEST_F(MainFrameActionFrame, undoAndRedoWithoutAProjectHistoryDoNothing)
{
    auto project = labelledProject(*window);
    placeTab(*window, project);
    setTitle(window->getCurrentDesigner(), QStringLiteral("new"));
    // The project keeps its tab and its undoable step; only the history's current project is taken
    // away. The slots must find nothing to act on and not fall back on the open tab.
    window->getHistoryManager()->changeCurrentProject(nullptr);
    window->slotEditUndo();
    window->slotEditRedo();
    ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
    EXPECT_EQ(titleOf(project), QStringLiteral("new"));
}

TEST_F(MainFrameActionFrame, anUpdateCheckErrorIsShownAndTheCheckCanBeStartedAgain)
{
    QAction* check = window->child("actionCheck_Update");
    ASSERT_NE(check, nullptr);
    StatusTip* tip = window->getStatusTip();
    // Starts once from a disabled action and once from an enabled one: the error has to leave it
    // enabled in both cases.
    for (const bool enabledBefore : {false, true}) {
        SCOPED_TRACE(enabledBefore);
        check->setEnabled(enabledBefore);
        // arg() turns the flag into 0 or 1, so the second pass cannot be satisfied by a message
        // left over from the first.
        const QString error = QStringLiteral("Update server unreachable %1").arg(enabledBefore);
        window->updateError(error);
        EXPECT_TRUE(check->isEnabled());
        bool shown = false;
        // Searches the messages in the frame, since others may stand beside the one expected.
        for (MessageTip* message : tip->getTipFrame()->getMessages())
            shown = shown || message->getMessageLabel()->text().contains(error);
        EXPECT_TRUE(shown);
    }
}

TEST_F(MainFrameActionFrame, executeCmdOnlyRunsTheCommandAndLeavesOpenPanelsAlone)
{
    // The same policy under which undo closes an open panel, so a panel that survives here shows
    // that executeCmd() does not finish panels itself.
    setPanelPolicy(settings, false, 0);
    auto project = labelledProject(*window);
    placeTab(*window, project);
    Designer* designer = window->getCurrentDesigner();
    ASSERT_NE(designer, nullptr);
    QPointer<RecordingPanel> panel = openPanel(*window, designer);

    // Ready to agree, so a question would not block the test but would be seen in the record.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    setTitle(designer, QStringLiteral("new"));

    EXPECT_EQ(titleOf(project), QStringLiteral("new"));
    EXPECT_TRUE(answerer.seen.isEmpty());
    ASSERT_FALSE(panel.isNull());
    EXPECT_TRUE(panel->calls.isEmpty());
    // The panel was not only spared its calls, the dock still holds one as current.
    EXPECT_NE(window->getDialogManager()->getCurrentTBWidget(), nullptr);
}
