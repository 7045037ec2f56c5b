// ZOK2's batch DXF export as a build server runs it: a child process with the offscreen platform and
// no display at all. It runs from a copy of the program folder whose "ZOK2_er" is a stub that records
// every start, and with the previous session marked as ended badly, so that an error-report program
// started by any path would show. The sample solution (real compositions from the starter library, a
// sheet with views, dimensions, a description and a table) and a project of plain text sheets go in.

#include "mainframeopensupport.h"

#include "core/model/projects/pmsession.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "io/files/basefile.h"
#include "runner/openlaterwatcher.h"
#include "runner/tests/runnertestsupport.h"
#include "system/application.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <BRepPrimAPI_MakeBox.hxx>

#include <sys/file.h>

namespace {

constexpr int CHILD_TIMEOUT_MS = 240000;
/// The address space the program is given where a test shows that a file costs it no memory of its
/// own: a sound export of the sample solution fits in 700 MiB, and the small projects of these tests
/// in less.
constexpr qint64 ADDRESS_SPACE_CAP = qint64(2) << 30;

/// ZOK2 and its translations copied into a folder of their own, beside a stub "ZOK2_er" that leaves
/// a file for each start.
class ProgramCopy
{
public:
    ProgramCopy() : folder(zoktest::sandboxRoot() + QStringLiteral("/programs-XXXXXX"))
    {
        const QDir built(QStringLiteral(ZOK2_PROGRAM_DIR));
        const QString program = path(QStringLiteral("ZOK2"));
        ok = QFile::copy(built.absoluteFilePath(QStringLiteral("ZOK2")), program) &&
             QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        QFile stub(stubPath());
        ok = ok && stub.open(QIODevice::WriteOnly) && stub.write("#!/bin/sh\n: > \"$0.started.$$\"\n") > 0;
        stub.close();
        ok = ok && QFile::setPermissions(stubPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ok = ok && QDir(folder.path()).mkdir(QStringLiteral("lang"));
        QDirIterator lang(built.absoluteFilePath(QStringLiteral("lang")), QDir::Files);
        while (ok && lang.hasNext()) {
            const QString source = lang.next();
            ok = QFile::copy(source, path(QStringLiteral("lang/") + QFileInfo(source).fileName()));
        }
    }

    bool isReady() const { return ok && folder.isValid(); }
    QString path(const QString& name) const { return QDir(folder.path()).absoluteFilePath(name); }
    QString stubPath() const { return path(QStringLiteral("ZOK2_er")); }

    /// Whether the stub was never started: no file of a start and no stub still running. A program
    /// that starts it has executed it before it ends, so once ZOK2 has ended this is final.
    bool reportProgramNeverStarted() const
    {
        if (!QDir(folder.path()).entryList({QStringLiteral("ZOK2_er.started.*")}, QDir::Files).isEmpty())
            return false;
        const QByteArray stub = QFile::encodeName(stubPath());
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(stub))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir folder;
    bool ok = false;
};

class BatchExportHeadless : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programs.isReady());
        // A session that ended badly: the interactive start would now start the report program.
        settings.set("System.Last session close ok", false);
        settings.set("System.Last session ended with error report", false);
        settings.set("MOVREL_PROGRAM_RESTART", false);
        settings.set("Update/The frequency of update check", runnertest::updateCheckNever());
        settings.set("Library/Data base dir", QStringLiteral(ZOK2_PROGRAM_DIR "/db"));
        Settings::getInstance()->sync();
        QFile::remove(System::getLockFilePath());
        QFile::remove(OpenLaterWatcher::getHandOverPath());
    }
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(CHILD_TIMEOUT_MS);
        }
    }

    /// The program's exit code, or -1000 when it did not end by itself within limitMs.
    int run(const QStringList& arguments, int limitMs = CHILD_TIMEOUT_MS,
            const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder());
        child.start(programs.path(QStringLiteral("ZOK2")), arguments);
        if (!child.waitForStarted(CHILD_TIMEOUT_MS) || !child.waitForFinished(limitMs) ||
            child.exitStatus() != QProcess::NormalExit)
            return -1000;
        output = QString::fromUtf8(child.readAllStandardOutput());
        errors = QString::fromUtf8(child.readAllStandardError());
        return child.exitCode();
    }

    QString folder() const { return QFileInfo(files.path(QStringLiteral("x"))).absolutePath(); }

    /// A switchboard project file with that many sheets, each holding a text.
    QString textProject(const QString& name, int sheets)
    {
        const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QFileInfo(name).baseName());
        for (int i = 0; i < sheets; ++i) {
            auto sheet = std::make_shared<Sheet>(made.get(), 4);
            sheet->addComponent(
                std::make_shared<TextSheet>(QStringLiteral("Plan %1").arg(i), QFont(), QColor(Qt::black)));
            made->addSheet(sheet);
        }
        return files.write(name, ZOKFile::ProjectFile, opentest::body(made));
    }

    /// A switchboard project's body of one text sheet and the compositions.
    static QByteArray projectOf(const QList<CompositionPtr>& compositions)
    {
        const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Damaged"));
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Plan"), QFont(), QColor(Qt::black)));
        made->addSheet(sheet);
        for (const CompositionPtr& composition : compositions)
            made->addComposition(composition, false);
        return opentest::body(made);
    }

    /// The sample solution as the build installed it, under another name.
    QString sampleCopy(const QString& name)
    {
        const QString target = files.path(name);
        QDirIterator samples(QStringLiteral(ZOK2_PROGRAM_DIR "/solutions"), {QStringLiteral("project.ykp")},
                             QDir::Files, QDirIterator::Subdirectories);
        return samples.hasNext() && QFile::copy(samples.next(), target) ? target : QString();
    }

    static QStringList dumps()
    {
        return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
    }

    QStringList dxfFiles() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    }

    QByteArray report() const
    {
        return opentest::Files::read(QDir(folder()).filePath(QStringLiteral("dxfExportReport.txt")));
    }

    ProgramCopy programs;
    zoktest::SettingsScope settings;
    opentest::Files files;
    runnertest::CappedProcess child;
    QString output;
    QString errors;
};

TEST_F(BatchExportHeadless, writesOneAuditedDxfPerSheetWithoutADisplayAndLeavesAnEmptyReport)
{
    const QString board = sampleCopy(QStringLiteral("board.ykp"));
    const QString plan = textProject(QStringLiteral("plan.ykp"), 2);
    ASSERT_FALSE(board.isEmpty());
    ASSERT_FALSE(plan.isEmpty());
    const QByteArray boardBytes = opentest::Files::read(board);

    ASSERT_EQ(run({QStringLiteral("--exportToDxf"), QStringLiteral("board.ykp"), plan}), 0)
        << output.toStdString() << errors.toStdString();

    EXPECT_EQ(dxfFiles(),
              (QStringList{QStringLiteral("board.dxf"), QStringLiteral("plan.dxf"), QStringLiteral("plan1.dxf")}));
    for (const QString& name : dxfFiles()) {
        SCOPED_TRACE(name.toStdString());
        int exitCode = -1;
        const QString audit =
            sheetdxftest::runPython(sheetdxftest::auditScript, {QDir(folder()).filePath(name)}, &exitCode);
        EXPECT_EQ(exitCode, 0) << audit.toStdString();
    }
    // The sample's views were drawn from its compositions: thousands of edges, not an empty frame.
    int exitCode = -1;
    const QString lines = sheetdxftest::runPython(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print(sum(1 for e in doc.modelspace() if e.dxftype() == "LINE"))
)",
                                                  {QDir(folder()).filePath(QStringLiteral("board.dxf"))}, &exitCode);
    EXPECT_EQ(exitCode, 0) << lines.toStdString();
    EXPECT_GT(lines.trimmed().toInt(), 1000) << lines.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("dxfExportReport.txt"))));
    EXPECT_EQ(report(), QByteArray()) << "nothing is missing: the report lists nothing, not even a heading";
    EXPECT_EQ(opentest::Files::read(board), boardBytes);
    EXPECT_FALSE(output.contains(QStringLiteral("Running ER!"))) << output.toStdString();
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

TEST_F(BatchExportHeadless, aFileThatCannotBeExportedIsALineOnStandardErrorAndANonZeroExit)
{
    const QString plan = textProject(QStringLiteral("plan.ykp"), 1);
    ASSERT_FALSE(plan.isEmpty());
    const QByteArray whole = opentest::Files::read(plan);
    const QString broken = files.writeRaw(QStringLiteral("broken.ykp"), whole.left(whole.size() / 2));

    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), broken, plan}), 1) << output.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("ZOK2: %1: ").arg(broken))) << errors.toStdString();
    EXPECT_EQ(dxfFiles(), QStringList{QStringLiteral("plan.dxf")}) << "the other file is still exported";
    EXPECT_TRUE(QString::fromUtf8(report()).contains(broken));
    EXPECT_TRUE(programs.reportProgramNeverStarted());

    const QString missing = files.path(QStringLiteral("missing.ykp"));
    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), missing}), 1) << output.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("ZOK2: Unknown command: \"%1\"").arg(missing))) << errors.toStdString();
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

// The user's own window of the same profile holds the single-instance lock: the export runs beside it,
// hands it nothing and leaves its session's marks, recent list and files alone.
TEST_F(BatchExportHeadless, besideARunningWindowTheExportRunsOnItsOwnAndHandsNothingOver)
{
    const QString plan = textProject(QStringLiteral("plan.ykp"), 1);
    ASSERT_FALSE(plan.isEmpty());
    QFile lock(Application::getInstanceLockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0) << "as the window holds it";
    ASSERT_TRUE(Application::isRunning());
    // What the window's own start wrote.
    settings.set("System.Last session close ok", false);
    settings.set("System.Last session ended with error report", true);
    settings.set("LAST OPENED PROJECTS", QStringList{QStringLiteral("/somewhere/else.ykp")});
    Settings::getInstance()->sync();
    const QString windowTemporary = BaseFile::getTemporaryFilesFolder() + QStringLiteral("/in-use.tmp");
    ASSERT_TRUE(QDir().mkpath(BaseFile::getTemporaryFilesFolder()));
    ASSERT_TRUE(zokfiletest::writeFile(windowTemporary, "window's"));
    const QStringList dumpsBefore = dumps();

    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), plan}), 0) << output.toStdString() << errors.toStdString();

    EXPECT_EQ(dxfFiles(), QStringList{QStringLiteral("plan.dxf")});
    EXPECT_FALSE(QFile::exists(OpenLaterWatcher::getHandOverPath())) << "no file handed to the window";
    EXPECT_EQ(dumps(), dumpsBefore) << "no crash dump";
    EXPECT_TRUE(QFile::exists(windowTemporary)) << "the window's temporary files stay";
    Settings::getInstance()->sync();
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_TRUE(
        Settings::getInstance()->getValue(QStringLiteral("System.Last session ended with error report")).toBool());
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("LAST OPENED PROJECTS")).toStringList(),
              QStringList{QStringLiteral("/somewhere/else.ykp")});
    EXPECT_TRUE(programs.reportProgramNeverStarted());
    ::flock(lock.handle(), LOCK_UN);
}

// A window ended by SIGTERM left a session to restore: that question is the window's next start's, not
// the export's, which neither asks nor touches the session.
TEST_F(BatchExportHeadless, aSessionLeftToRestoreIsNeitherAskedAboutNorTouched)
{
    const QString plan = textProject(QStringLiteral("plan.ykp"), 1);
    ASSERT_FALSE(plan.isEmpty());
    settings.set("Sessions/Use session system", true);
    settings.set("System.Last session close ok", false);
    settings.set("System.Last session ended with error report", true);
    Settings::getInstance()->sync();
    auto session = std::make_shared<PMSession>();
    session->setProjects({opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Unsaved"))});
    const QString left = session->save();
    ASSERT_FALSE(left.isEmpty());
    const QByteArray leftBytes = opentest::Files::read(left);
    const QStringList sessionsBefore =
        QDir(System::getSessionPath()).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden);

    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), plan}, 120000), 0) << output.toStdString() << errors.toStdString();

    EXPECT_EQ(dxfFiles(), QStringList{QStringLiteral("plan.dxf")});
    EXPECT_EQ(opentest::Files::read(left), leftBytes);
    EXPECT_EQ(QDir(System::getSessionPath()).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden),
              sessionsBefore)
        << "no session of the export's own";
    Settings::getInstance()->sync();
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_TRUE(
        Settings::getInstance()->getValue(QStringLiteral("System.Last session ended with error report")).toBool());
    QFile::remove(left);
}

// A damaged library file would make the interactive program ask; the export names it on standard error,
// exports what the other libraries give and fails, within a bounded time.
TEST_F(BatchExportHeadless, aDamagedLibraryIsNamedOnStandardErrorAndFailsTheRun)
{
    const QString board = sampleCopy(QStringLiteral("board.ykp"));
    ASSERT_FALSE(board.isEmpty());
    const QDir built(QStringLiteral(ZOK2_PROGRAM_DIR "/db"));
    const QByteArray equipment = opentest::Files::read(built.filePath(QStringLiteral("starter_equipment.ydb")));
    ASSERT_GT(equipment.size(), 1000);
    QByteArray flipped = equipment;
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x5a);
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one byte flipped", flipped},
        {"cut in half", equipment.left(equipment.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir library(zoktest::sandboxRoot() + QStringLiteral("/db-XXXXXX"));
        ASSERT_TRUE(library.isValid());
        for (const QString& name : built.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath(name), QDir(library.path()).filePath(name)));
        const QString damaged = QDir(library.path()).filePath(QStringLiteral("starter_equipment.ydb"));
        ASSERT_TRUE(QFile::remove(damaged));
        ASSERT_TRUE(zokfiletest::writeFile(damaged, c.bytes));
        settings.set("Library/Data base dir", library.path());
        settings.set("Library/Bonds type file path", QDir(library.path()).filePath(QStringLiteral("bonds.ycb")));
        settings.set("Library/Show information about errors", true);
        Settings::getInstance()->sync();

        EXPECT_EQ(run({QStringLiteral("--exportToDxf"), board}, 60000), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("starter_equipment"))) << errors.toStdString();
        EXPECT_TRUE(programs.reportProgramNeverStarted());
    }
}

// A read that never ends (as a file that keeps the modelling kernel busy does) costs its file: a line on
// standard error, the other files exported, and the process ends although the read's thread does not.
TEST_F(BatchExportHeadless, aReadThatNeverEndsIsALineAndTheRunStillEnds)
{
    const QString plan = textProject(QStringLiteral("plan.ykp"), 1);
    ASSERT_FALSE(plan.isEmpty());
    const QString stalled = files.path(QStringLiteral("read-stalled"));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("ZOK2_TEST_STALL_PROJECT_READ"), stalled);
    extra.insert(QStringLiteral("ZOK2_BATCH_FILE_LIMIT_S"), QStringLiteral("2"));

    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), plan}, 180000, extra), 1) << errors.toStdString();

    EXPECT_TRUE(QFile::exists(stalled)) << "the read did stall";
    EXPECT_TRUE(errors.contains(QStringLiteral("ZOK2: %1: the read did not end within 2 s").arg(plan)))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("it ends at once"))) << errors.toStdString();
    EXPECT_TRUE(dxfFiles().isEmpty());
}

// A view the kernel does not finish drawing (as a projection looping on a damaged stored shape would)
// fails its sheet's refresh: a line naming the sheet, the sheet under its heading in the report, the
// other sheets written as they are, and a non-zero exit, although the projection's thread never ends.
TEST_F(BatchExportHeadless, aSheetWhoseViewsAreNotDrawnInTimeIsNamedTheOthersAreWrittenAndTheRunFails)
{
    const QString board = sampleCopy(QStringLiteral("board.ykp"));
    const QString plan = textProject(QStringLiteral("plan.ykp"), 2);
    ASSERT_FALSE(board.isEmpty());
    ASSERT_FALSE(plan.isEmpty());
    const QString stalled = files.path(QStringLiteral("projection-stalled"));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("ZOK2_TEST_STALL_PROJECTION"), stalled);

    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), board, plan}, CHILD_TIMEOUT_MS, extra), 1)
        << output.toStdString() << errors.toStdString();

    EXPECT_TRUE(QFile::exists(stalled)) << "the projection did stall";
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList named = lines.filter(QStringLiteral("ZOK2: %1: sheet \"").arg(board));
    ASSERT_FALSE(named.isEmpty()) << errors.toStdString();
    for (const QString& line : named)
        EXPECT_TRUE(line.contains(QStringLiteral("did not finish the projection"))) << line.toStdString();
    EXPECT_EQ(named.size(), QSet<QString>(named.begin(), named.end()).size()) << "each problem once";
    EXPECT_TRUE(lines.filter(plan).isEmpty()) << errors.toStdString();
    const QString reported = QString::fromUtf8(report());
    EXPECT_TRUE(reported.startsWith(
        QString::fromUtf8("Arkusze, których nie udało się odświeżyć (zapisane bez odświeżenia):\n")))
        << reported.toStdString();
    EXPECT_TRUE(reported.contains(board + QStringLiteral(": "))) << reported.toStdString();
    EXPECT_FALSE(reported.contains(plan)) << reported.toStdString();

    EXPECT_EQ(dxfFiles(),
              (QStringList{QStringLiteral("board.dxf"), QStringLiteral("plan.dxf"), QStringLiteral("plan1.dxf")}));
    for (int i = 0; i < 2; ++i) {
        const QString name = i == 0 ? QStringLiteral("plan.dxf") : QStringLiteral("plan1.dxf");
        int exitCode = -1;
        const QString texts = sheetdxftest::runPython(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("|".join(e.dxf.text for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT")))
)",
                                                      {QDir(folder()).filePath(name)}, &exitCode);
        EXPECT_EQ(exitCode, 0) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Plan %1").arg(i)))
            << name.toStdString() << ": " << texts.toStdString();
    }
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

// A composition block damaged in each of three ways, and a model holding a shape that would run the
// kernel away (a compound doubling the level below 60 times, a trimmed curve's NaN parameter): each
// file's DXF of the rest is written, each damaged part is one line naming it, and the run exits 1.
TEST_F(BatchExportHeadless, aDamagedPartIsALineNamingItTheRestIsExportedAndTheRunFails)
{
    using namespace damagedprojects;
    struct Case
    {
        QString file;
        QByteArray body;
        QString part;
    };
    QList<Case> cases;
    int n = 0;
    for (const Damage how : {Damage::FlippedByte, Damage::ParameterStringLength, Damage::BlockLength}) {
        QByteArray body = projectOf({coded(QStringLiteral("front")), coded(QStringLiteral("rail"))});
        damage(body, membersOf(body).at(1), QStringLiteral("rail"), how);
        cases.append({QStringLiteral("part%1.ykp").arg(++n), body, QStringLiteral("rail")});
    }
    for (const StoredSet& set : {setOf(doublingCompound(60)), nanTrimmedCurve()}) {
        auto enclosure = coded(QStringLiteral("enclosure"));
        enclosure->addModel(modelHolding(set));
        cases.append({QStringLiteral("shape%1.ykp").arg(++n), projectOf({enclosure}), QStringLiteral("enclosure")});
    }
    QStringList arguments{QStringLiteral("--exportToDxf")};
    QStringList expectedDxf;
    for (const Case& c : cases) {
        const QString path = files.write(c.file, ZOKFile::ProjectFile, c.body);
        ASSERT_FALSE(path.isEmpty());
        arguments << path;
        expectedDxf << QFileInfo(c.file).completeBaseName() + QStringLiteral(".dxf");
    }

    child.capAddressSpace(ADDRESS_SPACE_CAP);
    EXPECT_EQ(run(arguments), 1) << output.toStdString() << errors.toStdString();

    EXPECT_EQ(dxfFiles(), expectedDxf) << "the rest of every file is exported";
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString reported = QString::fromUtf8(report());
    for (int i = 0; i < cases.size(); ++i) {
        const QString path = arguments.at(i + 1);
        SCOPED_TRACE(path.toStdString());
        const QString line = QStringLiteral("ZOK2: %1: composition \"%2\": ").arg(path, cases.at(i).part);
        EXPECT_EQ(lines.filter(line).size(), 1) << errors.toStdString();
        EXPECT_TRUE(reported.contains(path + QStringLiteral(": ") + cases.at(i).part)) << reported.toStdString();
    }
    EXPECT_TRUE(reported.startsWith(
        QString::fromUtf8("Wykryto uszkodzone dane w projektach (pominięte lub niepełne kompozycje):\n")))
        << reported.toStdString();
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

// The shapes that would run the kernel away, each in a model of a project, with the address space
// capped: each costs its run less than a second of processor time more than a sound model's project
// does (a walk of 2^60 occurrences, a constructor that never returns or a read allocating for them
// would take the bound's 20 s or the cap), and the rest of its project is exported.
TEST_F(BatchExportHeadless, runawayShapesAreRefusedInBoundedMemoryWithinASecondEach)
{
    using namespace damagedprojects;
    const auto withModel = [this](const QString& name, const StoredSet& set) {
        auto enclosure = coded(QStringLiteral("enclosure"));
        enclosure->addModel(modelHolding(set));
        return files.write(name, ZOKFile::ProjectFile, projectOf({enclosure}));
    };
    const StoredSet box = setOf(BRepPrimAPI_MakeBox(100, 200, 300).Shape());
    const QStringList sound{withModel(QStringLiteral("sound0.ykp"), box), withModel(QStringLiteral("sound1.ykp"), box),
                            withModel(QStringLiteral("sound2.ykp"), box)};
    const QStringList hostile{withModel(QStringLiteral("doubling.ykp"), setOf(doublingCompound(60))),
                              withModel(QStringLiteral("nan.ykp"), nanTrimmedCurve())};
    for (const QString& path : sound + hostile)
        ASSERT_FALSE(path.isEmpty());
    child.capAddressSpace(ADDRESS_SPACE_CAP);

    double before = runnertest::endedChildrenCpuSeconds();
    ASSERT_EQ(run(QStringList{QStringLiteral("--exportToDxf")} + sound), 0) << errors.toStdString();
    const double soundSeconds = runnertest::endedChildrenCpuSeconds() - before;

    before = runnertest::endedChildrenCpuSeconds();
    EXPECT_EQ(run(QStringList{QStringLiteral("--exportToDxf"), sound.first()} + hostile), 1) << errors.toStdString();
    const double hostileSeconds = runnertest::endedChildrenCpuSeconds() - before;

    for (const QString& path : hostile) {
        EXPECT_EQ(errors.split(QLatin1Char('\n'))
                      .filter(QStringLiteral("ZOK2: %1: composition \"enclosure\": ").arg(path))
                      .size(),
                  1)
            << errors.toStdString();
        EXPECT_TRUE(dxfFiles().contains(QFileInfo(path).completeBaseName() + QStringLiteral(".dxf")))
            << path.toStdString();
    }
    EXPECT_LT(hostileSeconds - soundSeconds, (runnertest::builtWithSanitizer() ? 5.0 : 1.0) * hostile.size())
        << "sound projects " << soundSeconds << " s, with the runaway shapes " << hostileSeconds << " s";
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

TEST_F(BatchExportHeadless, theHiddenRunEndsWithZeroWithoutADisplayOrAReportProgram)
{
    EXPECT_EQ(run({QStringLiteral("--check-running")}), 0) << output.toStdString() << errors.toStdString();
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

} // namespace
