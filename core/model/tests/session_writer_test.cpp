// The session writer thread and the session files it writes: real threads against the test's event
// loop, real type-7 containers read back through the container and the project's reader.

#include "core/model/models/model.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include "figuretestutil.h"
#include "projecttestsupport.h"
#include "sessiontestsupport.h"

#include <gtest/gtest.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <utility>

namespace {

using projecttest::OpenProject;

/// The finished session files (a file being written has a suffix of its own), oldest first.
QStringList sessionFiles(const QString& folder = System::getSessionPath())
{
    // The names begin with a dot, so on Unix they are listed only with QDir::Hidden. Sorting by
    // name is sorting by age here, since the seconds in the names have the same number of digits.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden, QDir::Name);
    // Nothing but digits may follow the prefix: .zok2_session_1700000000 stays, while the same
    // name with a suffix after the number is dropped.
    return names.filter(QRegularExpression(QStringLiteral("^\\.zok2_session_\\d+$")));
}

/// What a session file holds, read back through the container.
struct SessionRecord
{
    int containerType = -1;
    int formatVersion = -1;
    qint32 version = 0;
    qint32 compatible = 0;
    QDateTime time;
    bool closed = true;
    // The two counts start at different negative values, so a record that was never read cannot
    // pass for one whose counts agree.
    qint32 count = -1;
    qint32 countAgain = -2;
    QList<qint32> types;
    QList<ProjectPtr> projects;
    bool complete = false;
};

// Reads the fields one by one in the order they lie in the file, without PMSession::load(), so the
// layout is checked apart from the class that writes it. A file that cannot be read fails the test
// and gives back the default values.
SessionRecord readSession(const QString& path)
{
    SessionRecord r;
    auto file = std::make_shared<ZOKFile>(ZOKFile::SessionFile);
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0) {
        ADD_FAILURE() << "unreadable " << path.toStdString();
        return r;
    }
    r.containerType = file->getFileType();
    r.formatVersion = file->getFileFormatVersion();
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    // Read only to step over it; the projects are found by reading on in order.
    qint64 length = 0;
    *in >> r.version >> r.compatible >> length >> r.time >> r.closed >> r.count >> r.countAgain;
    // The status is checked in each round, so a damaged count cannot keep the loop going past the
    // end of the data. A count of -1 or 0 reads no project.
    for (int i = 0; i < r.count && in->status() == QDataStream::Ok; ++i) {
        qint32 type = -1;
        *in >> type;
        r.types.append(type);
        // The type written before a project decides which class can read it: 1 gives a
        // ComplexProject, any other value a SwitchboardProject.
        ProjectPtr project = type == 1 ? ProjectPtr(std::make_shared<ComplexProject>())
                                       : ProjectPtr(std::make_shared<SwitchboardProject>(true));
        project->initProject();
        // The projects are read with the version of the session record, 103 in these files, not
        // with the 102 of the container.
        project->deserialize(*in, r.version);
        r.projects.append(project);
    }
    *in >> r.complete;
    // The completion mark comes after the projects, so a good status here means that everything up
    // to and including it was in the file. The paths behind it are left unread.
    EXPECT_EQ(in->status(), QDataStream::Ok);
    return r;
}

// Runs the writer at a one-second delay, so that the tests need not wait long for a save. The
// settings are shared by the whole program, which is why TearDown() puts the delay at 30 and the
// session system on again, also after the test that switches it off.
class SessionWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDelay(1);
        setting(QStringLiteral("Sessions/Use session system"), true);
        // Many tests wait until a session file appears. One left from before would end that wait
        // at once, before the writer had done anything.
        for (const QString& name : sessionFiles())
            QFile::remove(QDir(System::getSessionPath()).filePath(name));
    }
    void TearDown() override
    {
        setDelay(30);
        setting(QStringLiteral("Sessions/Use session system"), true);
    }

    static void setting(const QString& key, const QVariant& value) { Settings::getInstance()->setValue(key, value); }
    static void setDelay(int seconds)
    {
        setting(QStringLiteral("Sessions/Auto save delay"), QVariant::fromValue(TypeInt(seconds, 0, 1000, 1)));
    }

    static ProjectPtr projectWith(const QStringList& names)
    {
        auto project = OpenProject::make();
        project->setProjectName(QStringLiteral("saved"));
        for (const QString& name : names)
            project->addComposition(projecttest::composition(name), false);
        return project;
    }

    static QString path(const QString& name) { return QDir(System::getSessionPath()).filePath(name); }
};

TEST_F(SessionWriterTest, writerSavesEverySecondAndKeepsOnlyItsLatestFile)
{
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("cabinet"), QStringLiteral("rail")}));
    QElapsedTimer clock;
    clock.start();
    manager.startSessionWriter();

    // Waiting has to run the event loop, because the writer needs this thread to make the copy of
    // the projects.
    ASSERT_TRUE(zoktest::waitUntil([] { return !sessionFiles().isEmpty(); }, 20000));
    EXPECT_LT(clock.elapsed(), 10000) << "the first save comes within about one interval";
    const QString first = sessionFiles().first();
    // The rest of the name after the prefix is the time of the save in seconds since the epoch; it
    // may differ from now by at most 30.
    const qint64 seconds = first.mid(QStringLiteral(".zok2_session_").size()).toLongLong();
    EXPECT_LE(qAbs(seconds - QDateTime::currentSecsSinceEpoch()), 30);

    const SessionRecord r = readSession(path(first));
    EXPECT_EQ(r.containerType, int(ZOKFile::SessionFile));
    EXPECT_EQ(r.formatVersion, 102);
    EXPECT_EQ(r.version, 103) << "the projects' file paths follow the record of 102";
    EXPECT_EQ(r.compatible, 102);
    EXPECT_FALSE(r.closed);
    EXPECT_TRUE(r.time.isValid());
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.countAgain, 1);
    // The type 0 belongs to the SwitchboardProject branch of readSession().
    EXPECT_EQ(r.types, QList<qint32>{0});
    ASSERT_EQ(r.projects.size(), 1);
    EXPECT_EQ(r.projects.first()->getProjectName(), QStringLiteral("saved"));
    EXPECT_EQ(r.projects.first()->getAllCompositionNames(),
              (QStringList{QStringLiteral("cabinet"), QStringLiteral("rail")}));
    EXPECT_TRUE(r.complete);

    // The next save in a later second replaces the file.
    ASSERT_TRUE(
        zoktest::waitUntil([&] { return !sessionFiles().isEmpty() && sessionFiles().first() != first; }, 20000));
    EXPECT_TRUE(zoktest::waitUntil([&] { return !QFile::exists(path(first)); }, 20000));
    // The new file is written before the old one is removed, so two may exist for a moment, but
    // the files must not pile up.
    EXPECT_LE(sessionFiles().size(), 2);
    // Ends the writer before the manager and its projects leave the scope.
    manager.closeSession();
}

TEST_F(SessionWriterTest, noOpenProjectWritesNothing)
{
    ProjectManager manager;
    // The writer's own timer is watched, since an empty folder alone would not tell a writer that
    // found nothing to save from one that never ran. Three ticks show that it had its chances.
    auto* timer = manager.getSessionWriter()->findChild<QTimer*>();
    ASSERT_TRUE(timer);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    manager.startSessionWriter();
    ASSERT_TRUE(zoktest::waitUntil([&] { return ticks >= 3; }, 20000));
    EXPECT_TRUE(sessionFiles().isEmpty());
    EXPECT_TRUE(manager.getSession()->save().isEmpty()) << "an empty session writes nothing";
    EXPECT_TRUE(sessionFiles().isEmpty());
}

TEST_F(SessionWriterTest, sessionSystemOffEndsTheThreadAtOnce)
{
    // Switched off before the writer starts, so that the thread finds the system off in its first
    // steps and ends without a save.
    setting(QStringLiteral("Sessions/Use session system"), false);
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("one")}));
    manager.startSessionWriter();
    ASSERT_TRUE(zoktest::waitUntil([&] { return manager.getSessionWriter()->isFinished(); }, 20000));
    // The closing save goes by the same setting: a project is open here, and still no file may
    // appear.
    manager.closeSession();
    EXPECT_TRUE(sessionFiles().isEmpty()) << "nor is anything saved at close";
}

TEST_F(SessionWriterTest, closeSessionOnAWriterNeverStartedSavesAtOnceEachTime)
{
    figuretest::LogCapture log;
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("one")}));
    QElapsedTimer clock;
    clock.start();
    // No thread has been started, so there is none to stop and the save is made directly by this
    // call.
    manager.closeSession();
    EXPECT_LT(clock.elapsed(), 4000) << "nothing to wait for";
    ASSERT_EQ(sessionFiles().size(), 1);
    const SessionRecord r = readSession(path(sessionFiles().first()));
    EXPECT_TRUE(r.closed);
    EXPECT_EQ(r.count, 1);
    manager.closeSession();
    // The saves are counted in the log and not in the folder: two within one second have the same
    // file name, so one file may stand for both.
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("session saved")).size(), 2);
    }
}

/// How a run ended must be read from its files: an orderly end leaves its open projects marked closed,
/// and after the user closed every project no snapshot of them that reads as unfinished.
TEST_F(SessionWriterTest, anOrderlyEndLeavesNoSnapshotThatReadsAsUnfinished)
{
    // Both ways to end differ in one step only, whether the project is closed before the session
    // is.
    struct Case
    {
        const char* name;
        bool closeProjectsFirst;
    };
    for (const Case& c : {Case{"projects open at the end", false}, Case{"every project closed before", true}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves its closed session behind on purpose. It has to go, or the second
        // case would find a file before its writer has saved.
        for (const QString& name : sessionFiles())
            QFile::remove(path(name));
        ProjectManager manager;
        const ProjectPtr project = projectWith({QStringLiteral("cabinet")});
        manager.addProject(project);
        manager.startSessionWriter();
        // A snapshot not marked closed must exist before the end begins, as that is the file which
        // must not stay behind.
        ASSERT_TRUE(zoktest::waitUntil([] { return !sessionFiles().isEmpty(); }, 20000));
        if (c.closeProjectsFirst)
            manager.close(project);

        manager.closeSession();

        // Stands for the next start of the program, which knows about the last run only what the
        // files tell it.
        PMSession next;
        if (c.closeProjectsFirst) {
            // With no project left there is nothing to save as closed, so the earlier snapshot has
            // to be removed and not just replaced.
            EXPECT_TRUE(sessionFiles().isEmpty()) << sessionFiles().join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(next.load(true));
        } else {
            ASSERT_TRUE(next.load(true));
            EXPECT_TRUE(next.isClosed());
            EXPECT_EQ(next.getProjectsCount(), 1);
        }
    }
}

TEST_F(SessionWriterTest, zeroDelayStillPausesOneSecond)
{
    setDelay(0);
    ProjectManager manager;
    // The setting is in seconds and the interval in milliseconds. A delay of 0 would give 0 ms and
    // a writer that never rests; the lower bound makes it 1000.
    EXPECT_EQ(manager.getSessionWriter()->getInterval(), 1000);
}

TEST_F(SessionWriterTest, failedSaveReportsNoPathAndTheWriterKeepsThePreviousFile)
{
    figuretest::LogCapture log;
    if (!log.available())
        GTEST_SKIP() << "needs the log collector to see the failed saves";
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("one")}));
    manager.startSessionWriter();
    // One good save comes first, so there is a file to keep when the later ones fail.
    ASSERT_TRUE(zoktest::waitUntil([] { return !sessionFiles().isEmpty(); }, 20000));

    // A folder below a plain file cannot be written, whoever runs the test.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Only the saves that follow go to the new folder. sessionFiles() still looks in the default
    // one, where the good file lies.
    manager.getSession()->setFolder(blocker.fileName() + QStringLiteral("/sessions"));
    int failures = 0;
    auto failed = [&] {
        failures += log.messages().filter(QStringLiteral("session not saved")).size();
        return failures;
    };
    ASSERT_TRUE(zoktest::waitUntil([&] { return failed() >= 1; }, 20000));
    const QStringList kept = sessionFiles();
    ASSERT_EQ(kept.size(), 1);
    // A second failure shows that the file outlives repeated failures, not just the first.
    ASSERT_TRUE(zoktest::waitUntil([&] { return failed() >= 2; }, 20000));
    EXPECT_EQ(sessionFiles(), kept) << "the last good file stays";
    EXPECT_TRUE(manager.getSession()->save().isEmpty()) << "a failed save names no file";
    manager.closeSession();
    // The closing save goes to the same unwritable folder, so it fails as well and must not cost
    // the good file either.
    EXPECT_EQ(sessionFiles(), kept);
}

/// Keeps the queued copy requests of a session from being delivered, as after the event loop has
/// ended: the request stays pending until someone serves it directly.
class CopyRequestHolder : public QObject
{
public:
    // A filter on the application object sees the events of objects in the main thread before they
    // are delivered, so the session itself needs no change for the test.
    explicit CopyRequestHolder(QObject* session) : session(session) { qApp->installEventFilter(this); }
    ~CopyRequestHolder() override { qApp->removeEventFilter(this); }
    std::atomic<int> held{0};

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // Queued calls arrive as MetaCall events. Returning true drops the event here, so the call
        // is counted but not carried out, and the thread that asked for it keeps waiting. Events
        // of other kinds or for other objects pass through.
        if (target == session && event->type() == QEvent::MetaCall) {
            ++held;
            return true;
        }
        return false;
    }

private:
    // Compared by address only, never used or owned.
    QObject* session;
};

TEST_F(SessionWriterTest, closeSessionServesTheCopyAWaitingSaveNeeds)
{
    figuretest::LogCapture log;
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("one")}));
    // Installed before the writer starts, so that even its first request is held back.
    CopyRequestHolder holder(manager.getSession().get());
    manager.startSessionWriter();
    ASSERT_TRUE(zoktest::waitUntil([&] { return holder.held.load() > 0; }, 20000));
    EXPECT_TRUE(sessionFiles().isEmpty()) << "the writer waits for its copy";

    QElapsedTimer clock;
    clock.start();
    // The writer is waiting for a copy that the event loop will not deliver. Closing has to make
    // that copy itself; merely waiting for the thread would leave both sides stuck until the stop
    // gave up.
    manager.closeSession();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(manager.getSessionWriter()->isFinished());
    const QStringList files = sessionFiles();
    ASSERT_FALSE(files.isEmpty());
    // The save that was waiting may have left a file of its own. The list runs from oldest to
    // newest, so the closing save is the last one.
    EXPECT_TRUE(readSession(path(files.last())).closed);
    if (log.available()) {
        // The Polish message says that the session thread could not be stopped.
        EXPECT_TRUE(log.messages().filter(QStringLiteral("Nie udało się zatrzymać wątku sesji")).isEmpty());
    }
}

TEST_F(SessionWriterTest, projectsComeAndGoWhileTheWriterSaves)
{
    figuretest::LogCapture log;
    ProjectManager manager;
    manager.addProject(projectWith({QStringLiteral("first")}));
    manager.startSessionWriter();
    int saves = 0;
    QList<ProjectPtr> added;
    ASSERT_TRUE(zoktest::waitUntil(
        [&] {
            // The condition does the work of the test: each time it is polled, on this thread
            // between turns of the event loop, it changes the project list that the writer saves
            // from. Once a fourth project is added the oldest of them is closed, so three stay
            // open besides the first one.
            auto p = manager.createNew(Project::SWITCHBOARD_PROJECT);
            added.append(p);
            manager.setCurrent(p, false);
            if (added.size() > 3)
                manager.close(added.takeFirst());
            (void)manager.getCurrent();
            (void)manager.containComplexProject();
            // With a log the saves themselves are counted. Without one the folder cannot tell one
            // save from two, so a single file there is enough to end the wait.
            if (log.available())
                saves = log.messages().filter(QStringLiteral("session saved")).size() + saves;
            else
                saves = sessionFiles().isEmpty() ? 0 : 2;
            return saves >= 2;
        },
        30000));
    manager.closeSession();
}

/// A project of user compositions that each hold a box model, with schemes, valuations and export
/// definitions: a copy of it takes many slices the first time, when its boxes are meshed.
ProjectPtr boxProject(const QString& name, int boxes)
{
    auto project = sessiontest::richProject(name);
    for (int i = 0; i < boxes; ++i) {
        auto c = projecttest::composition(QStringLiteral("%1 box %2").arg(name).arg(i));
        auto model = std::make_shared<Model>();
        // Each box is a shape of its own, so each has to be meshed. Box 8 starts at x = 20 * 8 =
        // 160 and is 10 + 8 % 7 = 11 wide. The width stays at 16 or less, below the step of 20, so
        // the boxes do not touch.
        model->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 10.0 + i % 7, 10, 10).Shape());
        c->addModel(model);
        project->addComposition(c, false);
    }
    return project;
}

/// The record of a session file after its time: closed mark, counts, types, projects, paths.
QByteArray recordAfterTime(const QString& path)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::SessionFile);
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0) {
        ADD_FAILURE() << "unreadable " << path.toStdString();
        return QByteArray();
    }
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    qint32 version = 0;
    qint32 compatible = 0;
    qint64 length = 0;
    QDateTime time;
    *in >> version >> compatible >> length >> time;
    // The head and the time are read away first, because two saves of the same projects may differ
    // in their time. QDataStream does not read ahead, so the device stands right behind the time.
    return in->device()->readAll();
}

/// Saves the session on a thread of its own while this thread runs its event loop; the file's path, and
/// how many turns of the loop ran while the copy was under way.
std::pair<QString, int> saveFromAWriter(PMSession& session)
{
    QString path;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        path = session.save();
        done = true;
    }));
    int turnsWhileCopying = 0;
    QTimer turns;
    // A timer of 0 ms fires whenever the loop has no other events waiting. It adds a turn only
    // while the copy is unfinished, so a copy made in one go would leave the number at 0.
    QObject::connect(&turns, &QTimer::timeout, [&] { turnsWhileCopying += session.isCopying() ? 1 : 0; });
    turns.start(0);
    writer->start();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(zoktest::waitUntil([&] { return done.load(); }, 120000));
    // After the join the path can be read without a lock.
    writer->wait();
    return {path, turnsWhileCopying};
}

TEST_F(SessionWriterTest, aWriterIsServedInSlicesAndWritesWhatASaveOnThisThreadWrites)
{
    const QList<ProjectPtr> projects = {boxProject(QStringLiteral("A"), 80), boxProject(QStringLiteral("B"), 40)};
    auto session = std::make_shared<PMSession>();
    session->setProjects(projects);

    // The sliced save has to come first. It finds boxes that are not meshed yet, which is what
    // makes the copy long; after a direct save the meshes would exist and there might be too few
    // slices to see.
    const auto [fromWriter, turns] = saveFromAWriter(*session);
    ASSERT_FALSE(fromWriter.isEmpty());
    EXPECT_GT(turns, 2) << "the event loop ran between the slices of the copy";
    EXPECT_FALSE(session->isCopying());
    // Taken into memory before the file is removed and before the next save, which would get the
    // same file name within the same second.
    const QByteArray sliced = recordAfterTime(fromWriter);
    QFile::remove(fromWriter);

    const QString direct = session->save();
    ASSERT_FALSE(direct.isEmpty());
    // Equal bytes show that copying in slices leaves no trace: the closed mark, counts, projects
    // and paths agree with those of a copy made in one go.
    EXPECT_EQ(recordAfterTime(direct), sliced) << "the same record as a save on this thread";

    // Each project comes back whole, schemes, valuations and export definitions with it.
    const SessionRecord read = readSession(direct);
    ASSERT_EQ(read.projects.size(), projects.size());
    for (int i = 0; i < projects.size(); ++i) {
        EXPECT_EQ(projecttest::written(*read.projects.at(i)), projecttest::written(*projects.at(i))) << i;
        EXPECT_EQ(read.projects.at(i)->getValuations().size(), 2);
        EXPECT_EQ(read.projects.at(i)->getElectricSchemes()->size(), 2);
    }
}

TEST_F(SessionWriterTest, aKeptShapeIsWhatAFreshWriteOfTheShapeGivesAndGoesWithAChange)
{
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    model->prepareStoredShape();
    const QByteArray kept = projecttest::written(*model);
    // The copy has to write the shape itself, so equal bytes show that the kept ones are no
    // different from a fresh write.
    Model fresh(*model); // shares the shape and its meshes, keeps nothing
    EXPECT_EQ(projecttest::written(fresh), kept);

    // A new shape, or new meshes on the same shape, are written anew.
    model->setTopoShape(BRepPrimAPI_MakeBox(11, 20, 30).Shape());
    const QByteArray changed = projecttest::written(*model);
    // Guards against old bytes being kept: with the box 11 wide instead of 10, writing what was
    // kept would give the same bytes as before.
    EXPECT_NE(changed, kept);
    Model freshChanged(*model);
    EXPECT_EQ(projecttest::written(freshChanged), changed);
    // A TopoDS_Shape is a handle to shared geometry, so cleaning and meshing this copy changes the
    // model's shape too. The model is not told through setTopoShape() and has to notice the new
    // meshes when it is written.
    const TopoDS_Shape shape = model->getOriginalTopoShape();
    BRepTools::Clean(shape);
    BRepMesh_IncrementalMesh(shape, 0.5, false, 0.8, false);
    const QByteArray remeshed = projecttest::written(*model);
    EXPECT_NE(remeshed, changed);
    Model freshRemeshed(*model);
    EXPECT_EQ(projecttest::written(freshRemeshed), remeshed);
}

TEST_F(SessionWriterTest, closingAProjectOrTheSessionWhileTheCopyRunsLosesNothing)
{
    figuretest::LogCapture log;
    ProjectManager manager;
    // With 100 boxes to mesh in each project, the copy lasts long enough for the wait below to
    // catch it under way.
    const ProjectPtr first = boxProject(QStringLiteral("first"), 100);
    const ProjectPtr second = boxProject(QStringLiteral("second"), 100);
    manager.addProject(first);
    manager.addProject(second);
    manager.startSessionWriter();
    ASSERT_TRUE(zoktest::waitUntil([&] { return manager.getSession()->isCopying(); }, 30000));

    // The tab of the second project closes while its copy is made: the copy goes on and is written.
    manager.close(second);
    // The project's context is cleared as well while the copy may still be in progress; the record
    // must hold it whole all the same.
    second->clearContext();
    ASSERT_TRUE(zoktest::waitUntil([&] { return !sessionFiles().isEmpty(); }, 60000));
    const SessionRecord whileClosing = readSession(path(sessionFiles().last()));
    // The save goes on with the projects it started with, so the one closed meanwhile is still in
    // the file.
    ASSERT_EQ(whileClosing.projects.size(), 2);
    EXPECT_EQ(projecttest::written(*whileClosing.projects.at(1)), projecttest::written(*second));

    // The program ends while a copy runs: the end serves the copy at once and saves the session closed.
    const ProjectPtr third = boxProject(QStringLiteral("third"), 100);
    // The boxes of the first project have been meshed by the save above, so a new project with
    // unmeshed ones is needed to catch another copy under way.
    manager.addProject(third);
    ASSERT_TRUE(zoktest::waitUntil([&] { return manager.getSession()->isCopying(); }, 30000));
    // Served, not given up at the stop's bound: a writer that could not be stopped leaves the session
    // unsaved and says so in the log.
    manager.closeSession();
    EXPECT_FALSE(manager.getSession()->isCopying());
    EXPECT_TRUE(manager.getSessionWriter()->isFinished());
    const SessionRecord atEnd = readSession(path(sessionFiles().last()));
    EXPECT_TRUE(atEnd.closed);
    // The closing save takes the projects open at the end: the first and the third, in the order
    // they were added, without the second one closed before.
    ASSERT_EQ(atEnd.projects.size(), 2);
    EXPECT_EQ(projecttest::written(*atEnd.projects.at(0)), projecttest::written(*first));
    EXPECT_EQ(projecttest::written(*atEnd.projects.at(1)), projecttest::written(*third));
    if (log.available()) {
        EXPECT_TRUE(log.messages().filter(QStringLiteral("Nie udało się zatrzymać wątku sesji")).isEmpty());
    }
}

} // namespace
