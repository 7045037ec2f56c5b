// Recovery through session files: what a saved session brings back, saves from both threads, a
// program killed right after saving, and the project records a recovery depends on.

#include "core/model/projects/pmsession.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include "sessiontestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <signal.h>

namespace {

using namespace sessiontest;

/// What a recovery must keep of each project: its whole stored record, and the parts named.
void expectSameProject(const ProjectPtr& read, const ProjectPtr& saved)
{
    // An ASSERT in this helper returns from the helper alone: the test marks a failure and goes
    // on, but the null project is not dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getProjectName(), saved->getProjectName());
    EXPECT_EQ(read->getAllCompositionNames(), saved->getAllCompositionNames());
    // The sizes are asserted, not merely expected, because the loop indexes both lists with the
    // same i. With 2 schemes read and 1 saved, at(1) on the saved list would run past its end. The
    // valuations and exports below follow the same rule.
    ASSERT_EQ(read->getElectricSchemes()->size(), saved->getElectricSchemes()->size());
    for (int i = 0; i < read->getElectricSchemes()->size(); ++i)
        EXPECT_EQ(projecttest::written(*read->getElectricSchemes()->at(i)),
                  projecttest::written(*saved->getElectricSchemes()->at(i)))
            << "scheme " << i << " keeps its names and power tree";
    ASSERT_EQ(read->getValuations().size(), saved->getValuations().size());
    for (int i = 0; i < read->getValuations().size(); ++i) {
        EXPECT_EQ(read->getValuations().at(i)->getName(), saved->getValuations().at(i)->getName());
        EXPECT_EQ(read->getValuations().at(i)->getItems(), saved->getValuations().at(i)->getItems());
    }
    ASSERT_EQ(read->getExports()->size(), saved->getExports()->size());
    for (int i = 0; i < read->getExports()->size(); ++i) {
        EXPECT_EQ(read->getExports()->at(i)->getExportName(), saved->getExports()->at(i)->getExportName());
        EXPECT_EQ(projecttest::written(*read->getExports()->at(i)), projecttest::written(*saved->getExports()->at(i)));
    }
    // Compares the serialized bytes of both projects, so a difference in a part not named above is
    // caught as well. The checks before it tell which part went wrong when the bytes differ.
    EXPECT_EQ(projecttest::written(*read), projecttest::written(*saved)) << "the whole record comes back";
}

// The readers in these tests call load() without naming a file, so a session left by another test
// could be picked up instead of the one just saved. The folder is therefore emptied before and
// after each test.
class SessionRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings::getInstance()->setValue(QStringLiteral("Sessions/Use session system"), true);
        removeSessionFiles();
    }
    void TearDown() override { removeSessionFiles(); }
};

TEST_F(SessionRecovery, recoveryKeepsSchemesPowerTreesValuationsAndExports)
{
    const auto first = richProject(QStringLiteral("Rozdzielnica A"));
    const auto second = richProject(QStringLiteral("Rozdzielnica B"));
    // Makes the projects differ in their contents too, so that mixing up their valuations would
    // show in the comparison.
    second->getValuations().first()->setName(QStringLiteral("Wycena C"));
    auto session = std::make_shared<PMSession>();
    session->setProjects({first, second});
    // Closing comes before saving, since the mark has to be in the record for isClosed() to return
    // true in the reader.
    session->close();
    const QString path = session->save();
    ASSERT_FALSE(path.isEmpty());

    // A second session object, so that what is compared below comes from the file and not from the
    // memory of the first one.
    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    EXPECT_TRUE(reader.isClosed());
    EXPECT_TRUE(reader.isComplete());
    EXPECT_EQ(reader.getSessionTime(), session->getSessionTime());
    ASSERT_EQ(reader.getProjectsCount(), 2);
    const QList<ProjectPtr> read = reader.getProjects();
    ASSERT_EQ(read.size(), 2);
    // The order given to setProjects() is part of what must come back: index 0 is the first
    // project, index 1 the second.
    expectSameProject(read.at(0), first);
    expectSameProject(read.at(1), second);
    // Compares the pointers, not the contents, which are equal by now.
    EXPECT_NE(read.at(0), first) << "new objects, not the saved ones";
    EXPECT_TRUE(std::dynamic_pointer_cast<SwitchboardProject>(read.at(0))->isModelViewVisible());
}

/// A project brought back after a crash may differ from its file, or have none: it keeps the file it
/// came from and stays changed until it is saved, so that closing or quitting asks to save it.
TEST_F(SessionRecovery, restoredProjectsKeepTheirFilesAndStayChangedUntilSaved)
{
    // This test writes no file at this path. The path itself is what has to travel through the
    // session.
    const QString file = zoktest::sandboxRoot() + QStringLiteral("/projects/Rozdzielnica A.ydp");
    const auto saved = richProject(QStringLiteral("Rozdzielnica A"));
    saved->setFilePath(file);
    // With the flag cleared before the save, a changed state after loading cannot be a copy of the
    // saved one; loading has to set it.
    saved->resetChangedFlag(); // unchanged when the session was saved
    // This project gets no path. Its empty path next to the filled one shows that paths are
    // matched to their own projects.
    const auto unsaved = richProject(QStringLiteral("Nowa rozdzielnica"));
    auto session = std::make_shared<PMSession>();
    session->setProjects({saved, unsaved});
    ASSERT_FALSE(session->save().isEmpty());

    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    const QList<ProjectPtr> read = reader.getProjects();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0)->getFilePath(), file);
    EXPECT_TRUE(read.at(1)->getFilePath().isEmpty());
    for (const ProjectPtr& project : read)
        EXPECT_TRUE(project->isChangedAny()) << project->getProjectName().toStdString();
    expectSameProject(read.at(0), saved);
    expectSameProject(read.at(1), unsaved);

    // Sessions written by earlier builds carry no paths: their projects come back changed, without a file.
    removeSessionFiles();
    // The session saved above was removed first, so the load below cannot take the file path from
    // that newer kind of record.
    writeSession(1700000000, QList<ProjectPtr>{saved});
    PMSession earlier;
    ASSERT_TRUE(earlier.load(false));
    ASSERT_EQ(earlier.getProjects().size(), 1);
    EXPECT_TRUE(earlier.getProjects().first()->getFilePath().isEmpty());
    EXPECT_TRUE(earlier.getProjects().first()->isChangedAny());
}

/// The paths follow the completion mark, so that a reader of the earlier record version reads the new
/// one as it always did and skips them.
TEST_F(SessionRecovery, theRecordStaysReadableByReadersOfTheEarlierVersion)
{
    const auto project = richProject();
    // The project has a path, so the record really has something to put after the part that
    // earlier readers know.
    project->setFilePath(QStringLiteral("/srv/projekty/R1.ydp"));
    auto session = std::make_shared<PMSession>();
    session->setProjects({project});
    const QByteArray bytes = projecttest::written(*session);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    // The head is read as two 32-bit numbers and one 64-bit length, 4 + 4 + 8 = 16 bytes, before
    // the body begins.
    qint32 version = 0;
    qint32 compatible = 0;
    qint64 length = 0;
    in >> version >> compatible >> length;
    EXPECT_EQ(version, 103);
    EXPECT_EQ(compatible, 102);
    // The length counts what follows the head, not the whole record: 500 bytes in all with a
    // 16-byte head would give 484.
    EXPECT_EQ(length, bytes.size() - Serializable::HEAD_SIZE);
    // Builds the body of a 102 record by hand from the same project. It takes the session's own
    // time, because the time lies within the compared bytes and another one would break the match.
    // The head is cut from both sides, as version and length differ between the two records.
    const QByteArray earlier = record(102, {{project->getProjectType(), projecttest::written(*project)}}, true, false,
                                      session->getSessionTime())
                                   .mid(Serializable::HEAD_SIZE);
    // A prefix check and not equality, since the new record goes on with the paths where the
    // earlier one ends.
    EXPECT_TRUE(bytes.mid(Serializable::HEAD_SIZE).startsWith(earlier)) << "the earlier record comes first, unchanged";
}

/// The writer thread saves while the user-interface thread runs its event loop and serves the copy;
/// a save on the user-interface thread copies at once.
TEST_F(SessionRecovery, savesOnTheUserInterfaceThreadAndFromTheWriterBothComplete)
{
    const auto project = richProject();
    auto session = std::make_shared<PMSession>();
    session->setProjects({project});

    const QString direct = session->save();
    ASSERT_FALSE(direct.isEmpty());
    {
        PMSession reader;
        ASSERT_TRUE(reader.load(false));
        ASSERT_EQ(reader.getProjects().size(), 1);
        expectSameProject(reader.getProjects().first(), project);
    }
    removeSessionFiles();

    // Written by the writer thread and read here only after done is set and the thread has been
    // joined, so the plain string needs no lock.
    QString fromWriter;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        fromWriter = session->save();
        done = true;
    }));
    writer->start();
    // This wait has to run the event loop. Calling writer->wait() straight away would block the
    // very thread that must serve the copy, and the save could not go on.
    ASSERT_TRUE(zoktest::waitUntil([&] { return done.load(); }, 60000));
    // The flag is set just before the thread function returns, so the thread may still be running
    // here. It has to end before the QThread object is destroyed.
    writer->wait();
    ASSERT_FALSE(fromWriter.isEmpty());
    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    ASSERT_EQ(reader.getProjects().size(), 1);
    expectSameProject(reader.getProjects().first(), project);
}

// ---- A program killed with SIGKILL right after saving: the child is this test program itself.

constexpr const char* CHILD_FOLDER = "ZOK2_SESSION_CHILD_FOLDER";

/// Run only as the child of killedAfterASaveLeavesASessionThatLoadsWhole: saves the session over and
/// over as the session writer does (each save replacing the previous file) and says so after each
/// save, until it is killed.
TEST(SessionChildProcess, DISABLED_savesUntilKilled)
{
    // The parent passes the folder through the environment. Running the disabled tests by hand
    // leaves it unset, and the test is skipped instead of saving for two minutes.
    const QString folder = qEnvironmentVariable(CHILD_FOLDER);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the recovery test";
    const auto project = richProject(QStringLiteral("Przed awarią"));
    // Written before the first save. The parent kills the child only after it has seen saves
    // reported, so this file is finished by then.
    ASSERT_TRUE(
        zokfiletest::writeFile(QDir(folder).filePath(QStringLiteral("expected.bin")), projecttest::written(*project)));
    auto session = std::make_shared<PMSession>();
    session->setFolder(folder);
    session->setProjects({project});
    QString previous;
    QElapsedTimer clock;
    clock.start();
    // The limit ends the child by itself if no parent kills it. It is longer than the 60 seconds
    // the parent waits for output, so the child does not run out first.
    while (clock.elapsed() < 120000) {
        const QString path = session->save();
        ASSERT_FALSE(path.isEmpty());
        // The old file goes only after the new one is saved, so a kill at any point leaves a
        // finished session. File names count whole seconds: two saves within one second give the
        // same path, and removing the previous one would then delete the file just written.
        if (!previous.isEmpty() && previous != path)
            QFile::remove(previous);
        previous = path;
        std::printf("saved %s\n", qPrintable(path));
        // Output to a pipe is buffered in blocks. Without the flush the parent would see the lines
        // late, and the kill would lose those still in the buffer.
        std::fflush(stdout);
    }
}

TEST_F(SessionRecovery, killedAfterASaveLeavesASessionThatLoadsWhole)
{
    QTemporaryDir folder(zoktest::sandboxRoot() + QStringLiteral("/killed-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    // Starts from a copy of this process's environment, because the child gets exactly the set
    // handed over, not an addition to its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(CHILD_FOLDER), folder.path());
    child.setProcessEnvironment(environment);
    // The error output stays apart, so that log text cannot add to the "saved " lines counted
    // below.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The filter picks the one child test. The second option is needed too, as a DISABLED_ test
    // does not run merely because the filter names it.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SessionChildProcess.DISABLED_savesUntilKilled"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(30000));

    // Killed after a few saves, most likely in the middle of the next one.
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // Ends at three reported saves, after a minute, or when the child stops by itself. The count
    // runs over all output so far, so a line split between two reads is counted once it is whole.
    while (output.count("saved ") < 3 && clock.elapsed() < 60000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    ASSERT_GE(output.count("saved "), 3) << output.constData() << child.readAllStandardError().constData();
    // SIGKILL cannot be caught, so the child runs no destructors and no closing save. The process
    // id is valid because the child has not been waited for yet.
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // The child's own bytes are the measure, so the comparison does not depend on building an
    // identical project in this process.
    const QByteArray expected = zoktest::readFile(folder.filePath(QStringLiteral("expected.bin")));
    ASSERT_FALSE(expected.isEmpty());
    PMSession session;
    session.setFolder(folder.path());
    ASSERT_TRUE(session.load(false));
    EXPECT_TRUE(session.isComplete());
    // The child never calls close(), so its session reads as one that was cut off.
    EXPECT_FALSE(session.isClosed());
    ASSERT_EQ(session.getProjects().size(), 1);
    EXPECT_EQ(session.getProjects().first()->getProjectName(), QStringLiteral("Przed awarią"));
    EXPECT_EQ(projecttest::written(*session.getProjects().first()), expected);
    // At least one and not exactly one: a kill between a save and the removal of the previous file
    // leaves two.
    EXPECT_GE(sessionFiles(folder.path()).size(), 1);
}

// ---- The project's own records of valuations and export definitions.

TEST(ProjectRecords, projectFileKeepsTwoValuationsAndTwoExportDefinitions)
{
    const auto project = richProject();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wycena") + ZOKFile::getProjectExtension());
    {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        ASSERT_EQ(file->write(path, projecttest::written(*project), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS),
                  0);
        // Masking with both bits and comparing with one checks two things at once: the complete
        // bit must be set and the error bit must not. Complete together with error gives a
        // different value and fails.
        ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
    }
    auto read = projecttest::OpenProject::make();
    {
        // A new file object reads from disk, as the one that wrote has gone out of scope with its
        // buffers.
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        ASSERT_EQ(file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
        std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
        read->deserialize(*in, file->getFileFormatVersion());
    }
    ASSERT_EQ(read->getValuations().size(), 2);
    ASSERT_EQ(read->getExports()->size(), 2);
    EXPECT_EQ(read->getValuations().at(0)->getName(), QStringLiteral("Wycena A"));
    EXPECT_EQ(read->getValuations().at(1)->getName(), QStringLiteral("Wycena B"));
    EXPECT_EQ(read->getExports()->at(0)->getExportName(), QStringLiteral("Zestawienie"));
    EXPECT_EQ(read->getExports()->at(1)->getExportName(), QStringLiteral("Kable"));
    expectSameProject(read, project);
}

TEST(ProjectRecords, changedSchemesMarkEveryExportChanged)
{
    for (const quint32 bits : {0x1u, 0x2u, 0x8u}) {
        SCOPED_TRACE(bits);
        // A new project for each value, so that a mark set by one round cannot make the next one
        // pass.
        const auto project = richProject();
        // A definition beyond the two that richProject() makes, added afterwards, must be marked
        // like the others. The check before the update makes sure that none was marked already.
        project->addExport(exportDefinition(QStringLiteral("Trzecie"), 2));
        for (const auto& definition : *project->getExports())
            ASSERT_FALSE(definition->projectIsChange());
        project->updateChangedFlag(bits);
        for (const auto& definition : *project->getExports())
            EXPECT_TRUE(definition->projectIsChange()) << definition->getExportName().toStdString();
    }
}

} // namespace
