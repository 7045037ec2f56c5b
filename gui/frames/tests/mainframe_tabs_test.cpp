// Project tabs of the main window: closing with and without questions, the welcome page coming back,
// tab texts, moving between projects and designers, and what a change of tab or designer does to the
// current project, the menus and the selection. Offscreen: complex-project tabs are real tabs here,
// switchboard tabs are the fixture's tabs without a 3D designer (gl/ covers real switchboard tabs).

#include "mainframeprojectsupport.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>

namespace {

using namespace projecttest;

// Both keys are plain strings that must match the ones the closing code reads. The fixture turns
// both on, so a test that wants a close without any box has to switch the close question off
// itself.
const char* const SAVE_KEY = "Confirmation messages showing/Project save";
const char* const CLOSE_KEY = "Confirmation messages showing/Project close";

/// A window with every message box answered from a queue of answers (Escape when the queue is empty);
/// an answer may first run a step inside the box's event loop.
class MainFrameTabs : public ::testing::Test
{
protected:
    // A default Answer is Escape with no step, which is also what a box gets once the queue is
    // empty.
    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::function<void()> whileOpen;
    };

    MainFrameTabs()
        : answerer([this](QMessageBox* box) {
              // Kept for each box in order of appearance, so last() belongs to the newest box.
              informative << box->informativeText();
              Answer next;
              // The answer leaves the queue before its step runs. A second box raised from inside
              // whileOpen therefore takes the next answer, or Escape, and not the same one again.
              if (!answers.empty()) {
                  next = answers.front();
                  answers.pop_front();
              }
              // The step runs before the box is answered, so whatever opened the box is still
              // waiting for it at that moment.
              if (next.whileOpen)
                  next.whileOpen();
              // NoButton ends the box without a click on one of its buttons; otherwise the real
              // button is clicked, as a user would do it.
              if (next.button == QMessageBox::NoButton)
                  box->done(-1);
              else
                  zoktest::ModalAnswerer::clickButton(next.button)(box);
          })
    {
        settings.set(QString::fromLatin1(SAVE_KEY), true);
        settings.set(QString::fromLatin1(CLOSE_KEY), true);
    }

    QTabWidget* tabs() const { return pw.mainTabs(); }

    /// A real tab of a new complex project, placed after the tabs there are.
    std::shared_ptr<ComplexProject> openComplex(const QString& name)
    {
        auto project = std::make_shared<ComplexProject>();
        project->setProjectName(name);
        pw.showComplex(project);
        // The project is given its page here, so a null getGUI() after a close shows that closing
        // has cleared it.
        project->setGUI(pw.tab(project));
        return project;
    }

    bool isOpen(const ProjectPtr& project) const
    {
        // Both the manager and the tab bar must know the project. If either has dropped it, it
        // counts as closed, so a true result is the stronger statement.
        return pw.manager.getAllProjects().contains(project) && tabIndex(project) >= 0;
    }

    // Finds the tab by project and gives -1 if there is none. Closing a tab shifts the ones behind
    // it, so the tests ask for the index again before each use instead of keeping it.
    int tabIndex(const ProjectPtr& project) const
    {
        for (int i = 0; i < tabs()->count(); ++i) {
            // The welcome page is no ProjectGUI, so the cast gives null and the page is skipped.
            auto* tab = qobject_cast<ProjectGUI*>(tabs()->widget(i));
            if (tab && tab->getProject() == project)
                return i;
        }
        return -1;
    }

    // The order of these members matters. The settings exist before the window is built and
    // outlive it, and answers and informative are there before answerer, whose callback uses them,
    // and go after it.
    zoktest::SettingsScope settings;
    ProjectWindow pw;
    std::deque<Answer> answers;
    QStringList informative;
    zoktest::ModalAnswerer answerer;
};

// ---- closing a project tab

TEST_F(MainFrameTabs, ClosingAProjectAsksByTheConfirmationSettingsAndKeepsTheTabUnlessConfirmed)
{
    const QString saveQuestion = QStringLiteral("The project: \"Feeder\" has been modified since the last save.");
    const QString closeQuestion = QStringLiteral("Do you want to close now?");
    struct Case
    {
        const char* name;
        bool changed, saveSetting, closeSetting;
        QMessageBox::StandardButton answer;
        QString question; // empty: no box at all
        bool closed;
    };
    // The rows follow one rule: a changed project with the save setting on gets the save question,
    // whatever the close setting says; otherwise the close setting decides between the close
    // question and no box. The row "changed, save question escaped" has the close setting off and
    // still expects the save question.
    const Case cases[] = {
        {"unchanged, close question off", false, true, false, QMessageBox::NoButton, QString(), true},
        {"unchanged, close question answered Yes", false, true, true, QMessageBox::Yes, closeQuestion, true},
        {"unchanged, close question answered No", false, true, true, QMessageBox::No, closeQuestion, false},
        {"unchanged, close question escaped", false, true, true, QMessageBox::NoButton, closeQuestion, false},
        {"changed, save question answered No", true, true, true, QMessageBox::No, saveQuestion, true},
        {"changed, save question cancelled", true, true, true, QMessageBox::Cancel, saveQuestion, false},
        {"changed, save question escaped", true, true, false, QMessageBox::NoButton, saveQuestion, false},
        {"changed, save off falls back to the close question", true, false, true, QMessageBox::Yes, closeQuestion,
         true},
        {"changed, save off, close question answered No", true, false, true, QMessageBox::No, closeQuestion, false},
        {"changed, both questions off", true, false, false, QMessageBox::NoButton, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.set(QString::fromLatin1(SAVE_KEY), c.saveSetting);
        settings.set(QString::fromLatin1(CLOSE_KEY), c.closeSetting);
        const auto project = openComplex(QStringLiteral("Feeder"));
        if (c.changed)
            project->updateChangedFlag(1);
        // The answerer collects boxes over the whole loop. The count taken here cuts out those of
        // this case alone: with 3 seen before, mid(3) starts at the fourth.
        const int seenBefore = answerer.seen.size();
        // The queue is replaced, not extended: a case without a box leaves its answer unused, and
        // that answer would otherwise go to the first box of the next case.
        answers = {{c.answer, {}}};

        pw->mainTabs_tabClosed(tabIndex(project), true);

        const QList<zoktest::SeenMessageBox> seen = answerer.seen.mid(seenBefore);
        if (c.question.isEmpty()) {
            EXPECT_TRUE(seen.isEmpty());
        } else {
            // An assertion that ends the test, because seen[0] is read right below.
            ASSERT_EQ(seen.size(), 1);
            EXPECT_EQ(seen[0].title, QStringLiteral("Closing project..."));
            EXPECT_EQ(seen[0].icon, QMessageBox::Question);
            EXPECT_EQ(seen[0].text, c.question);
            // No means different things in the two boxes. In the save question it closes without
            // saving, so a third button, Cancel, is needed to keep the tab; in the close question
            // No itself keeps it.
            if (c.question == saveQuestion) {
                EXPECT_EQ(informative.last(), QStringLiteral("Do you want to save now?"));
                EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                EXPECT_EQ(seen[0].defaultButton, QMessageBox::Yes);
            } else {
                EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
                EXPECT_EQ(seen[0].defaultButton, QMessageBox::No);
            }
        }
        EXPECT_EQ(isOpen(project), !c.closed);
        // A confirmed close must also drop the project's command history, while a refused one must
        // leave it in place, or undo would be lost for a project that is still open.
        if (c.closed) {
            EXPECT_EQ(pw->getHistoryManager()->getProjectHistory(project), nullptr);
            EXPECT_EQ(project->getGUI(), nullptr) << "a closed project keeps no pointer to its deleted tab";
        } else {
            EXPECT_NE(pw->getHistoryManager()->getProjectHistory(project), nullptr);
            // With false as second argument the tab closes without a question, even for a changed
            // project. This clears the tab away, so each case starts without the "Feeder" of the
            // one before.
            pw->mainTabs_tabClosed(tabIndex(project), false);
        }
        EXPECT_FALSE(isOpen(project));
    }
}

TEST_F(MainFrameTabs, ASaveThatFailsWhileClosingKeepsTheProjectOpenAndChanged)
{
    // The project's file lies in a "folder" that is a regular file: no write can succeed.
    const QString blocker = zoktest::sandboxRoot() + QStringLiteral("/tabs-not-a-folder");
    // Opening for writing creates the empty file. A path below it cannot exist, since a regular
    // file has no entries.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto project = openComplex(QStringLiteral("Feeder"));
    // With a path set, the save has a target and need not ask for one in a file dialog.
    project->setFilePath(blocker + QStringLiteral("/Feeder.ydp"));
    project->updateChangedFlag(1);
    answers = {{QMessageBox::Yes, {}}};

    pw->mainTabs_tabClosed(tabIndex(project), true);

    // Only the first box is checked. A failed save may bring up boxes of its own; the queue is
    // empty by then, so they are escaped.
    ASSERT_FALSE(answerer.seen.isEmpty());
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Closing project..."));
    // Yes asked for a save before the close. When that save fails the close has to stop, or the
    // unsaved changes would go with the tab.
    EXPECT_TRUE(isOpen(project));
    EXPECT_TRUE(project->isChangedAny());
}

TEST_F(MainFrameTabs, ClosingTheSameTabAgainWhileItsCloseRunsIsRefused)
{
    // A second close of the tab reaches the window from inside the first one's question (a click on
    // the tab's close button, the Close action with force): it is refused and the first one goes on.
    struct Case
    {
        const char* name;
        std::function<void(MainFrame*, int)> again;
        QMessageBox::StandardButton answer;
        bool closed;
    };
    // The two flags have opposite senses: true makes mainTabs_tabClosed ask, but makes
    // closeProject skip the question. closeProject also takes no index, so its row counts on the
    // newly opened project being the current tab.
    const Case cases[] = {
        {"asking, then No", [](MainFrame* w, int i) { w->mainTabs_tabClosed(i, true); }, QMessageBox::No, false},
        {"asking, then Yes", [](MainFrame* w, int i) { w->mainTabs_tabClosed(i, true); }, QMessageBox::Yes, true},
        {"forced, then No", [](MainFrame* w, int) { w->closeProject(true); }, QMessageBox::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto project = openComplex(QStringLiteral("Feeder"));
        const int seenBefore = answerer.seen.size();
        bool stillOpenInside = false;
        // The step captures by reference and runs while the first close waits for its answer, so
        // stillOpenInside records the state after the second attempt but before the first one is
        // decided.
        answers = {{c.answer, [&] {
                        c.again(pw.get(), tabIndex(project));
                        stillOpenInside = isOpen(project);
                    }}};

        pw->mainTabs_tabClosed(tabIndex(project), true);

        // Had the second close asked too, its box would have been escaped and counted, giving 2
        // here.
        EXPECT_EQ(answerer.seen.size() - seenBefore, 1) << "the second close asked again";
        EXPECT_TRUE(stillOpenInside);
        EXPECT_EQ(isOpen(project), !c.closed);
        // Once the first close has ended the tab can be closed again.
        if (!c.closed)
            pw->mainTabs_tabClosed(tabIndex(project), false);
        EXPECT_FALSE(isOpen(project));
    }
}

TEST_F(MainFrameTabs, ClosingATabWhileASaveOfItsProjectWaitsIsRefused)
{
    // The save of a project without file waits on its file dialog: a forced close of its tab then
    // (a second road, such as quitting's save or the Close action) must leave the tab alone, while
    // another project's tab still closes.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const auto project = openComplex(QStringLiteral("Feeder"));
    project->updateChangedFlag(1);
    const auto other = openComplex(QStringLiteral("Other"));
    bool waiting = false, stillOpen = false, otherClosed = false;
    // The callback can be handed widgets of other kinds, so it acts on file dialogs only. The cast
    // finds the dialog because the attribute set above makes Qt draw it as its own widget instead
    // of using the platform's.
    zoktest::WidgetAnswerer dialogs([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog)
            return;
        waiting = pw->isSaveWaiting(project);
        // No question is asked with false, so if the tab stays, it is the waiting save that keeps
        // it and not an answer.
        pw->mainTabs_tabClosed(tabIndex(project), false);
        stillOpen = isOpen(project);
        // The refusal must be tied to the project being saved: a tab of another project closes
        // even while the dialog is open.
        pw->mainTabs_tabClosed(tabIndex(other), false);
        otherClosed = !isOpen(other);
        // Has to come last. Rejecting the dialog ends the wait, and the checks above are about the
        // time before that.
        dialog->reject();
    });

    // Returns only when the dialog is done, so the three flags are filled in by now. False is the
    // result of the rejected dialog.
    EXPECT_FALSE(pw->saveProjectAndWaitForFinished(project));

    EXPECT_TRUE(waiting);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(otherClosed);
    EXPECT_TRUE(isOpen(project));
    EXPECT_TRUE(project->isChangedAny());
    pw->mainTabs_tabClosed(tabIndex(project), false);
    EXPECT_FALSE(isOpen(project)) << "once the wait has ended the tab closes";
}

TEST_F(MainFrameTabs, ClosingTheLastTabBringsTheWelcomePageBackWithItsControlsEnabled)
{
    // The project is unchanged, so with this setting off neither question comes up and
    // closeProject(false) goes straight through.
    settings.set(QString::fromLatin1(CLOSE_KEY), false);
    WelcomeWidget* welcome = pw->getWelcomeWidget();
    ASSERT_NE(welcome, nullptr);
    const auto project = openComplex(QStringLiteral("Feeder"));
    // The welcome page is no project: closing it only takes it out of the tabs.
    pw->mainTabs_tabClosed(tabs()->indexOf(welcome), true);
    ASSERT_EQ(tabs()->indexOf(welcome), -1);
    // The project's tab is now the only one, so closing it empties the tab bar and forces the
    // welcome page back.
    ASSERT_EQ(tabs()->count(), 1);
    // A page left busy by an open that never finished.
    const QList<QToolButton*> controls = welcome->findChildren<QToolButton*>();
    // Without any button the loops below would pass while checking nothing.
    ASSERT_FALSE(controls.isEmpty());
    for (QToolButton* control : controls)
        control->setEnabled(false);

    pw->closeProject(false);

    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(tabs()->widget(0), welcome);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Welcome!"));
    EXPECT_EQ(tabs()->currentWidget(), welcome);
    for (QToolButton* control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // With no project in front, the manager and the history manager must both let go of the closed
    // one, or commands would still reach it.
    EXPECT_EQ(pw.manager.getCurrent(), nullptr);
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), nullptr);

    // Closing the welcome page when it is the only tab brings it straight back.
    pw->mainTabs_tabClosed(0, true);
    // The count must be 1 and not 0 or 2: the page is put back once, and it is the same widget,
    // not a new one.
    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(tabs()->widget(0), welcome);
}

TEST_F(MainFrameTabs, ClosingATabThatIsNotCurrentLeavesTheCurrentProjectAndItsHistory)
{
    settings.set(QString::fromLatin1(CLOSE_KEY), false);
    const auto first = openComplex(QStringLiteral("First"));
    const auto second = openComplex(QStringLiteral("Second"));
    // A newly opened project becomes current, so First is now a tab in the background.
    ASSERT_EQ(pw.manager.getCurrent(), second);

    pw->mainTabs_tabClosed(tabIndex(first), true);

    EXPECT_FALSE(isOpen(first));
    EXPECT_TRUE(isOpen(second));
    // Closing First moves Second one place to the left, from index 2 to 1 behind the welcome page.
    // The current project must stay the same although its index has changed.
    EXPECT_EQ(pw.manager.getCurrent(), second);
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), pw->getHistoryManager()->getProjectHistory(second));
}

TEST_F(MainFrameTabs, AnIndexWithoutTabClosesNothing)
{
    const auto project = openComplex(QStringLiteral("Feeder"));
    const int count = tabs()->count();
    // With the welcome page and one project there are 2 tabs, so the indexes tried are -1, 2 (just
    // past the end) and 7.
    for (const int index : {-1, count, count + 5})
        pw->mainTabs_tabClosed(index, true);
    EXPECT_EQ(tabs()->count(), count);
    EXPECT_TRUE(isOpen(project));
    EXPECT_TRUE(answerer.seen.isEmpty());
}

// ---- tab texts

TEST_F(MainFrameTabs, ATabShowsTheFileNameWithAnAsteriskRightBehindItWhileTheProjectIsChanged)
{
    const auto project = openComplex(QStringLiteral("Feeder"));
    // The path differs from the project name on purpose: the tab must show "Panel", without folder
    // and extension, and not "Feeder". The space in the folder must do no harm either.
    project->setFilePath(QStringLiteral("/projects/site a/Panel.ykp"));
    CommandManager* commands = pw->getCommandManager();
    const int index = tabIndex(project);

    // The command manager's change signal reaches the tab text.
    emit commands->projectChangedFlagChanged(project);
    EXPECT_EQ(tabs()->tabText(index), QStringLiteral("Panel"));
    project->updateChangedFlag(1);
    emit commands->projectChangedFlagChanged(project);
    EXPECT_EQ(tabs()->tabText(index), QStringLiteral("Panel*"));
    project->resetChangedFlag();
    emit commands->projectChangedFlagChanged(project);
    EXPECT_EQ(tabs()->tabText(index), QStringLiteral("Panel"));
}

TEST_F(MainFrameTabs, ATabTextGoesToTheTabOfItsOwnProjectOnly)
{
    // The second project does not know its page (as during its opening): its tab is found by project.
    const auto first = openComplex(QStringLiteral("First"));
    const auto second = openComplex(QStringLiteral("Second"));
    // openComplex has set the page, so it is taken away again to force the search through the
    // tabs.
    second->setGUI(nullptr);
    const QString firstText = tabs()->tabText(tabIndex(first));
    second->updateChangedFlag(1);

    pw->slotProjectChangedFlagChanged(second);

    // This project has no file path, so the tab shows the project name with the asterisk.
    EXPECT_EQ(tabs()->tabText(tabIndex(second)), QStringLiteral("Second*"));
    EXPECT_EQ(tabs()->tabText(tabIndex(first)), firstText);

    // A project without tab changes no tab.
    auto closed = std::make_shared<ComplexProject>();
    // Marked as changed, so an asterisk would have to appear somewhere if the text were put on a
    // wrong tab, for example the current one.
    closed->updateChangedFlag(1);
    pw->slotProjectChangedFlagChanged(closed);
    // The slot has to accept a null project too.
    pw->slotProjectChangedFlagChanged(nullptr);
    EXPECT_EQ(tabs()->tabText(tabIndex(first)), firstText);
    EXPECT_EQ(tabs()->tabText(tabIndex(second)), QStringLiteral("Second*"));
}

// ---- moving between projects and designers

TEST_F(MainFrameTabs, NextAndPreviousProjectWalkEveryTabAndWrapAround)
{
    openComplex(QStringLiteral("First"));
    openComplex(QStringLiteral("Second"));
    ASSERT_EQ(tabs()->count(), 3); // the welcome page counts too
    struct Case
    {
        int from;
        bool next;
        int to;
    };
    // Each of the three tabs is left once in each direction. The wrapping cases are 2 next to 0
    // and 0 previous to 2.
    for (const Case& c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, true, 0}, Case{0, false, 2}, Case{2, false, 1},
                          Case{1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << (c.next ? " next" : " previous"));
        // The start is set anew for each case, so no case depends on where the one before ended.
        tabs()->setCurrentIndex(c.from);
        if (c.next)
            pw->slotShowNextProject();
        else
            pw->slotShowPrevProject();
        EXPECT_EQ(tabs()->currentIndex(), c.to);
    }
}

TEST_F(MainFrameTabs, NextAndPreviousDesignerWalkTheCurrentProjectTabAndWrapAround)
{
    const auto project = openComplex(QStringLiteral("Feeder"));
    ProjectGUI* tab = pw.tab(project);
    Designer* complex = tab->getDesigner(0);
    Designer* table = pw.showTable(project);
    // The table went into the same project tab, at index 1 behind the complex designer at index 0.
    ASSERT_EQ(tab->getTabWidget()->count(), 2);

    // Starts on the last designer: next wraps from 1 to 0, previous wraps from 0 back to 1.
    pw.makeCurrent(project, table);
    pw->slotShowNextDesigner();
    EXPECT_EQ(tab->getCurrentDesigner(), complex) << "after the last comes the first";
    pw->slotShowPrevDesigner();
    EXPECT_EQ(tab->getCurrentDesigner(), table);
    pw->slotShowNextDesigner();
    EXPECT_EQ(tab->getCurrentDesigner(), complex);

    // Without a current project tab nothing moves.
    tabs()->setCurrentWidget(pw->getWelcomeWidget());
    pw->slotShowNextDesigner();
    pw->slotShowPrevDesigner();
    // The designer inside the project tab in the background must not move while the welcome page
    // is in front.
    EXPECT_EQ(tab->getCurrentDesigner(), complex);
}

// ---- changing the main tab

TEST_F(MainFrameTabs, AProjectTabBecomesTheCurrentProjectWithItsHistoryAndAnotherPageLeavesNone)
{
    const auto first = openComplex(QStringLiteral("First"));
    const auto second = openComplex(QStringLiteral("Second"));
    // Only First hides its fronts, so the checked state of the action tells whether it is read
    // from the project at each change of tab.
    first->hideFrontElements();
    QAction* hideFronts = pw.get()->findChild<QAction*>(QStringLiteral("actionProjectHide_fronts"));
    // The action is looked up by object name; renaming it makes the lookup return null and stops
    // the test here.
    ASSERT_NE(hideFronts, nullptr);

    tabs()->setCurrentIndex(tabIndex(first));
    EXPECT_EQ(pw.manager.getCurrent(), first);
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), pw->getHistoryManager()->getProjectHistory(first));
    // The dialog manager must follow to the designer shown inside the project tab, not to the tab
    // itself.
    EXPECT_EQ(pw->getDialogManager()->getCurrentMainWidget(), pw.tab(first)->getCurrentDesigner());
    EXPECT_TRUE(hideFronts->isChecked());

    tabs()->setCurrentIndex(tabIndex(second));
    EXPECT_EQ(pw.manager.getCurrent(), second);
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), pw->getHistoryManager()->getProjectHistory(second));
    EXPECT_FALSE(hideFronts->isChecked());

    tabs()->setCurrentWidget(pw->getWelcomeWidget());
    EXPECT_EQ(pw.manager.getCurrent(), nullptr);
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), nullptr);
    EXPECT_EQ(pw->getDialogManager()->getCurrentMainWidget(), nullptr);
}

TEST_F(MainFrameTabs, AComplexProjectTabHidesTheSheetDimensioningAndDescriptionActions)
{
    QAction* dimensioning = pw.get()->findChild<QAction*>(QStringLiteral("actionSheetDimensioning"));
    QAction* description = pw.get()->findChild<QAction*>(QStringLiteral("actionSheetTechnical_description"));
    ASSERT_TRUE(dimensioning && description);
    const auto complex = openComplex(QStringLiteral("Feeder"));
    SheetProject sheetProject = makeSheetProject();
    // Showing the sheet second puts its tab in front, so moving to the complex project below is a
    // real change of tab.
    pw.showSheet(sheetProject.project, sheetProject.sheet);

    tabs()->setCurrentIndex(tabIndex(complex));
    EXPECT_FALSE(dimensioning->isVisible());
    EXPECT_FALSE(description->isVisible());
    // Going back must show both actions again; hiding them for one kind of project may not last
    // for the next.
    pw.makeCurrent(sheetProject.project, nullptr);
    EXPECT_TRUE(dimensioning->isVisible());
    EXPECT_TRUE(description->isVisible());
}

TEST_F(MainFrameTabs, ATabWhoseProjectTheManagerNoLongerListsEndsTheChangeQuietly)
{
    const auto stale = openComplex(QStringLiteral("Stale"));
    const auto other = openComplex(QStringLiteral("Other"));
    pw.manager.close(stale); // the tab stays behind
    // Taken after the manager has dropped the project and before the tab changes, so the
    // comparison below covers the tab change alone.
    const CommandsHistory* history = pw->getHistoryManager()->getCurrentProjectHistory();

    tabs()->setCurrentIndex(tabIndex(stale));

    EXPECT_EQ(pw.manager.getCurrent(), nullptr);
    // The current project is already cleared while the history is still the old one: the update
    // ends between these two steps when the manager does not list the project.
    EXPECT_EQ(pw->getHistoryManager()->getCurrentProjectHistory(), history) << "the update stopped before it";

    // The stale tab must not block later changes: moving to a listed project works as usual.
    tabs()->setCurrentIndex(tabIndex(other));
    EXPECT_EQ(pw.manager.getCurrent(), other);
}

// ---- changing the designer inside a project tab

class MainFrameDesignerSwitch : public MainFrameTabs
{
protected:
    MainFrameDesignerSwitch()
    {
        p = makeSchemeProject();
        model = pw.show3D(p.project);
        power = pw.showScheme(p.project, p.scheme);
        // A second scheme holding another element of the user composition.
        otherScheme = std::make_shared<ElectricScheme>();
        otherScheme->setElectricSchemeName(QStringLiteral("Other"));
        // Both schemes now hold an element of userComposition, which gives a switch from scheme to
        // scheme something to carry over.
        otherElement = placeElementOf(*otherScheme, 21, 0.0f, 0.0f, p.userComposition);
        p.project->addElectricScheme(otherScheme);
        other = pw.showScheme(p.project, otherScheme);
        table = pw.showTable(p.project);
        tab = pw.tab(p.project);
        // Connected after all designers are shown, so the switches during this setup do not reach
        // the slot through this connection. The string form is checked only at run time, so both
        // signatures must match exactly.
        QObject::connect(tab, SIGNAL(signalCurrentTabChange(Designer*, Designer*)), pw.get(),
                         SLOT(slotCurrentPguiTabChange(Designer*, Designer*)));
    }

    // Each project has its own selector; this one belongs to p.project, whichever tab is in front.
    SelectionManager& selection() const { return *p.project->selector(); }

    // Returns a set of plain pointers, so tests compare what is selected without regard to order.
    QSet<ElectricComponent*> selectedComponents() const
    {
        QSet<ElectricComponent*> result;
        for (const auto& component : *selection().getSelectedElectricComponents())
            result.insert(component.get());
        return result;
    }

    QSet<Composition*> selectedCompositions() const
    {
        QSet<Composition*> result;
        for (const auto& composition : selection().getSelectedCompositions())
            result.insert(composition.get());
        return result;
    }

    SchemeProject p;
    std::shared_ptr<ElectricScheme> otherScheme;
    std::shared_ptr<ElectricElement> otherElement;
    // These pointers only refer to designers and the tab shown in the window; the fixture never
    // deletes them.
    Designer* model = nullptr;
    Designer* power = nullptr;
    Designer* other = nullptr;
    Designer* table = nullptr;
    ProjectGUI* tab = nullptr;
};

TEST_F(MainFrameDesignerSwitch, From3DToASchemeTheElementsOfTheSelectedCompositionsAreSelectedGroupsOnce)
{
    // The switch comes before the selection, because a change of designer rewrites the selection
    // itself. The setup ended on the table, so this is a real change.
    tab->setCurrentTab(model);
    selection().selectObject3D(p.userComposition, SelectionModes::SingleSelection);
    ASSERT_TRUE(selectedCompositions().contains(p.userComposition.get()));

    tab->setCurrentTab(power);

    // userElement stands for the composition alone; grouped1 and grouped2 bring their group instead.
    EXPECT_EQ(selectedComponents(), (QSet<ElectricComponent*>{p.userElement.get(), p.group.get()}));
    EXPECT_TRUE(selectedCompositions().isEmpty()) << "only electric components are left selected";
    // The slot has to finish with the new selection taken as settled, with no change left pending.
    EXPECT_FALSE(selection().selectionChanged());
}

TEST_F(MainFrameDesignerSwitch, FromASchemeTo3DTheTopCompositionsOfTheSelectedElementsAreSelected)
{
    tab->setCurrentTab(power);
    // The three calls add up even in this mode: the result below needs the compositions of both
    // userElement and libraryElement. Three elements go in and two compositions come out.
    for (const auto& element : {p.userElement, p.libraryElement, p.orphanElement})
        selection().selectElectricComponent(element, SelectionModes::SingleSelection);

    tab->setCurrentTab(model);

    // The orphan's composition is gone and gives nothing.
    EXPECT_EQ(selectedCompositions(), (QSet<Composition*>{p.userComposition.get(), p.libraryComposition.get()}));
    EXPECT_TRUE(selectedComponents().isEmpty());
    EXPECT_FALSE(selection().selectionChanged());
}

TEST_F(MainFrameDesignerSwitch, FromSchemeToSchemeTheElementsOfTheSameCompositionsAreSelected)
{
    tab->setCurrentTab(power);
    selection().selectElectricComponent(p.userElement, SelectionModes::SingleSelection);

    tab->setCurrentTab(other);

    // userElement and otherElement belong to the same composition, so the selection passes from
    // one to the other. userElement itself drops out.
    EXPECT_EQ(selectedComponents(), (QSet<ElectricComponent*>{otherElement.get()}));
}

TEST_F(MainFrameDesignerSwitch, ATableClearsTheWholeSelectionAndOtherPairsKeepIt)
{
    tab->setCurrentTab(power);
    selection().selectElectricComponent(p.userElement, SelectionModes::SingleSelection);
    tab->setCurrentTab(table);
    EXPECT_TRUE(selectedComponents().isEmpty());

    // A switch between designers without carrying rules (sheet to 3D) keeps what is selected.
    SheetProject s = makeSheetProject();
    Designer* sheet = pw.showSheet(s.project, s.sheet);
    Designer* sheet3D = pw.show3D(s.project);
    ProjectGUI* sheetTab = pw.tab(s.project);
    // The 3D designer was shown last, so the sheet is brought to the front first. Connecting after
    // this means that the slot hears only of the switch from sheet to 3D.
    pw.makeCurrent(s.project, sheet);
    QObject::connect(sheetTab, SIGNAL(signalCurrentTabChange(Designer*, Designer*)), pw.get(),
                     SLOT(slotCurrentPguiTabChange(Designer*, Designer*)));
    s.project->selector()->selectSheetComponent(s.text, SelectionModes::SingleSelection);
    sheetTab->setCurrentTab(sheet3D);
    // The list comes as a pointer, so it is checked before it is used on the next line.
    ASSERT_NE(s.project->selector()->getSelectedSheetComponents(), nullptr);
    EXPECT_TRUE(s.project->selector()->getSelectedSheetComponents()->contains(s.text));
}

TEST_F(MainFrameDesignerSwitch, ADesignerChangeWithoutAPreviousDesignerClearsTheSelection)
{
    tab->setCurrentTab(power);
    selection().selectElectricComponent(p.userElement, SelectionModes::SingleSelection);

    // Called by name, so the null previous designer can be passed directly. The direct connection
    // runs the slot before this call returns, and the result can be checked at once.
    QMetaObject::invokeMethod(pw.get(), "slotCurrentPguiTabChange", Qt::DirectConnection, Q_ARG(Designer*, nullptr),
                              Q_ARG(Designer*, power));

    EXPECT_TRUE(selectedComponents().isEmpty());
}

TEST_F(MainFrameDesignerSwitch, ADesignerChangeInATabThatIsNotCurrentLeavesTheCurrentProjectsSelection)
{
    tab->setCurrentTab(model);
    ComplexSchemeProject c = makeComplexSchemeProject();
    pw.showComplex(c.project); // now the current tab and project
    // Selected in the front project's own selector, which the changes in the other tab below must
    // not touch.
    c.project->selector()->selectElectricComponent(c.element, SelectionModes::SingleSelection);

    // Two different paths are tried: this one would carry a selection over, while the call below,
    // without a previous designer, would clear it. Neither may reach the project in front.
    tab->setCurrentTab(power); // 3D to scheme in the tab behind
    QMetaObject::invokeMethod(pw.get(), "slotCurrentPguiTabChange", Qt::DirectConnection, Q_ARG(Designer*, nullptr),
                              Q_ARG(Designer*, power));

    EXPECT_TRUE(c.project->selector()->getSelectedElectricComponents()->contains(c.element));
}

TEST_F(MainFrameDesignerSwitch, ADesignerOfAnUnexpectedTypeIsLoggedAndLeavesTheDockAsItWas)
{
    tab->setCurrentTab(power);
    ASSERT_EQ(pw->getDialogManager()->getCurrentMainWidget(), power);
    selection().selectElectricComponent(p.userElement, SelectionModes::SingleSelection);
    // Recording starts after the normal switch to the scheme, so only the change to the odd
    // designer is counted.
    zoktest::LogRecords log;
    auto* odd = new viewtest::RecordingDesigner(p.project, Designer::DESIGNER_NONE);
    tab->addDesigner(odd);

    tab->setCurrentTab(odd);

    // The message is compared only where log records can be read; the checks after it hold either
    // way.
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QString::fromUtf8("Nie obsługiwany typ designera")), 1);
    }
    // The odd designer is in front, yet the dialog manager still points to the scheme, and the
    // selection is neither cleared nor carried over.
    EXPECT_EQ(pw->getDialogManager()->getCurrentMainWidget(), power);
    EXPECT_EQ(selectedComponents(), (QSet<ElectricComponent*>{p.userElement.get()}));
}

} // namespace
