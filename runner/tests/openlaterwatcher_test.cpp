// The hand-over of files between instances: what a second instance writes reaches the running one's
// main window (projects first, then compositions in a new project), the file is outside input (cut,
// binary, over-long or planted contents end cleanly), concurrent writers lose nothing, and the watcher's
// thread stops without being killed.

#ifndef ZOK_MOVREL_STUB
#define ZOK_MOVREL_STUB ZOK_TEST_DATA_DIR "/../../../io/tests/data/movrel/movrel2_stub.sh"
#endif

#include "gui/frames/tests/mainframeopensupport.h"
#include "gui/frames/tests/mainframetestsupport.h"

#include "runner/openlaterwatcher.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Plays both sides of the hand-over with OpenLaterWatcher objects in one process: a writer
// collects paths with addFile() and puts them in the file with save(), a reader takes the file
// with reload() or through its own polling thread. Tests that need exact steps stop that thread
// first and make the calls themselves; the others wait with a time limit for the thread to act.
// All watchers share the one file in the temporary folder, so the fixture clears it around each
// test and reports whatever a test leaves there.
QString handOver()
{
    return OpenLaterWatcher::getHandOverPath();
}

/// Names in the temporary folder that belong to the hand-over (the file and any sibling of it).
QStringList handOverLeftovers()
{
    // The name begins with a dot, so Hidden is needed to see it, and System also lists links whose
    // target is missing.
    return QDir(System::getTempPath())
        .entryList({QStringLiteral(".zok2_olfl*")}, QDir::Files | QDir::Hidden | QDir::System);
}

bool writeRaw(const QByteArray& bytes)
{
    QFile file(handOver());
    // A short write counts as failure too, so that no test goes on with contents it did not mean
    // to write.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/// A watcher whose thread is stopped at once, so that only the test's own calls touch the file.
std::unique_ptr<OpenLaterWatcher> quietWatcher()
{
    auto watcher = std::make_unique<OpenLaterWatcher>();
    // The constructor starts the thread and cancel() returns once it has ended. The object can
    // still add, save and reload afterwards.
    watcher->cancel();
    return watcher;
}

class HandOver : public ::testing::Test
{
protected:
    // Removes what an earlier run may have left if it was stopped before its TearDown.
    void SetUp() override { clear(); }
    void TearDown() override
    {
        // Checked before clearing, so a test that saves a list must also have it read. This is why
        // some tests end with a reload() whose paths nobody looks at.
        EXPECT_TRUE(handOverLeftovers().isEmpty()) << handOverLeftovers().join(QLatin1Char(' ')).toStdString();
        clear();
    }
    static void clear()
    {
        for (const QString& name : handOverLeftovers())
            QFile::remove(QDir(System::getTempPath()).filePath(name));
    }
};

TEST_F(HandOver, SecondInstanceFilesOpenInTheRunningWindowProjectsFirst)
{
    mainframetest::Window window;
    ASSERT_TRUE(window.frame());
    opentest::Files files;
    const QString project =
        files.write(QStringLiteral("y.ykp"), ZOKFile::ProjectFile,
                    opentest::body(opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("y"))));
    const QString composition = files.write(QStringLiteral("x.ycf"), ZOKFile::CompositionFile, QByteArray(300, 'c'));
    ASSERT_FALSE(project.isEmpty());
    ASSERT_FALSE(composition.isEmpty());

    // The running instance's watcher polls before its window exists: the paths wait in its list.
    OpenLaterWatcher running;
    zoktest::LogRecords log;
    {
        auto second = quietWatcher();
        // The composition is added first on purpose: the order "project, then composition" checked
        // below can then not come from the order of the list.
        second->addFile(composition);
        second->addFile(project);
        second->addFile(files.path(QStringLiteral("notes.txt")));
        ASSERT_TRUE(second->save());
        EXPECT_TRUE(second->getPendingFiles().isEmpty());
    }
    // The polling thread takes the file in its own time. All three paths wait in the list, the one
    // with the foreign suffix included.
    ZOK_TRY_VERIFY(running.getPendingFiles().size() == 3, 10000);
    EXPECT_FALSE(QFileInfo::exists(handOver())) << "the reader removes the file it took";
    EXPECT_EQ(running.getProjectFiles(), QStringList{project});
    EXPECT_EQ(running.getCompositionFiles(), QStringList{composition});
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opening project")), 0) << "no window set yet";

    running.setMainFrame(window.frame());
    // The composition is the last step, so once its record is there the earlier ones are in the
    // log as well.
    ZOK_TRY_VERIFY(log.count(EMessage::INFO, QStringLiteral("Opening composition (") + composition) == 1, 10000);
    running.cancel();
    EXPECT_TRUE(running.getPendingFiles().isEmpty()) << "the other suffix is dropped";

    // The records carry their time: the steps are told apart by their texts.
    const QStringList steps = {QStringLiteral("Opening project (%1)").arg(project),
                               QStringLiteral("Creating new project"),
                               QStringLiteral("Opening composition (%1)").arg(composition)};
    // Gathers the steps in the order of the log, once per matching record, so a repeated step
    // fails the comparison just as a swapped one does.
    QStringList order;
    for (const EMessage& record : log.records())
        for (const QString& step : steps)
            if (record.getMessage().contains(step))
                order << step;
    EXPECT_EQ(order, steps);
    EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Loading file: ") + project), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("notes.txt")), 0);
    // Files may still be loading in the background; the test waits for them before its window and
    // its files go away.
    ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
}

TEST_F(HandOver, EmptyListIsTakenAndOpensNothing)
{
    mainframetest::Window window;
    OpenLaterWatcher running;
    running.setMainFrame(window.frame());
    QSignalSpy emitted(&running, &OpenLaterWatcher::openFiles);
    zoktest::LogRecords log;

    // An empty list still produces a file, and the removal of that file is the sign that the
    // running thread has taken it.
    ASSERT_TRUE(quietWatcher()->save());
    ASSERT_TRUE(QFileInfo::exists(handOver()));
    ZOK_TRY_VERIFY(!QFileInfo::exists(handOver()), 10000);
    // Once the thread has ended, whatever it signalled is queued: let it arrive.
    running.cancel();
    QCoreApplication::processEvents();

    EXPECT_EQ(emitted.count(), 0);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opening project")), 0);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Creating new project")), 0);
}

TEST_F(HandOver, ContentsAreReadAsPathsWhateverTheirShape)
{
    // Already one byte over the limit before the case below adds the suffix.
    const QByteArray longLine(int(OpenLaterWatcher::MAX_LINE_BYTES) + 1, 'a');
    // An array and not a pointer, so that sizeof counts past the embedded zero byte. It also
    // counts the closing zero, which the case takes off again.
    static const char zeroByte[] = "/p/a.ykp\n/p/\0b.ykp\n/p/c.ycf\n";
    // The limit less 4, plus the 4 bytes of ".ykp", is exactly the limit: the longest line that
    // must still be accepted.
    const QByteArray longestLine = QByteArray(int(OpenLaterWatcher::MAX_LINE_BYTES) - 4, 'b') + ".ykp";
    struct Case
    {
        const char* name;
        QByteArray contents;
        QStringList projects;
        QStringList compositions;
        int dropWarnings;
    };
    // The file over the limit has MAX_FILE_BYTES - 8 line feeds and the 9 bytes of "/p/a.ykp\n",
    // one byte too many, and even its valid path is dropped. The cut line "/p/b.yc" gives no
    // warning; it only matches neither suffix.
    const QList<Case> cases = {
        {"suffixes in any case",
         "/p/a.ykp\n/p/b.YCF\n/p/c.Ykp\n/p/d.txt\n/p/ykp\n",
         {"/p/a.ykp", "/p/c.Ykp"},
         {"/p/b.YCF"},
         0},
        {"carriage returns and blank lines", "/p/a.ykp\r\n\r\n\n/p/b.ycf\r\n", {"/p/a.ykp"}, {"/p/b.ycf"}, 0},
        {"cut in the middle of a line", "/p/a.ykp\n/p/b.yc", {"/p/a.ykp"}, {}, 0},
        {"empty", "", {}, {}, 0},
        {"a zero byte in a line", QByteArray(zeroByte, sizeof zeroByte - 1), {"/p/a.ykp"}, {"/p/c.ycf"}, 1},
        {"a line over the limit", longLine + ".ykp\n/p/a.ykp\n", {"/p/a.ykp"}, {}, 1},
        {"the longest line", longestLine + "\n", {QString::fromLatin1(longestLine)}, {}, 0},
        {"a file over the limit",
         QByteArray(int(OpenLaterWatcher::MAX_FILE_BYTES) - 8, '\n') + "/p/a.ykp\n",
         {},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, because the pending list grows with every reload and would
        // carry paths into the next comparison.
        auto reader = quietWatcher();
        zoktest::LogRecords log;
        ASSERT_TRUE(writeRaw(c.contents));
        // True means that a file was taken, even if it was empty or all of its contents were
        // dropped.
        EXPECT_TRUE(reader->reload());
        EXPECT_FALSE(QFileInfo::exists(handOver()));
        EXPECT_EQ(reader->getProjectFiles(), c.projects);
        EXPECT_EQ(reader->getCompositionFiles(), c.compositions);
        EXPECT_EQ(log.count(EMessage::WARN), c.dropWarnings);
        EXPECT_FALSE(reader->reload()) << "nothing left to read";
    }
}

TEST_F(HandOver, RandomContentsEndCleanly)
{
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(65);
    auto reader = quietWatcher();
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(int(random() % 12000), Qt::Uninitialized);
        for (char& byte : bytes) {
            // One byte in 16 is forced to a line feed and one to zero, so that both occur often
            // within lines of moderate length.
            const unsigned pick = random() % 16;
            byte = pick == 0 ? '\n' : pick == 1 ? '\0' : char(random() & 0xff);
        }
        ASSERT_TRUE(writeRaw(bytes));
        reader->reload();
        ASSERT_FALSE(QFileInfo::exists(handOver())) << "round " << round;
    }
    // One reader served all 200 rounds, so this list holds whatever was accepted from any of them.
    for (const QString& path : reader->getPendingFiles()) {
        EXPECT_LE(path.toUtf8().size(), OpenLaterWatcher::MAX_LINE_BYTES);
        EXPECT_FALSE(path.contains(QChar(0)));
        EXPECT_FALSE(path.contains(QLatin1Char('\n')));
    }
}

TEST_F(HandOver, RandomPathsComeBackAsWrittenUnlessTooLong)
{
    std::mt19937 random(28104);
    // Holds characters of one, two and three UTF-8 bytes; "€" takes three. The length chosen below
    // counts characters while the line limit counts bytes.
    const QString alphabet = QStringLiteral("abcXYZ019 ._-#%'()[]{}~!@$&+=,;ążśŁÖ€");
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        QStringList written;
        const int count = 1 + int(random() % 8);
        for (int i = 0; i < count; ++i) {
            // Mostly short paths, now and then one near or over the line limit.
            const int length = random() % 6 == 0 ? 4000 + int(random() % 200) : 1 + int(random() % 80);
            QString path = QStringLiteral("/r/");
            while (path.size() < length)
                path += alphabet.at(int(random() % unsigned(alphabet.size())));
            written << path + (random() % 2 ? QStringLiteral(".ykp") : QStringLiteral(".YCF"));
        }
        auto writer = quietWatcher();
        for (const QString& path : written)
            writer->addFile(path);
        // Saving succeeds even when the list holds a path that is too long; only that path is
        // missing at the other end.
        ASSERT_TRUE(writer->save());
        auto reader = quietWatcher();
        ASSERT_TRUE(reader->reload());

        QStringList expected;
        for (const QString& path : written)
            if (path.toUtf8().size() <= OpenLaterWatcher::MAX_LINE_BYTES)
                expected << path;
        EXPECT_EQ(reader->getPendingFiles(), expected);
    }
}

TEST_F(HandOver, PathsTravelAsUtf8WhateverTheLocaleOfEitherInstance)
{
    // Two instances may run under different locales; the list is UTF-8 both ways, so a path with letters
    // that an 8-bit locale cannot hold arrives as it was given.
    struct LocaleCodec
    {
        // The old codec is remembered before the change below and put back by the destructor, also
        // when an ASSERT leaves the test early.
        QTextCodec* previous = QTextCodec::codecForLocale();
        ~LocaleCodec() { QTextCodec::setCodecForLocale(previous); }
    } restore;
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    ASSERT_NE(latin1, nullptr);
    QTextCodec::setCodecForLocale(latin1);

    const QString path =
        QStringLiteral("/p/Schaltschr\u00e4nke \u0141\u00f3d\u017a/\u041f\u0440\u043e\u0435\u043a\u0442 \u20ac.ykp");
    auto writer = quietWatcher();
    writer->addFile(path);
    ASSERT_TRUE(writer->save());
    QFile written(handOver());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The raw bytes are checked before any reader runs. A writer and a reader sharing the same
    // wrong encoding could agree with each other and hide the mistake.
    EXPECT_EQ(written.readAll(), path.toUtf8() + '\n');
    written.close();

    auto reader = quietWatcher();
    ASSERT_TRUE(reader->reload());
    EXPECT_EQ(reader->getProjectFiles(), QStringList{path});
}

TEST_F(HandOver, UnreadListIsKeptByTheNextWriter)
{
    // Nobody reads between the two saves, so the second writer has to keep the first one's line
    // and put its own after it.
    for (const QString& path : {QStringLiteral("/p/first.ykp"), QStringLiteral("/p/second.ycf")}) {
        auto writer = quietWatcher();
        writer->addFile(path);
        ASSERT_TRUE(writer->save());
    }
    EXPECT_EQ(zoktest::readFile(handOver()), QByteArray("/p/first.ykp\n/p/second.ycf\n"));
    auto reader = quietWatcher();
    ASSERT_TRUE(reader->reload());
    EXPECT_EQ(reader->getPendingFiles(), (QStringList{"/p/first.ykp", "/p/second.ycf"}));
}

TEST_F(HandOver, PlantedLinkIsNeitherFollowedNorWrittenThrough)
{
    QTemporaryDir outside(zoktest::sandboxRoot() + QStringLiteral("/outside-XXXXXX"));
    const QString victim = outside.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("/p/secret.ykp\n");
    }

    // Read: the link is dropped, the file it points at is not read and stays.
    ASSERT_TRUE(QFile::link(victim, handOver()));
    auto reader = quietWatcher();
    EXPECT_FALSE(reader->reload());
    EXPECT_TRUE(reader->getPendingFiles().isEmpty());
    EXPECT_FALSE(QFileInfo(handOver()).isSymLink());
    EXPECT_EQ(zoktest::readFile(victim), QByteArray("/p/secret.ykp\n"));

    // Write: the new list replaces the link, the file it points at is untouched.
    ASSERT_TRUE(QFile::link(victim, handOver()));
    auto writer = quietWatcher();
    writer->addFile(QStringLiteral("/p/mine.ykp"));
    ASSERT_TRUE(writer->save());
    EXPECT_FALSE(QFileInfo(handOver()).isSymLink());
    EXPECT_EQ(zoktest::readFile(handOver()), QByteArray("/p/mine.ykp\n"));
    EXPECT_EQ(zoktest::readFile(victim), QByteArray("/p/secret.ykp\n"));
    // Takes the new list, so that TearDown finds nothing left over.
    ASSERT_TRUE(reader->reload());
}

TEST_F(HandOver, FailedSaveKeepsTheListForTheNextTry)
{
    // A folder where the file should be: nothing can be placed there.
    ASSERT_TRUE(QDir().mkpath(handOver()));
    auto writer = quietWatcher();
    writer->addFile(QStringLiteral("/p/a.ykp"));
    EXPECT_FALSE(writer->save());
    EXPECT_EQ(writer->getPendingFiles(), QStringList{"/p/a.ykp"});
    // rmdir() works only on an empty folder, so this also shows that the failed save put nothing
    // inside it.
    ASSERT_TRUE(QDir().rmdir(handOver()));

    EXPECT_TRUE(writer->save());
    EXPECT_EQ(zoktest::readFile(handOver()), QByteArray("/p/a.ykp\n"));
    ASSERT_TRUE(quietWatcher()->reload());
}

TEST_F(HandOver, ConcurrentWritersAndAReaderLoseAndRepeatNothing)
{
    constexpr int writers = 4;
    constexpr int savesEach = 25;
    std::vector<std::unique_ptr<OpenLaterWatcher>> watchers;
    for (int i = 0; i < writers; ++i)
        watchers.push_back(quietWatcher());
    // Failures are counted in the threads and checked in the test's own thread after they have
    // ended.
    std::atomic<int> failed{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < savesEach; ++n) {
                // Gives names such as "/p/w2-7.ykp", unique over all threads. Each thread uses
                // only its own watcher, so the file is the one thing the writers share.
                watchers[size_t(i)]->addFile(QStringLiteral("/p/w%1-%2.ykp").arg(i).arg(n));
                if (!watchers[size_t(i)]->save())
                    ++failed;
            }
            ++finished;
        });

    // The running instance's own thread polls too: both readers' takes together hold every path once.
    OpenLaterWatcher polling;
    auto reader = quietWatcher();
    const bool done = zoktest::waitUntil(
        [&] {
            // Must be read before the file is looked at. Asked afterwards, a writer could save and
            // finish in between, and the wait would end with a list still unread.
            const bool written = finished.load() == writers;
            reader->reload();
            return written && !QFileInfo::exists(handOver());
        },
        60000);
    // Joined before the ASSERT, because destroying a thread that is still joinable ends the whole
    // program.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(done);
    // The polling thread is stopped before its list is read, and one last reload() picks up
    // anything that is still there.
    polling.cancel();
    reader->reload();

    EXPECT_EQ(failed.load(), 0);
    const QStringList all = reader->getPendingFiles() + polling.getPendingFiles();
    EXPECT_EQ(all.size(), writers * savesEach);
    // The size alone could hide a loss made up by a repeat: 99 different paths with one of them
    // twice also make 100, but the set then has 99.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), writers * savesEach) << "no path twice";
}

TEST_F(HandOver, RelativePathsAreResolvedAgainstTheCurrentFolder)
{
    auto writer = quietWatcher();
    writer->addFile(QStringLiteral("sub/a.ykp"));
    writer->addFile(QStringLiteral("/abs/b.ycf"));
    // The path is made absolute in addFile() already, before any save, since the instance that
    // reads it may have another current folder.
    EXPECT_EQ(writer->getPendingFiles(), (QStringList{QDir::current().absoluteFilePath(QStringLiteral("sub/a.ykp")),
                                                      QStringLiteral("/abs/b.ycf")}));
}

TEST_F(HandOver, ThreadStopsWithoutBeingKilled)
{
    OpenLaterWatcher watcher;
    QSignalSpy killed(&watcher, &Task::sigTerminated);
    ASSERT_TRUE(watcher.isRunning());
    watcher.cancel();
    // Asked straight after cancel() without any wait, so cancel() itself has to last until the
    // thread has ended.
    EXPECT_TRUE(watcher.isFinished());
    EXPECT_EQ(killed.count(), 0);
}

} // namespace
