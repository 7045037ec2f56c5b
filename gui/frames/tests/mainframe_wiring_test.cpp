// The main window's wiring of designers, project tabs and the composition loading manager, on a real
// window built without libraries. Designers that need no 3D view are built here; the 3D designer and
// the switchboard project tab are in gl/mainframe_wiring_gl_test.cpp.

#include "gui/frames/mainframe/mainframe.h"

#include "command/historymanager.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designercomplex.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/viewtestsupport.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Polish for "Could not connect". Failures are recognised by this fragment alone, so a change of
// the logged wording must be followed here; otherwise noFailedConnection() would pass with
// failures in the log.
const QString connectFailure = QStringLiteral("Nie udało się połączyć");

/// The texts of the failed connections the log holds.
QStringList failedConnections(zoktest::LogRecords& log)
{
    // Keeps whole messages rather than a count, because the tests go on to search them for signal
    // and slot signatures. The record type is not looked at here.
    QStringList failures;
    for (const EMessage& record : log.records())
        if (record.getMessage().contains(connectFailure))
            failures << record.getMessage();
    return failures;
}

/// Passes when the log holds no failed connection, naming them otherwise.
::testing::AssertionResult noFailedConnection(zoktest::LogRecords& log)
{
    // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print each failed connection
    // on a line of its own.
    const QStringList failures = failedConnections(log);
    if (failures.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.join(QLatin1Char('\n')).toStdString();
}

/// Whether the connection exists. The probe removes it: call it once per connection, at the end.
bool connected(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    // disconnect() returns true only when it removed something, so its result tells whether the
    // link was there. Asking twice gives true and then false. The signatures are compared as text,
    // with their argument lists, so they have to name the same types as the connection itself.
    return QObject::disconnect(sender, signal, receiver, slot);
}

// The tables below are built before any window exists, so they cannot hold receiver pointers. They
// name the role, and party() turns it into an object during the test.
enum class Party { Window, Tip, Tasks };

/// One connection a designer may make: its signal, the receiver and slot, and whether it must exist.
struct Link
{
    // SIGNAL and SLOT expand to string literals, so a plain pointer stays valid for the whole run.
    const char* signal;
    Party receiver;
    const char* slot;
    // Rows normally leave this out. A trailing false marks a link that must not exist, which
    // guards against wiring a designer type too generously.
    bool expected = true;
};

/// The connections every wired designer gets, whatever its type.
const std::vector<Link> commonDesignerLinks = {
    {SIGNAL(signalNewTask(Task*)), Party::Tasks, SLOT(addTask(Task*))},
    {SIGNAL(showToolTipMessage(QString, bool)), Party::Tip, SLOT(showMessageInfo(QString, bool))},
    {SIGNAL(showWanToolTipMessage(QString, bool)), Party::Tip, SLOT(showMessageWarn(QString, bool))},
    {SIGNAL(signalChangeTranslationBlockadeByKeybordEvent(Designer::TranslationBlockade)), Party::Window,
     SLOT(slotDesignerChangeBlockMode(Designer::TranslationBlockade))},
    {SIGNAL(signalChangeSnappingState(bool)), Party::Window, SLOT(slotDesignerChangeSnappingState(bool))},
    {SIGNAL(signalSelectedObjectTranslated(gp_Vec, Designer*, bool)), Party::Window,
     SLOT(slotDesignerSelectedComponentsTranslated(gp_Vec, Designer*, bool))},
    {SIGNAL(signalDuplicate()), Party::Window, SLOT(slotEditDuplicate())},
};

// signalClicked appears twice with different receivers. That is no clash: a probe removes just the
// link to the receiver and slot it names, so the row for the status tip still finds its own. The
// last row states that an electric scheme does not drive the scale display, which a sheet does.
const std::vector<Link> electricLinks = {
    {SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), Party::Window,
     SLOT(slotProjectSceneRightButtonClicked(QPoint))},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneClicked())},
    {SIGNAL(signalDoubleClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneDoubleClicked())},
    {SIGNAL(signalChange()), Party::Window, SLOT(refreshProjectTree())},
    {SIGNAL(signalDragEnterItem(QTreeWidgetItem*)), Party::Window, SLOT(slotDesignerDragEnterItem(QTreeWidgetItem*))},
    {SIGNAL(signalDropItem(QTreeWidgetItem*, Qt::MouseButtons)), Party::Window,
     SLOT(slotDesignerDropItem(QTreeWidgetItem*, Qt::MouseButtons))},
    {SIGNAL(signalDropComposition(QString, Qt::MouseButtons)), Party::Window,
     SLOT(slotDesignerDropCompositionFile(QString, Qt::MouseButtons))},
    {SIGNAL(signalDragEnterCuid(CUID)), Party::Window, SLOT(slotDesignerDragEnterCuid(CUID))},
    {SIGNAL(signalDropCuid(CUID, int, Qt::MouseButtons)), Party::Window,
     SLOT(slotDesignerDropCuid(CUID, int, Qt::MouseButtons))},
    {SIGNAL(signalLeftClickRelease(QPoint)), Party::Window, SLOT(slotProjectSceneLBReleased(QPoint))},
    {SIGNAL(signalMouseMove(REAL, REAL, REAL)), Party::Tip, SLOT(setCursorPositionValue(REAL, REAL, REAL))},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Tip, SLOT(setCursorClickPoint(gp_Pnt))},
    {SIGNAL(signalPastedComponentsCleared(DesignerElectric*)), Party::Window,
     SLOT(slotDesignerElectricPastedComponentsCleared(DesignerElectric*))},
    {SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), Party::Window,
     SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF))},
    {SIGNAL(designerClosed()), Party::Window, SLOT(slotDesignerElectricRemoved())},
    {SIGNAL(signalZoomChanged(REAL)), Party::Tip, SLOT(setScaleStatus(REAL)), false},
};

// The expected rows all occur in electricLinks too. What sets this type apart is at the end, in
// the rows marked false. A link that is in neither form here, such as the CUID drops, is not
// checked for this designer.
const std::vector<Link> complexLinks = {
    {SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), Party::Window,
     SLOT(slotProjectSceneRightButtonClicked(QPoint))},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneClicked())},
    {SIGNAL(signalDoubleClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneDoubleClicked())},
    {SIGNAL(signalChange()), Party::Window, SLOT(refreshProjectTree())},
    {SIGNAL(signalLeftClickRelease(QPoint)), Party::Window, SLOT(slotProjectSceneLBReleased(QPoint))},
    {SIGNAL(signalMouseMove(REAL, REAL, REAL)), Party::Tip, SLOT(setCursorPositionValue(REAL, REAL, REAL))},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Tip, SLOT(setCursorClickPoint(gp_Pnt))},
    {SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), Party::Window,
     SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF))},
    // The complex scheme takes no library drops and gets no find-in-scheme entry.
    {SIGNAL(signalDropItem(QTreeWidgetItem*, Qt::MouseButtons)), Party::Window,
     SLOT(slotDesignerDropItem(QTreeWidgetItem*, Qt::MouseButtons)), false},
    {SIGNAL(designerClosed()), Party::Window, SLOT(slotDesignerElectricRemoved()), false},
};

// signalScaleSheetComponent has two overloads, as has its slot. Only the full argument list tells
// them apart, so each needs its own row. signalChange leads to slotProjectSceneClicked here, while
// in the scheme tables it leads to refreshProjectTree.
const std::vector<Link> sheetLinks = {
    {SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), Party::Window,
     SLOT(slotProjectSceneRightButtonClicked(QPoint))},
    {SIGNAL(signalDoubleClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneDoubleClicked())},
    {SIGNAL(signalChange()), Party::Window, SLOT(slotProjectSceneClicked())},
    {SIGNAL(signalLeftClickRelease(QPoint)), Party::Window, SLOT(slotProjectSceneLBReleased(QPoint))},
    {SIGNAL(signalMouseMove(REAL, REAL, REAL)), Party::Tip, SLOT(setCursorPositionValue(REAL, REAL, REAL))},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Tip, SLOT(setCursorClickPoint(gp_Pnt))},
    {SIGNAL(signalZoomChanged(REAL)), Party::Tip, SLOT(setScaleStatus(REAL))},
    {SIGNAL(signalScaleSheetComponent(SheetComponentPtr, REAL, REAL, gp_Vec, bool)), Party::Window,
     SLOT(slotSheetComponentScaled(SheetComponentPtr, REAL, REAL, gp_Vec, bool))},
    {SIGNAL(signalScaleSheetComponent(SheetComponentPtr, QPointF, QPointF, SheetComponent::RectPosition, bool)),
     Party::Window,
     SLOT(slotSheetComponentScaled(SheetComponentPtr, QPointF, QPointF, SheetComponent::RectPosition, bool))},
    // A sheet's change only refreshes the selection, and its clicks reach only the status tip.
    {SIGNAL(signalChange()), Party::Window, SLOT(refreshProjectTree()), false},
    {SIGNAL(signalClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneClicked()), false},
};

/// Table and valuation designers: only the common connections.
const std::vector<Link> plainLinks = {
    {SIGNAL(signalClicked(gp_Pnt)), Party::Window, SLOT(slotProjectSceneClicked()), false},
    {SIGNAL(signalChange()), Party::Window, SLOT(refreshProjectTree()), false},
    {SIGNAL(signalMouseMove(REAL, REAL, REAL)), Party::Tip, SLOT(setCursorPositionValue(REAL, REAL, REAL)), false},
};

// Holds one real window and owns the designers and tabs a test builds around it. A test creates an
// object with make() or complexTab(), passes it to one of the window's initialize methods and then
// probes the links. Whatever is handed over to the window must leave the fixture's vectors, as
// place() does.
class MainFrameWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window comes first because the history manager used below belongs to it.
        window = std::make_unique<MainFrame>(nullptr, nullptr, true, true);
        project = viewtest::makeProject();
        // The project gets its history before a test builds any designer on it; complexTab() keeps
        // the same order for its own project.
        window->getHistoryManager()->createProjectHistory(project);
    }

    void TearDown() override
    {
        // Designers and tabs go while the window is still alive: they are connected to its
        // objects, and each tab was built with the window's command manager. Resetting the window
        // first would leave them with pointers into a destroyed object.
        designers.clear();
        tabs.clear();
        window.reset();
    }

    // Resolves a table's role to the live object. The tip and the task manager are asked from the
    // window each time, so the result is valid only as long as this window is.
    const QObject* party(Party p) const
    {
        switch (p) {
        case Party::Window:
            return window.get();
        case Party::Tip:
            return window->getStatusTip();
        case Party::Tasks:
            return window->getTaskManager();
        }
        // Reached only for a value outside the enum, since the switch covers all three roles.
        return nullptr;
    }

    // Builds a designer of any type with the given arguments and keeps it in the fixture. The raw
    // pointer stays good while the vector grows, because only the owning pointers are moved, not
    // the designers. It ends in TearDown, or earlier if a test resets the entry.
    template <typename T, typename... Args> T* make(Args&&... args)
    {
        auto designer = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = designer.get();
        designers.push_back(std::move(designer));
        return raw;
    }

    /// A complex project's tab, not placed in the window; its complex-scheme designer comes first.
    ProjectGUI* complexTab()
    {
        // Each call makes a project of its own, so two tabs never share one.
        auto complex = std::make_shared<ComplexProject>();
        window->getHistoryManager()->createProjectHistory(complex);
        // The fixture stays the owner until place() is called; a tab that is only wired and never
        // placed is destroyed in TearDown.
        tabs.push_back(std::make_unique<ProjectGUI>(nullptr, complex, window->getCommandManager()));
        return tabs.back().get();
    }

    /// Hands the tab over to mainTabs, which owns it from then on.
    void place(ProjectGUI* tab)
    {
        // Without the release both the tab widget and the fixture would delete the tab. The vector
        // keeps its length, with a null entry where the tab was, and clearing it later does
        // nothing for that entry.
        for (auto& owned : tabs)
            if (owned.get() == tab)
                owned.release();
        window->findChild<QTabWidget*>(QStringLiteral("mainTabs"))->addTab(tab, QStringLiteral("Project"));
    }

    // Gives null when no menu has this object name, so the tests assert the result before using
    // it.
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // Declared first, so it is in place before the window is built and outlives it. A modal box
    // nobody answers would hold the test in its event loop.
    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    std::unique_ptr<MainFrame> window;
    std::shared_ptr<SwitchboardProject> project;
    // Destroyed before the window.
    std::vector<std::unique_ptr<ProjectGUI>> tabs;
    std::vector<std::unique_ptr<Designer>> designers;
};

TEST_F(MainFrameWiring, EveryDesignerTypeIsWiredByItsTableWithoutAFailedConnection)
{
    struct Case
    {
        const char* name;
        // A function rather than a finished designer, so that each one is built in its own turn,
        // after the designer of the row before has been wired and probed.
        std::function<Designer*()> build;
        const std::vector<Link>* links;
    };
    // The complex designer is not made directly: it comes with a complex project's tab, as its
    // designer 0. The table and valuation designers share one list because the same things are
    // expected of both.
    const std::vector<Case> cases = {
        {"electric", [&] { return make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr); },
         &electricLinks},
        {"complex", [&] { return complexTab()->getDesigner(0); }, &complexLinks},
        {"sheet", [&] { return make<DesignerSheet>(project, nullptr, nullptr, nullptr); }, &sheetLinks},
        {"table", [&] { return make<DesignerExport>(project); }, &plainLinks},
        {"valuation", [&] { return make<DesignerPrice>(project); }, &plainLinks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Designer* designer = c.build();
        ASSERT_NE(designer, nullptr);
        // Opened after the designer is built, right before the wiring whose messages are to be
        // judged.
        zoktest::LogRecords log;
        window->initializeDesignerSignals(designer);
        EXPECT_TRUE(noFailedConnection(log));

        // Both kinds of row go through one comparison: a missing link that is expected and a
        // present link that is not both fail. Since probing removes the link, a row must not be
        // repeated within a table or stand in the common one as well.
        for (const Link& link : *c.links) {
            SCOPED_TRACE(link.signal);
            SCOPED_TRACE(link.slot);
            EXPECT_EQ(connected(designer, link.signal, party(link.receiver), link.slot), link.expected);
        }
        for (const Link& link : commonDesignerLinks) {
            SCOPED_TRACE(link.signal);
            EXPECT_TRUE(connected(designer, link.signal, party(link.receiver), link.slot));
        }
        // These two run the other way, from the window to the designer, which is why they do not
        // fit the Link tables.
        EXPECT_TRUE(connected(window.get(), SIGNAL(signalMoveEvent()), designer, SLOT(slotMainframeMoved())));
        EXPECT_TRUE(connected(window.get(), SIGNAL(signalSettingsChange()), designer, SLOT(slotSettingsChanged())));
    }
}

TEST_F(MainFrameWiring, ADesignerWarningReachesTheStatusTip)
{
    auto* designer = make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);
    window->initializeDesignerSignals(designer);

    StatusTip* tip = window->getStatusTip();
    // Compared with the count from before, as the window may already have counted warnings of its
    // own while it was built.
    const quint32 warnings = tip->getWarningCount();
    // Emitted from outside, as the signal is an ordinary public method of the designer. What is
    // tested is the wired path and not the situation that raises a warning.
    emit designer->showWanToolTipMessage(QStringLiteral("Wire ends overlap"), false);
    EXPECT_GT(tip->getWarningCount(), warnings);
    bool shown = false;
    // Searches all messages for the text as a part, so neither its position among them nor
    // anything the tip adds around it matters.
    for (MessageTip* message : tip->getTipFrame()->getMessages())
        shown = shown || message->getMessageLabel()->text().contains(QStringLiteral("Wire ends overlap"));
    EXPECT_TRUE(shown);
}

TEST_F(MainFrameWiring, SchemeDesignersSetTheSnapActionFromTheirOwnSetting)
{
    QAction* snap = action("actionViewSnap_to_grid");
    ASSERT_NE(snap, nullptr);
    // Three rounds with a new designer each make the action change in both directions: on, off and
    // on again.
    for (const bool snapping : {true, false, true}) {
        SCOPED_TRACE(snapping);
        auto* designer = make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);
        designer->setSnapCursorToGrid(snapping);
        // The action is first put in the opposite state. Otherwise a wiring that never touched it
        // could pass on the state left by the round before.
        snap->setChecked(!snapping);
        window->initializeDesignerSignals(designer);
        EXPECT_EQ(snap->isChecked(), designer->snapCursorToGrid());
    }
}

TEST_F(MainFrameWiring, ADesignerOfNoKnownTypeOnlyLogsAndIsNotWired)
{
    // The constant for no type, and one number above and one below the known ones; the cast passes
    // them on as they are.
    for (const int type : {int(Designer::DESIGNER_NONE), 9, -1}) {
        SCOPED_TRACE(type);
        auto* designer = make<viewtest::RecordingDesigner>(project, static_cast<Designer::DesignerType>(type));
        zoktest::LogRecords log;
        window->initializeDesignerSignals(designer);

        // Fatal, because the loop below would pass without checking anything if nothing had been
        // logged.
        ASSERT_FALSE(log.records().isEmpty());
        for (const EMessage& record : log.records()) {
            EXPECT_EQ(record.getType(), EMessage::INFO);
            // Polish for "Designer type not recognised!". Only the end is compared, so the message
            // may begin with anything, such as the place that logged it.
            EXPECT_TRUE(record.getMessage().endsWith(QStringLiteral("Nierozpoznano typu designera!")))
                << record.getMessage().toStdString();
        }
        // One link in each direction, both among those every recognised designer gets, shows that
        // not even the common part is wired.
        EXPECT_FALSE(connected(window.get(), SIGNAL(signalMoveEvent()), designer, SLOT(slotMainframeMoved())));
        EXPECT_FALSE(connected(designer, SIGNAL(signalDuplicate()), window.get(), SLOT(slotEditDuplicate())));
    }
}

TEST_F(MainFrameWiring, AConnectionTheToolkitRefusesIsLoggedWithBothSignaturesAndTheRestIsStillMade)
{
    // A plain designer that calls itself an electric-scheme designer lacks the scheme's own signals.
    auto* designer = make<viewtest::RecordingDesigner>(project, Designer::DESIGNER_ELECTRIC);
    // String-based connections are checked at run time, so wiring a designer without these signals
    // compiles and shows up only in the log.
    zoktest::LogRecords log;
    window->initializeDesignerSignals(designer);

    const QStringList failures = failedConnections(log);
    // Narrows the failures to one signal by its signature. The list is asserted before first() is
    // called on it, and the full set of failures is printed if it is empty.
    const QStringList wires =
        failures.filter(QStringLiteral("wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)"));
    ASSERT_FALSE(wires.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // Looks in the same message that named the signal, so the two signatures are shown to be
    // logged together and not in separate records.
    EXPECT_TRUE(wires.first().contains(QStringLiteral("slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)")));
    EXPECT_FALSE(failures.filter(QStringLiteral("designerClosed()")).isEmpty());
    // Only the failure records must be errors; whatever else the wiring logs may have another
    // type.
    for (const EMessage& record : log.records()) {
        if (record.getMessage().contains(connectFailure)) {
            EXPECT_EQ(record.getType(), EMessage::ERR);
        }
    }

    // signalChange does exist on the plain designer, so its link must be there in spite of the
    // refusals. The move event shows the same for a link that starts at the window.
    EXPECT_TRUE(connected(designer, SIGNAL(signalChange()), window.get(), SLOT(refreshProjectTree())));
    EXPECT_TRUE(connected(window.get(), SIGNAL(signalMoveEvent()), designer, SLOT(slotMainframeMoved())));
}

TEST_F(MainFrameWiring, EachSchemeDesignerGetsItsOwnFindInSchemeEntry)
{
    QMenu* find = menu("menuCompositionFind_in_electric_scheme");
    ASSERT_NE(find, nullptr);
    // The menu may already hold entries, so the new ones are found by comparing with this list.
    const QList<QAction*> before = find->actions();

    auto* first = make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);
    auto* second = make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);
    first->setDesignerName(QStringLiteral("Power"));
    second->setDesignerName(QStringLiteral("Control"));
    // A sheet is wired between the two schemes to show that it adds no entry: three designers are
    // wired, and two entries are expected.
    auto* sheet = make<DesignerSheet>(project, nullptr, nullptr, nullptr);
    // The list type is written out because the pointers are of different classes, and no common
    // element type could be deduced from them.
    for (Designer* designer : std::initializer_list<Designer*>{first, sheet, second})
        window->initializeDesignerSignals(designer);

    QList<QAction*> added;
    for (QAction* entry : find->actions())
        if (!before.contains(entry))
            added << entry;
    // Fatal, since the code below indexes both entries.
    ASSERT_EQ(added.size(), 2);
    // The entries must follow the order of wiring, so entry 0 belongs to "Power" and entry 1 to
    // "Control".
    const QList<Designer*> expected = {first, second};
    for (int i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        // The entry carries its designer as a pointer in the action's data, which ties it to one
        // scheme even if two had the same name.
        EXPECT_EQ(added[i]->data().value<Designer*>(), expected[i]);
        EXPECT_EQ(added[i]->text(), expected[i]->getDesignerName());
        EXPECT_FALSE(added[i]->icon().isNull());
        EXPECT_TRUE(
            connected(added[i], SIGNAL(triggered()), window.get(), SLOT(slotCompositionFindInElectricScheme())));
    }

    // A designer that goes takes its entry along; the other entry stays.
    QPointer<QAction> firstEntry = added[0];
    // A QPointer turns null when its object is destroyed, so both entries can be asked about
    // afterwards without touching a deleted action.
    QPointer<QAction> secondEntry = added[1];
    // Destroys the first designer in place. The vector keeps a null entry, so the other designers
    // stay where they are; first must not be dereferenced from here on.
    for (auto& owned : designers)
        if (owned.get() == first)
            owned.reset();
    // No event loop runs in between, so the entry has to be gone as soon as the designer is; a
    // deferred deletion would not satisfy this.
    EXPECT_TRUE(firstEntry.isNull());
    ASSERT_FALSE(secondEntry.isNull());
    EXPECT_TRUE(find->actions().contains(secondEntry.data()));
}

TEST_F(MainFrameWiring, TheCurrentTabDesignerAndTreeFollowMainTabs)
{
    auto* mainTabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
    ASSERT_NE(mainTabs, nullptr);
    // A designer that no tab holds. It is used to show that looking it up gives null and that
    // selecting it changes nothing, with and without a project tab open.
    auto* stranger = make<DesignerElectric>(project, std::make_shared<ElectricScheme>(), nullptr);

    // The welcome page is no project tab.
    ASSERT_EQ(mainTabs->currentIndex(), 0);
    // With no project tab current, each getter has a neutral answer: null for the tab, designer
    // and tree, DESIGNER_NONE for the type.
    EXPECT_EQ(window->getCurrentPGUI(), nullptr);
    EXPECT_EQ(window->getCurrentDesigner(), nullptr);
    EXPECT_EQ(window->getCurrentDesignerType(), Designer::DESIGNER_NONE);
    EXPECT_EQ(window->getCurrentProjectTree(), nullptr);
    EXPECT_EQ(window->getProjectGui(stranger), nullptr);
    EXPECT_EQ(window->getProjectGui(nullptr), nullptr);
    window->slotSetCurrentDesigner(stranger);
    EXPECT_EQ(mainTabs->currentIndex(), 0);

    ProjectGUI* tab = complexTab();
    // Placed before it is made current, because a tab widget can only switch to a page it already
    // holds.
    place(tab);
    mainTabs->setCurrentWidget(tab);
    Designer* scheme = tab->getDesigner(0);
    // Made with plain new and not with make(), so that the fixture does not delete designers that
    // are handed to the tab.
    auto* table = new DesignerExport(tab->getProject());
    auto* valuation = new DesignerPrice(tab->getProject());
    tab->addDesigner(table);
    tab->addDesigner(valuation);

    EXPECT_EQ(window->getCurrentPGUI(), tab);
    EXPECT_EQ(window->getProjectGui(scheme), tab);
    EXPECT_EQ(window->getProjectGui(valuation), tab);
    // A project tab is open now, yet the stranger still belongs to none: the lookup goes by the
    // designer and does not fall back to the current tab.
    EXPECT_EQ(window->getProjectGui(stranger), nullptr);

    struct Case
    {
        Designer* designer;
        Designer::DesignerType type;
        const char* tree; // object name, or null for no tree
    };
    // The scheme stands between the two designers without a tree, so the tree has to appear on the
    // way in and vanish on the way out: null, projectComplexSchemeTree, null.
    for (const Case& c : {Case{table, Designer::DESIGNER_TABLE, nullptr},
                          Case{scheme, Designer::DESIGNER_COMPLEX, "projectComplexSchemeTree"},
                          Case{valuation, Designer::DESIGNER_PRICE, nullptr}}) {
        SCOPED_TRACE(int(c.type));
        window->slotSetCurrentDesigner(c.designer);
        EXPECT_EQ(window->getCurrentDesigner(), c.designer);
        EXPECT_EQ(window->getCurrentDesignerType(), c.type);
        TreeWidget* tree = window->getCurrentProjectTree();
        // A null name means that no tree is expected. It is tested first because building a
        // QString from it would give an empty name instead of that meaning.
        if (c.tree) {
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(tree->objectName(), QString::fromLatin1(c.tree));
        } else {
            EXPECT_EQ(tree, nullptr);
        }
    }

    // Back on the welcome page, the project tab's designer is no longer current.
    mainTabs->setCurrentIndex(0);
    // The current designer depends on the current main tab, although the project tab still has
    // valuation selected inside it.
    EXPECT_EQ(window->getCurrentDesigner(), nullptr);
    // Selecting a designer does not bring its project tab to the front: the welcome page at index
    // 0 stays current.
    window->slotSetCurrentDesigner(scheme);
    EXPECT_EQ(mainTabs->currentIndex(), 0);
}

TEST_F(MainFrameWiring, AComplexProjectTabIsWiredButOffersNoComplexSchemeEntry)
{
    QMenu* complexMenu = menu("menuComplexProjectAdd_scheme_from_project");
    ASSERT_NE(complexMenu, nullptr);
    // Taken before the tab is wired; comparing the whole lists afterwards also notices an entry
    // that was removed or moved.
    const QList<QAction*> before = complexMenu->actions();
    ProjectGUI* tab = complexTab();

    zoktest::LogRecords log;
    window->initializePguiSignals(tab);
    EXPECT_TRUE(noFailedConnection(log));
    EXPECT_EQ(complexMenu->actions(), before);
    // A complex project gets no action for opening it into a complex project, which matches the
    // unchanged menu.
    EXPECT_EQ(tab->getProject()->getActionOpenToComplex(), nullptr);

    // The tab's designers are wired too.
    EXPECT_TRUE(connected(window.get(), SIGNAL(signalMoveEvent()), tab->getDesigner(0), SLOT(slotMainframeMoved())));

    // Unlike Link it names the sender too, because these connections run both ways: most start at
    // the tab, but the settings change starts at the window.
    struct TabLink
    {
        const QObject* sender;
        const char* signal;
        const QObject* receiver;
        const char* slot;
    };
    const MainFrame* w = window.get();
    // showMessageInfo is named with a single argument here, while the common designer links use
    // its form with two. signalStatement carries only a text, and a slot cannot take more
    // arguments than the signal sends.
    for (const TabLink& link : {
             TabLink{tab, SIGNAL(signalDesignerToRemove(Designer*)), window->getDialogManager(),
                     SLOT(removeDesignerDialog(Designer*))},
             TabLink{tab, SIGNAL(signalStatement(QString)), window->getStatusTip(), SLOT(showMessageInfo(QString))},
             TabLink{tab, SIGNAL(sigRefreshProjectNames()), w, SLOT(refreshProjectNames())},
             TabLink{w, SIGNAL(signalSettingsChange()), tab, SLOT(settingsChage())},
             TabLink{tab, SIGNAL(addNewPageRequest()), w, SLOT(slotSheetAddNewPage())},
             TabLink{tab, SIGNAL(removeCurrentPageRequest()), w, SLOT(slotSheetRemoveCurrentPage())},
             TabLink{tab, SIGNAL(sigDesignerRename(Designer*)), w, SLOT(slotDesignerRenamed(Designer*))},
         }) {
        SCOPED_TRACE(link.signal);
        EXPECT_TRUE(connected(link.sender, link.signal, link.receiver, link.slot));
    }
}

TEST_F(MainFrameWiring, EachLoadingManagerIsWiredAndTheGuardedCallKeepsTheOneThereIs)
{
    // A window that has just been built already has a manager; it is kept here to compare
    // identities.
    CompositionLoadingManager* built = window->getCompositionLoadingManager();
    ASSERT_NE(built, nullptr);
    // The guarded call: as a manager exists, it has to leave it alone, and the pointer must be the
    // same afterwards.
    window->_initTaskCompositionLoad();
    EXPECT_EQ(window->getCompositionLoadingManager(), built);

    zoktest::LogRecords log;
    // The unguarded call puts a new manager in place even though there is one. From here on built
    // serves for comparison only and is not dereferenced.
    window->initTaskCompositionLoad();
    CompositionLoadingManager* manager = window->getCompositionLoadingManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager, built);
    // Having the window as parent, the new manager is destroyed together with it and needs no
    // owner in the test.
    EXPECT_EQ(manager->parent(), window.get());
    EXPECT_TRUE(noFailedConnection(log));

    const MainFrame* w = window.get();
    // Sender and receiver are the same in each row, the new manager and the window, so a pair of
    // signatures is enough. The long ones may be broken over several lines, because the macros
    // turn a line break into a single space.
    for (const auto& link : std::vector<std::pair<const char*, const char*>>{
             {SIGNAL(signalfinishedLoad(Designer*, QList<CompositionPtr>, bool, QPoint, bool)),
              SLOT(slotFinishedCompositionLoad(Designer*, QList<CompositionPtr>, bool, QPoint, bool))},
             {SIGNAL(signalfinishedProjectCompositionLoad(QList<CompositionPtr>, ProjectPtr, bool)),
              SLOT(slotFinishedProjectCompositionLoad(QList<CompositionPtr>, ProjectPtr, bool))},
             {SIGNAL(signalfinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr>, ProjectPtr,
                                                                            Designer*, QPoint, bool)),
              SLOT(slotFinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr>, ProjectPtr, Designer*,
                                                                        QPoint, bool))},
             {SIGNAL(signalfinishedProjectElectricalCompositionLoad(QList<CompositionPtr>, ProjectPtr, Designer*,
                                                                    QPoint, bool)),
              SLOT(slotFinishedElectricalCompositionLoad(QList<CompositionPtr>, ProjectPtr, Designer*, QPoint, bool))},
             {SIGNAL(
                  signalfinishedCompositionCompositionsLoad(Designer*, CompositionPtr, CompositionPtr, QPoint, bool)),
              SLOT(slotFinishedCompositionCompositionsLoad(Designer*, CompositionPtr, CompositionPtr, QPoint, bool))},
             {SIGNAL(signalfinishedLoadCompositionToElectricWire(Designer*, ElectricSchemePtr, CompositionPtr,
                                                                 ElectricWirePtr, bool)),
              SLOT(slotFinishedCompositionToElectricWireLoad(Designer*, ElectricSchemePtr, CompositionPtr,
                                                             ElectricWirePtr, bool))},
             {SIGNAL(signalModelsLoadingFinished(ProjectPtr, Designer*)),
              SLOT(slotModelsLoadingFinished(ProjectPtr, Designer*))},
         }) {
        SCOPED_TRACE(link.first);
        // The probes go to the replacement and not to the first manager, which shows that creating
        // one includes wiring it again.
        EXPECT_TRUE(connected(manager, link.first, w, link.second));
    }
}

} // namespace
