// Opening project files in the main window, on a real window without libraries: complex projects get
// their real tab here; switchboard projects that reach a tab need OpenGL and are opened by the display
// tests. Every failure must leave a message, no new tab and nothing half-added to the open projects.

#include "gui/frames/tests/mainframeopensupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

#include "command/cmd/base.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/tests/schemetestsupport.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>
#include <QtEndian>

namespace {

// The constructor empties this entry and lastOpened() reads it back, so the tests see the stored
// list and not a copy kept by the window.
const QString lastOpenedKey = QStringLiteral("LAST OPENED PROJECTS");
// First line of the box for a damaged body; a line break and the reader's own message follow it.
const QString damagedFile = QStringLiteral("The file is damaged and the project can not be opened.");

// A test opens a file and then looks at three witnesses: the boxes answered, what the recorder
// caught (readed for ended reads, with an empty pointer for a failed one, ready for projects that
// got their tab) and the tabs themselves. Since one window may open several files in a test, most
// checks compare with counts taken just before the open.
class MainFrameOpen : public ::testing::Test
{
protected:
    // The lambda reads the member answer at the moment a box appears, so a test can change the
    // reply between two opens without a new answerer. The recorder is handed the window, which
    // therefore has to be built before it.
    MainFrameOpen()
        : answerer([this](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(answer)(box); }),
          recorder(window.get())
    {
        // A native file dialog is not a Qt widget, so the tests could not find and fill it in.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        settings.set(lastOpenedKey, QStringList());
        settings.set(QStringLiteral("SETTING_PROJECT_DIR"), QString());
    }

    // The list of files being read is static and outlives the fixture. A read still running here
    // would show up in the next test's checks and could report to a window that is gone.
    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    QTabWidget* tabs() const { return window.mainTabs(); }
    // Counts only tabs that hold a project. The total of the tab widget is no measure of opened
    // projects, because the welcome page is in it until the first project takes its place.
    int projectTabs() const
    {
        int count = 0;
        for (int i = 0; i < tabs()->count(); ++i)
            count += qobject_cast<ProjectGUI*>(tabs()->widget(i)) ? 1 : 0;
        return count;
    }
    QList<ProjectPtr> openProjects() const { return window.manager.getAllProjects(); }

    /// A complex project file of that name; its project is named after the file.
    QString complexFile(const QString& name)
    {
        const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, name);
        return files.write(name, ZOKFile::ComplexProjectFile, opentest::body(project));
    }

    /// Waits until the open that began with these counts has ended: a box or a read result.
    void waitForEnd(int boxesBefore, int readedBefore)
    {
        // Both counts must be taken before the open is started. A failed read may give a box and a
        // result one after the other, so a test that needs both waits for the second one
        // separately.
        ZOK_TRY_VERIFY(answerer.seen.size() > boxesBefore || recorder.readed.size() > readedBefore, 30000);
    }

    /// Every open project stands in a tab of mainTabs.
    void expectNothingHalfAdded()
    {
        // The assertion leaves only this helper, not the calling test. It stands first because the
        // tab lookup below needs a GUI to look for.
        for (const ProjectPtr& project : openProjects()) {
            ASSERT_TRUE(project->getGUI()) << project->getProjectName().toStdString();
            EXPECT_GE(tabs()->indexOf(project->getGUI()), 0) << project->getProjectName().toStdString();
        }
    }

    // Prepending turns the order of getMessages() round, so new errors stand at the end and
    // callers can cut them out with mid(old size). With two errors before and one added, mid(2)
    // gives just the new one.
    QStringList statusErrors() const
    {
        QStringList texts;
        for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::ERROR)
                texts.prepend(message->getMessageLabel()->text());
        return texts;
    }

    static QStringList lastOpened() { return Settings::getInstance()->getValue(lastOpenedKey).toStringList(); }

    // Declared first, so destroyed last: the window, which may still write settings while it
    // closes, goes before the scope ends. The answerer and the recorder go before the window they
    // work with.
    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    // Ok suits boxes that only report; tests that expect a question set Yes or No first.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    zoktest::ModalAnswerer answerer;
    opentest::OpenRecorder recorder;
};

TEST_F(MainFrameOpen, CancelledDialogOnlyLogs)
{
    // An empty path is what the file dialog gives when it is cancelled.
    zoktest::FileDialogAnswerer cancel{QString()};
    zoktest::LogRecords log;
    const int tabsBefore = tabs()->count();

    window->open();

    EXPECT_EQ(cancel.seen, 1);
    // The brackets are empty because no path was chosen. This line is the only trace a cancelled
    // dialog leaves, so it must be neither a warning nor an error.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opening project ()")), 1);
    EXPECT_EQ(log.count(EMessage::WARN), 0);
    EXPECT_EQ(log.count(EMessage::ERR), 0);
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(recorder.readed.isEmpty());
    EXPECT_EQ(tabs()->count(), tabsBefore);
    EXPECT_TRUE(lastOpened().isEmpty());
}

TEST_F(MainFrameOpen, ExtensionChoosesTheContainerWithoutRegardToCase)
{
    // Upper case on purpose: the container is chosen by extension, and YDP has to be taken like
    // ydp.
    const QString complex = complexFile(QStringLiteral("Site.YDP"));
    ASSERT_FALSE(complex.isEmpty());
    // The contents are no container at all. That does not matter, since the file has to be refused
    // by its extension before anything is read.
    const QString composition = files.writeRaw(QStringLiteral("part.ycf"), QByteArray("composition"));
    const QString sheetTemplate = files.writeRaw(QStringLiteral("frame.ytm"), QByteArray("template"));

    // With true as the second argument the file is read and its tab built before open() returns,
    // so the results can be checked without waiting. With false the read runs in the background.
    window->open(complex, true);
    ASSERT_EQ(recorder.ready.size(), 1);
    EXPECT_TRUE(recorder.ready.first()->isComplex());
    EXPECT_EQ(tabs()->currentWidget(), recorder.ready.first()->getGUI());
    EXPECT_EQ(tabs()->indexOf(window->getWelcomeWidget()), -1) << "the project tab takes the welcome page's place";

    for (const QString& refused : {composition, sheetTemplate}) {
        const QStringList errorsBefore = statusErrors();
        const int tabsBefore = tabs()->count();
        window->open(refused, true);
        // Only the part of the list added by this open is compared, so the error of the first
        // refused file does not count for the second.
        EXPECT_EQ(statusErrors().mid(errorsBefore.size()),
                  QStringList{QStringLiteral("Unknown project file extension!")})
            << refused.toStdString();
        EXPECT_EQ(tabs()->count(), tabsBefore);
        EXPECT_FALSE(lastOpened().contains(QDir::toNativeSeparators(refused)));
    }
    // Still the one read of the complex project: the two refused files never reached the reader.
    EXPECT_EQ(recorder.readed.size(), 1);
}

TEST_F(MainFrameOpen, LastOpenedEntryOpensItsFileInTheBackground)
{
    const QString path = complexFile(QStringLiteral("Recent.ydp"));
    // Only lists the file; no project is open until the menu action is triggered.
    window->addToLastOpenedList(path);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("last_opened_menu"));
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->actions().isEmpty());

    // The menu opens its file in the background, so the tab appears only after events have been
    // served.
    menu->actions().first()->trigger();
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);

    EXPECT_EQ(recorder.ready.first()->getFilePath(), path);
    EXPECT_EQ(tabs()->currentWidget(), recorder.ready.first()->getGUI());
    // The entry was in the list before the open, which adds the file again. A list that merely
    // appended would now hold the path twice.
    EXPECT_EQ(lastOpened(), QStringList{QDir::toNativeSeparators(path)}) << "listed once";
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameOpen, CommandLineListRestoresAMinimisedWindowOnlyWhenItNamesFiles)
{
    window->setWindowState(Qt::WindowMinimized);
    // A start without file arguments ends up here and must not bring a minimised window to the
    // front.
    window->openProjects({});
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(recorder.readed.isEmpty());

    window->openProjects({complexFile(QStringLiteral("Listed.ydp"))});
    // Checked before waiting for the read: the window is restored when the request comes in, not
    // when the project is ready.
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible());
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
}

TEST_F(MainFrameOpen, OpenUnchangedProjectShowsItsTabAndGoesLastInTheListWithoutReading)
{
    const QString first = complexFile(QStringLiteral("First.ydp"));
    const QString second = complexFile(QStringLiteral("Second.ydp"));
    window->open(first, true);
    window->open(second, true);
    ASSERT_EQ(recorder.ready.size(), 2);
    ASSERT_EQ(tabs()->currentWidget(), recorder.ready.at(1)->getGUI());

    // The second project's tab is in front and the first is unchanged, so opening it again needs
    // neither a question nor a read, only a change of tab.
    window->open(first, true);

    EXPECT_EQ(tabs()->currentWidget(), recorder.ready.at(0)->getGUI());
    EXPECT_EQ(recorder.readed.size(), 2) << "nothing read";
    EXPECT_EQ(openProjects().size(), 2) << "no second tab";
    // The end of the list is the newest place. The order was First, Second and has to become
    // Second, First.
    EXPECT_EQ(lastOpened().value(lastOpened().size() - 1), QDir::toNativeSeparators(first));
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameOpen, ChangedProjectAnsweredNoKeepsItsTabAndReadsNothing)
{
    const QString path = complexFile(QStringLiteral("Changed.ydp"));
    window->open(path, true);
    ASSERT_EQ(recorder.ready.size(), 1);
    const ProjectPtr project = recorder.ready.first();
    // Marks the project as changed without an edit; the assertion below makes sure the flag has
    // the effect the question depends on.
    project->updateChangedFlag(1);
    ASSERT_TRUE(project->isChangedAny());
    // Puts another tab in front. Otherwise the check that the changed project's tab is shown would
    // pass even if nothing had switched to it.
    window->open(complexFile(QStringLiteral("Other.ydp")), true);
    ASSERT_EQ(recorder.ready.size(), 2);

    answer = QMessageBox::No;
    window->open(path, true);

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Open project ..."));
    // Yes throws away unsaved work, so pressing Enter without reading must choose No.
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::No);
    EXPECT_EQ(tabs()->currentWidget(), project->getGUI());
    // Two reads for two files: answering No must not have started a third.
    EXPECT_EQ(recorder.readed.size(), 2);
    EXPECT_EQ(openProjects().size(), 2);
    EXPECT_TRUE(project->isChangedAny()) << "the unsaved changes stay";
}

TEST_F(MainFrameOpen, ChangedProjectAnsweredYesIsClosedWithoutASaveQuestionAndReadAnew)
{
    // Both confirmations are switched on, so a close that went the usual way would show them. With
    // them off, seeing a single box would prove nothing.
    settings.set(QStringLiteral("Confirmation messages showing/Project save"), true);
    settings.set(QStringLiteral("Confirmation messages showing/Project close"), true);
    const QString path = complexFile(QStringLiteral("Reload.ydp"));
    window->open(path, true);
    ASSERT_EQ(recorder.ready.size(), 1);
    const ProjectPtr old = recorder.ready.first();
    // Becomes null by itself when the widget is destroyed. The shared pointer in old keeps the
    // project but not its tab, so this shows whether the tab has really gone.
    QPointer<QWidget> oldTab = old->getGUI();
    old->updateChangedFlag(1);

    answer = QMessageBox::Yes;
    window->open(path, true);

    ASSERT_EQ(answerer.seen.size(), 1) << "the reload question only, no save or close question";
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Open project ..."));
    ASSERT_EQ(recorder.ready.size(), 2);
    const ProjectPtr fresh = recorder.ready.at(1);
    // The old project is still held here, so its address cannot be used again and the comparison
    // really tells two objects apart.
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->isChangedAny());
    EXPECT_TRUE(oldTab.isNull()) << "the old tab is closed";
    // The old project has left the manager too, so the file is not open twice under one path.
    EXPECT_EQ(openProjects(), QList<ProjectPtr>{fresh});
    EXPECT_EQ(tabs()->currentWidget(), fresh->getGUI());
}

TEST_F(MainFrameOpen, NewerVersionFileAsksBeforeLoading)
{
    struct Case
    {
        QMessageBox::StandardButton answer;
        bool opens;
    };
    // No comes first, while no project is open, and Yes follows in the same window; boxes, reads
    // and tabs are therefore compared with the counts at the start of the round.
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.opens ? "Yes" : "No");
        const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Newer"));
        // The numeric value of the button goes into the name, giving Newer65536.ydp for No and
        // Newer16384.ydp for Yes, so the second round opens a file of its own.
        const QString path = files.write(QStringLiteral("Newer%1.ydp").arg(int(c.answer)), ZOKFile::ComplexProjectFile,
                                         opentest::newerBody(opentest::body(project)));
        ASSERT_FALSE(path.isEmpty());
        const int boxes = answerer.seen.size();
        const int readed = recorder.readed.size();
        // Project tabs are counted, not all tabs: the first project replaces the welcome page, so
        // the total would stay the same although the project opened.
        const int tabsBefore = projectTabs();
        answer = c.answer;

        window->open(path, true);

        ASSERT_EQ(answerer.seen.size(), boxes + 1);
        EXPECT_EQ(answerer.seen.last().title, QStringLiteral("Loading file"));
        // A declined file reports no read at all here, not even an empty one.
        EXPECT_EQ(recorder.readed.size(), readed + (c.opens ? 1 : 0));
        EXPECT_EQ(projectTabs(), tabsBefore + (c.opens ? 1 : 0));
        expectNothingHalfAdded();
    }
}

// A cut body is damaged data, not data of a newer program: the box says so and not to update.
TEST_F(MainFrameOpen, DamagedBodyShowsWhyTheProjectCannotBeOpened)
{
    // Half of the body is put into a complete container. The container can thus be read without an
    // error, and the failure comes only when the project is built from the body.
    const QByteArray whole = opentest::body(opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Cut")));
    const QString path =
        files.write(QStringLiteral("Cut.ydp"), ZOKFile::ComplexProjectFile, whole.left(whole.size() / 2));
    ASSERT_FALSE(path.isEmpty());
    const int tabsBefore = tabs()->count();

    window->open(path, true);

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Open project %1").arg(path));
    EXPECT_TRUE(answerer.seen.first().text.startsWith(damagedFile + QStringLiteral("\n")))
        << answerer.seen.first().text.toStdString();
    // The 1 is the line break, so the text is longer than the fixed sentence only when a reason
    // stands behind it.
    EXPECT_GT(answerer.seen.first().text.size(), damagedFile.size() + 1) << "the reader's message follows";
    EXPECT_TRUE(recorder.readed.isEmpty()) << "an abandoned open reports no read";
    EXPECT_EQ(tabs()->count(), tabsBefore);
    // The project that was being built must not remain with the manager when its data ends
    // halfway.
    EXPECT_TRUE(openProjects().isEmpty());
}

// A file that failed to open would be offered, and read, again at every start: it stays out of the list
// of last projects, and one listed before that fails now leaves it. A file that opens is listed.
TEST_F(MainFrameOpen, FailedReadReportsAnEmptyProjectAndStaysOutOfTheRecentList)
{
    const QString sound = complexFile(QStringLiteral("Sound.ydp"));
    // The bytes of a good container, cut to 40 for each case. Here the container itself is broken,
    // unlike in the test of the damaged body.
    const QByteArray container = opentest::Files::read(sound);
    // The last two flags are independent: asked is the listing request passed to open(),
    // listedBefore puts the path into the list beforehand. The third case shows that a failure
    // removes an entry and does not merely refrain from adding one.
    const struct
    {
        const char* what;
        bool asked;
        bool listedBefore;
    } cases[] = {
        {"asked to be listed", true, false},
        {"not asked", false, false},
        {"listed by an earlier open", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = files.writeRaw(QStringLiteral("Broken-%1.ydp").arg(c.what), container.left(40));
        if (c.listedBefore)
            window->addToLastOpenedList(path);
        const int boxes = answerer.seen.size();
        const int readed = recorder.readed.size();

        // Read in the background, so the failure arrives as an empty result on the window's
        // thread. The last argument asks for the file to be put in the list of last projects.
        window->open(path, false, true, true, c.asked);
        waitForEnd(boxes, readed);

        // waitForEnd() may already have returned at the box, before the recorder has its result,
        // so the result is waited for on its own.
        ZOK_TRY_VERIFY(recorder.readed.size() == readed + 1, 30000);
        EXPECT_FALSE(recorder.readed.last()) << "a failed read reports an empty project";
        ASSERT_EQ(answerer.seen.size(), boxes + 1);
        EXPECT_EQ(answerer.seen.last().title, QStringLiteral("Open project ..."));
        // The list holds paths with native separators; compared with plain slashes, a path still
        // in the list could be missed.
        EXPECT_FALSE(lastOpened().contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(openProjects().isEmpty());
    }
    // A body that reads but cannot be built fails the same way.
    const QByteArray whole = opentest::body(opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Cut")));
    const QString cut =
        files.write(QStringLiteral("Cut.ydp"), ZOKFile::ComplexProjectFile, whole.left(whole.size() / 2));
    window->open(cut, true);
    EXPECT_FALSE(lastOpened().contains(QDir::toNativeSeparators(cut)));

    // The good file comes last to show that listing does work with these arguments. Without it the
    // missing entries above could simply mean that nothing is ever listed.
    const int readed = recorder.readed.size();
    window->open(sound, false, true, true, true);
    ZOK_TRY_VERIFY(recorder.readed.size() == readed + 1, 30000);
    EXPECT_TRUE(recorder.readed.last());
    EXPECT_EQ(lastOpened().value(lastOpened().size() - 1), QDir::toNativeSeparators(sound));
}

TEST_F(MainFrameOpen, FailedLibraryLoadsAskOrReportInBatchMode)
{
    // asked, open and tab are what is expected afterwards: whether a box appears, whether the
    // manager still has the project, and whether it got a tab. In batch mode the answer is never
    // used, as no box may stop the run.
    struct Case
    {
        const char* name;
        bool batch;
        QMessageBox::StandardButton answer;
        bool asked;
        bool open;
        bool tab;
    };
    // The batch export keeps the project open without a tab: it works on the model alone.
    const Case cases[] = {
        {"Yes keeps what loaded", false, QMessageBox::Yes, true, true, true},
        {"No removes the project", false, QMessageBox::No, true, false, false},
        {"batch mode records the file", true, QMessageBox::No, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, QString::fromLatin1(c.name));
        // The batch report names the project by its file path, so one is set although no such file
        // is written.
        project->setFilePath(files.path(QString::fromLatin1(c.name) + QStringLiteral(".ydp")));
        // Added by hand as an open would do before its loaders start. An answer for a project the
        // manager does not hold is dropped, so the case would test nothing without this.
        window.manager.addProject(project);
        window->setBatchMode(c.batch);
        // Batch mode and its report stay with the window from case to case; clearing leaves only
        // the line of the current one.
        window->clearBatchReport();
        answer = c.answer;
        const int boxes = answerer.seen.size();

        // The final false says that loading did not fully succeed; it is what leads to the
        // question or, in batch mode, to the report.
        window->slotFinishedProjectCompositionLoad({}, project, false);

        EXPECT_EQ(answerer.seen.size(), boxes + (c.asked ? 1 : 0));
        EXPECT_EQ(openProjects().contains(project), c.open);
        EXPECT_EQ(project->getGUI() != nullptr, c.tab);
        if (c.tab) {
            EXPECT_GE(tabs()->indexOf(project->getGUI()), 0);
        }
        // One path and a line break for each file that had trouble; outside batch mode the box has
        // told the user and the report stays empty.
        EXPECT_EQ(window->getBatchReport(), c.batch ? project->getFilePath() + QStringLiteral("\n") : QString());
        // The batch project is open without a tab, which the check below would take for a
        // half-added one, so it is closed first.
        if (c.batch)
            window.manager.close(project);
        expectNothingHalfAdded();
    }
}

TEST_F(MainFrameOpen, AnswerForAProjectNoLongerOpenIsDropped)
{
    // Never added to the manager, which to the window is the same as a project closed while its
    // loaders were at work. The answer reports success, so only the missing project can be the
    // reason for dropping it.
    const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Gone"));
    const int tabsBefore = tabs()->count();

    window->slotFinishedProjectCompositionLoad({}, project, true);

    EXPECT_EQ(tabs()->count(), tabsBefore);
    EXPECT_FALSE(project->getGUI());
    EXPECT_TRUE(recorder.ready.isEmpty());
}

TEST_F(MainFrameOpen, PrivateLibraryProjectWithoutGroupsIsRefusedWithALogLine)
{
    zoktest::LogRecords log;
    const auto switchboard = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Private"));
    // Makes sure the refusal comes from the missing groups and not from a project that happens to
    // have some.
    ASSERT_TRUE(switchboard->getCompositionGroups().isEmpty());
    // Missing groups are an ordinary refusal: false and one error line. The complex project below
    // is a wrong kind of project and ends in an exception, also after a log line.
    EXPECT_FALSE(window->openProjectFromPrivateLibrary(switchboard, nullptr, QPoint(4, 5)));
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Projekt biblioteki prywatnej nie ma grupy złożeń")), 1);

    const auto complex = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Complex"));
    EXPECT_THROW(window->openProjectFromPrivateLibrary(complex, nullptr, QPoint()), BaseException);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie obsługiwany typ projektu biblioteki prywatnej")), 1);
}

TEST_F(MainFrameOpen, AnswerForAClosedTargetDesignerIsDropped)
{
    // A designer of a tab that closes while the loaders work: the answer names a designer that no open
    // tab holds any more and must not be touched.
    const auto complex = std::static_pointer_cast<ComplexProject>(
        opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Target")));
    // After the close this pointer is only an address to compare with the designers of the open
    // tabs. Reading through it would touch a destroyed object.
    Designer* target = window.showComplex(complex);
    window.close(complex);
    zoktest::LogRecords log;
    const auto source = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Source"));

    window->slotFinishedProjectCompositionLoadFromPrivateLibrary({}, source, target, QPoint(1, 1), true);

    // The information line shows that the answer was recognised as late; the success flag and the
    // source project alone would have let it go on.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty")), 1);
}

TEST_F(MainFrameOpen, ReadForATargetDesignerClosedMeanwhileIsDropped)
{
    const auto complex = std::static_pointer_cast<ComplexProject>(
        opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Holder")));
    Designer* target = window.showComplex(complex);
    // Written before the open, so that nothing but the close stands between the start of the read
    // and the loss of its target.
    const QString path = complexFile(QStringLiteral("Dropped.ydp"));
    zoktest::LogRecords log;

    // A background read that carries a target designer and a drop point: the file is meant for
    // that designer and not for a tab of its own.
    window->open(path, false, true, true, true, target, QPoint(3, 4));
    // No events are served between the open and this close, so the read result cannot have been
    // handled while the designer still existed.
    window.close(complex); // the read is on its way
    // Waits for the log line because a dropped result gives neither a box nor a recorded read, so
    // waitForEnd() would run into its time limit.
    ZOK_TRY_VERIFY(log.count(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty")) == 1, 30000);

    EXPECT_TRUE(recorder.readed.isEmpty());
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(openProjects().isEmpty());
}

// ---- robustness: damaged files through the three roads

/// One damaged file.
struct Damaged
{
    QString name;
    QByteArray bytes;
};

// Runs damaged files through the ways a user can open them. Tests build lists of Damaged, by
// cutting the container, cutting the body inside a whole container or mutating the body, and
// openAll() writes each to disk and checks the window after each open.
class MainFrameOpenRobustness : public MainFrameOpen
{
protected:
    enum Road { MENU, DROP, COMMAND_LINE };

    void openBy(Road road, const QString& path)
    {
        switch (road) {
        case MENU: {
            // Lives only within this case, so it answers just the dialog of this open; seen must
            // be 1, as a second dialog would mean that the first choice was not used.
            zoktest::FileDialogAnswerer choose(path);
            window->open();
            EXPECT_EQ(choose.seen, 1);
            break;
        }
        case DROP: {
            // The drop event keeps only a pointer to this object, so it has to live until the
            // event has been delivered.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            opentest::deliverDrop(window.get(), &drop);
            break;
        }
        // The road taken by files named at the start of the program; it needs no dialog and reads
        // in the background.
        case COMMAND_LINE:
            window->openProjects({path});
            break;
        }
    }

    /// Opens every damaged file by every road: each ends in a message with nothing added, or (for a
    /// mutation the reader cannot tell from real data) in a project standing in its own tab.
    void openAll(const QList<Damaged>& damaged, const QList<Road>& roads, bool mayOpen)
    {
        int index = 0;
        for (const Damaged& file : damaged) {
            for (Road road : roads) {
                // The running index gives each open a path of its own, for example 0-0-header.ydp
                // for the first file by the menu, so no open can meet the result of an earlier
                // one. The file's name comes last to keep the extension at the end.
                const QString path =
                    files.writeRaw(QStringLiteral("%1-%2-%3").arg(index++).arg(int(road)).arg(file.name), file.bytes);
                SCOPED_TRACE(path.toStdString());
                ASSERT_FALSE(path.isEmpty());
                const int boxes = answerer.seen.size();
                const int readed = recorder.readed.size();
                const int projects = openProjects().size();
                openBy(road, path);
                waitForEnd(boxes, readed);
                // The box can come before the read task has left the list of files being read; the
                // counts below are taken once it has ended.
                ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
                if (!mayOpen || openProjects().size() == projects) {
                    EXPECT_EQ(openProjects().size(), projects);
                    EXPECT_GT(answerer.seen.size(), boxes);
                }
                expectNothingHalfAdded();
            }
        }
    }

    static QList<Damaged> containerCuts(const QString& extension, const QByteArray& container)
    {
        QList<Damaged> cuts;
        const QList<int> ends = opentest::frameEnds(container);
        // With a single frame the loop below would make no cut and only the header case would be
        // tested.
        EXPECT_GE(ends.size(), 2) << "the body fills several frames";
        cuts << Damaged{QStringLiteral("header") + extension, container.left(20)};
        // Stops before the last frame end, since a cut there would be the whole, sound container.
        // With three frame ends the list is the header cut, frame0 and frame1.
        for (int i = 0; i + 1 < ends.size(); ++i)
            cuts << Damaged{QStringLiteral("frame%1%2").arg(i).arg(extension), container.left(ends.at(i))};
        return cuts;
    }
};

TEST_F(MainFrameOpenRobustness, ComplexProjectCutOrMutated)
{
    const QByteArray whole = opentest::body(opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Damaged")));
    const QString sound = files.write(QStringLiteral("sound.ydp"), ZOKFile::ComplexProjectFile, whole);
    const QList<Damaged> cuts = containerCuts(QStringLiteral(".ydp"), opentest::Files::read(sound));
    openAll(cuts, {MENU, COMMAND_LINE}, false);

    opentest::Files bodies;
    QList<Damaged> inner;
    // These lengths are of the body, before it is packed: each is stored in a complete container,
    // so the container passes and the project reader meets the early end. Length 0 gives a valid
    // container with nothing in it.
    for (int end : {0, 1, 8, 16, int(whole.size() / 3), int(whole.size() / 2)}) {
        const QString made =
            bodies.write(QStringLiteral("cut%1.ydp").arg(end), ZOKFile::ComplexProjectFile, whole.left(end));
        inner << Damaged{QStringLiteral("body%1.ydp").arg(end), opentest::Files::read(made)};
    }
    openAll(inner, {MENU, COMMAND_LINE}, false);

    QList<Damaged> mutations;
    // Fixed seeds give the same mutations on each run, so a failure can be repeated from the seed
    // in the file name.
    for (unsigned seed = 1; seed <= 16; ++seed) {
        const QString made = bodies.write(QStringLiteral("seed%1.ydp").arg(seed), ZOKFile::ComplexProjectFile,
                                          opentest::mutated(whole, seed));
        mutations << Damaged{QStringLiteral("seed%1.ydp").arg(seed), opentest::Files::read(made)};
    }
    // A changed byte may lie in a value where any content is allowed, so these files may open. One
    // road is enough here, as the roads were compared with the cuts.
    openAll(mutations, {COMMAND_LINE}, true);
}

TEST_F(MainFrameOpenRobustness, SwitchboardProjectCutAtEveryFrame)
{
    const QByteArray whole =
        opentest::body(opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Damaged")));
    const QString sound = files.write(QStringLiteral("sound.ykp"), ZOKFile::ProjectFile, whole);
    // A cut switchboard file must end in a message before a tab is built, which is why these cases
    // can run in a window without OpenGL.
    openAll(containerCuts(QStringLiteral(".ykp"), opentest::Files::read(sound)), {MENU, DROP, COMMAND_LINE}, false);

    opentest::Files bodies;
    QList<Damaged> inner;
    // The last length leaves out a single byte, the smallest cut there is: a reader that did not
    // check the end of its data would take this body as complete.
    for (int end : {0, 8, int(whole.size() / 2), int(whole.size() - 1)}) {
        const QString made = bodies.write(QStringLiteral("cut%1.ykp").arg(end), ZOKFile::ProjectFile, whole.left(end));
        inner << Damaged{QStringLiteral("body%1.ykp").arg(end), opentest::Files::read(made)};
    }
    openAll(inner, {MENU, DROP, COMMAND_LINE}, false);
}

TEST_F(MainFrameOpenRobustness, CompositionAndTemplateFilesAreNoProjects)
{
    // Neither is read by the project roads: the menu and the command line refuse the extension, a drop
    // ignores a template. (A dropped composition file opens into a new project: display tests.)
    for (const auto& type : {ZOKFile::CompositionFile, ZOKFile::TemplateFile}) {
        const QString extension = ZOKFile::typeExtension(type);
        // The body is only filler; it has to give a container of the right type that is large
        // enough to cut and mutate.
        const QString sound = files.write(QStringLiteral("sound") + extension, type, QByteArray(2000, 'x'));
        ASSERT_FALSE(sound.isEmpty());
        const QByteArray container = opentest::Files::read(sound);
        // One halved and one mutated container, so the refusal is shown not to depend on how the
        // contents are damaged.
        for (const QByteArray& bytes : {container.left(container.size() / 2), opentest::mutated(container, 7)}) {
            const QString path = files.writeRaw(QStringLiteral("damaged%1").arg(bytes.size()) + extension, bytes);
            for (Road road : {MENU, COMMAND_LINE, DROP}) {
                if (road == DROP && type == ZOKFile::CompositionFile)
                    continue;
                const QStringList errorsBefore = statusErrors();
                openBy(road, path);
                // Gives anything the open may have queued a chance to run before the checks for a
                // started read or an added project.
                QCoreApplication::processEvents();
                // A dropped template is ignored without an error, so only the menu and the command
                // line must have left the message about the extension.
                if (road != DROP) {
                    EXPECT_EQ(statusErrors().mid(errorsBefore.size()),
                              QStringList{QStringLiteral("Unknown project file extension!")});
                }
                EXPECT_TRUE(BaseFile::getFilesToReadInWorking().isEmpty());
                EXPECT_TRUE(openProjects().isEmpty());
            }
        }
    }
    EXPECT_TRUE(recorder.readed.isEmpty());
}

// ---- the project built off the window's thread

TEST_F(MainFrameOpenRobustness, DamagedSwitchboardFileGivesTheSameMessagesReadInTheBackgroundAsAtOnce)
{
    // The project is built by the read task off the window's thread; what the window tells about a file
    // it cannot open is what the read at once tells.
    const QByteArray whole =
        opentest::body(opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Damaged")));
    const QByteArray sound =
        opentest::Files::read(files.write(QStringLiteral("sound.ykp"), ZOKFile::ProjectFile, whole));
    // A copy that shares its bytes with sound until it is written to. The call of data() below
    // separates the two, so the good container stays as it is for the other cases.
    QByteArray newerContainer = sound;
    // The version is a big-endian 32-bit number in bytes 5 to 8 of the container. One more than
    // the version this program knows makes the container look newer while its contents stay the
    // same.
    qToBigEndian<qint32>(ZOKFile::CONTAINER_VERSION + 1, newerContainer.data() + 5);
    // Two faults lie in the container and three in the body. They fail at different stages of the
    // read, and so in different places when the building is done by the task.
    const QList<Damaged> damaged{
        {QStringLiteral("container cut"), sound.left(sound.size() - 3)},
        {QStringLiteral("newer container"), newerContainer},
        {QStringLiteral("body cut"), opentest::Files::read(files.write(QStringLiteral("cut.ykp"), ZOKFile::ProjectFile,
                                                                       whole.left(whole.size() / 2)))},
        {QStringLiteral("body empty"),
         opentest::Files::read(files.write(QStringLiteral("empty.ykp"), ZOKFile::ProjectFile, QByteArray()))},
        {QStringLiteral("newer body"),
         opentest::Files::read(
             files.write(QStringLiteral("newer.ykp"), ZOKFile::ProjectFile, opentest::newerBody(whole)))},
    };
    answer = QMessageBox::No; // the question about newer data is declined; a box with Ok alone is closed
    for (const Damaged& file : damaged) {
        SCOPED_TRACE(file.name.toStdString());
        const QString path = files.writeRaw(file.name + QStringLiteral(".ykp"), file.bytes);
        // Index 0 holds what the read at once told, index 1 what the background read told.
        QStringList told[2];
        for (const bool atOnce : {true, false}) {
            const int boxes = answerer.seen.size();
            const int readed = recorder.readed.size();
            // Same path and same flags in both passes, apart from atOnce. The path is also part of
            // some messages, so separate files would make the texts differ.
            window->open(path, atOnce, false, false, false);
            waitForEnd(boxes, readed);
            ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
            // Title and text are joined, so a right text under a wrong title counts as a
            // difference as well.
            for (const auto& box : answerer.seen.mid(boxes))
                told[atOnce ? 0 : 1] << box.title + QStringLiteral(" | ") + box.text;
        }
        // Two empty lists would be equal too; the file has to have caused at least one message.
        EXPECT_FALSE(told[0].isEmpty());
        EXPECT_EQ(told[1], told[0]);
        EXPECT_TRUE(openProjects().isEmpty());
    }
}

TEST_F(MainFrameOpen, WindowClosedWhileItReadsAProjectStopsTheReadAndLeavesTheFileAsItWas)
{
    auto project = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Big"));
    // Many compositions make the read long enough to be still running when the window is
    // destroyed.
    for (int i = 0; i < 400; ++i) {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("c%1").arg(i));
        project->addComposition(composition, false);
    }
    const QString path = files.write(QStringLiteral("Big.ykp"), ZOKFile::ProjectFile, opentest::body(project));
    ASSERT_FALSE(path.isEmpty());
    const QByteArray stored = opentest::Files::read(path);

    // How far the read has come when the window goes varies from run to run, so the same sequence
    // is tried three times.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Declared before the window, so it outlives it and can still be asked for its projects
        // after the window has gone.
        ProjectManager manager;
        auto closing = std::make_unique<MainFrame>(nullptr, nullptr, true, true);
        closing->setProjectManager(&manager, false);
        // Stays alive after its window, so a result delivered too late would still be noticed.
        opentest::OpenRecorder seen(closing.get());
        closing->open(path, false, false, false, false);
        // If the read had already ended, the test would destroy an idle window and prove nothing.
        ASSERT_TRUE(BaseFile::isFileToReadInWorking(path)) << "the read runs when the window goes";
        // No event is served in between: the read cannot have reached the window yet.
        closing.reset();
        // The task must leave the list by itself now that no window is there to receive its
        // result.
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        EXPECT_TRUE(seen.readed.isEmpty());
        EXPECT_TRUE(manager.getAllProjects().isEmpty());
    }
    // Stopping a read must not write to the file: the bytes are the same after three broken-off
    // reads.
    EXPECT_EQ(opentest::Files::read(path), stored);
    EXPECT_TRUE(openProjects().isEmpty()) << "the other window took nothing";
}

// A scheme read with the project is known clean from its opening on when it holds nothing the clean-up
// after an edit would mend elsewhere; one that holds a doubled wire is not, so that the pass
// after its first edit looks at the whole scheme and mends it.
TEST_F(MainFrameOpen, SchemesReadAreKnownCleanOnlyWhenTheyHoldNothingToMend)
{
    const auto project = opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Schemes.ydp"));
    // Removes the schemes a new project comes with, so that after reading index 0 is the clean
    // scheme and index 1 the faulty one.
    project->getElectricSchemes()->clear();
    project->addElectricScheme(schemetest::richScheme(QStringLiteral("clean")));
    auto faulty = schemetest::richScheme(QStringLiteral("faulty"), 20.0f);
    // A second wire along the one between the first two elements.
    const auto elements = faulty->getElectricElements();
    // These two nodes are already joined by a wire of the rich scheme, so this one doubles it. It
    // is stored with the project, and opening the file must find it.
    schemetest::connect(*faulty, elements.at(0)->getConnectedNodes().at(1), elements.at(1)->getConnectedNodes().at(0));
    project->addElectricScheme(faulty);
    const QString path =
        files.write(QStringLiteral("Schemes.ydp"), ZOKFile::ComplexProjectFile, opentest::body(project));

    window->open(path, true);
    ASSERT_EQ(recorder.ready.size(), 1);
    const ProjectPtr read = recorder.ready.first();
    auto* gui = qobject_cast<ProjectGUI*>(read->getGUI());
    ASSERT_NE(gui, nullptr);
    // The tab may stand before its designers are finished, so the state of the schemes is read
    // only when none is pending.
    ZOK_TRY_VERIFY(!gui->hasPendingDesigners(), 30000);
    const auto schemes = *read->getElectricSchemes();
    ASSERT_EQ(schemes.size(), 2);
    // Excuses no component, so the answer below covers the whole scheme and not just the part away
    // from an edit.
    const auto noOther = [](const ElectricComponent*) { return false; };
    EXPECT_TRUE(schemes.at(0)->isWiringCleanApartFrom(cmd::Base::editRuns(), noOther));
    // Must be false, not mended on reading: a scheme wrongly taken as clean would keep its doubled
    // wire after the first edit, since the pass would look only near that edit.
    EXPECT_FALSE(schemes.at(1)->isWiringCleanApartFrom(cmd::Base::editRuns(), noOther));
}

} // namespace
