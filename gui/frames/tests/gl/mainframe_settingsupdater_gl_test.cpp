// Settings, help, tool windows and the updater's questions in a real main window: which settings
// rebuild the project tree or retranslate the projects, the generic settings editor's tab, the help
// guide and the About box, and the updater stand-in announcing a new version or asking for the restart.

#include "gui/frames/tests/mainframeprojectsupport.h"
#include "gui/frames/tests/mainframetestsupport.h"

#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/settingsframe.h"
#include "gui/frames/userguideviewer.h"
#include "gui/frames/welcomewidget.h"
#include "system/task.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

/// Takes the addresses the program hands to the desktop for the schemes it is registered for.
class SettingsUpdaterUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Handlers are registered for the whole process, one per scheme, and QDesktopServices finds
    // the slot by its name, so "open" must stay a slot taking a QUrl.
    SettingsUpdaterUrlCatcher()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Gives both schemes back to the desktop, so that later tests in the same process are not
    // affected.
    ~SettingsUpdaterUrlCatcher() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Addresses in the order they arrived; empty means that no http or https address went through
    // QDesktopServices while the catcher lived.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {

using projecttest::namedComposition;

/// Background work that runs until it is asked to stop.
class BusyTask : public Task
{
public:
    BusyTask() : Task(QStringLiteral("work"), QStringLiteral("background"), 0) {}
    // Stopping and waiting must happen here and not in the base class: stop is destroyed before
    // the Task part, while run() reads it until it returns.
    ~BusyTask() override
    {
        stop.store(true);
        wait();
    }
    // Only raises the flag and returns at once; run() sees it after its current sleep of about a
    // millisecond.
    void cancel() override { stop.store(true); }

protected:
    void run() override
    {
        while (!stop.load())
            QThread::msleep(1);
    }

private:
    // Atomic because it is set from one thread while run() reads it in another.
    std::atomic<bool> stop{false};
};

/// A main window without libraries but with a project manager and the updater launcher over the
/// stand-in "movrel2" of a program folder; the launcher checks only when asked.
class UpdaterWindow
{
public:
    // Settings are noted for restoring before they are changed, and changed before the launcher
    // and the window are built, so neither starts with the user's own values. The launcher comes
    // before the window, which is given a bare pointer to it.
    UpdaterWindow()
    {
        for (const char* key : {"START_AFTER_UPDATED_OK", "START_AFTER_UPDATED", "UPDATER_LAST_CHECKING_TIME",
                                "MOVREL_PROGRAM_RESTART", "Library/Show miniature", "System.Last session close ok"})
            scope.restoreLater(QString::fromLatin1(key));
        scope.set("START_AFTER_UPDATED", false);
        scope.restoreLater(QStringLiteral("Update/The frequency of update check"));
        storeChoice(QStringLiteral("Update/The frequency of update check"), -1);
        registerProjectTreeMetaTypes();
        updater = std::make_unique<CheckMovrel>();
        window = std::make_unique<MainFrame>(nullptr, updater.get(), true, false);
        window->setProjectManager(&manager, false);
    }
    // The window goes first because it was given the launcher's bare pointer. The other members
    // follow in reverse order of declaration, so the settings scope is the last to go and also
    // covers what the window stores while closing.
    ~UpdaterWindow()
    {
        window.reset();
        updater.reset();
    }

    /// The status lines the stand-in copies into its status file when started.
    void setStatusLines(const QByteArray& lines) const
    {
        QFile file(program.updater() + QStringLiteral(".status"));
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines);
    }
    /// Whether some start of the stand-in had the argument.
    bool startedWith(const QString& argument) const
    {
        // The list is searched for a whole argument, not for a part of one: "--check" is not found
        // in a start that only had "--check-all".
        for (const QStringList& start : program.starts())
            if (start.contains(argument))
                return true;
        return false;
    }

    MainFrame* operator->() const { return window.get(); }
    // Finds the action by its object name at any depth below the window; an unknown name gives
    // null, which callers would dereference.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QTabWidget* tabs() const { return window->findChild<QTabWidget*>(QStringLiteral("mainTabs")); }

    // The order of declaration matters: the manager is declared before the window that uses it and
    // so outlives it, and the scope, declared first, is destroyed last.
    zoktest::SettingsScope scope;
    mainframetest::ProgramFolder program;
    ProjectManager manager;
    std::unique_ptr<CheckMovrel> updater;
    std::unique_ptr<MainFrame> window;
};

/// Puts the interface language back when the test ends, also after a failed check.
struct LanguageRestore
{
    // The choice is stored before System is told of the change, so that System picks up the old
    // language again and not the one of the test.
    ~LanguageRestore()
    {
        storeChoice(QStringLiteral("Environment/Language"), language);
        System::getInstance()->settingsChange();
    }
    // Read when the object is created, so a test must declare it before it stores another
    // language.
    int language = currentChoice(QStringLiteral("Environment/Language"));
};

// ---- settings

TEST(MainFrameSettingsGl, onlyTheVisibleCompositionSettingRebuildsTheProjectTree)
{
    UpdaterWindow w;
    auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("projectModelTree"));
    ASSERT_NE(tree, nullptr);
    struct Case
    {
        const char* key;
        // Expected number of modelReset signals from the tree; clearing a QTreeWidget resets its
        // model, which makes the signal a sign of a rebuild.
        int rebuilds;
    };
    const Case cases[] = {
        {"Library/Show miniature", 0},
        {"Efficiency/Refresh designer with project tree", 0},
        {"Project/Visible composition", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Stores the opposite of the current value, so the setting really changes whatever was
        // stored before; the same value again would prove nothing.
        w.scope.set(c.key, !Settings::getInstance()->getValue(QString::fromLatin1(c.key)).toBool());
        QSignalSpy rebuilt(tree->model(), &QAbstractItemModel::modelReset);
        QSignalSpy passedOn(w.window.get(), &MainFrame::signalSettingsChange);

        w->settingsChange();

        EXPECT_EQ(rebuilt.count(), c.rebuilds);
        // The window passes the change on once per call, whether or not the tree was rebuilt.
        EXPECT_EQ(passedOn.count(), 1);
    }
    // Nothing changed since: nothing is rebuilt.
    QSignalSpy rebuilt(tree->model(), &QAbstractItemModel::modelReset);
    // The same call with unchanged settings shows that the rebuild depends on comparing values and
    // not on the call itself.
    w->settingsChange();
    EXPECT_EQ(rebuilt.count(), 0);
}

TEST(MainFrameSettingsGl, theWindowTakesOverStyleNameModeAndMiniature)
{
    UpdaterWindow w;
    auto* view = w->findChild<QToolBar*>(QStringLiteral("toolBarView"));
    w.scope.restoreLater(QStringLiteral("Window/Toolbars style"));
    w.scope.restoreLater(QStringLiteral("Library/Display name of the composition according to"));
    storeChoice(QStringLiteral("Window/Toolbars style"), Qt::ToolButtonTextOnly);
    w.scope.set("Library/Show miniature", false);

    w->settingsChange();

    for (QToolBar* bar : w->findChildren<QToolBar*>())
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextOnly) << bar->objectName().toStdString();
    // The loop above would also pass over an empty list, so one toolbar is checked by name.
    EXPECT_EQ(view->toolButtonStyle(), Qt::ToolButtonTextOnly);
    auto* button = w->findChild<QToolButton*>(QStringLiteral("toolButtonShowHideLibraryMiniature"));
    // With the preview hidden the button offers to bring it back: the arrow points up and the
    // tooltip says show.
    EXPECT_EQ(button->arrowType(), Qt::UpArrow);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Show composition preview"));
    // isHidden() tells the widget's own state; isVisible() would also be false merely because a
    // parent is not shown.
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("widgetLibMiniature"))->isHidden());

    // The composition name mode: 0 and 1 check their action, another value leaves both as they were.
    QAction* byName = w.action("actionLibrariesShowCompositionName");
    QAction* byNumber = w.action("actionLibrariesShowCompositionCatalog_number");
    storeChoice(QStringLiteral("Library/Display name of the composition according to"), 1);
    w->settingsChange();
    EXPECT_TRUE(byNumber->isChecked());
    // The state is taken after mode 1 has been applied, so the check after mode 2 compares with
    // what mode 1 left behind.
    const bool nameBefore = byName->isChecked();
    storeChoice(QStringLiteral("Library/Display name of the composition according to"), 2);
    w->settingsChange();
    EXPECT_TRUE(byNumber->isChecked());
    EXPECT_EQ(byName->isChecked(), nameBefore);
    storeChoice(QStringLiteral("Library/Display name of the composition according to"), 0);
    w->settingsChange();
    EXPECT_TRUE(byName->isChecked());
}

TEST(MainFrameSettingsGl, aLanguageChangeRetranslatesEveryOpenProjectAndAnotherSettingDoesNot)
{
    UpdaterWindow w;
    LanguageRestore restore;
    w.scope.restoreLater(QStringLiteral("Environment/Language"));
    // In each of two projects a technical description names its item after a composition.
    std::vector<std::shared_ptr<DescriptionItem>> items;
    std::vector<ProjectPtr> projects;
    for (const QString& name : {QStringLiteral("Relay K1"), QStringLiteral("Breaker Q1")}) {
        auto project = std::make_shared<SwitchboardProject>(false);
        auto composition = namedComposition(name);
        project->addComposition(composition, false);
        auto sheet = std::make_shared<Sheet>(project.get(), 4);
        auto description = std::make_shared<TechnicalDescriptionSheet>();
        auto item = std::make_shared<DescriptionItem>();
        // The item refers to its composition by internal path, which is what ties its name to the
        // composition's translated one.
        item->paths = {composition->buildInternalPath()};
        // A marker that differs from both composition names; as long as it stands, the item has
        // not been retranslated.
        item->name = QStringLiteral("stale");
        description->getItems()->append(item);
        sheet->addComponent(description);
        project->addSheet(sheet);
        w.manager.addProject(project);
        projects.push_back(project);
        items.push_back(item);
    }

    // A first change takes the stored language over, whatever the locale the process started with.
    w->settingsChange();
    // The first change may have replaced the marker, so it is set again before the two changes
    // that are checked.
    for (const auto& item : items)
        item->name = QStringLiteral("stale");

    // The counter-check: a change of an unrelated setting must leave the marker in both projects.
    w.scope.set("Library/Show miniature", false);
    w->settingsChange();
    for (const auto& item : items)
        EXPECT_EQ(item->name, QStringLiteral("stale")) << "no language change";

    // Picks a language other than the current one, so there is a real change: German when the
    // default locale is Polish, Polish otherwise.
    const int other = QLocale().language() == QLocale::Polish ? int(QLocale::German) : int(QLocale::Polish);
    storeChoice(QStringLiteral("Environment/Language"), other);
    w->settingsChange();
    // The expected name is asked of the composition after the change, so the test does not depend
    // on the wording of a translation. Both projects are checked, because updating only one of
    // them would be a failure too.
    EXPECT_EQ(items.at(0)->name, projects.at(0)->getCompositions(false).first()->getCompositionTranslateName());
    EXPECT_EQ(items.at(1)->name, projects.at(1)->getCompositions(false).first()->getCompositionTranslateName());
    EXPECT_NE(items.at(1)->name, QStringLiteral("stale"));
    for (const ProjectPtr& project : projects)
        w.manager.close(project);
}

TEST(MainFrameSettingsGl, theSettingsEditorHasOneTabAndAfterItsRejectionANewOneIsMade)
{
    UpdaterWindow w;
    QAction* open = w.action("actionSettings");
    // Other tabs may already be open, so the checks below count relative to this number.
    const int tabsBefore = w.tabs()->count();

    open->trigger();
    auto* first = qobject_cast<SettingsFrame*>(w.tabs()->currentWidget());
    ASSERT_NE(first, nullptr);
    open->trigger();
    // The second trigger must find the open editor and make it current instead of adding a tab.
    EXPECT_EQ(w.tabs()->count(), tabsBefore + 1);
    EXPECT_EQ(w.tabs()->currentWidget(), first);

    // Becomes null if the rejected editor is deleted. A plain pointer would not do: a new editor
    // could be placed at the freed address and look like the old one.
    QPointer<SettingsFrame> rejected(first);
    first->reject();
    EXPECT_EQ(w.tabs()->count(), tabsBefore);

    open->trigger();
    auto* second = qobject_cast<SettingsFrame*>(w.tabs()->currentWidget());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(rejected.isNull() || second != rejected.data()) << "a new editor";
    EXPECT_EQ(w.tabs()->count(), tabsBefore + 1);
    EXPECT_EQ(w.tabs()->tabText(w.tabs()->indexOf(second)), QStringLiteral("Settings"));

    // A change applied in the editor reaches the window.
    QSignalSpy passedOn(w.window.get(), &MainFrame::signalSettingsChange);
    // Emitting the editor's signal directly stands in for applying a change by hand, so only the
    // connection to the window is tested.
    emit second->settingsChange();
    EXPECT_EQ(passedOn.count(), 1);
}

TEST(MainFrameSettingsGl, openSettingsTabsGoWithTheWindow)
{
    UpdaterWindow w;
    w.action("actionSettings")->trigger();
    w.action("actionBasicSettings")->trigger();
    ASSERT_GE(w.tabs()->count(), 2);

    w.window.reset(); // their destroyed() reaches a window whose form has gone
    // There is nothing left to inspect; the test passes if destroying the window with both tabs
    // open returns normally. The later reset in the destructor of UpdaterWindow then meets an
    // empty pointer.
    SUCCEED();
}

// ---- help, welcome page and log

/// Help needs neither a browser nor the network: the guide the build installs beside the program
/// opens in a window of the program, and a second request brings the same window forward. Without the
/// guide the user is told where it was looked for.
TEST(MainFrameToolWindowsGl, helpOpensTheShippedGuideInTheProgramsOwnWindow)
{
    UpdaterWindow w;
    SettingsUpdaterUrlCatcher desktop;
    // Must exist before the action is triggered: the message box is modal, and without an answer
    // trigger() would not return.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    const QString guide = UserGuideViewer::installedGuidePath();
    EXPECT_EQ(guide, QDir(w.program.path()).filePath(QStringLiteral("doc/user-guide.md")));

    w.action("actionHelp")->trigger();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Help"));
    EXPECT_EQ(answerer.seen.first().text, QStringLiteral("The user guide could not be read:\n") + guide);
    EXPECT_TRUE(w->findChildren<UserGuideViewer*>().isEmpty());
    // Emptied so that the check after the second request can show that no further message came up.
    answerer.seen.clear();

    // The guide and its pictures as the build installs them.
    const QDir installed(QStringLiteral(ZOK2_GUIDE_DIR));
    ASSERT_TRUE(installed.exists(QStringLiteral("user-guide.md"))) << installed.path().toStdString();
    ASSERT_TRUE(installed.exists(QStringLiteral("images/first-project.png"))) << "and the pictures it shows";
    // QFile::copy() does not create folders, so both levels are made before the copying.
    ASSERT_TRUE(QDir(w.program.path()).mkpath(QStringLiteral("doc/images")));
    // The empty name stands for the guide's own folder: the first pass copies files such as
    // user-guide.md, the second those under images, such as images/first-project.png.
    for (const QString& folder : {QString(), QStringLiteral("images")})
        for (const QString& name : QDir(installed.filePath(folder)).entryList(QDir::Files)) {
            const QString file = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            ASSERT_TRUE(QFile::copy(installed.filePath(file), QFileInfo(guide).dir().filePath(file)));
        }

    w.action("actionHelp")->trigger();

    auto viewers = w->findChildren<UserGuideViewer*>();
    ASSERT_EQ(viewers.size(), 1);
    UserGuideViewer* viewer = viewers.first();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isLoaded());
    const QString text = viewer->browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Korvan Panel Studio: user guide"))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Starting the program and the first project")));
    // The address is relative, as the guide writes it, so a valid resource shows that the viewer
    // resolves pictures from the guide's folder.
    EXPECT_TRUE(viewer->browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/first-project.png")))
                    .isValid())
        << "the picture beside the guide is found";
    EXPECT_TRUE(desktop.opened.isEmpty()) << "no browser is asked";
    EXPECT_TRUE(answerer.seen.isEmpty());

    // Hidden and not closed, because closing deletes the viewer, as the last check shows; hiding
    // keeps the object that the second request has to bring back.
    viewer->hide();
    w.action("actionHelp")->trigger();
    EXPECT_EQ(w->findChildren<UserGuideViewer*>().size(), 1) << "the same window again";
    EXPECT_TRUE(viewer->isVisible());
    viewer->close();
    // The deletion may wait for the event loop, hence a wait of up to ten seconds instead of an
    // immediate check.
    ZOK_TRY_VERIFY(w->findChildren<UserGuideViewer*>().isEmpty(), 10000);
}

TEST(MainFrameToolWindowsGl, aGuideThatCannotBeReadIsNoViewer)
{
    QTemporaryDir dir;
    // Two ways to fail: a path where nothing exists, and a path that exists but is a folder and
    // cannot be read as a guide.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.md")), dir.path()}) {
        UserGuideViewer viewer(path);
        EXPECT_FALSE(viewer.isLoaded()) << path.toStdString();
    }
}

TEST(MainFrameToolWindowsGl, aboutNamesTheProgramItsVersionsAndItsToolkits)
{
    UpdaterWindow w;
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    QAction* about = w.action("actionAbout");
    ASSERT_NE(about, nullptr);
    bool inHelpMenu = false;
    // The action is looked for in the menu itself, since finding it under the window does not
    // prove that the user can reach it.
    for (QMenu* menu : w->findChildren<QMenu*>(QStringLiteral("menuHelp")))
        inHelpMenu = inHelpMenu || menu->actions().contains(about);
    EXPECT_TRUE(inHelpMenu) << "Help › About";

    about->trigger();

    ASSERT_EQ(answerer.seen.size(), 1);
    const zoktest::SeenMessageBox& box = answerer.seen.first();
    EXPECT_EQ(box.title, QStringLiteral("About"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Korvan Panel Studio 2")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Program version: ") + System::getInstance()->getZOKStringVersion()));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Open CASCADE")));
}

TEST(MainFrameToolWindowsGl, theWelcomeScreenComesBackEnabledAsTheCurrentTab)
{
    UpdaterWindow w;
    WelcomeWidget* welcome = w->getWelcomeWidget();
    ASSERT_NE(welcome, nullptr);
    // removeTab() takes the page out without deleting it, so welcome stays valid and the action
    // has to put it back.
    if (w.tabs()->indexOf(welcome) >= 0)
        w.tabs()->removeTab(w.tabs()->indexOf(welcome));
    // Disabled on purpose, so that the check at the end shows the action enabling the buttons
    // again.
    for (QToolButton* button : welcome->findChildren<QToolButton*>())
        button->setEnabled(false);

    w.action("actionWelcome_screen")->trigger();
    // The second trigger meets a welcome tab that is already open and must not add another; the
    // count below has to stay at 1.
    w.action("actionWelcome_screen")->trigger();

    EXPECT_EQ(w.tabs()->currentWidget(), welcome);
    int count = 0;
    for (int i = 0; i < w.tabs()->count(); ++i)
        count += w.tabs()->widget(i) == welcome ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(w.tabs()->tabText(w.tabs()->indexOf(welcome)), QStringLiteral("Welcome!"));
    for (QToolButton* button : welcome->findChildren<QToolButton*>())
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST(MainFrameToolWindowsGl, theLogViewerIsAModalDialogOfItsOwnThatGoesWhenClosed)
{
    UpdaterWindow w;
    QPointer<QDialog> shown;
    bool modal = false;
    bool parentless = false;
    // Everything is read before reject(), because the dialog is expected to go once it is closed.
    // Widgets that are not dialogs are left alone.
    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog)
            return;
        shown = dialog;
        modal = dialog->isModal();
        parentless = dialog->parentWidget() == nullptr;
        dialog->reject();
    });

    w.action("actionShowLogFile")->trigger();

    EXPECT_TRUE(modal);
    EXPECT_TRUE(parentless);
    // Objects given to deleteLater() are not deleted until the event loop handles them; the test
    // runs no loop here, so these events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST(MainFrameToolWindowsGl, aCancelledSolutionsSourceOpensNoTabAndIsLogged)
{
    UpdaterWindow w;
    // A Polish interface, solutions installed beside the program and no stored choice: the source is
    // asked for.
    LanguageRestore restore;
    w.scope.restoreLater(QStringLiteral("Environment/Language"));
    storeChoice(QStringLiteral("Environment/Language"), QLocale::Polish);
    // Makes the stored language take effect before the action is triggered; the log text checked
    // at the end is the Polish one.
    System::getInstance()->settingsChange();
    ASSERT_TRUE(QDir(w.program.path()).mkpath(QStringLiteral("solutions/door 1")));
    w.scope.restoreLater(QStringLiteral("Library/Sample solutions source"));
    storeChoice(QStringLiteral("Library/Sample solutions source"), 0);
    const int tabsBefore = w.tabs()->count();
    QWidget* currentBefore = w.tabs()->currentWidget();
    int asked = 0;
    zoktest::WidgetAnswerer answerer([&asked](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            // Counts the dialogs, so that a source asked for twice would fail the test as well as
            // one never asked for.
            ++asked;
            dialog->reject();
        }
    });
    zoktest::LogRecords log;

    w.action("actionSample_solutions")->trigger();

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.tabs()->count(), tabsBefore);
    EXPECT_EQ(w.tabs()->currentWidget(), currentBefore);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Przerwano wyświetlenie przykładowych rozwiązań")), 1);
}

// ---- the updater

TEST(MainFrameUpdaterGl, aNewVersionIsAnnouncedWithItsDownloadSize)
{
    struct Case
    {
        const char* bytes;
        const char* shown;
    };
    // The size is given in bytes and shown in units of 1024 * 1024: 5505024 / 1048576 = 5.25 and
    // 1572864 / 1048576 = 1.5, without trailing zeros.
    const Case cases[] = {{"5505024", "5.25"}, {"1572864", "1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // A new window and program folder for each case, so the starts counted below belong to
        // this case alone.
        UpdaterWindow w;
        w.setStatusLines(QByteArray("UPDATE_STAT ") + c.bytes + " 7\nUPDATED False\nDONE\n");
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

        w.action("actionCheck_Update")->trigger();
        // The answer comes from a separate program, so the question appears some time after
        // trigger() has returned.
        ZOK_TRY_VERIFY(!answerer.seen.isEmpty(), 30000);

        const zoktest::SeenMessageBox& box = answerer.seen.first();
        EXPECT_EQ(box.text, QStringLiteral("New updates available."));
        EXPECT_EQ(box.detailedText, QStringLiteral("Required download: \ndata size: %1MB").arg(QLatin1String(c.shown)));
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
        EXPECT_EQ(box.parent, nullptr);
        EXPECT_TRUE(w.startedWith(QStringLiteral("--check")));
        // The launcher must have finished before the starts are counted, or an update started late
        // would be missed.
        ASSERT_TRUE(w.updater->wait(30000));
        EXPECT_EQ(w.program.starts().size(), 1) << "No starts no update";
    }
}

TEST(MainFrameUpdaterGl, aSecondRestartRequestWhileTheQuestionIsOpenShowsNoSecondBox)
{
    UpdaterWindow w;
    int nested = 0;
    zoktest::ModalAnswerer answerer([&](QMessageBox* box) {
        // Only the first box repeats the request, from inside its own handling. If the window did
        // open a second box, nested would be 1 there and the test would end with two seen boxes
        // instead of recursing.
        if (nested++ == 0)
            w->movrelCloseZok2Request(); // the updater repeats its request meanwhile
        zoktest::ModalAnswerer::clickButton(QMessageBox::No)(box);
    });

    w->movrelCloseZok2Request();

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().text,
              QStringLiteral("Downloading updates is finished. Changes will be applied after program restart."));
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Yes);
    // Answering No puts off the restart but not the finished download, so another check stays
    // disabled.
    EXPECT_FALSE(w.action("actionCheck_Update")->isEnabled());

    // Once answered, a later request asks again.
    w->movrelCloseZok2Request();
    EXPECT_EQ(answerer.seen.size(), 2);
}

/// Starts an update whose stand-in asks for the restart and waits until the launcher waits for it.
void startWaitingUpdate(UpdaterWindow& w)
{
    w.setStatusLines("PROGRESS 100 Installing\nCLOSE\n");
    w.updater->runUpdate();
    ZOK_TRY_VERIFY(w.updater->isUpdateWaitingForclose(), 30000);
}

TEST(MainFrameUpdaterGl, aRefusedQuitLeavesTheUpdaterWaitingAndTheCheckDisabled)
{
    UpdaterWindow w;
    // Declared after the window and so destroyed before it, which ends the running work while the
    // window still exists.
    BusyTask work;
    w->getTaskManager()->addTaskToQueue(&work, 4711);
    QStringList asked;
    zoktest::ModalAnswerer answerer([&](QMessageBox* box) {
        // The boxes are told apart by their order: the first is the restart question, each later
        // one is answered with Cancel.
        asked << box->text();
        // Yes to the restart, Cancel to breaking the running work.
        zoktest::ModalAnswerer::clickButton(asked.size() == 1 ? QMessageBox::Yes : QMessageBox::Cancel)(box);
    });
    ASSERT_NO_FATAL_FAILURE(startWaitingUpdate(w));

    // The second question follows from the Yes to the first and may come after the launcher has
    // started waiting, so it is waited for separately.
    ZOK_TRY_VERIFY(asked.size() >= 2, 30000);

    EXPECT_EQ(
        asked.at(1),
        QStringLiteral("Application is currently executing tasks. Do you want to break all tasks and force to quit?"));
    EXPECT_TRUE(w.updater->isRunning()) << "the updater keeps waiting for the program to close";
    EXPECT_TRUE(w.updater->isUpdateWaitingForclose());
    EXPECT_FALSE(w.action("actionCheck_Update")->isEnabled());
    // The refused quit must leave no trace of a restart: the updater's own window is not started,
    // the restart mark is not set and the program still counts as running.
    EXPECT_FALSE(w.startedWith(QStringLiteral("--gui")));
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("MOVREL_PROGRAM_RESTART")).toBool());
    EXPECT_TRUE(System::isProgramRunning());
}

TEST(MainFrameUpdaterGl, anAgreedRestartStopsTheUpdaterAndStartsItsWindow)
{
    UpdaterWindow w;
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    // The whole run (request, question, quit, stop) may end before a wait for the waiting state looks.
    w.setStatusLines("PROGRESS 100 Installing\nCLOSE\n");
    w.updater->runUpdate();

    // The start with --gui comes at the end of the run, so once it is recorded the question and
    // the stop of the launcher lie behind.
    ZOK_TRY_VERIFY(w.startedWith(QStringLiteral("--gui")), 30000);

    ASSERT_EQ(answerer.seen.size(), 1) << "the waiting updater is no running work to ask about";
    EXPECT_FALSE(w.updater->isRunning()) << "stopped once the quit was agreed";
    EXPECT_TRUE(Settings::getInstance()->getValue(QStringLiteral("MOVREL_PROGRAM_RESTART")).toBool());
    // The running flag belongs to the whole process, so it is raised again after the agreed quit
    // for the tests that follow.
    System::setProgramRunning(true);
    // The restart ended the application's event loop for good (every later loop would return at once):
    // a run of the application's own loop takes that back for the tests that follow.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // Returns as soon as the queued exit(0) is handled, so the test does not hang. The exit has to
    // come from within the loop, since a call before the loop starts has no effect on it.
    QCoreApplication::exec();
}

} // namespace

#include "mainframe_settingsupdater_gl_test.moc"
