// Building and tearing down the main window over the fixture library, its load frame, the first
// slices of the welcome page and the start-up window, and the restore of the stored window layout.

#include "mainframetestsupport.h"

#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/loadframe.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "io/files/basefile.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/logrecords.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <random>

namespace {

using mainframetest::Options;
using mainframetest::Window;

// Shared starting options for tests that need neither libraries nor the updater. The build flag
// keeps its default, so a Window made from them is built in its constructor; a test that must
// write settings first sets build to false and calls build() itself.
Options skipped()
{
    Options options;
    options.skipLibraries = true;
    options.withUpdater = false;
    return options;
}

/// The value on disk, read past the program's settings object.
QVariant storedValue(const QString& key)
{
    // A key that was never written gives an invalid QVariant, whose toBool() is false, so an
    // expected true can only come from a value that was really stored.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
    return store.value(key);
}

// ---- libraries at start

TEST(MainFrameConstruction, theSkipFlagLoadsNoLibraryAndLeavesTheSymbolMenuEmpty)
{
    struct Case
    {
        bool skip;
        bool symbolsExpected;
    };
    // Skipping is not an error: the library list stays empty, yet the status is StatusOk in both
    // rounds and no message box appears.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.skip ? "skipped" : "loaded");
        Options options;
        options.skipLibraries = c.skip;
        options.withUpdater = false;
        Window window(options);
        LibraryManager* manager = window.frame()->getLibraryManager();
        ASSERT_TRUE(manager);
        EXPECT_EQ(!manager->getlibraries()->isEmpty(), !c.skip);
        EXPECT_EQ(manager->getStatus(), LibraryManager::StatusOk);
        EXPECT_EQ(!window.menu("menuAdd_electrical_symbol")->actions().isEmpty(), c.symbolsExpected);
        EXPECT_TRUE(window.boxes().isEmpty());
    }
}

// The box needs both conditions, a damaged library file and the setting switched on. The error
// status depends on the file alone, so the case with the setting off still expects StatusError,
// only without a box.
TEST(MainFrameConstruction, libraryProblemsAreShownOnceWhenTheSettingAsksForIt)
{
    struct Case
    {
        const char* name;
        bool broken;
        bool showErrors;
        bool boxExpected;
    };
    const Case cases[] = {
        {"problems, setting on", true, true, true},
        {"problems, setting off", true, false, false},
        {"no problems, setting on", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options options;
        options.brokenLibraryFile = c.broken;
        options.withUpdater = false;
        // The window must not be built in the constructor here, because the setting has to be in
        // place before build() loads the libraries and decides about the box.
        options.build = false;
        Window window(options);
        window.settings().set("Library/Show information about errors", c.showErrors);
        window.build();
        LibraryManager* manager = window.frame()->getLibraryManager();
        EXPECT_EQ(manager->getStatus(), c.broken ? LibraryManager::StatusError : LibraryManager::StatusOk);
        // The good libraries load whatever the damaged file holds.
        EXPECT_TRUE(manager->getLibraryByLibraryKey(docktest::ACCESSORIES_KEY));
        // This has to stop the test on a mismatch: the lines below call first(), which must not be
        // called on an empty list.
        ASSERT_EQ(window.boxes().size(), c.boxExpected ? 1 : 0);
        if (!c.boxExpected)
            continue;
        const zoktest::SeenMessageBox& box = window.boxes().first();
        EXPECT_EQ(box.title, QStringLiteral("Loading of libraries"));
        EXPECT_EQ(box.text, QStringLiteral("Encountered issues: "));
        // Without this check the next comparison could pass with nothing reported, since value(0)
        // gives an empty string when there is no informative text, and that equals an empty
        // report.
        EXPECT_FALSE(manager->getErrorReports().isEmpty());
        EXPECT_EQ(window.informativeTexts().value(0), manager->getErrorReports());
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.defaultButton, QMessageBox::Ok);
        EXPECT_EQ(box.parent, window.frame());
    }
}

// ---- the window after construction

TEST(MainFrameConstruction, aNewWindowHasOnlyTheWelcomeTabAndTheMenusOfAWindowWithoutProject)
{
    Window window;
    MainFrame* frame = window.frame();
    auto* tabs = window.child<QTabWidget>("mainTabs");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Welcome!"));
    EXPECT_EQ(tabs->widget(0), frame->getWelcomeWidget());
    for (const char* name : {"menuProject", "menuOperations", "menuView"})
        EXPECT_FALSE(window.menu(name)->isEnabled()) << name;
    EXPECT_TRUE(window.menu("menuViewToolboxes")->isEnabled());
    EXPECT_FALSE(window.action("actionUndo")->isEnabled());
    EXPECT_FALSE(window.action("actionRedo")->isEnabled());
    // deleteLater() only posts an event, and no event loop runs in this test. Sending the
    // DeferredDelete events by hand carries the deletions out; before that, findChild() could
    // still find the status bar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the removed status bar goes
    EXPECT_FALSE(frame->findChild<QStatusBar*>());
    // No write has happened, so no write may count as a success.
    EXPECT_FALSE(frame->getLastProjectWriteOk());
    EXPECT_EQ(frame->getCurrentDesignerType(), Designer::DESIGNER_NONE);
    EXPECT_FALSE(window.action("actionLibraryCollapse_current_tree")->isVisible());
    EXPECT_FALSE(window.action("actionLibraryCollapse_all_trees")->isVisible());
    // The main window itself is not shown here, so isVisible() would be false for every child.
    // isVisibleTo(frame) instead asks whether the child would appear once the frame is shown.
    EXPECT_FALSE(window.child<QWidget>("widget_librar_toolBox")->isVisibleTo(frame));
    EXPECT_EQ(frame->getCommandManager()->getHistoryManager(), frame->getHistoryManager());
    EXPECT_TRUE(storedValue(QStringLiteral("START_AFTER_UPDATED_OK")).toBool());
}

TEST(MainFrameConstruction, theFourProjectTreesAreBuiltHiddenInTheProjectDockInTheirOrder)
{
    Window window(skipped());
    QLayout* layout = window.child<QLayout>("verticalLayout_3");
    ASSERT_TRUE(layout);
    QStringList order;
    // A layout item may be a spacer or a nested layout, for which widget() is null. qobject_cast
    // turns null and widgets of other classes into null alike, so only the trees enter the list,
    // in layout order.
    for (int i = 0; i < layout->count(); ++i)
        if (auto* tree = qobject_cast<TreeWidget*>(layout->itemAt(i)->widget()))
            order << tree->objectName();
    EXPECT_EQ(order, QStringList({QStringLiteral("projectModelTree"), QStringLiteral("projectElectricTree"),
                                  QStringLiteral("projectComplexSchemeTree"), QStringLiteral("projectSheetTree")}));
    for (const QString& name : order) {
        SCOPED_TRACE(name.toStdString());
        auto* tree = window.frame()->findChild<TreeWidget*>(name);
        EXPECT_EQ(tree->parentWidget(), window.child<QWidget>("dockWidgetContents_6"));
        // Asked relative to the frame because the window is not shown; a plain isVisible() would
        // be false even for a tree that was not hidden.
        EXPECT_FALSE(tree->isVisibleTo(window.frame()));
        EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_EQ(tree->selectionBehavior(), QAbstractItemView::SelectItems);
        EXPECT_EQ(tree->iconSize(), QSize(15, 15));
        EXPECT_TRUE(tree->itemsExpandable());
        EXPECT_FALSE(tree->isSortingEnabled());
        EXPECT_EQ(tree->columnCount(), 1);
        EXPECT_TRUE(tree->isHeaderHidden());
        EXPECT_EQ(tree->header()->defaultSectionSize(), 50);
    }
}

TEST(MainFrameConstruction, thePreviewFlagBuildsNoLibraryTreeAndTheRestOfTheWindow)
{
    struct Case
    {
        bool preview;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.preview ? "preview" : "normal");
        Options options;
        options.preview = c.preview;
        options.withUpdater = false;
        Window window(options);
        auto* explorer = window.child<LibrariesExplorer>("widgetLibrariesExplorer");
        ASSERT_TRUE(explorer);
        // The copies belong to the caller.
        const QList<QTreeWidgetItem*> copies =
            explorer->getLibraryItemsCopy(QString::fromLatin1(docktest::name::ACCESSORIES));
        const bool treesBuilt = !copies.isEmpty();
        qDeleteAll(copies);
        EXPECT_EQ(treesBuilt, !c.preview);
        // setMenu keeps the library menus and disables the item menu; preview never hands them over.
        EXPECT_EQ(window.frame()->getLibraryFrame()->getLibraryMenu() == window.menu("menuLibrary"), !c.preview);
        EXPECT_TRUE(window.frame()->getAssistantWidget());
        EXPECT_EQ(window.frame()->getAssistantWidget()->getLibraryFrame(), window.frame()->getLibraryFrame());
        // The assistant sits in the model panel of the tool dock.
        EXPECT_TRUE(window.frame()->getDialogManager()->getModelPermanent()->isAncestorOf(
            window.frame()->getAssistantWidget()));
        EXPECT_EQ(window.child<QTabWidget>("mainTabs")->count(), 1);
    }
}

// Every step of the start reaches the splash's task line while the window is built, the libraries'
// own progress among them.
TEST(MainFrameConstruction, theStartUpStepsAndTheLibraryProgressShowOnTheSplash)
{
    // Collects the texts the user could actually have seen: an entry is made when the label is
    // painted, not when its text is set. Only the last entry is compared, so repainting A, A, B, A
    // gives A, B, A. Returning false lets the paint go on as usual.
    struct Recorder : QObject
    {
        QLabel* label = nullptr;
        QStringList texts;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == label && event->type() == QEvent::Paint &&
                (texts.isEmpty() || texts.last() != label->text()))
                texts << label->text();
            return false;
        }
    };
    struct Case
    {
        bool preview;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.preview ? "preview" : "normal");
        Options options;
        options.preview = c.preview;
        options.withUpdater = false;
        // The filter below must be installed before the splash exists, so the build is held back
        // until then.
        options.build = false;
        Window window(options);
        // The splash is made by build(); watch its label from the first text on.
        Recorder recorder;
        // The label cannot be filtered directly because it does not exist yet. This filter sits on
        // the application, sees the events of all objects in the main thread, and recognises the
        // label by its object name at its first paint. From then on the recorder's non-null label
        // keeps it from attaching again.
        struct Watcher : QObject
        {
            Recorder* recorder = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("label_TaskInfo") &&
                    !recorder->label) {
                    recorder->label = static_cast<QLabel*>(watched);
                    watched->installEventFilter(recorder);
                    // The paint that revealed the label is handed over by hand so that its text is
                    // recorded too. Should the newly installed filter receive the same event, the
                    // comparison with the last text keeps it to one entry.
                    recorder->eventFilter(watched, event);
                }
                return false;
            }
        } watcher;
        watcher.recorder = &recorder;
        qApp->installEventFilter(&watcher);
        window.build();
        // After this point the test only checks the label pointer for null and does not follow it;
        // the recorded texts are copies and do not depend on how long the splash lives.
        qApp->removeEventFilter(&watcher);
        ASSERT_TRUE(recorder.label) << "the splash never painted its task line";
        const QStringList& texts = recorder.texts;
        const int loading = texts.indexOf(QStringLiteral("Loading libraries..."));
        const int interface = texts.indexOf(QStringLiteral("Creating interface..."));
        ASSERT_GE(loading, 0) << texts.join(QStringLiteral(" | ")).toStdString();
        // Besides the order, this protects the slice below: equal positions would give a length of
        // -1, which mid() takes as "up to the end".
        ASSERT_GT(interface, loading);
        // The entries strictly between the two steps. With loading at 2 and interface at 6 this is
        // mid(3, 3), the entries 3, 4 and 5.
        const QStringList progress = texts.mid(loading + 1, interface - loading - 1);
        EXPECT_FALSE(progress.filter(QStringLiteral("Loading library: ")).isEmpty())
            << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Creating libraries tree...")), !c.preview);
        EXPECT_FALSE(window.frame()->isVisible());
    }
}

TEST(MainFrameConstruction, theUpdaterIsRegisteredAndADueCheckStarts)
{
    Options options;
    options.skipLibraries = true;
    options.build = false;
    Window window(options);
    // Set to the opposite of what is expected, so the true read from disk at the end can only have
    // been written during or after the build.
    window.settings().set("START_AFTER_UPDATED_OK", false);
    window.build();
    // The updater is started in its own time, so the test polls for the recorded start, for up to
    // 30 seconds, before it reads the arguments of the first one.
    ZOK_TRY_VERIFY(!window.programFolder().starts().isEmpty(), 30000);
    const QStringList arguments = window.programFolder().starts().first();
    EXPECT_TRUE(arguments.contains(QStringLiteral("--check"))) << arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(storedValue(QStringLiteral("START_AFTER_UPDATED_OK")).toBool());
    EXPECT_EQ(window.frame()->getUpdater(), window.updaterTask());
}

// ---- project manager and teardown

TEST(MainFrameConstruction, theProjectManagerReachesTheLibraryFrameAndTheSessionWriterStartsOnlyWhenAsked)
{
    for (bool checkSession : {false, true}) {
        SCOPED_TRACE(checkSession ? "check session" : "preview entry");
        // Declared before the window and therefore destroyed after it, since locals go in reverse
        // order. The window holds a plain pointer to the manager, which must stay valid through
        // the window's teardown.
        ProjectManager manager;
        Window window(skipped());
        EXPECT_FALSE(window.frame()->getProjectManager());
        window.frame()->setProjectManager(&manager, checkSession);
        EXPECT_EQ(window.frame()->getProjectManager(), &manager);
        EXPECT_EQ(window.frame()->getLibraryFrame()->getProjectManager(), &manager);
        // The flag passed to setProjectManager() decides alone whether the writer runs; the
        // manager reaches the window and the library frame in both rounds.
        EXPECT_EQ(manager.getSessionWriter()->isRunning(), checkSession);
        window.destroy();
    }
}

TEST(MainFrameConstruction, destructionRecordsAnOrderlyEndAndDeletesTheTemporaryFiles)
{
    for (bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "with a project manager" : "without a project manager");
        ProjectManager manager;
        Window window(skipped());
        if (withManager)
            window.frame()->setProjectManager(&manager, false);
        // Both flags start with the opposite of the expected values, so the checks after destroy()
        // see what was written during the teardown and not what was there before.
        window.settings().set("System.Last session close ok", false);
        window.settings().set("System.Last session ended with error report", true);
        const QString temporary = BaseFile::getTemporaryFilesFolder();
        // The file lies one level down, so the folder can only vanish if its contents are removed
        // recursively.
        ASSERT_TRUE(QDir().mkpath(temporary + QStringLiteral("/nested")));
        QFile file(temporary + QStringLiteral("/nested/left.tmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Closed before the teardown, because on some platforms an open file cannot be deleted and
        // the folder would then remain.
        file.close();

        // Destroyed explicitly rather than at the end of the scope, because the checks below look
        // at what the destruction leaves on disk.
        window.destroy();
        EXPECT_EQ(storedValue(QStringLiteral("System.Last session close ok")).toBool(), true);
        EXPECT_EQ(storedValue(QStringLiteral("System.Last session ended with error report")).toBool(), false);
        EXPECT_FALSE(QFileInfo::exists(temporary));
    }
}

// ---- load frame

TEST(LoadFrame, isAHiddenToolWindowWithTheFormOfItsOwn)
{
    Window window(skipped());
    LoadFrame* frame = window.frame()->getLoadFrame();
    ASSERT_TRUE(frame);
    // Without a parent the frame is a top-level window of its own, and Qt's parent-child ownership
    // does not delete it along with the main window.
    EXPECT_FALSE(frame->parent());
    EXPECT_FALSE(frame->isVisible());
    // Qt::Tool consists of several bits, and testFlag() is true only if all of them are set, so a
    // plain window or dialog flag would not pass.
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(frame->windowTitle().isEmpty());
    EXPECT_EQ(frame->objectName(), QStringLiteral("LoadFrame"));
    EXPECT_EQ(frame->size(), QSize(211, 132));
    EXPECT_EQ(frame->minimumSize(), QSize(50, 50));
    EXPECT_EQ(frame->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(frame->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    auto* layout = qobject_cast<QVBoxLayout*>(frame->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->objectName(), QStringLiteral("verticalLayout"));
    EXPECT_EQ(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(frame->getOffset(), QPoint(0, 0));
    EXPECT_EQ(frame->getID(), 0u);
}

TEST(LoadFrame, handsItsWidgetOutOnceAndKeepsItInTheLayout)
{
    Window window(skipped());
    LoadFrame* frame = window.frame()->getLoadFrame();
    // getWidget() works like a collection point: it gives null before anything is set, the widget
    // on the first call after setWidget(), and null again afterwards. Handing the widget out does
    // not take it from the layout, so the frame remains its parent and the test need not delete
    // it.
    EXPECT_FALSE(frame->getWidget());
    auto* hosted = new QLabel(QStringLiteral("hosted"));
    frame->setWidget(hosted);
    EXPECT_EQ(hosted->parentWidget(), frame);
    EXPECT_EQ(frame->getWidget(), hosted);
    EXPECT_FALSE(frame->getWidget());
    EXPECT_GE(frame->layout()->indexOf(hosted), 0);
    frame->setID(7);
    EXPECT_EQ(frame->getID(), 7u);
}

TEST(LoadFrame, closingItTellsTheWindow)
{
    Window window(skipped());
    LoadFrame* frame = window.frame()->getLoadFrame();
    // The spy counts only what is emitted after it is connected, so it has to exist before the
    // frame is closed.
    QSignalSpy closed(frame, &LoadFrame::signalClose);
    frame->show();
    frame->close();
    EXPECT_EQ(closed.size(), 1);
}

// The user placed the frame somewhere; when the window moves, the frame moves by the same amount.
TEST(LoadFrame, keepsItsPlaceRelativeToTheMainTabsWhenTheWindowMoves)
{
    Window window(skipped());
    MainFrame* frame = window.frame();
    // A first start leaves the window maximised, and a maximised window cannot be placed reliably
    // with move(), so it is brought to its normal state first.
    frame->showNormal();
    frame->move(100, 80);
    // The window system may carry out a move later than the call returns. Each position is
    // therefore awaited before the next step builds on it.
    ZOK_TRY_VERIFY(frame->pos() == QPoint(100, 80), 10000);
    LoadFrame* loadFrame = frame->getLoadFrame();
    loadFrame->show();
    const QPoint placed = frame->getPosMainTabs() + QPoint(40, 25);
    loadFrame->move(placed);
    // The offset is worked out from the frame's position relative to the main tabs. It must have
    // settled before the window moves, otherwise the frame would follow with an outdated offset.
    ZOK_TRY_VERIFY(loadFrame->getOffset() == QPoint(40, 25), 10000);

    frame->move(130, 100);
    // The window went from (100, 80) to (130, 100), a shift of (30, 20), and the frame must show
    // the same shift. Since both moved alike, the offset stays (40, 25).
    ZOK_TRY_VERIFY(loadFrame->pos() == placed + QPoint(30, 20), 10000);
    EXPECT_EQ(loadFrame->getOffset(), QPoint(40, 25));
}

// ---- first slices

TEST(FrameProgramStart, showsTheTextOnItsTaskLine)
{
    FrameProgramStart splash;
    splash.slotSetCurrentDescription(QStringLiteral("Creating interface..."));
    auto* label = splash.findChild<QLabel*>(QStringLiteral("label_TaskInfo"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Creating interface..."));
    EXPECT_EQ(splash.getCurrentDescription(), label->text());
}

// ---- the stored window layout

/// What a user sees of a window's layout: for every tool bar its area, line break and visibility, for
/// every dock its area, floating and visibility.
std::string layoutOf(MainFrame* frame)
{
    // Turns the layout into sorted text, so that two windows can be compared with == and a failed
    // check prints readable rows. It uses isHidden(), which reports whether a widget was hidden
    // explicitly, and so also works for windows that were never shown.
    QStringList rows;
    // findChildren() searches the whole tree, so tool bars sitting inside docks or other panels
    // turn up as well. Those have no tool bar area in the main window and are left out by the
    // parent check.
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        if (bar->parentWidget() == frame)
            rows << QStringLiteral("%1 area %2 break %3 hidden %4")
                        .arg(bar->objectName())
                        .arg(frame->toolBarArea(bar))
                        .arg(frame->toolBarBreak(bar))
                        .arg(bar->isHidden());
    for (QDockWidget* dock : frame->findChildren<QDockWidget*>())
        rows << QStringLiteral("%1 area %2 floating %3 hidden %4")
                    .arg(dock->objectName())
                    .arg(frame->dockWidgetArea(dock))
                    .arg(dock->isFloating())
                    .arg(dock->isHidden());
    // The order of findChildren() follows the order of the child objects, which may differ between
    // windows with the same layout; sorting removes that difference.
    rows.sort();
    return rows.join(QLatin1Char('\n')).toStdString();
}

/// The three layout values of a window with the first-start layout whose Bonds tool bar the user then
/// showed, and the layout they stand for.
struct SavedLayout
{
    QByteArray geometry;
    QByteArray state;
    QByteArray splitter;
    // Taken from the same window at the same moment as the three values. It is used for comparing
    // only and is not written to the settings.
    std::string signature;
};

SavedLayout savedLayout()
{
    Window window(skipped());
    // The visible Bonds bar is what sets this layout apart from the first-start one, where that
    // bar is hidden. Without the difference a test could not tell a restored layout from a freshly
    // applied one.
    window.frame()->findChild<QToolBar*>(QStringLiteral("toolBarBond"))->setVisible(true);
    auto* splitter = window.child<QSplitter>("splitterLibrary");
    splitter->setSizes({10, 300});
    return {window.frame()->saveGeometry(), window.frame()->saveState(0), splitter->saveState(),
            layoutOf(window.frame())};
}

// Has to run before the window is built, because the build is what reads these keys. The signature
// is ignored, so callers may leave it empty.
void storeLayout(Window& window, const SavedLayout& layout)
{
    window.settings().set("MainFrame.geometry", layout.geometry);
    window.settings().set("MainFrame.state", layout.state);
    window.settings().set("MainFrame.Library.Splitter.State", layout.splitter);
}

/// The layout a window keeps when its stored layout is refused: the form's own.
std::string formLayout()
{
    Options options = skipped();
    options.build = false;
    Window window(options);
    // Some state must be stored, or the build would apply the first-start layout. This one cannot
    // be restored either, so neither the stored nor the first-start layout takes effect and the
    // form's arrangement remains.
    window.settings().set("MainFrame.state", QByteArray("refused"));
    window.build();
    return layoutOf(window.frame());
}

TEST(MainFrameLayout, aStoredLayoutIsRestoredAndTheFirstStartLayoutIsNotApplied)
{
    const SavedLayout layout = savedLayout();
    Options options = skipped();
    options.build = false;
    Window window(options);
    storeLayout(window, layout);
    // Created before build(), since the warning in question is logged while the window is being
    // built.
    zoktest::LogRecords log;
    window.build();
    EXPECT_EQ(log.count(EMessage::WARN, QString::fromUtf8("Problem z przywróceniem ustawień")), 0);
    // The first-start layout would have hidden the Bonds tool bar again.
    EXPECT_FALSE(window.frame()->findChild<QToolBar*>(QStringLiteral("toolBarBond"))->isHidden());
    EXPECT_EQ(layoutOf(window.frame()), layout.signature);
}

// A layout Qt refuses is treated as one that throws: logged, and the form's layout stays.
TEST(MainFrameLayout, aRefusedLayoutIsLoggedAndTheFormsLayoutStays)
{
    const SavedLayout good = savedLayout();
    const std::string form = formLayout();
    struct Case
    {
        const char* name;
        QByteArray geometry;
        QByteArray state;
        QByteArray splitter;
    };
    // Each case damages one of the three values and leaves the other two intact. A single refusal
    // rejects the whole layout: with only the splitter damaged the good state, which shows the
    // Bonds bar, must not remain in effect either.
    const Case cases[] = {
        {"state refused", good.geometry, QByteArray("no state"), good.splitter},
        {"geometry refused", QByteArray("no geometry"), good.state, good.splitter},
        {"splitter refused", good.geometry, good.state, QByteArray("no splitter")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options options = skipped();
        options.build = false;
        Window window(options);
        storeLayout(window, {c.geometry, c.state, c.splitter, std::string()});
        zoktest::LogRecords log;
        window.build();
        EXPECT_EQ(log.count(EMessage::WARN, QString::fromUtf8("Problem z przywróceniem ustawień")), 1);
        EXPECT_EQ(layoutOf(window.frame()), form);
        // Keeps the comparison above meaningful: if both layouts gave the same text, a wrongly
        // restored state would look like the form's own.
        EXPECT_NE(form, good.signature);
        EXPECT_EQ(window.frame()->dockWidgetArea(window.child<QDockWidget>("informationPanel")),
                  Qt::BottomDockWidgetArea);
    }
}

// A stored state that is no byte array or text at all (a number, a list) counts as none: the first-start
// layout, as on a first start.
TEST(MainFrameLayout, aStoredStateOfAnotherKindCountsAsNone)
{
    // The temporary window lives until the end of the full expression, so layoutOf() has already
    // returned its text by the time the window is destroyed.
    const std::string firstStart = layoutOf(Window(skipped()).frame());
    const QVariant values[] = {QVariant(42), QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})};
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName());
        Options options = skipped();
        options.build = false;
        Window window(options);
        window.settings().set("MainFrame.state", value);
        window.build();
        EXPECT_EQ(layoutOf(window.frame()), firstStart);
        // The maximised state belongs to the first start, so it confirms that path independently
        // of the tool bar and dock text.
        EXPECT_TRUE(window.frame()->windowState().testFlag(Qt::WindowMaximized));
    }
}

// Damaged stored values, made from a good layout by a fixed seed: the window builds every time, and
// whenever it logs the refusal it keeps the form's layout.
TEST(MainFrameLayout, mutatedStoredLayoutsNeverBreakTheWindow)
{
    const SavedLayout good = savedLayout();
    const std::string form = formLayout();
    // The fixed seed makes a failing round repeatable with the same standard library. The engine's
    // numbers are set by the C++ standard, but the results of uniform_int_distribution may differ
    // between implementations.
    std::mt19937 random(6101);
    // The bytes are taken by value, so the good layout stays untouched, while the generator is
    // captured by reference and moves on with every call; a copied generator would repeat the same
    // damage each time.
    auto mutate = [&random](QByteArray bytes) {
        std::uniform_int_distribution<int> kind(0, 3);
        // Needed before the position range is set up: for empty input the range would be 0 to -1,
        // which the distribution does not allow.
        if (bytes.isEmpty())
            return QByteArray(1, char(random() & 0xff));
        std::uniform_int_distribution<int> at(0, bytes.size() - 1);
        switch (kind(random)) {
        case 0: // flip a byte
        {
            // The XOR operand lies between 1 and 255 and is never 0, so the byte always changes;
            // 0x41 with operand 1 becomes 0x40.
            const int i = at(random);
            bytes[i] = char(bytes.at(i) ^ (1 + random() % 255));
            break;
        }
        case 1: // cut the end
            // The new length lies between 0 and size - 1, so at least one byte is lost and the
            // value may become empty.
            bytes.truncate(at(random));
            break;
        case 2: // a run of 0xff (huge counts and sizes)
            // Near the end fewer than four bytes are left to replace and the value grows: with 10
            // bytes and position 8, two are removed and four inserted, giving 12.
            bytes.replace(at(random), 4, QByteArray(4, char(0xff)));
            break;
        default: // bytes inserted
            bytes.insert(at(random), QByteArray(1 + random() % 8, char(random() & 0xff)));
            break;
        }
        return bytes;
    };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        SavedLayout layout = good;
        // The rounds take turns, so over 30 rounds each of the three values is damaged ten times
        // while the other two stay good.
        switch (round % 3) {
        case 0:
            layout.geometry = mutate(layout.geometry);
            break;
        case 1:
            layout.state = mutate(layout.state);
            break;
        default:
            layout.splitter = mutate(layout.splitter);
            break;
        }
        Options options = skipped();
        options.build = false;
        Window window(options);
        storeLayout(window, layout);
        zoktest::LogRecords log;
        window.build();
        ASSERT_TRUE(window.frame());
        EXPECT_EQ(window.child<QTabWidget>("mainTabs")->count(), 1);
        // Some damage still leaves a value that can be restored, so a refusal is not demanded.
        // Only if one was logged must the form's layout be in place.
        if (log.count(EMessage::WARN, QString::fromUtf8("Problem z przywróceniem ustawień")) > 0) {
            EXPECT_EQ(layoutOf(window.frame()), form);
        }
        // Showing the window and handling its events makes Qt lay out the restored bars and docks,
        // so a bad value that slipped through would come to light here and not only in the
        // teardown.
        window.frame()->show();
        QCoreApplication::processEvents();
        window.destroy();
    }
}

} // namespace

namespace {

/// The visible tool bars of the top area, row by row, each row from left to right.
QList<QStringList> topRows(MainFrame* frame)
{
    // The maps sort by their keys, the outer one by y and the inner one by x. Bars at (0, 0),
    // (120, 0) and (0, 30) thus give two rows, the first with two names. isVisible() requires a
    // shown window; before that the result is empty.
    std::map<int, std::map<int, QString>> rows;
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        if (bar->parentWidget() == frame && frame->toolBarArea(bar) == Qt::TopToolBarArea && bar->isVisible())
            rows[bar->geometry().y()][bar->geometry().x()] = bar->objectName();
    QList<QStringList> result;
    for (const auto& row : rows) {
        QStringList names;
        for (const auto& entry : row.second)
            names << entry.second;
        result << names;
    }
    return result;
}

TEST(MainFrameLayout, theFirstStartMaximisesTheWindowAndLaysTheToolBarsOutInTwoRows)
{
    Window window(skipped());
    MainFrame* frame = window.frame();
    EXPECT_TRUE(frame->windowState().testFlag(Qt::WindowMaximized));
    frame->show();
    const QList<QStringList> expected{
        {QStringLiteral("toolBarFile"), QStringLiteral("toolBarEdit"), QStringLiteral("toolBarSceneMode"),
         QStringLiteral("toolBarProject"), QStringLiteral("toolBarCompositionOperations")},
        {QStringLiteral("toolBarDraw"), QStringLiteral("toolBarElectricScheme"),
         QStringLiteral("toolBarElectricElement"), QStringLiteral("toolBarObjectDecomposition")}};
    // The tool bars get their final positions only after the window is shown and laid out, so the
    // rows are read again until they match or the time is up.
    ZOK_TRY_VERIFY(topRows(frame) == expected, 10000);
    for (const char* hidden : {"toolBarBond", "toolBarModelAddOperation"})
        EXPECT_TRUE(window.child<QToolBar>(hidden)->isHidden()) << hidden;
}

} // namespace

#include "gui/frames/mainframe/operators/windowstatecheck.h"

namespace {

/// A state record written by hand: one dock area with one dock, one tool-bar line with one tool bar.
QByteArray handState(int version, int dockArea, const QString& dock, const QString& toolBar, int corner = 1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The field widths matter as much as the values: plain literals are streamed as four-byte
    // integers and uchar as a single byte. Changing the type of one field would shift everything
    // after it, and the record would be refused for the wrong reason.
    out << 0xff << version;
    out << uchar(0xfd) << 1 << dockArea << QSize(200, 300);
    out << uchar(0xfc) << uchar(Qt::Vertical) << 1;
    out << uchar(0xfb) << dock << uchar(1) << 0 << 200 << 50 << 500;
    // The corner argument fills the first of the four corner entries; the default 1 is a valid
    // dock area, while the case with 3 matches no single area.
    out << QSize(600, 400) << corner << 2 << 4 << 8;
    out << uchar(0xfc) << 1 << 2 << 1;
    out << toolBar << uchar(1) << 0 << -1 << 0u << 0u;
    return bytes;
}

TEST(WindowStateCheck, readsTheWholeRecordAndRefusesWhatTheToolkitWouldTrustBlindly)
{
    const WindowStateCheck check({QStringLiteral("filesPanel")}, {QStringLiteral("toolBarFile")});
    const QString dock = QStringLiteral("filesPanel");
    const QString bar = QStringLiteral("toolBarFile");
    // The well-formed record is the base, and every case below departs from it in one point only,
    // so a wrong answer leads straight to the rule concerned.
    const QByteArray good = handState(0, 1, dock, bar);
    struct Case
    {
        const char* name;
        QByteArray state;
        bool safe;
    };
    // The cut record loses 3 bytes, which leaves one byte of its last four-byte field, so it ends
    // in the middle of a value. The record with one byte too many checks the opposite: everything
    // readable, but not all of it consumed.
    const Case cases[] = {
        {"well formed", good, true},
        {"dock area index past the four areas", handState(0, 9, dock, bar), false},
        {"negative dock area index", handState(0, -1, dock, bar), false},
        {"unknown dock", handState(0, 1, QStringLiteral("strangerPanel"), bar), false},
        {"unknown tool bar", handState(0, 1, dock, QStringLiteral("toolBarStranger")), false},
        {"corner that is no dock area", handState(0, 1, dock, bar, 3), false},
        {"another version", handState(1, 1, dock, bar), false},
        {"cut short", good.left(good.size() - 3), false},
        {"trailing bytes", good + QByteArray(1, char(0x01)), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.isSafe(c.state, 0), c.safe) << c.name;
}

TEST(WindowStateCheck, acceptsWhatTheWindowItselfSaves)
{
    Window window(skipped());
    MainFrame* frame = window.frame();
    frame->findChild<QToolBar*>(QStringLiteral("toolBarBond"))->setVisible(true);
    // Tabbed docks and a shown Bonds bar make the saved state richer than the handwritten record,
    // which has a single dock, so the check also has to follow a nested arrangement.
    frame->tabifyDockWidget(window.child<QDockWidget>("projectPanel"), window.child<QDockWidget>("toolboxPanel"));
    frame->show();
    QCoreApplication::processEvents();
    // The names are collected from the window itself, because a dock or tool bar missing from
    // these sets would count as unknown and make the state unsafe.
    QSet<QString> docks;
    for (QDockWidget* dock : frame->findChildren<QDockWidget*>())
        docks.insert(dock->objectName());
    QSet<QString> bars;
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        bars.insert(bar->objectName());
    EXPECT_TRUE(WindowStateCheck(docks, bars).isSafe(frame->saveState(0), 0));
}

} // namespace
