// The welcome page: its form, the buttons of the last opened projects, the busy state of openings
// started from it, and the start-up check of the stored session (restore question, thinning of old
// session files, the session writer), on a real main window over real project and session files.
#include "librarydocksupport.h"
#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/projectmanager.h"
#include "core/x/designer/waitwidget.h"
#include "gui/frames/clientidentifier.h"
#include "gui/frames/news/messages.h"
#include "gui/frames/projectthumbnail.h"
#include "gui/frames/welcomewidget.h"
#include "library/libraries/librarymanager.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <deque>
#include <memory>

namespace {

// The first key turns the session system on or off. The second records whether the last run ended
// in order: with false, an unclosed session counts as crashed. The third holds the list of recent
// projects.
const QString SESSIONS_KEY = QStringLiteral("Sessions/Use session system");
const QString CLOSE_OK_KEY = QStringLiteral("System.Last session close ok");
const QString LAST_OPENED_KEY = QStringLiteral("LAST OPENED PROJECTS");

// Names of the stored session files, sorted by name. They start with a dot, which makes them
// hidden on Unix-like systems, so QDir::Hidden is needed to list them.
QStringList sessionFiles()
{
    QStringList names = QDir(System::getSessionPath())
                            .entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

// Deletes the stored sessions, so that a test finds just the ones it has written itself.
void removeSessionFiles()
{
    for (const QString& name : sessionFiles())
        QFile::remove(QDir(System::getSessionPath()).filePath(name));
}

// Keeps the order of the list, so a comparison also checks the order in which projects were
// restored.
QStringList projectNames(const QList<ProjectPtr>& projects)
{
    QStringList names;
    for (const ProjectPtr& project : projects)
        names << project->getProjectName();
    return names;
}

// Finds a button by its object name, at any depth below the page. The result is null when there is
// none.
QToolButton* button(QWidget* page, const char* name)
{
    return page->findChild<QToolButton*>(QString::fromLatin1(name));
}

/// A page on its own (no main window) or on a real main window, with every message box answered from
/// a queue (No when it is empty) and the page's settings put back afterwards.
class WelcomePage : public ::testing::Test
{
protected:
    WelcomePage()
        : answerer([this](QMessageBox* box) {
              // Runs when a box appears, not when the fixture is built, so a test fills the queue
              // just before the step that asks. An answer is used up by one box, and further boxes
              // get No.
              QMessageBox::StandardButton next = QMessageBox::No;
              if (!answers.empty()) {
                  next = answers.front();
                  answers.pop_front();
              }
              zoktest::ModalAnswerer::clickButton(next)(box);
          })
    {
        // Registered before a test changes these keys, so the values put back are the ones from
        // before the test.
        settings.restoreLater(SESSIONS_KEY);
        settings.restoreLater(CLOSE_OK_KEY);
        settings.restoreLater(LAST_OPENED_KEY);
        // Session files are cleared both here and in the destructor: a leftover one would be
        // offered by the start-up check or add to the file counts.
        removeSessionFiles();
    }
    ~WelcomePage() override { removeSessionFiles(); }

    /// A complex project file of that name (the project is named after the file).
    QString projectFile(const QString& name)
    {
        // The name must include the extension, and it becomes the project's name as well:
        // "Plant.ydp" is both the file and the project. Returns the path of the written file.
        const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, name);
        return files.write(name, ZOKFile::ComplexProjectFile, opentest::body(project));
    }

    /// Writes a session of complex projects with those names; closed marks it closed in order.
    static QString writeSession(const QStringList& names, bool closed)
    {
        // Saving without close() leaves a file that looks like that of a crashed run. Returns the
        // path of the session file; the callers take an empty one as a failed save.
        auto session = std::make_shared<PMSession>();
        QList<ProjectPtr> projects;
        for (const QString& name : names)
            projects << opentest::makeProject(Project::COMPLEX_PROJECT, name);
        session->setProjects(projects);
        if (closed)
            session->close();
        return session->save();
    }

    // A window per call, so a test can go through the start-up check several times, each time from
    // the beginning.
    std::unique_ptr<projecttest::ProjectWindow> makeWindow() { return std::make_unique<projecttest::ProjectWindow>(); }

    zoktest::SettingsScope settings;
    opentest::Files files;
    // Declared before the answerer, whose callback reads it: members are destroyed in reverse
    // order, so the queue is still there as long as a box can be answered.
    std::deque<QMessageBox::StandardButton> answers;
    zoktest::ModalAnswerer answerer;
};

} // namespace

TEST_F(WelcomePage, FormOffersItsButtonsLogosVersionAndNews)
{
    // Without a parent window, so what is checked here comes from the page alone.
    WelcomeWidget page(nullptr);
    EXPECT_EQ(page.objectName(), QStringLiteral("WelcomeWidget"));
    struct Case
    {
        const char* name;
        const char* text;
    };
    for (const Case& c :
         {Case{"restore_session", "Restore last session"}, Case{"view_sample_solutions", "Sample solutions"},
          Case{"toolButtonNewProject", "Create empty project"}, Case{"toolButton_OpenProject", "Load from file"}}) {
        SCOPED_TRACE(c.name);
        QToolButton* tool = button(&page, c.name);
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(tool->icon().isNull()) << "the icon's resource is linked in";
        EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    // isHidden() tells that the button itself was hidden. isVisible() would be false for all
    // buttons here, because the page is never shown.
    EXPECT_TRUE(button(&page, "restore_session")->isHidden()) << "no session is known before the check";
    for (const char* logo : {"label_2", "label_3"}) {
        auto* label = page.findChild<QLabel*>(QString::fromLatin1(logo));
        ASSERT_TRUE(label) << logo;
        // The pointer is null when the label has no pixmap at all; the next check covers a pixmap
        // that is set but empty.
        ASSERT_TRUE(label->pixmap()) << logo;
        EXPECT_FALSE(label->pixmap()->isNull()) << logo;
    }
    auto* version = page.findChild<QLabel*>(QStringLiteral("label_6"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), QStringLiteral("Program version: %1   Libraries version: %2")
                                   .arg(QString::fromLatin1(System::DEFAULT_VERSION_TEXT))
                                   .arg(LibraryManager::getTopLibraryVersion()));

    // The news view sits alone in its box and is replaced, not added to, on a refresh.
    auto* news = page.findChild<QGroupBox*>(QStringLiteral("messages"));
    ASSERT_TRUE(news);
    // The page has not been shown, so the view is there because getMessages() was called. A later
    // call returns the same view until the page is refreshed.
    auto* first = qobject_cast<Messages*>(page.getMessages());
    ASSERT_TRUE(first);
    ASSERT_EQ(news->layout()->count(), 1);
    EXPECT_EQ(news->layout()->itemAt(0)->widget(), first);
    // Tracks the first view through the refresh. It must be null right after refreshPage(), with
    // no event loop running in between, so the deletion can't be a deferred one.
    QPointer<Messages> old(first);
    page.refreshPage();
    EXPECT_TRUE(old.isNull()) << "the old news view is deleted";
    auto* second = qobject_cast<Messages*>(page.getMessages());
    // Still one item: a view added beside the old one would make it 2.
    ASSERT_EQ(news->layout()->count(), 1);
    EXPECT_EQ(news->layout()->itemAt(0)->widget(), second);
    EXPECT_EQ(page.getMessages(), second) << "made once";
}

TEST_F(WelcomePage, TheNewsViewComesOneTurnAfterThePageShowsWithTheServiceOfTheRefresh)
{
    const QByteArray previous = qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
    // Puts the variable back in its destructor, so this also happens when a failed ASSERT leaves
    // the test early. A null value means the variable was not set before; it is then removed
    // instead of being set to an empty text.
    struct Restore
    {
        QByteArray value;
        ~Restore()
        {
            value.isNull() ? qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE)
                           : qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, value);
        }
    } restore{previous};

    // Nothing listens on port 1 of the loopback: the post and the page fail at once.
    const QString filled = QStringLiteral("http://127.0.0.1:1/filled");
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, filled.toUtf8());
    // The page is made while the variable holds the first address. The variable is changed before
    // the page is shown, so the address in the requests tells at which moment it was read.
    WelcomeWidget page(nullptr);
    auto* news = page.findChild<QGroupBox*>(QStringLiteral("messages"));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->layout()->count(), 0) << "no web engine before the page shows";
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, "http://127.0.0.1:1/later");

    page.show();
    EXPECT_EQ(news->layout()->count(), 0) << "the page shows without waiting for the news view";
    // The view is made from the event loop after the show, so the test has to let events run until
    // it appears.
    ASSERT_TRUE(zoktest::waitUntil([&] { return news->layout()->count() == 1; }));
    auto* shown = qobject_cast<Messages*>(news->layout()->itemAt(0)->widget());
    ASSERT_TRUE(shown);
    EXPECT_EQ(page.getMessages(), shown);
    ASSERT_TRUE(shown->getLastReply());
    // The request is compared, not an answer: with nothing listening, the reply can only fail, but
    // it still carries the address it was sent to.
    EXPECT_EQ(shown->getLastReply()->request().url(), QUrl(filled + QStringLiteral("/messages/0/")))
        << "the notification goes to the service of the refresh, not the one set later";
    // The expected address is built by the view itself from the client's identifier and the
    // locale. The check that it starts with the first address keeps the comparison from passing
    // with the later one.
    const QUrl newsPage = shown->pageAddress(ClientIdentifier::value(), System::getInstance()->getLocale());
    EXPECT_TRUE(newsPage.toString().startsWith(filled));
    // requestedUrl() is the address that was asked for, so it is usable although the page can't
    // load.
    EXPECT_TRUE(zoktest::waitUntil([&] { return shown->getView()->page()->requestedUrl() == newsPage; }))
        << "the shown view asks for the page of the refresh's client";
    page.hide();
}

TEST_F(WelcomePage, EachButtonAsksTheMainWindowForItsStepAndTheBruxEditionHasNoSampleSolutions)
{
    WelcomeWidget page(nullptr);
    // The spies use the SIGNAL() text form because signalOpenProject exists both without an
    // argument and with a path, and the text picks the overload.
    QSignalSpy newProject(&page, SIGNAL(signalNewProject()));
    QSignalSpy openProject(&page, SIGNAL(signalOpenProject()));
    QSignalSpy openPath(&page, SIGNAL(signalOpenProject(QString)));
    QSignalSpy samples(&page, SIGNAL(signalViewSampleSolutions()));
    struct Case
    {
        const char* button;
        QSignalSpy* spy;
    };
    for (const Case& c : {Case{"toolButtonNewProject", &newProject}, Case{"toolButton_OpenProject", &openProject},
                          Case{"view_sample_solutions", &samples}}) {
        SCOPED_TRACE(c.button);
        // The spies keep counting over the whole loop, so the total is taken before the click. On
        // the second button it is 1 before and must be 2 after; a click that also sent another
        // button's signal would give 3.
        const int before = newProject.size() + openProject.size() + samples.size();
        button(&page, c.button)->click();
        EXPECT_EQ(c.spy->size(), 1);
        EXPECT_EQ(newProject.size() + openProject.size() + samples.size(), before + 1) << "one signal only";
    }
    // The button for loading from a file sends the signal without a path. The one with a path
    // belongs to the recent projects.
    EXPECT_TRUE(openPath.isEmpty());
    EXPECT_FALSE(button(&page, "view_sample_solutions")->isHidden());

    // The provider is switched before the second page is built, and the scope lasts to the end of
    // the test. The first page was checked earlier, under the provider set before.
    docktest::ProviderScope brux(QStringLiteral("BRUX"));
    WelcomeWidget bruxPage(nullptr);
    EXPECT_TRUE(button(&bruxPage, "view_sample_solutions")->isHidden());
}

TEST_F(WelcomePage, ShowsTheLastFiveExistingProjectsWithTheLastPathOnTop)
{
    struct Case
    {
        const char* name;
        int stored;
        QList<int> missing; ///< indexes of stored paths without a file
        QList<int> shown;   ///< indexes of the buttons, top first
    };
    // The last five are chosen first and missing files are dropped afterwards, without older ones
    // moving up. Of eight paths, 7, 6, 5, 4 and 3 are candidates; with 5 missing, four buttons
    // remain and 2 is not taken in its place.
    const QList<Case> cases = {
        {"three, the middle one missing", 3, {1}, {2, 0}},
        {"eight, the third of the last five missing", 8, {5}, {7, 6, 4, 3}},
        {"eight, all there", 8, {}, {7, 6, 5, 4, 3}},
        {"none", 0, {}, {}},
    };
    // One page takes all the lists in turn, so buttons left over from an earlier list would show
    // up in the counts.
    WelcomeWidget page(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList stored;
        for (int i = 0; i < c.stored; ++i) {
            // The prefix is the first five letters of the case name, which gives names such as
            // "three-0.ydp". Both cases with eight paths share the prefix "eight", so the one with
            // a missing file has to run first: the other writes "eight-5.ydp", and from then on it
            // exists.
            const QString name = QStringLiteral("%1-%2.ydp").arg(QString::fromLatin1(c.name).left(5)).arg(i);
            // For a missing index the path is made up but no file is written.
            stored << (c.missing.contains(i) ? files.path(name) : projectFile(name));
        }
        page.setLastProjects(stored);
        // Replaced buttons are deleted through deferred events, which are not handled while the
        // test runs straight on. Delivering them here keeps the old buttons out of findChildren().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The page keeps the full list, missing files included; the filter applies to what is
        // shown.
        EXPECT_EQ(page.getLastProjects(), stored);
        QStringList expected;
        for (int i : c.shown)
            expected << stored.at(i);
        EXPECT_EQ(page.getShownProjects(), expected);
        const QList<ProjectThumbnail*> buttons = page.findChildren<ProjectThumbnail*>();
        EXPECT_EQ(buttons.size(), expected.size()) << "buttons of earlier lists and of missing files are gone";
        for (ProjectThumbnail* thumbnail : buttons)
            EXPECT_EQ(thumbnail->toolTip(), thumbnail->getPath());
        QLayout* list = page.findChild<QLayout*>(QStringLiteral("last_opened"));
        ASSERT_TRUE(list);
        // One item for each button plus the stretch at the end.
        ASSERT_EQ(list->count(), expected.size() + 1);
        EXPECT_TRUE(list->itemAt(list->count() - 1)->spacerItem()) << "a stretch closes the list";
    }
}

TEST_F(WelcomePage, AnOpeningKeepsThePageBusyUntilItIsResetAndTheCountNeverGoesBelowZero)
{
    WelcomeWidget page(nullptr);
    page.setLastProjects({projectFile(QStringLiteral("Plant.ydp"))});
    page.show();
    ZOK_TRY_VERIFY(page.isVisible(), 10000);
    ProjectThumbnail* project = page.findChild<ProjectThumbnail*>();
    ASSERT_TRUE(project);
    // Nothing else handles the signal here, so the opening stays pending until the test ends it.
    QSignalSpy opened(&page, SIGNAL(signalOpenProject(QString)));
    WaitWidget* overlay = page.getWaitWidget();

    project->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toString(), project->getPath());
    // The clicked button is disabled while its project is being opened, which keeps a second click
    // from starting it again.
    EXPECT_FALSE(project->isEnabled());
    EXPECT_EQ(page.getOpeningCount(), 1);
    EXPECT_EQ(overlay->getState(), WaitWidget::INFO_WINDOW);

    // Hiding the page takes the overlay away but does not end the opening: the count is kept, and
    // the next show brings the overlay back.
    page.hide();
    EXPECT_EQ(overlay->getState(), WaitWidget::HIDDEN);
    page.show();
    EXPECT_EQ(overlay->getState(), WaitWidget::INFO_WINDOW) << "a pending opening shows again";

    // Disables all tool buttons, so the check after the reset shows that it enables every one of
    // them and not just the button that was clicked.
    for (QToolButton* tool : page.findChildren<QToolButton*>())
        tool->setEnabled(false);
    page.resetWaiting();
    EXPECT_EQ(page.getOpeningCount(), 0);
    EXPECT_EQ(overlay->getState(), WaitWidget::HIDDEN);
    for (QToolButton* tool : page.findChildren<QToolButton*>())
        EXPECT_TRUE(tool->isEnabled()) << tool->objectName().toStdString();

    // One more opening after the reset: it ends at 0, so a later show stays calm.
    project->click();
    EXPECT_EQ(page.getOpeningCount(), 1);
    // Ends one opening, where resetWaiting() drops them all: the count goes from 1 to 0.
    page.openingDone();
    EXPECT_EQ(page.getOpeningCount(), 0);
    page.hide();
    page.show();
    EXPECT_EQ(overlay->getState(), WaitWidget::HIDDEN);

    // Reads that did not start on the page end here too.
    page.openingDone();
    // The count must stop at 0. If it fell to -1, the next opening would bring it to 0 and the
    // page would look idle while a project is being read.
    EXPECT_EQ(page.getOpeningCount(), 0);
}

TEST_F(WelcomePage, TheMainWindowEndsThePagesOpeningsWhenItRefusesOrHasReadTheFile)
{
    auto window = makeWindow();
    WelcomeWidget* page = (*window)->getWelcomeWidget();
    ASSERT_TRUE(page);
    const QString project = projectFile(QStringLiteral("Substation.ydp"));
    // The file has to exist, because missing ones get no button. Its extension is what makes the
    // main window refuse it.
    const QString notes = files.writeRaw(QStringLiteral("notes.txt"), QByteArray("no project"));
    ASSERT_FALSE(notes.isEmpty());
    page->setLastProjects({project, notes});
    // Looks the button up by its path each time, as the list may have been rebuilt since the last
    // click and an older pointer would then be stale. Returns null when no button has the path.
    auto thumbnailOf = [page](const QString& path) -> ProjectThumbnail* {
        // Buttons of an earlier list are deleted later: let them go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (ProjectThumbnail* thumbnail : page->findChildren<ProjectThumbnail*>())
            if (thumbnail->getPath() == path)
                return thumbnail;
        return nullptr;
    };
    // Set up before the first click, so that it sees the results of both openings.
    opentest::OpenRecorder recorder(window->get());

    ProjectThumbnail* refused = thumbnailOf(notes);
    ASSERT_TRUE(refused);
    refused->click();
    // Checked with no waiting in between: the refusal has to end the opening before click()
    // returns.
    EXPECT_EQ(page->getOpeningCount(), 0) << "an unknown extension is refused at once";

    ProjectThumbnail* readable = thumbnailOf(project);
    ASSERT_TRUE(readable);
    readable->click();
    // The file is read in the background, so the test waits for the recorder to report it, for 30
    // seconds at most.
    ZOK_TRY_VERIFY(!recorder.readed.isEmpty(), 30000);
    EXPECT_EQ(page->getOpeningCount(), 0);
    // A single project for two clicks: the refused file has produced none.
    ASSERT_EQ(recorder.ready.size(), 1);
    EXPECT_EQ(recorder.ready.first()->getProjectName(), QStringLiteral("Substation.ydp"));
}

TEST_F(WelcomePage, ACrashedSessionIsOfferedAndYesOpensItsProjectsInOrder)
{
    // Together these describe a crashed run: the session system is on and the last run did not
    // record an orderly end. The session file written next is not marked closed either.
    settings.set(SESSIONS_KEY, true);
    settings.set(CLOSE_OK_KEY, false);
    ASSERT_FALSE(writeSession({QStringLiteral("Hall A"), QStringLiteral("Hall B")}, false).isEmpty());
    auto window = makeWindow();
    WelcomeWidget* page = (*window)->getWelcomeWidget();
    // Queued before setProjectManager(), because the start-up check asks its question inside that
    // call. Without this the answer would be No.
    answers = {QMessageBox::Yes};

    (*window)->setProjectManager(&window->manager, true);

    ASSERT_EQ(answerer.seen.size(), 1);
    // The session's time stands between the two fixed parts of the text. It is not known in
    // advance, so it is compared with the tooltip of the restore button.
    const zoktest::SeenMessageBox& box = answerer.seen.first();
    EXPECT_EQ(box.title, QStringLiteral("Restore session?"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Previous program session (")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral(") has unexpectedly closed. Do you want to restore it now?")));
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QToolButton* restore = button(page, "restore_session");
    EXPECT_FALSE(restore->isHidden());
    EXPECT_TRUE(box.text.contains(restore->toolTip())) << "the question names the session's time";

    EXPECT_EQ(projectNames(window->manager.getAllProjects()),
              (QStringList{QStringLiteral("Hall A"), QStringLiteral("Hall B")}));
    QStringList tabs;
    for (int i = 0; i < window->mainTabs()->count(); ++i)
        tabs << window->mainTabs()->tabText(i);
    // Two projects and two tabs: restoring leaves no extra tab behind. On failure the message
    // lists the tab titles.
    EXPECT_EQ(tabs.size(), 2) << tabs.join(QLatin1Char(',')).toStdString();
    // After the restore the writer has to run, so that the new run's own session gets stored.
    EXPECT_TRUE(window->manager.getSessionWriter()->isRunning());
}

/// A restored project is not what its file holds, or has no file: it keeps its file, shows as changed
/// and closing it asks to save it, so that the restored work is not thrown away a second time.
TEST_F(WelcomePage, RestoredProjectsKeepTheirFilesAndAskToBeSavedOnClose)
{
    settings.set(SESSIONS_KEY, true);
    settings.set(CLOSE_OK_KEY, false);
    // Turns on the question that closing a changed project asks; the last part of the test waits
    // for it.
    settings.set("Confirmation messages showing/Project save", true);
    // Just a path: the test writes no project there, and the project's content comes from the
    // session.
    const QString file = QDir(zoktest::sandboxRoot()).filePath(QStringLiteral("Hall A.ydp"));
    {
        // The block lets go of the session and its projects before the window is made, so what is
        // restored comes from the stored file.
        auto session = std::make_shared<PMSession>();
        const auto kept = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Hall A"));
        kept->setFilePath(file);
        const auto fresh = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Hall B"));
        session->setProjects({kept, fresh});
        ASSERT_FALSE(session->save().isEmpty());
    }
    auto window = makeWindow();
    answers = {QMessageBox::Yes};
    (*window)->setProjectManager(&window->manager, true);

    const QList<ProjectPtr> restored = window->manager.getAllProjects();
    ASSERT_EQ(projectNames(restored), (QStringList{QStringLiteral("Hall A"), QStringLiteral("Hall B")}));
    // The first project gets its path back from the session. The second never had one and must
    // stay without it.
    EXPECT_EQ(restored.at(0)->getFilePath(), file);
    EXPECT_TRUE(restored.at(1)->getFilePath().isEmpty());
    ASSERT_EQ(window->mainTabs()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Both count as changed, the one with a file and the one without, and the tab titles show
        // it with an asterisk.
        EXPECT_TRUE(restored.at(i)->isChangedAny());
        EXPECT_TRUE(window->mainTabs()->tabText(i).endsWith(QLatin1Char('*'))) << "the tab shows the change";
    }

    // Drops the restore question from the record, so the count below covers the closing alone.
    answerer.seen.clear();
    answers = {QMessageBox::No};
    // The project to close is chosen through the current tab, so the question must name "Hall A".
    window->mainTabs()->setCurrentIndex(0);
    (*window)->closeProject(false);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().text,
              QStringLiteral("The project: \"Hall A\" has been modified since the last save."));
}

/// Only a session that did not end in order is offered: the snapshot of one that did may be older
/// than files saved since, and a restored project stands as changed work over its file.
TEST_F(WelcomePage, SessionsThatEndedInOrderAreNotOffered)
{
    // sessions is the setting at start-up, closedInOrder marks the session file itself, and
    // closeOk is the flag left by the last run.
    struct Case
    {
        const char* name;
        bool sessions;
        bool closedInOrder;
        bool closeOk;
    };
    // With the session system on, either sign of an orderly end is enough to keep quiet: the mark
    // in the file or the flag. The offer needs both to be missing. In the last case both are
    // missing, and it is the switched-off system that prevents it.
    const Case cases[] = {
        {"a session closed in order", true, true, true},
        {"a session file marked closed although the flag was not set back", true, true, false},
        {"a snapshot left behind by a run that then ended in order", true, false, true},
        {"the session system off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves five files behind, which would upset the count of seven.
        removeSessionFiles();
        // The system is on while the files are written; the case's own value is set just before
        // the window is made.
        settings.set(SESSIONS_KEY, true);
        settings.set(CLOSE_OK_KEY, c.closeOk);
        // Seven stored sessions: the newest holds two projects, the older ones are copies of it.
        const QString newest = writeSession({QStringLiteral("Hall A"), QStringLiteral("Hall B")}, c.closedInOrder);
        ASSERT_FALSE(newest.isEmpty());
        // The number in the file name orders the sessions. With the newest as n, the copies get n
        // - 1 to n - 6, which makes seven files.
        const qint64 number = PMSession::sessionNumber(newest);
        for (int age = 1; age < 7; ++age)
            ASSERT_TRUE(
                QFile::copy(newest, QDir(System::getSessionPath()).filePath(PMSession::fileName(number - age))));
        ASSERT_EQ(sessionFiles().size(), 7);
        settings.set(SESSIONS_KEY, c.sessions);

        auto window = makeWindow();
        (*window)->setProjectManager(&window->manager, true);

        EXPECT_TRUE(answerer.seen.isEmpty());
        EXPECT_TRUE(button((*window)->getWelcomeWidget(), "restore_session")->isHidden());
        EXPECT_TRUE(window->manager.getAllProjects().isEmpty());
        QStringList kept;
        // The files n to n - 4 must stay, and n - 5 and n - 6 must be gone. This holds for the
        // case with the session system off too.
        for (int age = 0; age < 5; ++age)
            kept << PMSession::fileName(number - age);
        // Built from newest to oldest, while sessionFiles() sorts by name, so both lists need the
        // same order before they are compared.
        kept.sort();
        EXPECT_EQ(sessionFiles(), kept) << "the five newest stay";
        // With the session system off the writer ends as soon as it has started.
        SessionWriter* writer = window->manager.getSessionWriter();
        // Either state will do, as a writer that stops at once may have finished before the first
        // look. What matters is that it was started before the window goes away at the end of the
        // case.
        ZOK_TRY_VERIFY(writer->isRunning() || writer->isFinished(), 10000);
    }
}

TEST_F(WelcomePage, ASessionThatCannotBeReadAnyMoreHidesTheButtonAndLeavesThePageIdle)
{
    settings.set(SESSIONS_KEY, true);
    settings.set(CLOSE_OK_KEY, false);
    const QString stored = writeSession({QStringLiteral("Hall A")}, false);
    ASSERT_FALSE(stored.isEmpty());
    auto window = makeWindow();
    // Declining keeps the session on the page, so that the button can be used after the file is
    // damaged.
    answers = {QMessageBox::No};
    (*window)->setProjectManager(&window->manager, true);
    ASSERT_EQ(answerer.seen.size(), 1) << "the question of the crashed session";
    answerer.seen.clear();
    WelcomeWidget* page = (*window)->getWelcomeWidget();
    QToolButton* restore = button(page, "restore_session");
    ASSERT_FALSE(restore->isHidden()) << "declined, the session stays offered on the page";

    // Overwritten after the start-up check has accepted the session: the button still points to
    // this file, and its reading fails at the click. The file is closed before the click so that
    // the new content is on disk.
    QFile damaged(stored);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("no session");
    damaged.close();
    // The next box is an error message, and it is answered with Ok instead of the No given when
    // the queue is empty.
    answers = {QMessageBox::Ok};
    restore->click();

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Session read error"));
    EXPECT_EQ(answerer.seen.first().text,
              QStringLiteral("Some error occured during last session recovery.\nSession restoring is impossible."));
    // Once the reading has failed, the session is no longer offered, so the same error can't be
    // brought up again from this button.
    EXPECT_TRUE(restore->isHidden());
    EXPECT_TRUE(window->manager.getAllProjects().isEmpty());
    // The failed restore must not leave an opening pending, or the overlay would cover the page
    // with nothing left to end it.
    EXPECT_EQ(page->getOpeningCount(), 0);
    EXPECT_EQ(page->getWaitWidget()->getState(), WaitWidget::HIDDEN);
}
