// The main window's own connections, made once by its constructor: the tool-dock buttons that fire the
// form's actions, the check marks the hide and transparency buttons share with their actions, the project
// trees, the managers and widgets, and every menu's own action. A real window is built without libraries;
// the updater is handed in with its checks switched off, so no updater program starts. The expansion
// case shows projects of the project-tree fixture (mainframeprojectsupport.h).

#include "gui/frames/mainframe/mainframe.h"

#include "mainframeprojectsupport.h"

#include "command/commandmanager.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/toolbox/permanent/valuationpermanent.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "io/checkmovrel.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The log is searched for this text as a substring, so it has to stay in step with the wording of
// the logged message: a reworded message would no longer be counted as a refusal.
const QString connectFailure = QStringLiteral("Nie udało się połączyć");

/// Passes when the log holds no refused connection, naming the refused ones otherwise.
::testing::AssertionResult noFailedConnection(zoktest::LogRecords& log)
{
    // The refusals are gathered before the verdict, so one run names them all, one to a line,
    // instead of stopping at the first.
    QStringList failures;
    for (const EMessage& record : log.records())
        if (record.getMessage().contains(connectFailure))
            failures << record.getMessage();
    if (failures.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.join(QLatin1Char('\n')).toStdString();
}

/// Whether the connection exists. The probe removes it: call it once per connection, at the end of a case.
bool connected(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    // QObject::disconnect returns true when it has broken something. It breaks duplicates of a
    // connection together, so true means "at least one", not "exactly one". A null slot matches
    // whatever slot of the receiver is connected to the signal.
    return QObject::disconnect(sender, signal, receiver, slot);
}

/// Keeps the updater from starting its program while a window is built, and puts back what the window
/// and the test change in the settings.
class QuietUpdater
{
public:
    QuietUpdater()
    {
        // The settings are one shared instance that outlives the window, so what is changed here
        // would reach later tests if the destructor did not restore it.
        Settings* settings = Settings::getInstance();
        // value() hands out a copy of the list. Changing its current entry has no effect on the
        // settings until the copy is stored again below.
        SelectionList frequency = settings->getValue(QString::fromLatin1(frequencyKey)).value<SelectionList>();
        frequency.setCurrent(-1);
        settings->setValue(QString::fromLatin1(frequencyKey), QVariant::fromValue(frequency));
        settings->setValue(QStringLiteral("START_AFTER_UPDATED"), false);
    }
    ~QuietUpdater()
    {
        // The list is longer than what the constructor sets: the last three keys are restored
        // although this class does not write them, because the window may. A further key that a
        // window changes while it is built or closed belongs here too.
        for (const char* key : {frequencyKey, "START_AFTER_UPDATED", "START_AFTER_UPDATED_OK",
                                "System.Last session close ok", "System.Last session ended with error report"})
            Settings::getInstance()->restoreValue(QString::fromLatin1(key));
    }
    QuietUpdater(const QuietUpdater&) = delete;
    QuietUpdater& operator=(const QuietUpdater&) = delete;

private:
    // One constant serves both the change and the restoring, so the two cannot come to name
    // different keys.
    static constexpr const char* frequencyKey = "Update/The frequency of update check";
};

/// A real window over no libraries, with or without an updater.
class Window
{
public:
    // The members quiet and boxes are already constructed when this body runs, so the settings are
    // changed and message boxes get their answer before the updater and the window come to life.
    explicit Window(bool withUpdater)
    {
        // Without an updater the pointer stays empty and the window is given nullptr, which is the
        // case the connection test runs as "without updater".
        if (withUpdater)
            updater = std::make_unique<CheckMovrel>();
        // The window gets a plain pointer; the updater stays owned by this class.
        frame = std::make_unique<MainFrame>(nullptr, updater.get(), true, false);
    }
    ~Window()
    {
        // The window goes first because it was given a plain pointer to the updater and must not
        // outlive it. Both are gone before boxes and quiet are destroyed, so a message box at
        // closing is still answered and the settings are restored after the window's last writes.
        frame.reset();
        updater.reset();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    MainFrame* operator->() const { return frame.get(); }
    MainFrame* get() const { return frame.get(); }
    // Searches the whole tree of children by object name and type. It gives nullptr when no child
    // fits both, so callers assert the result before using it.
    template <class T> T* child(const char* name) const { return frame->findChild<T*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return child<QAction>(name); }

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. quiet has to stay first, so that it changes the settings before a window
    // exists and restores them last.
    QuietUpdater quiet;
    // Presses Ok in message boxes for as long as the window lives; a modal box left unanswered
    // would hold the test up for good.
    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    std::unique_ptr<CheckMovrel> updater;
    std::unique_ptr<MainFrame> frame;
};

/// Records which of the window's actions fire, in order.
class FiredActions
{
public:
    explicit FiredActions(MainFrame* window)
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            // An action without an object name could not be told apart in the result, so it is not
            // followed.
            if (action->objectName().isEmpty())
                continue;
            // The connection hangs on context, a member, and therefore ends with the recorder. The
            // lambda uses this, and a recorder left from an earlier case must not be called by
            // later clicks.
            QObject::connect(action, &QAction::triggered, &context, [this, action] { fired << action->objectName(); });
        }
    }

    /// The names of the fired actions, comma separated.
    std::string names() const { return fired.join(QStringLiteral(", ")).toStdString(); }

private:
    QObject context;
    QStringList fired;
};

/// Leaves the window's slots out of a test that only follows the buttons and actions: the slots of the
/// actions answer with dialogs and questions of their own.
void detachActionSlots(MainFrame* window)
{
    // Removes the connections from the window's actions whose receiver is the window itself,
    // whatever the signal or slot. Links from a button to an action stay, and so do those to a
    // recorder's context. Nothing is put back, so the window is of no use afterwards for testing
    // what the actions do.
    for (QAction* action : window->findChildren<QAction*>())
        QObject::disconnect(action, nullptr, window, nullptr);
}

// Names the panel a table row belongs to. The row's getter casts the widget back to that panel's
// class without a check, so the enumerator and the getter in a row have to name the same class.
enum class Panel { Model, Complex, Electric, Sheet, Valuation };

// The five panels share just the QWidget base here, which lets one table and one loop serve them
// all.
QWidget* panelOf(MainFrame* window, Panel panel)
{
    DialogManager* manager = window->getDialogManager();
    switch (panel) {
    case Panel::Model:
        return manager->getModelPermanent();
    case Panel::Complex:
        return manager->getComplexSchemePermanent();
    case Panel::Electric:
        return manager->getElectricPermanent();
    case Panel::Sheet:
        return manager->getSheetPermanent();
    case Panel::Valuation:
        return manager->getValuationPermanet();
    }
    // Reached only with a value outside the enumerators. As the switch has no default label, a
    // compiler can warn when a new enumerator gets no case.
    return nullptr;
}

/// Counts the pop-ups of a menu and closes each one as soon as it shows, so that exec returns.
class PopupCounter : public QObject
{
public:
    explicit PopupCounter(QMenu* menu) : menu(menu) { menu->installEventFilter(this); }
    ~PopupCounter() override { menu->removeEventFilter(this); }
    int shown = 0;

protected:
    // Returning false passes the event on, so the menu shows in the usual way and is merely
    // watched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == menu && event->type() == QEvent::Show) {
            ++shown;
            // The close is queued because the Show event arrives before exec has entered its event
            // loop. The loop then picks the call up and ends; a direct close would come in the
            // middle of showing.
            QMetaObject::invokeMethod(menu, "close", Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMenu* menu;
};

} // namespace

TEST(MainFrameSignals, NoConnectionOfTheWindowIsRefused)
{
    // Without an updater its rows are left out, not reported as failures.
    for (const bool withUpdater : {true, false}) {
        // Tells in a failure message which of the two windows was being built.
        SCOPED_TRACE(withUpdater ? "with updater" : "without updater");
        // The log has to listen before the window is built, because the connections are made in
        // the window's constructor.
        zoktest::LogRecords log;
        // With no log to read, the search below would find no refusal and pass without having
        // checked anything.
        ASSERT_TRUE(log.available());
        Window window(withUpdater);
        EXPECT_TRUE(noFailedConnection(log));
    }
}

TEST(MainFrameSignals, EachToolDockButtonFiresItsActionOnce)
{
    Window window(false);
    // What is left after this is the link from button to action, which is what the case follows.
    // Without it the clicks below would open the dialogs behind the actions.
    detachActionSlots(window.get());

    struct Case
    {
        Panel panel;
        std::function<QToolButton*(QWidget*)> button;
        const char* action;
    };
    // Wraps a getter of one panel class in a function that takes a plain QWidget, so that getters
    // of different classes fit the same field of Case. The three helpers below do the same for
    // their panels, and the single valuation row writes its lambda out.
    auto model = [](QToolButton* (ModelPermanent::*getter)() const) {
        return [getter](QWidget* panel) { return (static_cast<ModelPermanent*>(panel)->*getter)(); };
    };
    auto complex = [](QToolButton* (ComplexSchemePermanent::*getter)() const) {
        return [getter](QWidget* panel) { return (static_cast<ComplexSchemePermanent*>(panel)->*getter)(); };
    };
    auto electric = [](QToolButton* (ElectricPermament::*getter)() const) {
        return [getter](QWidget* panel) { return (static_cast<ElectricPermament*>(panel)->*getter)(); };
    };
    auto sheet = [](QToolButton* (SheetPermament::*getter)() const) {
        return [getter](QWidget* panel) { return (static_cast<SheetPermament*>(panel)->*getter)(); };
    };
    // An action may stand in several rows, once for each panel with a button for it: the rotate
    // actions are checked from both the complex-scheme and the electric panel.
    const std::vector<Case> cases = {
        {Panel::Model, model(&ModelPermanent::getTBRotate), "actionCompositionRotate"},
        {Panel::Model, model(&ModelPermanent::getTBResize), "actionCompositionResizing"},
        {Panel::Model, model(&ModelPermanent::getTBCutHoles), "actionCompositionHoleCut"},
        {Panel::Model, model(&ModelPermanent::getTBMerge), "actionComposition_Merge"},
        {Panel::Model, model(&ModelPermanent::getTBUnmerge), "actionComposition_Unmerge"},
        {Panel::Model, model(&ModelPermanent::getTBFindComposition), "actionCompositionShow_composition"},
        {Panel::Model, model(&ModelPermanent::getTBAddElectricScheme), "actionProject_Add_new_electric_sheme"},
        {Panel::Model, model(&ModelPermanent::getTBAddSheet), "actionProject_Add_new_sheet"},
        {Panel::Model, model(&ModelPermanent::getTBAddTable), "actionProjectExportToCsv"},
        {Panel::Model, model(&ModelPermanent::getTBAddValuation), "actionProject_Add_new_valuation"},
        {Panel::Model, model(&ModelPermanent::getTBCabinetSelectionWizard), "actionCabinet_selection_wizard"},
        {Panel::Model, model(&ModelPermanent::getTBSampleSolutions), "actionSample_solutions"},
        // The complex-scheme panel shares its sheet, sample and rotate buttons' actions with the others.
        {Panel::Complex, complex(&ComplexSchemePermanent::getTBAddSheet), "actionProject_Add_new_sheet"},
        {Panel::Complex, complex(&ComplexSchemePermanent::getTBSampleSolutions), "actionSample_solutions"},
        {Panel::Complex, complex(&ComplexSchemePermanent::getTBOpenProject), "actionComplexProjectOpen_project"},
        {Panel::Complex, complex(&ComplexSchemePermanent::getTBRotateRight), "actionElectricElement_Rotate_right"},
        {Panel::Complex, complex(&ComplexSchemePermanent::getTBRotateLeft), "actionElectricElement_Rotate_left"},
        {Panel::Electric, electric(&ElectricPermament::getTBRotateRight), "actionElectricElement_Rotate_right"},
        {Panel::Electric, electric(&ElectricPermament::getTBRotateLeft), "actionElectricElement_Rotate_left"},
        {Panel::Electric, electric(&ElectricPermament::getTElectricMirror), "actionElectricElementMirror"},
        {Panel::Electric, electric(&ElectricPermament::getTArrangement), "actionElectricSchemeArrangement"},
        {Panel::Sheet, sheet(&SheetPermament::getTBProjections), "actionSheetProjections"},
        {Panel::Sheet, sheet(&SheetPermament::getTBImportScheme), "actionSheetImportScheme"},
        {Panel::Sheet, sheet(&SheetPermament::getTBDrawing), "actionSheetDrawing"},
        {Panel::Sheet, sheet(&SheetPermament::getTBText), "actionSheetText"},
        {Panel::Sheet, sheet(&SheetPermament::getTBImage), "actionSheetImage"},
        {Panel::Sheet, sheet(&SheetPermament::getTBImage3DModel), "actionSheetImage3DModel"},
        {Panel::Sheet, sheet(&SheetPermament::getTBDimensioning), "actionSheetDimensioning"},
        {Panel::Sheet, sheet(&SheetPermament::getTBTechnicalDescriptions), "actionSheetTechnical_description"},
        {Panel::Sheet, sheet(&SheetPermament::getTBSettings), "actionSheetSettings"},
        {Panel::Sheet, sheet(&SheetPermament::getTBExport), "actionExport"},
        {Panel::Sheet, sheet(&SheetPermament::getTBPrint), "actionPrint"},
        {Panel::Valuation, [](QWidget* panel) { return static_cast<ValuationPermanent*>(panel)->getTBRefresh(); },
         "actionProject_Refresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QWidget* panel = panelOf(window.get(), c.panel);
        ASSERT_NE(panel, nullptr);
        QToolButton* button = c.button(panel);
        ASSERT_NE(button, nullptr);
        // click() does nothing on a disabled button, and no project is open here that could have
        // enabled it.
        button->setEnabled(true);

        // A new recorder for each row starts with an empty list. It is connected right before the
        // click, so what earlier rows fired does not show.
        FiredActions fired(window.get());
        button->click();
        // Comparing the whole list covers three faults at once: no firing gives an empty text, a
        // second firing gives "actionPrint, actionPrint", and a foreign action adds its own name.
        EXPECT_EQ(fired.names(), c.action);
    }
}

TEST(MainFrameSignals, TheHideAndTransparencyButtonsShareTheirCheckMarkWithTheirActions)
{
    Window window(false);
    ModelPermanent* model = window->getDialogManager()->getModelPermanent();
    ASSERT_NE(model, nullptr);

    struct Case
    {
        // The button and its action are separate objects with a check mark each; the test is about
        // the two marks staying equal.
        QToolButton* button;
        const char* action;
        const char* slot;
    };
    const std::vector<Case> cases = {
        {model->getTBHide(), "actionCompositionHide", SLOT(slotCompositionHide(bool))},
        {model->getTBTransparent(), "actionCompositionTransparency", SLOT(slotCompositionTransparency(bool))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* action = window.action(c.action);
        ASSERT_NE(action, nullptr);
        ASSERT_NE(c.button, nullptr);
        ASSERT_TRUE(action->isCheckable());
        ASSERT_TRUE(c.button->isCheckable());
        // The probe also takes the connection away, so the window's slot does not run during the
        // clicks and triggers below and cannot change the marks.
        EXPECT_TRUE(connected(action, SIGNAL(triggered(bool)), window.get(), c.slot));
        action->setEnabled(true);
        c.button->setEnabled(true);
        // Both marks start unchecked, because the passes below expect the first click to check and
        // the second to uncheck.
        c.button->setChecked(false);
        action->setChecked(false);

        // A click fires the action once with the button's new state, then sets the action's mark.
        for (const bool expected : {true, false}) {
            SCOPED_TRACE(expected);
            QSignalSpy triggered(action, &QAction::triggered);
            // Holds the action's own mark as it was at the moment of firing, which the spy cannot
            // tell, since it records just the signal's argument.
            bool checkedWhenFired = !expected;
            const QMetaObject::Connection probe =
                QObject::connect(action, &QAction::triggered, [&](bool) { checkedWhenFired = action->isChecked(); });
            // In the first pass the button goes from false to true and the action fires with true
            // while its own mark is still false; after the click both marks are true. The second
            // pass runs the same way back to false. A slot of the action must therefore trust its
            // bool argument and not ask isChecked().
            c.button->click();
            // The probe holds a reference to a local of this pass, so it has to go before the pass
            // ends; the next click or trigger would otherwise write to a variable that no longer
            // exists.
            QObject::disconnect(probe);
            // An assertion rather than an expectation, because the next line reads the first
            // record and there has to be one.
            ASSERT_EQ(triggered.count(), 1);
            EXPECT_EQ(triggered.at(0).at(0).toBool(), expected);
            // The slot runs before the mark is set.
            EXPECT_EQ(checkedWhenFired, !expected);
            EXPECT_EQ(action->isChecked(), expected);
            EXPECT_EQ(c.button->isChecked(), expected);
        }

        // From the menu: the button follows, and neither the button clicks nor the action fires again.
        for (const bool expected : {true, false}) {
            SCOPED_TRACE(expected);
            QSignalSpy triggered(action, &QAction::triggered);
            QSignalSpy clicked(c.button, &QToolButton::clicked);
            // trigger() flips a checkable action. The clicks above have left both marks at false,
            // so the first trigger gives true and the second false.
            action->trigger();
            EXPECT_EQ(triggered.count(), 1);
            // Setting a button's mark from code emits no clicked signal. A click here would go
            // back to the action and fire it a second time.
            EXPECT_EQ(clicked.count(), 0);
            EXPECT_EQ(c.button->isChecked(), expected);
        }
    }
}

TEST(MainFrameSignals, ProjectTreesReachTheirSlotsAndTheModelTreeIgnoresDoubleClicks)
{
    Window window(false);

    struct Case
    {
        const char* tree;
        const char* contextMenuSlot;
        // Says whether a double click in this tree is expected to reach the window's slot; the
        // model tree is the one row with false.
        bool doubleClick;
    };
    const std::vector<Case> cases = {
        {"projectModelTree", SLOT(slotProjectModelTree_customContextMenuRequested(QTreeWidgetItem*, int)), false},
        {"projectElectricTree", SLOT(slotProjectElectricTree_customContextMenuRequested(QTreeWidgetItem*, int)), true},
        {"projectComplexSchemeTree",
         SLOT(slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem*, int)), true},
        {"projectSheetTree", SLOT(slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem*, int)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        auto* tree = window.child<TreeWidget>(c.tree);
        ASSERT_NE(tree, nullptr);
        const QObject* w = window.get();

        // Double clicks: the model tree reaches no slot of the window at all.
        EXPECT_EQ(connected(tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*, int)), w,
                            SLOT(slotProjectTree_itemDoubleClicked(QTreeWidgetItem*, int))),
                  c.doubleClick);
        // The order of the two probes matters. The one above has removed the named slot where it
        // existed, so a null slot now asks whether something else of the window still listens to
        // double clicks. Asked first, it would find the named slot in three of the trees.
        EXPECT_FALSE(connected(tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*, int)), w, nullptr));

        // Expanding and collapsing go to the same slot, so the slot gets the item alone and no
        // word of which of the two has happened.
        EXPECT_TRUE(connected(tree, SIGNAL(itemExpanded(QTreeWidgetItem*)), w, SLOT(setExpanded(QTreeWidgetItem*))));
        EXPECT_TRUE(connected(tree, SIGNAL(itemCollapsed(QTreeWidgetItem*)), w, SLOT(setExpanded(QTreeWidgetItem*))));
        EXPECT_TRUE(connected(tree, SIGNAL(signalMouseLeftButtonRelease(QTreeWidgetItem*, int)), w,
                              SLOT(slotProjectTree_itemClicked(QTreeWidgetItem*, int))));
        EXPECT_TRUE(
            connected(tree, SIGNAL(signalMouseRightButtonRelease(QTreeWidgetItem*, int)), w, c.contextMenuSlot));
        // The slot takes fewer arguments than the signal carries, which Qt allows: the column is
        // dropped.
        EXPECT_TRUE(connected(tree, SIGNAL(signalFinishedEditItem(QTreeWidgetItem*, int)), w,
                              SLOT(slotProjectTreeRenameItem(QTreeWidgetItem*))));
        EXPECT_TRUE(connected(tree, SIGNAL(currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*)), w,
                              SLOT(slotProjectTree_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*))));
        // Each tree answers its right button with its own menu only.
        for (const Case& other : cases) {
            // Both pointers come from the same table, so they are equal just when the two rows are
            // the same one. The tree's own slot is left out, as the probe above has already
            // removed it.
            if (other.contextMenuSlot != c.contextMenuSlot) {
                EXPECT_FALSE(connected(tree, SIGNAL(signalMouseRightButtonRelease(QTreeWidgetItem*, int)), w,
                                       other.contextMenuSlot))
                    << other.tree;
            }
        }
    }
}

TEST(MainFrameSignals, ManagersWidgetsAndSingledOutActionsReachTheirSlots)
{
    // The updater is needed here: the two updater rows take it as their sender, and a null sender
    // would stop the loop.
    Window window(true);
    MainFrame* w = window.get();

    struct Case
    {
        const char* name;
        // The two ends are functions, so an object is looked up when its row is run, and a missing
        // one is reported under that row's name.
        std::function<const QObject*()> sender;
        const char* signal;
        std::function<const QObject*()> receiver;
        const char* slot;
    };
    auto self = [w] { return static_cast<const QObject*>(w); };
    // Returns a function that looks the action up later. It keeps a reference to the window, which
    // outlives the table, and the plain name pointer, which is fine for string literals.
    auto action = [&window](const char* name) {
        return [&window, name] { return static_cast<const QObject*>(window.action(name)); };
    };
    auto commands = [w] { return static_cast<const QObject*>(w->getCommandManager()); };
    // The signatures are matched as text after Qt has tidied the spaces, so the argument types
    // have to be spelled as in the class declarations: an alias such as ProjectPtr cannot be
    // swapped for the type behind it. A row must not stand here twice, since the first probe
    // removes the connection and the second would fail.
    const std::vector<Case> cases = {
        {"commands to tasks", commands, SIGNAL(commandAdded(std::shared_ptr<cmd::Base>)),
         [w] { return w->getTaskManager(); }, SLOT(addTask(std::shared_ptr<cmd::Base>))},
        {"command history", commands, SIGNAL(changeHistory()), self, SLOT(updateHistory())},
        {"undo switches designer", commands, SIGNAL(startExecuteUndoRedoCommand(Designer*)), self,
         SLOT(slotSetCurrentDesigner(Designer*))},
        {"unsaved mark", commands, SIGNAL(projectChangedFlagChanged(ProjectPtr)), self,
         SLOT(slotProjectChangedFlagChanged(ProjectPtr))},
        {"welcome new", [w] { return w->getWelcomeWidget(); }, SIGNAL(signalNewProject()), self, SLOT(newProject())},
        {"welcome open file", [w] { return w->getWelcomeWidget(); }, SIGNAL(signalOpenProject(QString)), self,
         SLOT(open(QString))},
        {"tool page finished", [w] { return w->getDialogManager(); }, SIGNAL(signalFinishedEdition()), self,
         SLOT(closeToolboxEditionPage())},
        {"exchange refresh", [w] { return w->getExchangeCompositions(); }, SIGNAL(signalRefreshProjectTree()), self,
         SLOT(refreshProjectTree())},
        {"settings to exchange", self, SIGNAL(signalSettingsChange()), [w] { return w->getExchangeCompositions(); },
         SLOT(updateUserSettings())},
        {"settings to library frame", self, SIGNAL(signalSettingsChange()), [w] { return w->getLibraryFrame(); },
         SLOT(slotSettingsChange())},
        // The library frame's drop asks for the overload that takes the options flag.
        {"library drop", [w] { return w->getLibraryFrame(); }, SIGNAL(signalDropCurrentItemRequest(bool)), self,
         SLOT(slotLibraryAddCompositionToCurrentProject(bool))},
        {"updater error", [w] { return w->getUpdater(); }, SIGNAL(signalUpdateError(QString)), self,
         SLOT(updateError(QString))},
        {"updater close request", [w] { return w->getUpdater(); }, SIGNAL(signalCloseZok2Request()), self,
         SLOT(movrelCloseZok2Request())},
        {"csv", action("actionProjectExportToCsv"), SIGNAL(triggered()), self,
         SLOT(onActionProjectExportToCsvTriggered())},
        {"add to project", action("actionLibraryCompositionAdd_to_project"), SIGNAL(triggered()), self,
         SLOT(slotLibraryAddCompositionToCurrentProject())},
        // Both name modes call the slot that reads the checked entry itself.
        {"name mode", action("actionLibrariesShowCompositionName"), SIGNAL(triggered(bool)), self,
         SLOT(slotLibraryUpdateCompositionNameMode())},
        {"catalogue number mode", action("actionLibrariesShowCompositionCatalog_number"), SIGNAL(triggered(bool)), self,
         SLOT(slotLibraryUpdateCompositionNameMode())},
        {"3D view switch", action("actionWork_with_modelview_3D"), SIGNAL(toggled(bool)), self,
         SLOT(workWith3dViewChanged(bool))},
        {"quit", action("actionQuit"), SIGNAL(triggered()), self, SLOT(close())},
        {"scene block", action("actionSceneBlockX"), SIGNAL(triggered(bool)), self, SLOT(slotSceneBlockX(bool))},
        {"publication", action("actionSheetPublish"), SIGNAL(triggered()), self, SLOT(slotSheetPublishTemplate())},
        {"QR code", action("actionSheetAdd_project_QR_code"), SIGNAL(triggered()), self,
         SLOT(slotSheetAddProjectQrCode())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QObject* sender = c.sender();
        const QObject* receiver = c.receiver();
        // A null at either end makes disconnect return false, which would read as a missing
        // connection; the assertions name the real cause.
        ASSERT_NE(sender, nullptr);
        ASSERT_NE(receiver, nullptr);
        EXPECT_TRUE(connected(sender, c.signal, receiver, c.slot));
    }
}

TEST(MainFrameSignals, WarningsOfTheCommandsAndNewsOfTheUpdaterReachTheStatusTip)
{
    Window window(true);
    StatusTip* tip = window->getStatusTip();
    // Looks for the text as a part of a message's label, so additions around it do no harm, and
    // older messages in the tip do not get in the way.
    auto shown = [tip](const QString& text) {
        for (MessageTip* message : tip->getTipFrame()->getMessages())
            if (message->getMessageLabel()->text().contains(text))
                return true;
        return false;
    };

    // The count is compared with its value just before the signal, not with a fixed number,
    // because building the window may already have left messages.
    const quint32 warnings = tip->getWarningCount();
    // The signal is emitted from outside, so no command has to run; what is tested is the way from
    // the signal to the tip.
    emit window->getCommandManager()->showWarning(QStringLiteral("Composition is locked"));
    EXPECT_GT(tip->getWarningCount(), warnings);
    EXPECT_TRUE(shown(QStringLiteral("Composition is locked")));

    const quint32 infos = tip->getInfoCount();
    // News of the updater has to raise the info count, as warnings of the commands raise the
    // warning count above.
    emit window->getUpdater()->signalStatusBarInfo(QStringLiteral("A new version is being downloaded"));
    EXPECT_GT(tip->getInfoCount(), infos);
    EXPECT_TRUE(shown(QStringLiteral("A new version is being downloaded")));
}

TEST(MainFrameSignals, EveryMenuOwnActionReachesTheMenuClick)
{
    Window window(false);
    const QList<QMenu*> menus = window->getMenuList();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(menus.isEmpty());
    // The list can name a menu more than once, and a second probe of the same menu would find its
    // connection already removed. Each menu is therefore probed on its first appearance only.
    QSet<QMenu*> probed;
    for (QMenu* menu : menus) {
        if (probed.contains(menu))
            continue;
        probed.insert(menu);
        SCOPED_TRACE(menu->objectName().toStdString());
        EXPECT_TRUE(connected(menu->menuAction(), SIGNAL(triggered()), window.get(), SLOT(slotMenuClick())));
    }
    // A plain action gets no menu click.
    EXPECT_FALSE(connected(window.action("actionSave"), SIGNAL(triggered()), window.get(), SLOT(slotMenuClick())));
}

TEST(MainFrameSignals, AMenuPopsUpOnceFromItsOwnActionAlsoWhenItStandsInTwoMenus)
{
    Window window(false);
    // menuDraw and menuCompositionExchange also stand in the electric element's menu, so the menu list
    // names them twice; menuZoom stands in one place.
    for (const char* name : {"menuDraw", "menuCompositionExchange", "menuZoom"}) {
        SCOPED_TRACE(name);
        auto* menu = window.child<QMenu>(name);
        ASSERT_NE(menu, nullptr);
        menu->menuAction()->setEnabled(true);
        // Has to be in place before the trigger: it counts the pop-up and also closes it, and an
        // open menu would keep exec from returning.
        PopupCounter popups(menu);
        menu->menuAction()->trigger();
        // A menu connected twice would pop up again after the first one closes, and the counter
        // would close that one too, so the fault shows as 2 and not as a test that hangs.
        EXPECT_EQ(popups.shown, 1);
    }
}

TEST(MainFrameSignals, ExpandingAndCollapsingInEveryProjectTreeIsRemembered)
{
    // The item is collapsed and expanded as the user does it, without calling setExpanded: only the
    // tree's own signals can carry the state over the rebuild.
    projecttest::ProjectWindow pw;
    // The projects are made before the table and live to the end of the test, because the
    // functions in the table refer to them.
    const projecttest::ModelProject model = projecttest::makeModelProject();
    const projecttest::SchemeProject scheme = projecttest::makeSchemeProject();
    const projecttest::SheetProject sheet = projecttest::makeSheetProject();
    const projecttest::ComplexSchemeProject complex = projecttest::makeComplexSchemeProject();

    struct Case
    {
        const char* tree;
        // Opens the project that fills this row's tree; it has to run before the tree is read.
        std::function<void()> show;
    };
    const std::vector<Case> cases = {
        {"projectModelTree", [&] { pw.show3D(model.project); }},
        {"projectElectricTree", [&] { pw.showScheme(scheme.project, scheme.scheme); }},
        {"projectSheetTree", [&] { pw.showSheet(sheet.project, sheet.sheet); }},
        {"projectComplexSchemeTree", [&] { pw.showComplex(complex.project); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        c.show();
        TreeWidget* tree = pw.tree(c.tree);
        ASSERT_NE(tree, nullptr);
        // Rebuilds the tree once before anything is changed, so the starting state checked below
        // is one that a rebuild gives.
        pw->refreshProjectTree();
        ASSERT_NE(tree->topLevelItem(0), nullptr);
        // The item has to start expanded, since the first step collapses it: setting a state the
        // item already has sends no signal, and nothing would be tested.
        ASSERT_TRUE(tree->topLevelItem(0)->isExpanded());

        // Collapsing comes first, then expanding, so both steps are real changes. The pass with
        // false matters most, as an expanded item after a rebuild could also be just the starting
        // state.
        for (const bool expanded : {false, true}) {
            SCOPED_TRACE(expanded);
            tree->topLevelItem(0)->setExpanded(expanded);
            pw->refreshProjectTree();
            // The item is fetched anew after each refresh and not kept in a variable, because a
            // rebuild may replace the items of the tree.
            ASSERT_NE(tree->topLevelItem(0), nullptr);
            EXPECT_EQ(tree->topLevelItem(0)->isExpanded(), expanded);
        }
    }
}
