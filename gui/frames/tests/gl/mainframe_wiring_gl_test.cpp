// The main window's wiring of a switchboard project tab, whose 3D designer needs an X display and
// OpenGL: the tab's designers, its entry for complex schemes and the find-in-scheme entries.

#include "core/x/tests/gl/glsupport.h"

#include "mainframetestsupport.h"
#include "support/commandtestsupport.h"

#include "command/historymanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designer3d.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <Standard_Failure.hxx>

#include <memory>
#include <vector>

namespace {

// Checks the connections between the main window and a switchboard project's tab. SetUp shows a
// bare window, and each test calls openTab itself, so that it can look at the menus before the tab
// exists or skip when no 3D view can be made. The wiring methods are then called directly and
// judged in two ways: by the log, which must hold no connection failure, and by disconnecting each
// expected link.
class MainFrameWiringGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        // A skip here returns before the window is made. The test body is then not run, but
        // TearDown still is, which is why it checks its pointers for null.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        window = std::make_unique<MainFrame>(nullptr, nullptr, true, true);
        window->resize(1100, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), gltest::exposeTimeoutMs));
    }

    void TearDown() override
    {
        // The order matters: designers are deactivated first, then running commands are waited
        // for, and only then does the window go, taking the tab with it. A command still running
        // on its thread could otherwise reach a designer that no longer exists.
        if (tab)
            tab->deactivateAllDesigners();
        if (window)
            cmdtest::waitDrained(*window->getCommandManager());
        window.reset();
    }

    /// A switchboard project's tab with two named schemes, placed in mainTabs and made current; false
    /// when no 3D view can be made here.
    bool openTab()
    {
        project = std::make_shared<SwitchboardProject>(true);
        project->setProjectName(QStringLiteral("Panel A"));
        for (const QString& name : {QStringLiteral("Power"), QStringLiteral("Control")}) {
            auto scheme = std::make_shared<ElectricScheme>();
            scheme->setElectricSchemeName(name);
            project->addElectricScheme(scheme);
        }
        // The history is created before the tab, so the project already has one when its designers
        // are built.
        window->getHistoryManager()->createProjectHistory(project);
        // Open CASCADE reports a view it cannot create by throwing. The message is kept so that
        // the test can skip with the reason instead of failing.
        try {
            tab = new ProjectGUI(nullptr, project, window->getCommandManager());
        } catch (const Standard_Failure& e) {
            reason = QString::fromLatin1(e.GetMessageString());
            return false;
        }
        auto* mainTabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
        // The tab was made without a parent; addTab hands it to the tab widget, which deletes it
        // along with the window.
        mainTabs->addTab(tab, project->getProjectName());
        mainTabs->setCurrentWidget(tab);
        return true;
    }

    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }

    viewtest::SettingsScope settings;
    // Answers message boxes with Ok so that none blocks a test. Being declared before the window,
    // it is destroyed after it.
    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    std::unique_ptr<MainFrame> window;
    std::shared_ptr<SwitchboardProject> project;
    ProjectGUI* tab = nullptr; // owned by mainTabs
    QString reason;
};

// Both menus may hold entries before the tab is wired, so their actions are recorded first and
// only the difference is examined. With two schemes in the project, the find menu must gain two
// entries and the complex-scheme menu one.
TEST_F(MainFrameWiringGl, ASwitchboardTabIsWiredWithOneComplexSchemeEntryAndOneFindEntryPerScheme)
{
    QMenu* complexMenu = menu("menuComplexProjectAdd_scheme_from_project");
    QMenu* find = menu("menuCompositionFind_in_electric_scheme");
    ASSERT_NE(complexMenu, nullptr);
    ASSERT_NE(find, nullptr);
    const QList<QAction*> complexBefore = complexMenu->actions();
    const QList<QAction*> findBefore = find->actions();
    if (!openTab())
        GTEST_SKIP() << reason.toStdString();

    // Started after the tab is built, so that what it records comes from the wiring call alone.
    zoktest::LogRecords log;
    window->initializePguiSignals(tab);
    QStringList failures;
    // A failed string-based connect does not stop the program, so the logged message is what
    // reveals it. The search text must match the wording of the program's log.
    for (const EMessage& record : log.records())
        if (record.getMessage().contains(QStringLiteral("Nie udało się połączyć")))
            failures << record.getMessage();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    QList<QAction*> added;
    for (QAction* entry : complexMenu->actions())
        if (!complexBefore.contains(entry))
            added << entry;
    ASSERT_EQ(added.size(), 1);
    QAction* entry = added.first();
    EXPECT_EQ(entry->text(), QStringLiteral("Panel A"));
    EXPECT_EQ(entry->data().value<ProjectPtr>(), ProjectPtr(project));
    EXPECT_FALSE(entry->icon().isNull());
    EXPECT_EQ(project->getActionOpenToComplex(), entry);
    // disconnect returns true only if the connection existed, so it serves as the proof. It also
    // removes the link, so nothing after this may rely on the entry's click.
    EXPECT_TRUE(QObject::disconnect(entry, SIGNAL(triggered()), window.get(), SLOT(slotAddProjectToComplex())));

    QList<Designer*> schemes;
    for (QAction* scheme : find->actions())
        if (!findBefore.contains(scheme))
            schemes << scheme->data().value<Designer*>();
    // The comparison is ordered: the find entries must follow the order of the tab's electric
    // designers.
    EXPECT_EQ(schemes, tab->getDesignersType(Designer::DESIGNER_ELECTRIC));
}

TEST_F(MainFrameWiringGl, TheThreeDDesignerIsWiredByItsTableAndItsTreeIsTheModelTree)
{
    if (!openTab())
        GTEST_SKIP() << reason.toStdString();
    // Index 0 is the 3D designer and index 1, used further down, an electric one.
    Designer* designer3d = tab->getDesigner(0);
    ASSERT_NE(designer3d, nullptr);
    ASSERT_EQ(designer3d->getDesignerType(), Designer::DESIGNER_3D);

    zoktest::LogRecords log;
    window->initializeDesignerSignals(designer3d);
    for (const EMessage& record : log.records())
        EXPECT_FALSE(record.getMessage().contains(QStringLiteral("Nie udało się połączyć")))
            << record.getMessage().toStdString();

    const QObject* w = window.get();
    const QObject* tip = window->getStatusTip();
    struct Link
    {
        const char* signal;
        const QObject* receiver;
        const char* slot;
    };
    // One row per expected link, naming the signal, its receiver and the slot. Most go to the
    // window, two to the status tip and one to the task manager. The signatures are compared as
    // text, so a changed parameter list must be changed here too.
    for (const Link& link : std::vector<Link>{
             {SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), w, SLOT(slotProjectSceneRightButtonClicked(QPoint))},
             {SIGNAL(signalClicked(gp_Pnt)), w, SLOT(slotProjectSceneClicked())},
             {SIGNAL(signalDoubleClicked(gp_Pnt)), w, SLOT(slotProjectSceneDoubleClicked())},
             {SIGNAL(signalDragEnterItem(QTreeWidgetItem*)), w, SLOT(slotDesignerDragEnterItem(QTreeWidgetItem*))},
             {SIGNAL(signalDragEnterCuid(CUID)), w, SLOT(slotDesignerDragEnterCuid(CUID))},
             {SIGNAL(signalDropItem(QTreeWidgetItem*, Qt::MouseButtons)), w,
              SLOT(slotDesignerDropItem(QTreeWidgetItem*, Qt::MouseButtons))},
             {SIGNAL(signalDropComposition(QString, Qt::MouseButtons)), w,
              SLOT(slotDesignerDropCompositionFile(QString, Qt::MouseButtons))},
             {SIGNAL(signalDropCuid(CUID, int, Qt::MouseButtons)), w,
              SLOT(slotDesignerDropCuid(CUID, int, Qt::MouseButtons))},
             {SIGNAL(signalChange()), w, SLOT(refreshProjectTree())},
             {SIGNAL(signalChangeView()), w, SLOT(slotDesignerChangeView())},
             {SIGNAL(signalDimensioningEnd()), w, SLOT(slotDesignerTurnOffDimensioning())},
             {SIGNAL(signalLeftClickRelease(QPoint)), w, SLOT(slotProjectSceneLBReleased(QPoint))},
             {SIGNAL(signalMouseMove(REAL, REAL, REAL)), tip, SLOT(setCursorPositionValue(REAL, REAL, REAL))},
             {SIGNAL(signalClicked(gp_Pnt)), tip, SLOT(setCursorClickPoint(gp_Pnt))},
             {SIGNAL(signalNewTask(Task*)), window->getTaskManager(), SLOT(addTask(Task*))},
             {SIGNAL(signalDuplicate()), w, SLOT(slotEditDuplicate())},
         }) {
        SCOPED_TRACE(link.signal);
        // Each link is proved by removing it, so a row listed twice would fail the second time
        // unless the connection had been made twice.
        EXPECT_TRUE(QObject::disconnect(designer3d, link.signal, link.receiver, link.slot));
    }
    // This link runs the other way: the window is the sender and the designer the receiver.
    EXPECT_TRUE(QObject::disconnect(w, SIGNAL(signalMoveEvent()), designer3d, SLOT(slotMainframeMoved())));

    struct Case
    {
        Designer* designer;
        const char* tree;
    };
    for (const Case& c : {Case{designer3d, "projectModelTree"}, Case{tab->getDesigner(1), "projectElectricTree"}}) {
        SCOPED_TRACE(c.tree);
        // The window chooses the tree by the designer made current: the model tree for the 3D one,
        // the electric tree for the scheme.
        window->slotSetCurrentDesigner(c.designer);
        ASSERT_EQ(window->getCurrentDesigner(), c.designer);
        ASSERT_NE(window->getCurrentProjectTree(), nullptr);
        EXPECT_EQ(window->getCurrentProjectTree()->objectName(), QString::fromLatin1(c.tree));
    }
    EXPECT_EQ(window->getProjectGui(designer3d), tab);
}

// Covers the construction of the window as well as the wiring of a tab, with one log running
// through both. It stands outside the fixture, whose window is already built when the test body
// starts.
TEST(MainFrameWiringRealWindow, TheWindowOverTheFixtureLibraryAndItsProjectTabConnectWithoutAFailure)
{
    compositiontest::silenceKernel();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "No X display (run under xvfb-run)";
    const QString connectFailure = QStringLiteral("Nie udało się połączyć");
    // Joins the failure messages into one string. An empty string means success, and on failure
    // the comparison prints the messages themselves.
    auto failures = [&](zoktest::LogRecords& log) {
        QStringList lines;
        for (const EMessage& record : log.records())
            if (record.getMessage().contains(connectFailure))
                lines << record.getMessage();
        return lines.join(QLatin1Char('\n')).toStdString();
    };

    mainframetest::Options options;
    // The build is put off so that the log can start first; connections made while the window is
    // constructed would otherwise go unseen.
    options.build = false;
    mainframetest::Window fixture(options);
    zoktest::LogRecords log;
    MainFrame* window = fixture.build();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(failures(log), std::string());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, gltest::exposeTimeoutMs));

    auto project = std::make_shared<SwitchboardProject>(true);
    project->addElectricScheme(std::make_shared<ElectricScheme>());
    window->getHistoryManager()->createProjectHistory(project);
    ProjectGUI* tab = nullptr;
    try {
        tab = new ProjectGUI(nullptr, project, window->getCommandManager());
    } catch (const Standard_Failure& e) {
        // The tab was never assigned, so nothing has to be wound down before skipping.
        GTEST_SKIP() << e.GetMessageString();
    }
    auto* mainTabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
    mainTabs->addTab(tab, project->getProjectName());
    mainTabs->setCurrentWidget(tab);
    window->initializePguiSignals(tab);
    // The same log is still recording, so this covers the window's construction and the tab's
    // wiring together.
    EXPECT_EQ(failures(log), std::string());
    // Every designer of the tab, 3D and electric alike, has to hear of the window's moves.
    for (Designer* designer : tab->getDesigners())
        EXPECT_TRUE(QObject::disconnect(window, SIGNAL(signalMoveEvent()), designer, SLOT(slotMainframeMoved())));

    // Done by hand, as no TearDown does it here: the designers stop and the commands end before
    // the window's owner leaves scope.
    tab->deactivateAllDesigners();
    cmdtest::waitDrained(*window->getCommandManager());
}

} // namespace
