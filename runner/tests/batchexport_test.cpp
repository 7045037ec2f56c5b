// ZOK2's batch DXF export as a build server runs it: a child process with the offscreen platform and
// no display at all. It runs from a copy of the program folder whose "ZOK2_er" is a stub that records
// every start, and with the previous session marked as ended badly, so that an error-report program
// started by any path would show. The sample solution (real compositions from the starter library, a
// sheet with views, dimensions, a description and a table) and a project of plain text sheets go in.

#include "mainframeopensupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "runner/openlaterwatcher.h"
#include "runner/tests/runnertestsupport.h"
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
#include <QTemporaryDir>

namespace {

constexpr int CHILD_TIMEOUT_MS = 240000;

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

    /// The program's exit code, or -1000 when it did not end by itself in time.
    int run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder());
        child.start(programs.path(QStringLiteral("ZOK2")), arguments);
        if (!child.waitForStarted(CHILD_TIMEOUT_MS) || !child.waitForFinished(CHILD_TIMEOUT_MS) ||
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

    /// The sample solution as the build installed it, under another name.
    QString sampleCopy(const QString& name)
    {
        const QString target = files.path(name);
        QDirIterator samples(QStringLiteral(ZOK2_PROGRAM_DIR "/solutions"), {QStringLiteral("project.ykp")},
                             QDir::Files, QDirIterator::Subdirectories);
        return samples.hasNext() && QFile::copy(samples.next(), target) ? target : QString();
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
    QProcess child;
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

// A composition block damaged in each of three ways, and a model holding a shape that would run the
// kernel away (a compound doubling the level below 60 times, a trimmed curve's NaN parameter): each
// file's DXF of the rest is written, each damaged part is one line naming it, and the run exits 1.
TEST_F(BatchExportHeadless, aDamagedPartIsALineNamingItTheRestIsExportedAndTheRunFails)
{
    using namespace damagedprojects;
    const auto projectOf = [](const QList<CompositionPtr>& compositions) {
        const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Damaged"));
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Plan"), QFont(), QColor(Qt::black)));
        made->addSheet(sheet);
        for (const CompositionPtr& composition : compositions)
            made->addComposition(composition, false);
        return opentest::body(made);
    };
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

TEST_F(BatchExportHeadless, theHiddenRunEndsWithZeroWithoutADisplayOrAReportProgram)
{
    EXPECT_EQ(run({QStringLiteral("--check-running")}), 0) << output.toStdString() << errors.toStdString();
    EXPECT_TRUE(programs.reportProgramNeverStarted());
}

} // namespace
