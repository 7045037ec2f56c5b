// The cabinet selection wizard from the main window, over the cabinet libraries and real 3D designers:
// a double click adds the cabinet in one undo step, the wizard adds to the current project's designer
// (never to one whose project has closed), and the window refuses to open it without a 3D view or for
// the BRUX provider.

#include "gui/frames/tests/cabinetselectorsupport.h"

#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/projectmanager.h"
#include "core/x/designer/designer.h"
#include "gui/frames/cabinetselector.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using cabinettest::u;
namespace name = cabinettest::name;

/// A main window over the cabinet libraries with its own project manager.
class Window
{
public:
    // The answerer is set up to click No, so a message box raised by the window does not stall a
    // test. The 3D setting and the library files are put in place before the MainFrame is built,
    // so the window finds both from its first moment. The manager is handed over last, once there
    // is a window to take it.
    Window() : boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::No))
    {
        scope.set(QStringLiteral("Project/Work with 3D view"), true);
        EXPECT_TRUE(cabinettest::writeCabinetLibraries(QDir(libraryFolder.path()), &cuids));
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
    }
    // The main frame goes first, while the manager, the answerer and the settings it was working
    // with still exist.
    ~Window() { window.reset(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    MainFrame* operator->() const { return window.get(); }

    /// A new switchboard project in its real tab, current, with its 3D designer current.
    ProjectPtr newProject()
    {
        window->newSwitchboardProject();
        ProjectPtr project = manager.getCurrent();
        // Without a current project, or when its GUI is not a ProjectGUI, no tab is switched and
        // the project, possibly null, is still returned, so callers assert on the result.
        if (auto* tab = project ? qobject_cast<ProjectGUI*>(project->getGUI()) : nullptr)
            tab->setCurrentTab(tab->getDesigner(0));
        return project;
    }

    // Null without a current tab, and also when the tab has no 3D designer, because value(0) on an
    // empty list gives a null pointer.
    Designer* designer3D() const
    {
        ProjectGUI* tab = window->getCurrentPGUI();
        return tab ? tab->getDesignersType(Designer::DESIGNER_3D).value(0) : nullptr;
    }

    // Null until the window has made a wizard. The tests use that to prove a refusal, and compare
    // the pointer to prove that the dialog is reused.
    CabinetSelector* wizard() const { return window->findChild<CabinetSelector*>(); }

    CommandsHistory* history() const { return window->getHistoryManager()->getCurrentProjectHistory(); }

    /// The text of the newest status-bar warning; empty when there is none.
    QString lastStatusWarning() const
    {
        // The first warning in list order wins, so the result is the newest only as long as
        // getMessages() lists newer messages first.
        for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::WARNING)
                return message->getMessageLabel()->text();
        return QString();
    }

    // True when no loader has a queued task or is still running; both are checked because an empty
    // queue alone does not say that the last task has ended. A window without a loading manager
    // counts as idle.
    bool loadersIdle() const
    {
        CompositionLoadingManager* loading = window->getCompositionLoadingManager();
        if (!loading)
            return true;
        for (TaskCompositionLoad* loader : loading->getLoaders())
            if (loader->getTaskCount() > 0 || loader->isRunning())
                return false;
        return true;
    }

    // Members are destroyed in reverse order, so the settings scope and the library folder outlive
    // everything declared below them.
    zoktest::SettingsScope scope;
    docktest::LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    zoktest::ModalAnswerer boxes;
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
};

/// What the loading manager answered for library loads, and the window's "project is ready" signals.
struct LoadAnswers
{
    explicit LoadAnswers(MainFrame* window)
    {
        // Called before connecting, so that there is a loading manager to connect to; the window
        // may not have one yet.
        window->_initTaskCompositionLoad();
        QObject::connect(window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedLoad,
                         &context, [this](Designer* d, QList<CompositionPtr> loaded, bool, QPoint p, bool atPointer) {
                             designers << d;
                             counts << loaded.size();
                             points << p;
                             // Latches: one load reported as made at the pointer keeps this true
                             // for the rest of the test.
                             pointer = pointer || atPointer;
                         });
        QObject::connect(window, &MainFrame::signalProjectIsReady, &context, [this](ProjectPtr) { ++ready; });
    }

    QList<Designer*> designers;
    QList<int> counts;
    QList<QPoint> points;
    bool pointer = false;
    int ready = 0;
    // Receiver of both connections, whose lambdas write to the members above. Declared last, it is
    // destroyed first, which disconnects them before the lists go.
    QObject context;
};

// Finds a top-level row by the text of its column 1. Gives null when the tree is missing or no row
// matches.
QTreeWidgetItem* rowNamed(CabinetSelector* wizard, const char* entryName)
{
    auto* tree = wizard->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(1) == u(entryName))
            return tree->topLevelItem(i);
    return nullptr;
}

/// Answers the wizard each time it runs modally: the script runs on it, then it is closed.
class WizardAnswerer
{
public:
    // Widgets other than the wizard are ignored and not counted. The script is copied into the
    // handler, so a temporary lambda may be passed.
    explicit WizardAnswerer(std::function<void(CabinetSelector*)> script)
        : answerer([this, script](QWidget* widget) {
              auto* wizard = qobject_cast<CabinetSelector*>(widget);
              if (!wizard)
                  return;
              // The count rises only after the script has returned, so a test that waits for runs
              // == 1 knows the script's work is done. Closing the dialog then lets the modal call
              // return.
              script(wizard);
              ++runs;
              wizard->close();
          })
    {
    }
    // Declared before the answerer, so the counter is ready before the handler can run and
    // outlives it.
    int runs = 0;

private:
    zoktest::WidgetAnswerer answerer;
};

// Steps on to the list of entries, then emits the tree's own signal, so the wizard's connected
// handler runs without mouse events. A missing row ends only this function: the answerer still
// counts the run and closes the wizard.
void doubleClick(CabinetSelector* wizard, const char* entryName)
{
    wizard->nextStep();
    QTreeWidgetItem* row = rowNamed(wizard, entryName);
    ASSERT_TRUE(row);
    emit wizard->findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->itemDoubleClicked(row, 0);
}

class MainFrameCabinetWizardGl : public ::testing::Test
{
protected:
    // Runs before the window member is destroyed, so no loader is still at work when the main
    // frame goes.
    void TearDown() override { ZOK_TRY_VERIFY(window.loadersIdle(), 30000); }

    Window window;
};

} // namespace

TEST_F(MainFrameCabinetWizardGl, doubleClickLoadsTheCabinetOnceIntoTheDesignerInOneUndoStep)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    Designer* designer = window.designer3D();
    ASSERT_TRUE(designer);
    LoadAnswers answers(window.operator->());
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);

    WizardAnswerer answerer([](CabinetSelector* w) { doubleClick(w, name::CABINET_D); });
    window->showCabinetSelectionWizard();
    // The wizard's first run and the load both finish after the call above has returned, so the
    // wait covers the two together.
    ZOK_TRY_VERIFY(answerer.runs == 1 && answers.ready == 1, 30000);

    // One library load of one copy, without a drop point, into the current project's designer; the
    // designer's release point was put at its centre first.
    EXPECT_EQ(answers.designers, QList<Designer*>{designer});
    EXPECT_EQ(answers.counts, QList<int>{1});
    EXPECT_EQ(answers.points, QList<QPoint>{QPoint(0, 0)});
    EXPECT_FALSE(answers.pointer);
    EXPECT_EQ(designer->getLastLeftRelease_QPoint(), QPoint(designer->width() / 2, designer->height() / 2));
    const QList<CompositionPtr> added = project->getCompositions(false);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first()->getCUID(), window.cuids.value(u(name::CABINET_D)));

    const cmdtest::Snapshot after = cmdtest::snapshot(*project);
    ASSERT_TRUE(window.history()->isUndo());
    window.history()->undo();
    EXPECT_EQ(cmdtest::snapshot(*project).bytes, before.bytes);
    // With one undo giving back the original bytes and nothing left to undo, the load cannot have
    // recorded a second step.
    EXPECT_FALSE(window.history()->isUndo()) << "one step";
    window.history()->redo();
    EXPECT_EQ(cmdtest::snapshot(*project).bytes, after.bytes);
}

TEST_F(MainFrameCabinetWizardGl, laterOpeningsRunTheSameWizardForTheCurrentProjectsDesigner)
{
    const ProjectPtr first = window.newProject();
    ASSERT_TRUE(first);
    {
        // Only steps forward and adds nothing. The step reached here is the one the second opening
        // expects to find.
        WizardAnswerer answerer([](CabinetSelector* w) {
            w->nextStep();
            w->nextStep();
        });
        window->showCabinetSelectionWizard();
        ZOK_TRY_VERIFY(answerer.runs == 1, 30000);
    }
    // Kept across the closing of the project: the dialog is closed, not destroyed, and must turn
    // up again below.
    CabinetSelector* wizard = window.wizard();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->getDesigner(), window.designer3D());

    // The first project closes: the wizard lets go of its designer.
    window->closeProject(true);
    ZOK_TRY_VERIFY(wizard->getDesigner() == nullptr, 30000);

    const ProjectPtr second = window.newProject();
    ASSERT_TRUE(second);
    LoadAnswers answers(window.operator->());
    // No nextStep() here: the wizard reopens on the list step, so the row can be looked up
    // directly.
    WizardAnswerer adder([](CabinetSelector* w) {
        EXPECT_EQ(w->getCurrentStep(), 1) << "the step left last time";
        QTreeWidgetItem* row = rowNamed(w, name::SET_E);
        ASSERT_TRUE(row);
        w->itemDoubleClicked(row, 0);
    });
    window->showCabinetSelectionWizard();
    EXPECT_EQ(adder.runs, 1) << "an existing wizard runs at once";
    EXPECT_EQ(window.wizard(), wizard) << "the same dialog";
    ZOK_TRY_VERIFY(answers.ready == 1, 30000);
    EXPECT_EQ(answers.designers, QList<Designer*>{window.designer3D()});
    ASSERT_EQ(second->getCompositions(false).size(), 1);
    EXPECT_EQ(second->getCompositions(false).first()->getCUID(), window.cuids.value(u(name::SET_E)));
    // The pointer held by the test keeps the closed project readable, which shows that nothing was
    // added to it.
    EXPECT_TRUE(first->getCompositions(false).isEmpty());
}

TEST_F(MainFrameCabinetWizardGl, projectClosedWhileTheWizardGathersLeavesItRefusingToAdd)
{
    const ProjectPtr project = window.newProject();
    ASSERT_TRUE(project);
    LoadAnswers answers(window.operator->());
    QString warning;
    WizardAnswerer answerer([&](CabinetSelector* w) {
        doubleClick(w, name::CABINET_A);
        // Delivers queued events before the warning is read, while the wizard is still open.
        QCoreApplication::sendPostedEvents();
        warning = window.lastStatusWarning();
    });
    // The wizard is made for this project's designer, which goes before the wizard shows.
    window->showCabinetSelectionWizard();
    window->closeProject(true);
    // The wait lets the pending wizard run, by now without a designer to add to.
    ZOK_TRY_VERIFY(answerer.runs == 1, 30000);

    EXPECT_EQ(warning, QStringLiteral("No open project with a 3D view to add the cabinet to."));
    EXPECT_TRUE(window.loadersIdle());
    EXPECT_TRUE(answers.designers.isEmpty()) << "nothing was loaded";
    EXPECT_TRUE(project->getCompositions(false).isEmpty());
}

TEST_F(MainFrameCabinetWizardGl, windowRefusesWithoutA3DViewAndForTheBruxProvider)
{
    // An empty script is enough: a wizard that opened against expectation would be counted and
    // closed instead of blocking the test.
    WizardAnswerer answerer([](CabinetSelector*) {});
    window->showCabinetSelectionWizard();
    EXPECT_EQ(window.wizard(), nullptr);
    EXPECT_EQ(window.lastStatusWarning(), QStringLiteral("The cabinet selection wizard needs an open project with "
                                                         "a 3D view."));

    // With a project and its 3D view open, the first reason to refuse is gone and only the
    // provider can cause the second refusal.
    ASSERT_TRUE(window.newProject());
    zoktest::LogRecords log;
    {
        docktest::ProviderScope brux(QStringLiteral("BRUX"));
        window->showCabinetSelectionWizard();
    }
    EXPECT_EQ(window.wizard(), nullptr);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Blocked for BRUX")), 1);
    // Gives a wizard queued to open later the chance to run, so that the zero below means none was
    // scheduled.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answerer.runs, 0);
}
