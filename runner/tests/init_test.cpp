// The process set-up of ZOK2 in-process: the toolkit's messages in the program log, the modelling
// kernel's environment, the translations from "lang" beside the program, the bounded hand-over, the
// cleaning of report files and the crash path with reports off or a replaced report program.

#include "runner/init.h"

#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include "system/errraportmanager.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/signals.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

// Calls the start-up and crash functions inside the test process and checks what they leave
// behind: log records, environment variables, loaded translators, files in the temporary folder
// and the exit of a forked child. The fixture gives System a program path once per suite, and
// paths beside the program follow from it. Locale, log file, temporary folder and signal handlers
// are shared by the whole process, so tests read the log only from its earlier size and put back
// or clean up what they change. The crash tests extend the fixture, because their handlers must
// not outlive them.
QString programDir()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR);
}

// The same file serves the whole run, so a test notes its size first and then looks only at the
// bytes added after that.
QString logFilePath()
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
}

// The translations and the kernel's shader folder are looked up beside the program.
class InitTest : public ::testing::Test
{
protected:
    // Runs once per suite, and CrashPathTest inherits it, so a run of both suites initialises
    // System twice in one process.
    static void SetUpTestSuite() { System::getInstance()->initialize(QFile::encodeName(programDir() + "/ZOK2")); }
};

// ------------------------------------------------------------------------------------ messages

struct MessageCase
{
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    QString text;
    unsigned short level;
    // The end of the record, built as "Level: text (file:line, function)". A null file or function
    // counts as empty text, which gives "(:0, )".
    QString logged;
};

TEST_F(InitTest, ToolkitMessagesReachTheLogWithTheirLevelAndPlace)
{
    // In the last case the text holds "%1" and "%3" itself. Filling the record with chained arg()
    // calls would replace them with a later value, such as the file name.
    const MessageCase cases[] = {
        {QtDebugMsg, nullptr, 0, nullptr, QStringLiteral("disk gone"), EMessage::DEBUG,
         QStringLiteral("Debug: disk gone (:0, )")},
        {QtWarningMsg, nullptr, 0, nullptr, QStringLiteral("no context"), EMessage::WARN,
         QStringLiteral("Warning: no context (:0, )")},
        {QtInfoMsg, "a.cpp", 7, "void f()", QStringLiteral("noted"), EMessage::INFO,
         QStringLiteral("Info: noted (a.cpp:7, void f())")},
        {QtCriticalMsg, "b.cpp", 12, "g", QStringLiteral("broken"), EMessage::CRIT,
         QStringLiteral("Critical: broken (b.cpp:12, g)")},
        // Place markers inside the text stay as they are.
        {QtWarningMsg, "c.cpp", 3, "h", QStringLiteral("50%1 done %3"), EMessage::WARN,
         QStringLiteral("Warning: 50%1 done %3 (c.cpp:3, h)")},
    };
    for (const MessageCase& c : cases) {
        // A new collector for each case, so that the count of exactly one record below is not
        // raised by earlier cases.
        zoktest::LogRecords records;
        // The context keeps only the pointers it is given, so the strings must outlive it; the
        // literals of the table do.
        const QMessageLogContext context(c.file, c.line, c.function, nullptr);
        customMessageHandler(c.type, context, c.text);
        const QList<EMessage>& logged = records.records();
        // Must stop the test on failure, since first() on an empty list is not allowed.
        ASSERT_EQ(logged.size(), 1) << c.logged.toStdString();
        EXPECT_EQ(logged.first().getType(), c.level) << c.logged.toStdString();
        // The collector puts the time text in front of the record's message.
        EXPECT_TRUE(logged.first().getMessage().endsWith(c.logged)) << logged.first().getMessage().toStdString();
    }
}

TEST_F(InitTest, NonLatinMessageReachesTheLogFileIntact)
{
    // Polish and Cyrillic letters together fit no single ISO 8859 character set, so a detour
    // through an 8-bit encoding would damage part of the text.
    const QString text = QStringLiteral("Zażółć gęślą jaźń Съешь");
    // A size in bytes, used as the seek position below. It is 0 when the log does not exist yet.
    const qint64 before = QFileInfo(logFilePath()).size();
    customMessageHandler(QtWarningMsg, QMessageLogContext(), text);
    QFile log(logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(before);
    // There is no wait before this read: the record must have reached the file by the time the
    // handler returns.
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Warning: ") + text));
}

// ------------------------------------------------------------------------------------ kernel environment

TEST_F(InitTest, KernelEnvironmentIsSet)
{
    // The variables are set for the whole process and stay set for the tests that run after this
    // one.
    _initOCC();
    EXPECT_EQ(qgetenv("CALL_OPENGL_ANTIALIASING_MODE"), QByteArray("1"));
    EXPECT_EQ(qgetenv("MMGT_OPT"), QByteArray("0"));
    EXPECT_EQ(qgetenv("CSF_UnitsDefinition"), QByteArray("Units.dat"));
    EXPECT_EQ(qgetenv("CSF_UnitsLexicon"), QByteArray("Lexi_Expr.dat"));
    EXPECT_EQ(QString::fromUtf8(qgetenv("CSF_ShadersDirectory")), QDir(programDir()).absoluteFilePath("Shaders"));
}

// ------------------------------------------------------------------------------------ translations

struct LanguageCase
{
    QLocale::Language language;
    QString toolkitFile;   // empty: nothing loaded
    QString interfaceFile; // empty: nothing loaded
};

TEST_F(InitTest, TranslationsComeFromTheLangFolderBesideTheProgram)
{
    const QString lang = QDir(programDir()).absoluteFilePath(QStringLiteral("lang"));
    const LanguageCase cases[] = {
        // The toolkit's "qtbase_pl_PL" falls back to the copied "qtbase_pl.qm".
        {QLocale::Polish, lang + "/qtbase_pl.qm", lang + "/pl_PL.qm"},
        {QLocale::German, lang + "/qtbase_de.qm", lang + "/de_DE.qm"},
        {QLocale::English, QString(), QString()},
    };
    for (const LanguageCase& c : cases) {
        // A name such as "pl_PL", used only to tell the rounds apart in failure messages.
        const QString name = QLocale(c.language).name();
        zoktest::SettingsScope settings;
        // The setting holds the whole selection list, so it is read, given another current entry
        // and stored back as a list, not as a bare number.
        SelectionList language =
            Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        language.setCurrent(int(c.language));
        settings.set("Environment/Language", QVariant::fromValue(language));

        // Created after the setting is changed, so that only records from the call under test are
        // counted.
        zoktest::LogRecords records;
        // Both translators end with the round, and a QTranslator takes itself off the application
        // when destroyed, so one language cannot carry over into the next.
        QTranslator toolkit;
        QTranslator interface;
        initTranslations(toolkit, interface);

        EXPECT_EQ(toolkit.filePath(), c.toolkitFile) << name.toStdString();
        EXPECT_EQ(interface.filePath(), c.interfaceFile) << name.toStdString();
        // Also expected for English, where no file is loaded: the search is logged whether or not
        // it finds something.
        EXPECT_EQ(records.count(EMessage::INFO, QStringLiteral("lang names: ")), 1) << name.toStdString();
        EXPECT_EQ(records.count(EMessage::INFO, QStringLiteral("Library translate loading")), 1) << name.toStdString();
    }
    System::getInstance()->initLocale(); // back to the default language for later tests
}

// ------------------------------------------------------------------------------------ hand-over

TEST_F(InitTest, HandOverGivesUpAfterItsTriesWithAnError)
{
    int calls = 0;
    zoktest::LogRecords records;
    ::testing::internal::CaptureStderr();
    // The counter is never below zero, so each try fails and the fourth is the last. The result is
    // 2 here and also after a success, so only the log and the error stream tell the two apart.
    EXPECT_EQ(handOverFiles([&calls] { return ++calls < 0; }, 4, 1), 2);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(records.count(EMessage::ERR, QStringLiteral("Could not hand the files over")), 1);
    EXPECT_NE(error.find("Could not hand the files over to the running instance"), std::string::npos) << error;
}

TEST_F(InitTest, HandOverStopsAtTheFirstSuccess)
{
    int calls = 0;
    zoktest::LogRecords records;
    // Calls one and two return false and the third returns true. A further try would raise the
    // counter to 4, although 30 are allowed.
    EXPECT_EQ(handOverFiles([&calls] { return ++calls == 3; }, 30, 1), 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(records.count(EMessage::ERR), 0);
}

// ------------------------------------------------------------------------------------ report files

QString tempFile(const QString& name)
{
    return QDir(System::getTempPath()).absoluteFilePath(name);
}

// A failed ASSERT leaves only this helper, not the calling test. The file is closed on return, so
// its content is written by then.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

TEST_F(InitTest, CleaningSkipsReportFilesThatAreHeldLocked)
{
    const QString outside = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("outside.txt"));
    touch(outside);
    // Two names of each kind to be cleaned, one pair of which gets locked below, and two that must
    // stay: "keep.DMP" shows that the suffix is matched with its case.
    for (const char* name : {"old.dmp", "ZOK2_er_old", "held.dmp", "ZOK2_er_held", "keep.txt", "keep.DMP"})
        touch(tempFile(QString::fromLatin1(name)));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(tempFile("link.dmp")).constData()),
              0);

    // A running report program holds its files with an exclusive lock on an open descriptor.
    std::vector<int> held;
    for (const char* name : {"held.dmp", "ZOK2_er_held"}) {
        const int fd = ::open(QFile::encodeName(tempFile(QString::fromLatin1(name))).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // A flock lock belongs to the open file description, so it also holds against another open
        // of the same file in this process. LOCK_NB makes a conflict fail at once instead of
        // hanging the test.
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        held.push_back(fd);
    }

    ErrRaportManager::clearReportFiles();
    // exists() follows a link to its target, so isSymLink() is asked too; it would also find a
    // link whose target had been deleted.
    for (const char* name : {"old.dmp", "ZOK2_er_old", "link.dmp"})
        EXPECT_FALSE(QFileInfo(tempFile(QString::fromLatin1(name))).exists() ||
                     QFileInfo(tempFile(QString::fromLatin1(name))).isSymLink())
            << name;
    for (const char* name : {"held.dmp", "ZOK2_er_held", "keep.txt", "keep.DMP"})
        EXPECT_TRUE(QFileInfo::exists(tempFile(QString::fromLatin1(name)))) << name;
    EXPECT_TRUE(QFileInfo::exists(outside)) << "the link's target must stay";

    // Closing the only descriptor releases the lock, so the second cleaning must now remove both
    // files.
    for (int fd : held)
        ::close(fd);
    ErrRaportManager::clearReportFiles();
    EXPECT_FALSE(QFileInfo::exists(tempFile("held.dmp")));
    EXPECT_FALSE(QFileInfo::exists(tempFile("ZOK2_er_held")));
    QFile::remove(tempFile("keep.txt"));
    QFile::remove(tempFile("keep.DMP"));
}

// ------------------------------------------------------------------------------------ crash path

// Installs the crash handler for one test and puts back the test program's own fatal-signal handlers and
// the default report program afterwards. The crash itself happens in a forked child (death test).
class CrashPathTest : public InitTest
{
protected:
    void SetUp() override
    {
        // With a null new action sigaction only reads the current one. This has to come before the
        // crash handler is installed, or TearDown would put that handler back.
        for (int i = 0; i < int(std::size(signalsHandled)); ++i)
            sigaction(signalsHandled[i], nullptr, &saved[i]);
        installCrashHandler();
    }
    void TearDown() override
    {
        setCrashReportFunction(QString());
        signals_setErrorReportSending(true);
        for (int i = 0; i < int(std::size(signalsHandled)); ++i)
            sigaction(signalsHandled[i], &saved[i], nullptr);
    }

    // entryList() ignores case unless told otherwise, so a forgotten "keep.DMP" would be counted
    // here as well.
    static QStringList dumps() { return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files); }

    static constexpr int signalsHandled[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
    // Entry i belongs to signal i of the list above, and the size follows that list.
    struct sigaction saved[std::size(signalsHandled)] = {};
};

TEST_F(CrashPathTest, ReportsOffWritesTheNoticeToTheErrorStreamAndTheLog)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // Starts from no dumps, so that the single one counted at the end can only come from this
    // crash.
    ErrRaportManager::clearReportFiles();
    const qint64 before = QFileInfo(logFilePath()).size();
    signals_setErrorReportSending(false);

    // The "fast" style forks without starting the program anew, so the child inherits the handler
    // and the flag set above. It must end by a normal exit with code 1, not by the signal.
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::ExitedWithCode(1), "Error raport sending is OFF");

    QFile log(logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(before);
    const QString added = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(added.contains(QRegularExpression(
        QStringLiteral("\\[\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] DEBUG crashHandler: "
                       "Error raport sending is OFF\n"))))
        << added.toStdString();
    // The dump stays for the next start to clean.
    EXPECT_EQ(dumps().size(), 1);
    ErrRaportManager::clearReportFiles();
}

TEST_F(CrashPathTest, ReplacedReportProgramGetsTheDumpPath)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";
    ErrRaportManager::clearReportFiles();
    const QString folder = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("reporter"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString script = folder + QStringLiteral("/report.sh");
    const QString received = folder + QStringLiteral("/received");
    {
        // The block closes the script before it is used: Linux refuses to execute a file that is
        // still open for writing.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes to a ".part" file and renames it, so "received" appears only once it
        // is complete and waiting for its existence is enough.
        file.write(QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > \"") + QFile::encodeName(received) + ".part\" && mv \"" +
                   QFile::encodeName(received) + ".part\" \"" + QFile::encodeName(received) + "\"\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    setCrashReportFunction(script);

    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::ExitedWithCode(1), "");

    // The report program may still be running when the crashed child has already exited, hence the
    // wait.
    ZOK_TRY_VERIFY(QFileInfo::exists(received), 20000);
    const QString dump = QString::fromLocal8Bit(zoktest::readFile(received));
    EXPECT_EQ(QFileInfo(dump).absolutePath(), QDir(System::getTempPath()).absolutePath());
    EXPECT_TRUE(QFileInfo(dump).fileName().endsWith(QLatin1String(".dmp")));
    // The dump must outlive the crashed process, because the report program gets only its path.
    EXPECT_TRUE(QFileInfo::exists(dump));
    ErrRaportManager::clearReportFiles();
}

} // namespace
