// Reading session files back: which file load picks, what each record version yields, what happens to
// damaged files, and which files load and clearOld may touch at all.

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include "testsupport/logrecords.h"

#include "figuretestutil.h"
#include "objectstreams.h"
#include "sessiontestsupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sessiontest;

// Each test starts with the session system switched on and the session files removed, and the
// files are removed again afterwards. The settings object is shared by the whole process, so a
// test that changes the switch has to put it back. Which file load picked is recognised by the
// project name inside it, which is why the tests give each written file its own name.
class SessionFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings::getInstance()->setValue(QStringLiteral("Sessions/Use session system"), true);
        removeSessionFiles();
    }
    void TearDown() override { removeSessionFiles(); }

    // Builds a project that is worth saving: it has a name and one composition called after it, so
    // named("a") holds the composition "a part".
    static ProjectPtr named(const QString& name)
    {
        auto project = projecttest::OpenProject::make();
        project->setProjectName(name);
        project->addComposition(projecttest::composition(name + QStringLiteral(" part")), false);
        return project;
    }
};

// All three files hold properly written sessions, so the name alone is the reason for the refusal.
// Text that is no number, such as "abc", counts as 0 and falls under the same rule as a real 0.
TEST_F(SessionFiles, onlyPositiveNumbersNameASession)
{
    figuretest::LogCapture log;
    writeSession(0, {named(QStringLiteral("zero"))});
    writeSession(-5, {named(QStringLiteral("minus"))});
    zokfiletest::writeFile(sessionPath(QStringLiteral(".zok2_session_abc")),
                           container(102, record(102, {{0, projecttest::written(*named(QStringLiteral("abc")))}})));

    PMSession session;
    EXPECT_FALSE(session.load(false));
    EXPECT_FALSE(session.load(true));
    EXPECT_TRUE(session.getProjects().isEmpty());
    // The message is expected once per load, so the full read and the count-only read together
    // give two.
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("Path is empty")).size(), 2);
    }
    EXPECT_EQ(sessionFiles().size(), 2) << "files that are not read are not deleted either";
}

TEST_F(SessionFiles, theLargerNumberIsRead)
{
    // The numbers are written out of order, and 999 comes last, so neither the order of writing
    // nor the file time can give the right answer. Comparing names as text would fail too: "999"
    // sorts after "1700000100", although it is the smallest number.
    writeSession(1700000000, {named(QStringLiteral("older"))});
    writeSession(1700000100, {named(QStringLiteral("newer")), named(QStringLiteral("second"))});
    writeSession(999, {named(QStringLiteral("oldest"))});

    PMSession session;
    ASSERT_TRUE(session.load(false));
    EXPECT_EQ(projectNames(session.getProjects()), (QStringList{QStringLiteral("newer"), QStringLiteral("second")}));
    EXPECT_EQ(session.getProjectsCount(), 2);
    // The session time comes from the record inside the file, not from the number in its name.
    EXPECT_EQ(session.getSessionTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    EXPECT_FALSE(session.isClosed());
    EXPECT_EQ(sessionFiles().size(), 3) << "a good read deletes nothing";
}

TEST_F(SessionFiles, countOnlyTakesTheCountAndBuildsNoProject)
{
    QList<StoredProject> stored;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        stored.append({0, projecttest::written(*named(name))});
    // The last two arguments are the completion mark and the closed mark; the closed mark is what
    // isClosed has to return below.
    writeSession(1700000000, 102, record(102, stored, true, true));

    PMSession session;
    // The session already holds an open project, so the empty list after the count-only read shows
    // that load drops what was there and not merely that it adds nothing.
    session.setProjects({named(QStringLiteral("open"))});
    ASSERT_TRUE(session.load(true));
    EXPECT_EQ(session.getProjectsCount(), 3);
    EXPECT_TRUE(session.getProjects().isEmpty());
    EXPECT_TRUE(session.isClosed());
    EXPECT_EQ(session.getSessionTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));

    // A count-only read leaves the file in place and the object usable, so the same session can go
    // on to read the projects in full.
    ASSERT_TRUE(session.load(false));
    EXPECT_EQ(projectNames(session.getProjects()), (QStringList{"a", "b", "c"}));
}

/// Every record version the reader knows, and what it yields.
TEST_F(SessionFiles, recordVersionsAndTheirProjects)
{
    const QByteArray current = projecttest::written(*named(QStringLiteral("current")));
    // Stored bytes of an older project version, because projecttest::written is used here for
    // current projects.
    const QByteArray v17 = projecttest::golden(QStringLiteral("project_v17.bin"));
    // formatVersion is the version given to the container, while the record in body carries its
    // own, and the two may differ: the second case puts a 101 record into a 102 container. A null
    // warning means that the log is not checked.
    struct Case
    {
        const char* what;
        int formatVersion;
        QByteArray body;
        bool loaded;
        int projects;
        const char* warning;
    };
    // Version 20 is the case to keep in mind: the record is sound but its projects cannot be
    // interpreted, so load succeeds with none of them and logs a warning. If it counted as
    // damaged, the file would be deleted. Version 1 carries no completion mark, and that absence
    // must not be taken for an incomplete save.
    const Case cases[] = {
        {"102 with types", 102, record(102, {{0, current}, {0, current}}), true, 2, nullptr},
        {"101 holds no types", 102, record(101, {{0, current}, {0, current}}), true, 2, nullptr},
        {"old 15 reads projects of 17", 15, oldRecord(15, {v17}), true, 1, nullptr},
        {"old 20 has no project version", 20, oldRecord(20, {v17, v17}), true, 0, "Unknown session format version"},
        {"old 1 has no mark", 1, oldRecord(1, {}), true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good file is not deleted by load, so without this the file count below would also
        // depend on the case before.
        removeSessionFiles();
        figuretest::LogCapture log;
        writeSession(1700000000, c.formatVersion, c.body);
        PMSession session;
        EXPECT_EQ(session.load(false), c.loaded);
        EXPECT_EQ(session.getProjects().size(), c.projects);
        // The count follows the projects that were really built: the version 20 record stores two,
        // yet the count is 0.
        EXPECT_EQ(session.getProjectsCount(), c.projects);
        for (const auto& project : session.getProjects()) {
            auto board = std::dynamic_pointer_cast<SwitchboardProject>(project);
            ASSERT_TRUE(board) << "every project is a switchboard project";
            EXPECT_TRUE(board->isModelViewVisible());
            EXPECT_EQ(project->getProjectType(), Project::SWITCHBOARD_PROJECT);
        }
        // The old records hold the stored version 17 project, which has a name of its own, so the
        // name is compared just for the current formats.
        if (c.formatVersion >= 100 && c.projects > 0) {
            EXPECT_EQ(session.getProjects().first()->getProjectName(), QStringLiteral("current"));
        }
        EXPECT_EQ(sessionFiles().size(), 1) << "a good file stays";
        if (c.warning && log.available()) {
            EXPECT_EQ(log.messages().filter(QString::fromLatin1(c.warning)).size(), 1);
        }
    }
}

/// A newest file that cannot be read whole is deleted and the next one read, whatever is wrong with
/// it; a count-only read judges the same way where it reads that far.
TEST_F(SessionFiles, damagedNewestFileIsDeletedAndTheNextRead)
{
    const QByteArray good = projecttest::written(*named(QStringLiteral("bad")));
    const QByteArray whole = container(102, record(102, {{0, good}}));
    struct Case
    {
        const char* what;
        QByteArray file;
        // True when the damage lies in what a count-only read has to go through: the container,
        // its frame, the count or an old record. False when it shows up only while projects are
        // built or the closing mark is checked.
        bool damagedForCountOnly;
    };
    QByteArray flipped = whole;
    // XOR with a value other than zero is sure to change the byte. Twenty bytes from the end lies
    // within the packed data, so the container header stays intact and the frame itself has to
    // reveal the damage.
    flipped[flipped.size() - 20] = char(flipped[flipped.size() - 20] ^ 0x5A);
    // For a 102 record the completion mark lies beyond what a count-only read looks at, so a false
    // mark goes unnoticed there. An old record marked incomplete is refused in both modes.
    const Case cases[] = {
        {"container cut short", whole.left(whole.size() - 9), true},
        {"container header only", whole.left(29), true},
        {"empty file", QByteArray(), true},
        {"damaged frame", flipped, true},
        {"project record cut short", container(102, record(102, {{0, good.left(good.size() / 2)}})), false},
        {"completion mark false", container(102, record(102, {{0, good}}, false)), false},
        {"project type unknown", container(102, record(102, {{7, good}})), false},
        {"complex project without its own block", container(102, record(102, {{1, good}})), false},
        {"count beyond the data",
         container(102, block(102,
                              [] {
                                  QByteArray b;
                                  QDataStream out(&b, QIODevice::WriteOnly);
                                  // Both numbers are 2147483647, the largest qint32, and no
                                  // project data follows. The reader has to notice that the
                                  // remaining bytes cannot hold so many, even when it is asked for
                                  // the count alone.
                                  out << QDateTime::currentDateTime() << false << qint32(0x7FFFFFFF)
                                      << qint32(0x7FFFFFFF);
                                  return b;
                              }())),
         true},
        {"old record cut in its list", container(23, oldRecord(23, {good, good}).left(60)), true},
        {"old record marked incomplete", container(23, oldRecord(23, {good}, false)), true},
        {"foreign container type",
         [&] {
             // The record in the frame is a good session, so the refusal has to come from the head
             // of the container, which is tagged as a composition file.
             zokfiletest::ContainerBytes c;
             c.tag = ZOKFile::typeTag(ZOKFile::CompositionFile);
             c.formatVersion = 107;
             c.hasRecord = true;
             c.frames = {ZOKFile::compress(record(102, {{0, good}}), 6)};
             return c.bytes();
         }(),
         true},
    };
    for (const bool countOnly : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (countOnly ? ", count only" : ""));
            removeSessionFiles();
            // Three files make the outcome exact: 1700000500 is the damaged newest, 1700000000 is
            // the one to fall back to, and 1600000000 must not be touched. Once the damaged file
            // is gone, two remain; if load went on past the first good file or cleaned up more,
            // the count would differ.
            writeSession(1700000000, {named(QStringLiteral("kept"))});
            ASSERT_TRUE(zokfiletest::writeFile(sessionPath(PMSession::fileName(1700000500)), c.file));
            writeSession(1600000000, {named(QStringLiteral("oldest"))});

            PMSession session;
            ASSERT_TRUE(session.load(countOnly));
            // A full read finds each of these damages. A count-only read finds the ones flagged in
            // the table, so "completion mark false" leaves all three files when only counting and
            // two after a full read.
            const bool damaged = !countOnly || c.damagedForCountOnly;
            if (damaged) {
                EXPECT_FALSE(QFile::exists(sessionPath(PMSession::fileName(1700000500))));
                EXPECT_EQ(sessionFiles().size(), 2);
            } else {
                EXPECT_EQ(sessionFiles().size(), 3) << "the count is read before the damage";
            }
            // A count-only read builds no projects, so there are no names to compare and the file
            // count above has to be enough.
            if (!countOnly) {
                EXPECT_EQ(projectNames(session.getProjects()), QStringList{QStringLiteral("kept")});
                EXPECT_TRUE(session.isComplete());
            }
        }
    }
}

// A newer program's session file is sound for that program: an older one reads the next file and leaves
// it, whether the record's oldest reader or the container itself is newer.
TEST_F(SessionFiles, newerProgramsSessionFileIsLeftAndTheNextRead)
{
    const QByteArray good = projecttest::written(*named(QStringLiteral("newer")));
    const int newer = PMSession::VERSION + 1; // its head names itself the oldest reader
    // Here the record has the current version and just the container is one version ahead, so the
    // decision has to be made before the record is opened. The other case is the reverse: a
    // container this program knows around a record that it does not.
    zokfiletest::ContainerBytes newerContainer;
    newerContainer.tag = ZOKFile::typeTag(ZOKFile::SessionFile);
    newerContainer.formatVersion = PMSession::VERSION;
    newerContainer.containerVersion = ZOKFile::CONTAINER_VERSION + 1;
    newerContainer.frames = {ZOKFile::compress(record(PMSession::VERSION, {{0, good}}), 6)};
    const struct
    {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"record whose oldest reader is newer", container(newer, record(newer, {{0, good}}))},
        {"newer container", newerContainer.bytes()},
    };
    for (const bool countOnly : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (countOnly ? ", count only" : ""));
            removeSessionFiles();
            writeSession(1700000000, {named(QStringLiteral("kept"))});
            const QString newerFile = sessionPath(PMSession::fileName(1700000500));
            ASSERT_TRUE(zokfiletest::writeFile(newerFile, c.file));

            zoktest::LogRecords log;
            PMSession session;
            ASSERT_TRUE(session.load(countOnly));
            // Comparing the bytes also catches a file that was rewritten under the same name,
            // which a check for existence would miss.
            EXPECT_EQ(zokfiletest::readFile(newerFile), c.file) << "the newer program's file is left as it was";
            EXPECT_EQ(sessionFiles().size(), 2);
            // The warning has to name the file and come once per load; a second one would mean
            // that the file was examined twice.
            EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("written by a newer program version: ") + newerFile), 1);
            if (!countOnly)
                EXPECT_EQ(projectNames(session.getProjects()), QStringList{QStringLiteral("kept")});
        }
    }
    // Alone it is no session to offer, and it still stays.
    removeSessionFiles();
    const QString alone = sessionPath(PMSession::fileName(1700000900));
    ASSERT_TRUE(zokfiletest::writeFile(alone, container(newer, record(newer, {{0, good}}))));
    PMSession session;
    EXPECT_FALSE(session.load(true));
    EXPECT_TRUE(QFile::exists(alone));
}

// The newer program reads the session file with the largest number: what this program writes while a
// newer program's file is left in place goes below it, and clearing old files never takes it, however
// many of this program's own files are newer.
TEST_F(SessionFiles, aNewerProgramsSessionIsNeitherShadowedNorClearedByThisOne)
{
    const int newer = PMSession::VERSION + 1;
    const QByteArray newerFile =
        container(newer, record(newer, {{0, projecttest::written(*named(QStringLiteral("newer work")))}}));
    // Written an hour ago: this program's clock now gives larger numbers.
    const qint64 newerNumber = QDateTime::currentSecsSinceEpoch() - 3600;
    const QString newerPath = sessionPath(PMSession::fileName(newerNumber));
    // Takes the digits after the last underscore, so ".zok2_session_1700000000" gives 1700000000,
    // and sorts them as numbers. The last entry is therefore the file that a program choosing the
    // largest number would open.
    const auto numbers = [] {
        QList<qint64> list;
        for (const QString& name : sessionFiles())
            list << name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toLongLong();
        std::sort(list.begin(), list.end());
        return list;
    };

    writeSession(1700000000, {named(QStringLiteral("kept"))});
    ASSERT_TRUE(zokfiletest::writeFile(newerPath, newerFile));
    // Five starts of this program, each reading the session, clearing old files and writing its own.
    for (int start = 0; start < 6; ++start) {
        SCOPED_TRACE(start);
        PMSession page;
        ASSERT_TRUE(page.load(true));
        EXPECT_GE(page.clearOld(86400, 5), 0);
        auto writer = std::make_shared<PMSession>();
        writer->setProjects({named(QStringLiteral("run %1").arg(start))});
        const QString written = writer->save();
        ASSERT_FALSE(written.isEmpty());
        EXPECT_EQ(zokfiletest::readFile(newerPath), newerFile);
        // The clock is about 3600 seconds ahead of newerNumber, so a save that simply used the
        // current time would land above the newer file and hide it. The number that save picks has
        // to stay below newerNumber.
        EXPECT_EQ(numbers().last(), newerNumber) << "the newer program still finds its own file first";
        // This program still reads its own newest work.
        PMSession next;
        // Load has to pass over the newer program's file at the top and take the largest number
        // below it. So each save must also get a larger number than the runs before it, or an
        // earlier run would be read here.
        ASSERT_TRUE(next.load(false));
        EXPECT_EQ(projectNames(next.getProjects()), QStringList{QStringLiteral("run %1").arg(start)});
    }

    // Own files that an earlier run wrote above it do not push it out of the newest either.
    removeSessionFiles();
    ASSERT_TRUE(zokfiletest::writeFile(sessionPath(PMSession::fileName(1700000100)), newerFile));
    for (qint64 n = 1700000200; n <= 1700000800; n += 100)
        writeSession(n, {named(QStringLiteral("own %1").arg(n))});
    PMSession page;
    // Seven own files, 1700000200 to 1700000800, with five to keep: 200 and 300 at the end of the
    // range go, which makes two. The newer program's file has the smallest number of all eight,
    // yet it is neither deleted nor counted among the five.
    EXPECT_EQ(page.clearOld(86400, 5), 2);
    EXPECT_EQ(numbers(), (QList<qint64>{1700000100, 1700000400, 1700000500, 1700000600, 1700000700, 1700000800}));
}

// One file is shorter than a container header and the other is filler text. Load has to work
// through both, delete each one and then report that there is no session, instead of stopping at
// the first failure.
TEST_F(SessionFiles, onlyDamagedFilesLeaveNoSessionAndNoFile)
{
    ASSERT_TRUE(zokfiletest::writeFile(sessionPath(PMSession::fileName(10)), "ZOK2"));
    ASSERT_TRUE(zokfiletest::writeFile(sessionPath(PMSession::fileName(20)), QByteArray(100, 'x')));
    PMSession session;
    EXPECT_FALSE(session.load(false));
    EXPECT_TRUE(sessionFiles().isEmpty());
}

// The file on disk is good, so the switch is the only reason for load to return false.
TEST_F(SessionFiles, sessionSystemOffReadsNothing)
{
    writeSession(1700000000, {named(QStringLiteral("kept"))});
    Settings::getInstance()->setValue(QStringLiteral("Sessions/Use session system"), false);
    PMSession session;
    // EXPECT does not leave the test when it fails, so the line that switches the session system
    // back on still runs. ASSERT would skip it.
    EXPECT_FALSE(session.load(false));
    Settings::getInstance()->setValue(QStringLiteral("Sessions/Use session system"), true);
    EXPECT_TRUE(session.getProjects().isEmpty());
}

TEST_F(SessionFiles, clearOldKeepsTheNewestFiles)
{
    // keep is the number of files that clearOld may leave, deleted is the result it has to return,
    // and left holds the names that must remain, extra names included.
    struct Case
    {
        QList<qint64> numbers;
        QStringList extraNames;
        int keep;
        int deleted;
        QStringList left;
    };
    auto names = [](std::initializer_list<qint64> numbers) {
        QStringList list;
        for (const qint64 n : numbers)
            list << PMSession::fileName(n);
        return list;
    };
    // In the first case seven files with five to keep lose 10 and 20, whatever order they were
    // created in. Exactly five files, or fewer, lose none, and a keep of 0 removes all that have a
    // proper number.
    const Case cases[] = {
        {{10, 70, 20, 60, 30, 50, 40}, {}, 5, 2, names({30, 40, 50, 60, 70})},
        {{10, 20, 30, 40, 50}, {}, 5, 0, names({10, 20, 30, 40, 50})},
        {{10, 20}, {}, 5, 0, names({10, 20})},
        {{}, {}, 5, 0, {}},
        {{10, 20, 30}, {}, 0, 3, {}},
        // "0005" counts as 5 but does not read back from it, so it stays.
        {{10, 20, 30, 40, 50, 60},
         {QStringLiteral(".zok2_session_0005")},
         5,
         1,
         names({20, 30, 40, 50, 60}) + QStringList{QStringLiteral(".zok2_session_0005")}},
        // A name without a number counts as 0.
        {{10, 20}, {QStringLiteral(".zok2_session_x")}, 1, 1, names({20}) + QStringList{".zok2_session_x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        removeSessionFiles();
        // The content "s" is no readable session, so clearOld has to choose by name and number and
        // cannot depend on opening the files.
        for (const qint64 n : c.numbers)
            zokfiletest::writeFile(sessionPath(PMSession::fileName(n)), "s");
        for (const QString& name : c.extraNames)
            zokfiletest::writeFile(sessionPath(name), "s");
        PMSession session;
        EXPECT_EQ(session.clearOld(86400, c.keep), c.deleted);
        QStringList left =
            QDir(System::getSessionPath()).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden);
        // Both lists are sorted as text before comparing, so the order in which the folder or the
        // table gives the names does not matter.
        left.sort();
        QStringList expected = c.left;
        expected.sort();
        EXPECT_EQ(left, expected);
    }
}

/// Session files are what a recovery after a power cut or a reboot reads: they go to the private
/// per-user state folder on disk, not to the runtime folder (a memory file system on desktops).
TEST_F(SessionFiles, sessionFilesStayOnDiskInThePrivateStateFolder)
{
    auto session = std::make_shared<PMSession>();
    // The expected folder is built from the environment, so XDG_STATE_HOME has to be set before
    // the test runs.
    const QString stateFolder = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME")) + QStringLiteral("/zok2");
    EXPECT_EQ(session->getFolder(), stateFolder);
    EXPECT_EQ(session->getFolder(), System::getSessionPath());
    const QFileInfo folder(stateFolder);
    EXPECT_EQ(folder.ownerId(), ::geteuid());
    // Only the group and other bits are masked out and compared with an empty set; the owner's own
    // rights are left open.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    session->setProjects({named(QStringLiteral("saved"))});
    const QString path = session->save();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder.absoluteFilePath());
    EXPECT_EQ(QDir(stateFolder).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()})
        << "the sibling file the container wrote through is gone";
    EXPECT_TRUE(QDir(System::getTempPath())
                    .entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden)
                    .isEmpty())
        << "nothing in the runtime folder";
    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    EXPECT_EQ(projectNames(reader.getProjects()), QStringList{QStringLiteral("saved")});
}

/// Files planted by someone else: a link to a good session elsewhere and another user's file are
/// neither read nor deleted; the user's own older file is the one read.
TEST_F(SessionFiles, plantedSessionFilesAreNeitherReadNorDeleted)
{
    QTemporaryDir elsewhere;
    const QString target = writeSession(1900000000, {named(QStringLiteral("planted"))}, elsewhere.path());
    // The planted names all have larger numbers than the user's own file: 1900000001, 1900000000
    // and 1800000000 against 1700000000. Load meets them first and has to go on past each one.
    const QString link = sessionPath(PMSession::fileName(1900000000));
    ASSERT_TRUE(QFile::link(target, link));
    const QString danglingLink = sessionPath(PMSession::fileName(1900000001));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("missing")), danglingLink));
    writeSession(1700000000, {named(QStringLiteral("own"))});

    // Another user's file, damaged so that reading it would delete it.
    const QString foreign = sessionPath(PMSession::fileName(1800000000));
    bool haveForeign = false;
    // Giving a file to another owner takes root rights. Without them, or if chown fails,
    // haveForeign stays false and the checks on that file are skipped.
    if (::geteuid() == 0) {
        ASSERT_TRUE(zokfiletest::writeFile(foreign, "damaged"));
        haveForeign = ::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0;
    }

    PMSession session;
    ASSERT_TRUE(session.load(false));
    EXPECT_EQ(projectNames(session.getProjects()), QStringList{QStringLiteral("own")});
    // isSymLink looks at the link itself. QFile::exists follows it and would report the dangling
    // link as missing although it is still there.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(danglingLink).isSymLink());
    if (haveForeign) {
        EXPECT_TRUE(QFile::exists(foreign));
    }

    // With nothing to keep, each file that clearOld accepts as its own is deleted. A result of 1
    // shows that the links and the other user's file were not counted either.
    EXPECT_EQ(session.clearOld(86400, 0), 1) << "only the own file goes";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(danglingLink).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    if (haveForeign) {
        EXPECT_TRUE(QFile::exists(foreign));
    } else {
        std::cout << "[ INFO ] not run as root: the other user's file was not planted" << std::endl;
    }
    // Now that the own file is gone, what is left under session names is planted, and load must
    // report no session instead of falling back to one of those.
    EXPECT_FALSE(session.load(false));
    // Removing a link takes away the link and not its target. The planted files are cleared by
    // hand here so that a later test does not find them.
    QFile::remove(link);
    QFile::remove(danglingLink);
    QFile::remove(foreign);
}

/// A save whose copy cannot be made (a sheet showing a scheme that is not in its project cannot be
/// stored) names no file and leaves the previous one as it was; nothing half-written stays behind.
TEST_F(SessionFiles, saveThatCannotWriteReturnsNothingAndKeepsTheOldFile)
{
    const QString old = writeSession(1000, {named(QStringLiteral("previous"))});
    const QByteArray oldBytes = zoktest::readFile(old);

    auto broken = projecttest::OpenProject::make();
    auto unstorable = std::make_shared<Sheet>(broken.get(), 0);
    // The scheme is created on the spot and never added to the project, which is what makes the
    // sheet impossible to store.
    unstorable->addComponent(std::make_shared<ElectricSchemeProjection>(std::make_shared<ElectricScheme>()));
    broken->addSheet(unstorable);
    auto session = std::make_shared<PMSession>();
    // The sound project comes first, so the failure appears after one project could already be
    // copied. The save still has to fail as a whole and not write a session with just the first
    // one.
    session->setProjects({named(QStringLiteral("fine")), broken});
    EXPECT_TRUE(session->save().isEmpty());

    // A folder that cannot be made: below a plain file.
    QTemporaryDir dir;
    ASSERT_TRUE(zokfiletest::writeFile(dir.filePath(QStringLiteral("file")), "x"));
    session->setProjects({named(QStringLiteral("fine"))});
    // A folder cannot be created below a plain file, even by root, so this fails on any account,
    // unlike a folder with its write permission removed. The broken project has been replaced,
    // which leaves the folder as the only cause.
    session->setFolder(dir.filePath(QStringLiteral("file/sessions")));
    EXPECT_TRUE(session->save().isEmpty());

    // The old file must be the only one left, so neither a partial session nor a temporary file
    // from the two failed saves may remain.
    EXPECT_EQ(QDir(System::getSessionPath()).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden),
              QStringList{PMSession::fileName(1000)});
    EXPECT_EQ(zoktest::readFile(old), oldBytes);
    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    EXPECT_EQ(projectNames(reader.getProjects()), QStringList{QStringLiteral("previous")});
}

// ---- Robustness: damaged records read directly, and damaged files through load.

TEST_F(SessionFiles, damagedRecordsAreReadErrorsOrIncomplete)
{
    const QByteArray good = record(102, {{0, projecttest::written(*named(QStringLiteral("a")))},
                                         {0, projecttest::written(*named(QStringLiteral("b")))}});
    int accepted = 0;
    // The damaged bytes go straight into a session object without passing through load, so no file
    // is involved and the reader alone is tested. Being refused is fine; claiming to be complete
    // with fewer projects than counted is not.
    objectstest::feedDamaged(good, [&](const QByteArray& bytes) {
        PMSession session;
        objectstest::readBytes(session, bytes, 102);
        // Whatever reads without an error is either whole or marked incomplete.
        if (session.isComplete()) {
            ++accepted;
            EXPECT_EQ(session.getProjects().size(), session.getProjectsCount());
        }
    });
    // Without this the test would also pass if the reader refused all inputs and the check inside
    // never ran.
    EXPECT_GT(accepted, 0);

    const QByteArray old = oldRecord(15, {projecttest::golden(QStringLiteral("project_v17.bin"))});
    // Nothing is compared for the old format: it is enough that reading the damaged bytes returns.
    objectstest::feedDamaged(
        old,
        [](const QByteArray& bytes) {
            PMSession session;
            objectstest::readBytes(session, bytes, 15);
        },
        200);
}

TEST_F(SessionFiles, damagedSessionFilesAreDeletedAndTheNextRead)
{
    const QByteArray good = container(102, record(102, {{0, projecttest::written(*named(QStringLiteral("bad")))}}));
    const QString damagedPath = sessionPath(PMSession::fileName(1700000500));
    // The fixed seed gives the same damaged inputs on each run, so the index reported by
    // SCOPED_TRACE leads back to the same bytes.
    std::mt19937 random(29);
    QList<QByteArray> inputs;
    // The step grows with the length: 0, 1, 2 and so on up to 8, then 10, 12, 14, 16, 19. Cuts are
    // dense in the header and sparse further on, and the loop stops before the full size, so each
    // input really is cut short.
    for (int length = 0; length < good.size(); length += 1 + length / 8)
        inputs.append(good.left(length));
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes = good;
        const int at = int(random() % unsigned(bytes.size()));
        // The value is between 1 and 255 and never 0, so the chosen byte is sure to change.
        bytes[at] = char(bytes[at] ^ char(1 + random() % 255));
        inputs.append(bytes);
    }
    // Written once, before the loop: this file has to survive all the rounds, because each of them
    // may need it as the fallback.
    writeSession(1700000000, {named(QStringLiteral("kept"))});
    for (int i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(zokfiletest::writeFile(damagedPath, inputs.at(i)));
        PMSession session;
        ASSERT_TRUE(session.load(false));
        const QStringList names = projectNames(session.getProjects());
        // Two outcomes are allowed. Either the file was judged damaged, is gone and "kept" was
        // read, or it is still there and gave one complete project. Keeping the file while reading
        // the other one, or deleting it without a fallback, fails.
        if (QFile::exists(damagedPath)) {
            // A change the reader cannot see (inside a name) leaves a whole, readable file.
            EXPECT_EQ(names.size(), 1);
            EXPECT_TRUE(session.isComplete());
        } else {
            EXPECT_EQ(names, QStringList{QStringLiteral("kept")});
        }
    }
}

TEST(SessionNames, numbersAndOldProjectVersions)
{
    EXPECT_EQ(PMSession::fileName(1700000000), QStringLiteral(".zok2_session_1700000000"));
    EXPECT_EQ(PMSession::sessionNumber(QStringLiteral(".zok2_session_1700000000")), 1700000000);
    // A negative number is read as it stands and not turned into 0; load is what refuses it, since
    // it accepts positive numbers only.
    EXPECT_EQ(PMSession::sessionNumber(QStringLiteral(".zok2_session_-5")), -5);
    // Digits followed by other text count as 0 and not as 12, so a file with such an ending is not
    // taken for session 12.
    EXPECT_EQ(PMSession::sessionNumber(QStringLiteral(".zok2_session_12.zok2save-ab")), 0);
    EXPECT_EQ(PMSession::sessionNumber(QStringLiteral(".zok2_session_")), 0);
    // Pairs of an old session version and the version of the projects inside it. -1 means that no
    // project version is known, as with the version 20 record above, which loads without projects.
    // The values sit at the edges of the ranges: 17 still maps to 19 while 18 has none, and 25
    // maps to itself while 26 has none.
    const QList<QPair<int, int>> versions = {{1, 4},   {2, 4},   {3, 5},   {17, 19}, {18, -1},
                                             {22, -1}, {23, 23}, {25, 25}, {26, -1}, {99, -1}};
    for (const auto& v : versions)
        EXPECT_EQ(PMSession::projectDataVersionOf(v.first), v.second) << v.first;
}

} // namespace
