/*
 * Exercises System against the real process environment: versions, per-user folders, loggers,
 * memory, fonts and the machine file behind the system report. Tests that depend on an environment
 * variable change it through EnvGuard, which puts the old value back at the end of its scope. What
 * is set on System itself (versions, loggers, executable path, running flag) outlives a test, so
 * the checks of initial values expect a process in which nothing has changed them yet. Folder
 * tests first prepare the situation on disk, then point the variable at it, then ask System for
 * the path.
 */
#include "system/logger/logger.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCodec>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for the life of the object.
class EnvGuard
{
public:
    // A null value removes the variable, while an empty but non-null one sets it to nothing. The
    // old value is read in the initialiser list, before the body changes the environment.
    EnvGuard(const char* name, const QByteArray& value)
        : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Guards in one scope are undone in reverse order, so two guards on the same variable would
    // still end at the first value.
    ~EnvGuard()
    {
        // Without this flag a variable that was not set before would come back as an empty one,
        // which code asking whether it exists would notice.
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    // Only the pointer is kept, so the text must outlive the guard; the callers pass literals.
    const char* name;
    QByteArray old;
    bool had;
};

// Replaces the machine file with the given text. The file is closed when f leaves scope, so the
// text is on disk before the caller asks for a report. A failed ASSERT leaves only this helper,
// and the calling test goes on.
void writeInfo(const QByteArray& text)
{
    QFile f(System::getSystemInfoFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

// Needs a System whose version values have not been set yet. The top library version stays at 12
// afterwards.
TEST(SystemVersions, defaultsWhileUnsetOrNegative)
{
    System* s = System::getInstance();
    EXPECT_EQ(s->getZokVersion(), 5322);
    EXPECT_EQ(s->getZOKStringVersion(), QStringLiteral("2.2.5322_64-bit"));
    struct Case
    {
        int stored;
        int read;
    };
    // Zero counts as a stored version and is read back as 0; only negative numbers fall back to
    // 5322. The last row, -1, leaves the number reading as its default again.
    for (const Case& c : {Case{0, 0}, Case{-5, 5322}, Case{6001, 6001}, Case{-1, 5322}}) {
        s->setZokVersion(c.stored);
        EXPECT_EQ(s->getZokVersion(), c.read) << c.stored;
    }
    s->setZOKStringVersion(QStringLiteral("3.0"));
    EXPECT_EQ(s->getZOKStringVersion(), QStringLiteral("3.0"));
    // A null text brings the default back, as a negative number does for the numeric version.
    s->setZOKStringVersion(QString());
    EXPECT_EQ(s->getZOKStringVersion(), QStringLiteral("2.2.5322_64-bit"));
    EXPECT_EQ(s->getTopLibraryVersion(), -1);
    s->setTopLibraryVersion(12);
    EXPECT_EQ(s->getTopLibraryVersion(), 12);
}

// The scale is 4/3 pixel per point (96 over 72), so 12 points give 12 * 96 / 72 = 16 pixels.
TEST(SystemMetrics, pointsToPixels)
{
    EXPECT_DOUBLE_EQ(System::pointSizeToPixel(12), 16.0);
    EXPECT_DOUBLE_EQ(System::calculateTextLineHeightPx(12), 18.5);
    EXPECT_DOUBLE_EQ(System::pointSizeToPixel(0), 0.0);
}

// Expects the test environment to have set XDG_CONFIG_HOME and XDG_RUNTIME_DIR; the expected paths
// are built from them.
TEST(SystemPaths, perUserFoldersLiveInTheSandbox)
{
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString data = System::getUserAppDataPath();
    EXPECT_EQ(data, QDir(config).absoluteFilePath(QStringLiteral("KORVAN/ZOK2")));
    EXPECT_TRUE(QFileInfo(data).isDir());
    // The second call finds the folder already there and must give the same path.
    EXPECT_EQ(System::getUserAppDataPath(), data);

    const QString temp = System::getTempPath();
    EXPECT_EQ(temp, QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/zok2"));
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(temp).constData(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries, leaving just the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(System::getLockFilePath(), temp + QStringLiteral("/.zok2_lock"));
    EXPECT_EQ(System::getInstallPath(), QStringLiteral("."));
}

// Shows that getTempPath() looks at the folder again on a later call: it keeps the path and sets
// the rights back to 0700. chmod is used because, unlike mkdir, it is not narrowed by the umask,
// so the folder really is open to everyone beforehand.
TEST(SystemPaths, tooOpenTempFolderIsTightened)
{
    const QString temp = System::getTempPath();
    ASSERT_EQ(::chmod(QFile::encodeName(temp).constData(), 0777), 0);
    EXPECT_EQ(System::getTempPath(), temp);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(temp).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The link exists before the variable points at its parent, so System meets it on the first look.
// Which folder is used in its place is left open; it only has to be a real directory and not a
// link.
TEST(SystemPaths, tempFolderThatIsALinkIsRefused)
{
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/rt-XXXXXX"));
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/target-XXXXXX"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime.path() + QStringLiteral("/zok2")));
    // Declared after the temporary folders, so the variable is restored before they are deleted.
    EnvGuard env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString temp = System::getTempPath();
    EXPECT_NE(temp, runtime.path() + QStringLiteral("/zok2"));
    EXPECT_FALSE(temp.isEmpty());
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_FALSE(QFileInfo(temp).isSymLink());
}

// Giving a folder away takes root, hence the skip for other users. The id 65534 only has to differ
// from root's 0, under which the test then runs.
TEST(SystemPaths, tempFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/rt-XXXXXX"));
    const QString foreign = runtime.path() + QStringLiteral("/zok2");
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    EnvGuard env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_NE(System::getTempPath(), foreign);
}

// Session files are what a recovery after a power cut or a reboot reads: they live on disk in the
// per-user state folder, never in the runtime folder (a memory file system on desktops).
TEST(SystemPaths, sessionFolderIsThePrivateStateFolderOnDisk)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/home-XXXXXX"));
    QTemporaryDir state(QDir::tempPath() + QStringLiteral("/state-XXXXXX"));
    ASSERT_TRUE(home.isValid() && state.isValid());
    // HOME is redirected too, because two of the rows expect the fallback below the home folder.
    EnvGuard homeEnv("HOME", QFile::encodeName(home.path()));
    struct Case
    {
        const char* name;
        QByteArray stateHome; // null: unset
        QString expected;
    };
    // The third row has the same result as the second: a relative XDG_STATE_HOME is ignored as if
    // it were unset, so the folder does not depend on the current directory.
    const Case cases[] = {
        {"XDG_STATE_HOME set", QFile::encodeName(state.path()), state.path() + QStringLiteral("/zok2")},
        {"XDG_STATE_HOME unset", QByteArray(), home.path() + QStringLiteral("/.local/state/zok2")},
        {"XDG_STATE_HOME relative", QByteArrayLiteral("relative/state"),
         home.path() + QStringLiteral("/.local/state/zok2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each row starts from the original variable.
        EnvGuard stateEnv("XDG_STATE_HOME", c.stateHome);
        const QString folder = System::getSessionPath();
        EXPECT_EQ(folder, c.expected);
        struct stat st = {};
        // lstat does not follow a link, so a link to a directory would fail the S_ISDIR check
        // below, where stat would let it pass.
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "private";
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_FALSE(folder.startsWith(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")))) << "not in memory";
    }
    // The home folder started empty, so .local was created on the way to .local/state/zok2 by the
    // fallback rows. Its rights show that the parents get 0700 as well, not just the last folder.
    struct stat base = {};
    ASSERT_EQ(::stat(QFile::encodeName(home.path() + QStringLiteral("/.local")).constData(), &base), 0);
    EXPECT_EQ(base.st_mode & 0777, 0700u) << "missing base folders are made private";

    // A session folder that is a link is not taken: the files would land where the link points.
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/target-XXXXXX"));
    QTemporaryDir linked(QDir::tempPath() + QStringLiteral("/linked-XXXXXX"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), linked.path() + QStringLiteral("/zok2")));
    EnvGuard stateEnv("XDG_STATE_HOME", QFile::encodeName(linked.path()));
    EXPECT_NE(System::getSessionPath(), linked.path() + QStringLiteral("/zok2"));
    EXPECT_FALSE(QFileInfo(System::getSessionPath()).isSymLink());
}

// Logger 0 exists without being created, and a number not handed out yet gives null, up to 65535,
// the largest quint16. The first createLogger() is expected to return 1, so no earlier code in the
// process may have created one.
TEST(SystemLoggers, programLogAndNumberedLoggers)
{
    System* s = System::getInstance();
    const auto log0 = s->getLogger(0);
    ASSERT_NE(log0, nullptr);
    // Compared for equality, so an additional kind would fail as much as a missing one.
    EXPECT_EQ(log0->getKinds(), Logger::FILE | Logger::CONSOLE);
    EXPECT_EQ(s->getLogger(1), nullptr);
    EXPECT_EQ(s->getLogger(65535), nullptr);
    const quint16 n = s->createLogger();
    EXPECT_EQ(n, 1);
    ASSERT_NE(s->getLogger(n), nullptr);
    EXPECT_TRUE(s->getLogger(n)->getOutputs().empty());
}

// The user name comes from USER, then LOGNAME, then the word "unknown". Each step has its own
// block, so its guards are gone before the next one sets the variables.
TEST(SystemPlatform, userNameMemoryAndDisk)
{
    {
        EnvGuard user("USER", "alice");
        EXPECT_EQ(System::getUserName(), QStringLiteral("alice"));
    }
    {
        EnvGuard user("USER", QByteArray());
        EnvGuard logname("LOGNAME", "bob");
        EXPECT_EQ(System::getUserName(), QStringLiteral("bob"));
    }
    {
        EnvGuard user("USER", QByteArray());
        EnvGuard logname("LOGNAME", QByteArray());
        EXPECT_EQ(System::getUserName(), QStringLiteral("unknown"));
    }
    // The same limit appears in the report as "4096 MB".
    EXPECT_EQ(System::getMaxMemoryAvailable(), 4096u);
    EXPECT_GT(System::getTotalSystemMemory(), 0u);
    EXPECT_LE(System::getSystemMemoryCurrentlyAvailable(), System::getTotalSystemMemory());
    EXPECT_LE(System::getSystemMemoryUsePercent(), 100u);
    EXPECT_GT(System::getDiskFreeSpace(), 0u);
    EXPECT_TRUE(System::is64BitSystem());
    EXPECT_EQ(System::getInstance()->getLocalSystemCodec()->name(), QByteArray("windows-1250"));
}

// The two lookups treat case differently: isFontAllowed() accepts "arial", while fontFileName()
// knows "ARIAL" but returns an empty string for "Arial". Callers of the latter have to pass the
// upper-case name.
TEST(SystemFonts, allowedTableAndFilter)
{
    EXPECT_TRUE(System::isFontAllowed(QStringLiteral("arial")));
    EXPECT_TRUE(System::isFontAllowed(QStringLiteral("Times New Roman")));
    EXPECT_FALSE(System::isFontAllowed(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(System::fontFileName(QStringLiteral("ARIAL")), QStringLiteral("ARIAL.TTF"));
    EXPECT_EQ(System::fontFileName(QStringLiteral("LUCIDA SANS UNICODE")), QStringLiteral("L_10646.TTF"));
    EXPECT_EQ(System::fontFileName(QStringLiteral("Arial")), QString());

    // The box also fills itself with the installed families, so the number of entries left depends
    // on the machine. The loop therefore checks what remains, and the two added names give one
    // entry to keep and one to drop.
    QFontComboBox box;
    box.addItem(QStringLiteral("Comic Sans MS"));
    box.addItem(QStringLiteral("Not A Font"));
    System::filterAllowedFonts(&box);
    for (int i = 0; i < box.count(); ++i)
        EXPECT_TRUE(System::isFontAllowed(box.itemText(i))) << box.itemText(i).toStdString();
    EXPECT_GE(box.findText(QStringLiteral("Comic Sans MS")), 0);
}

// Values differ between machines, so mostly labels are checked. Only the heading is tied to a
// position, the very start of the report.
TEST(SystemInfo, reportFromTheMachineFile)
{
    System::getInstance(); // writes the machine file
    const QString report = System::getSystemInfo();
    EXPECT_TRUE(report.startsWith(QStringLiteral("\n-------------\nSystem Information\n-------------\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Processor: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("Available OS Memory: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("Maximum memory size can be used by program: 4096 MB")));
    EXPECT_TRUE(report.contains(QStringLiteral("Disk free space: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("\n-------------\nDisplay Devices\n-------------\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Card name: ")));
}

TEST(SystemInfo, sectionsAreReadByTitleAndKey)
{
    // Called before writeInfo(), since creating the instance writes the machine file and would
    // otherwise replace the test's text.
    System::getInstance();
    struct Case
    {
        const char* file;
        QStringList present;
        QStringList absent;
    };
    // In the first row the leading "x" line keeps the title away from position 0. Matching lines
    // are copied as they stand, with their blanks and even the carriage return after P1, whereas
    // "Other: no" sits in the section but has no wanted key. "Memory in use: " is not in the text,
    // so System adds it itself.
    const Case cases[] = {
        {"x\nSystem Information\n  Processor: P1\r\n Memory: 8MB\nOther: no\nDxDiag Notes\n"
         "Display Devices\n Card name: C1\n Driver Version: 1.2\n Unrelated: u\nSound Devices\n",
         {QStringLiteral("  Processor: P1\r"), QStringLiteral(" Memory: 8MB"), QStringLiteral(" Card name: C1"),
          QStringLiteral(" Driver Version: 1.2"), QStringLiteral("Memory in use: ")},
         {QStringLiteral("Other: no"), QStringLiteral("Unrelated")}},
        // The title at position 0 adds no processor or memory lines.
        {"System Information\n Processor: P1\nDxDiag Notes\n",
         {},
         {QStringLiteral("Processor"), QStringLiteral("Memory")}},
    };
    for (const Case& c : cases) {
        writeInfo(c.file);
        const QString report = System::getSystemInfo();
        for (const QString& p : c.present)
            EXPECT_TRUE(report.contains(p)) << p.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(report.contains(a)) << a.toStdString();
    }
    // Without the file the whole report is a single question mark. The test does not put the file
    // back.
    QFile::remove(System::getSystemInfoFilePath());
    EXPECT_EQ(System::getSystemInfo(), QStringLiteral("?"));
}

// The flag is process-wide and is expected to be true on entry, so the last line sets it again for
// whatever runs next.
TEST(SystemState, programRunningFlag)
{
    EXPECT_TRUE(System::isProgramRunning());
    System::setProgramRunning(false);
    EXPECT_FALSE(System::isProgramRunning());
    System::setProgramRunning(true);
}

// An absolute argument is kept, and a relative one is resolved against the current directory. A
// further initialize() replaces the earlier path, so System still holds the relative/prog path
// after the test.
TEST(SystemPaths, executablePathFromFirstArgument)
{
    System* s = System::getInstance();
    s->initialize("/opt/korvan/bin/ZOK2");
    EXPECT_EQ(s->getExecuteFilePath(), QStringLiteral("/opt/korvan/bin/ZOK2"));
    EXPECT_EQ(s->getExecuteDirPath(), QStringLiteral("/opt/korvan/bin"));
    s->initialize("relative/prog");
    EXPECT_EQ(s->getExecuteFilePath(), QDir::current().absoluteFilePath(QStringLiteral("relative/prog")));
    EXPECT_EQ(System::getHomePath(), QDir::homePath());
}

// Substitute faces: the machine lists only Liberation and DejaVu, so the allowed Windows families
// come from the metric-compatible faces fontconfig maps them to.
TEST(SystemFonts, metricCompatibleSubstitutesAreOffered)
{
    // Font queries need a QGuiApplication; under a plain QCoreApplication the cast gives null and
    // the test is skipped.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "needs the GUI application";
    const QStringList families = System::availableAllowedFonts();
    for (const QString& family : families)
        EXPECT_TRUE(System::isFontAllowed(family)) << family.toStdString();
    // QFontInfo reports the face really used, not the one asked for, which reveals the
    // substitution. The skip comes after the loop, so that check runs on machines without these
    // faces too.
    if (QFontInfo(QFont(QStringLiteral("Arial"))).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "no Liberation faces installed";
    EXPECT_TRUE(families.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(families.contains(QStringLiteral("Times New Roman")));
    EXPECT_TRUE(families.contains(QStringLiteral("Courier New")));

    QFontComboBox box;
    System::filterAllowedFonts(&box);
    // findText() returns -1 for a missing entry. This check has to accompany the next one, because
    // a missing Arial at -1 would also count as standing before Times New Roman.
    EXPECT_GE(box.findText(QStringLiteral("Arial")), 0);
    EXPECT_LT(box.findText(QStringLiteral("Arial")), box.findText(QStringLiteral("Times New Roman")));
    // The selection list used by the settings must offer the substituted family too, not just the
    // combo box.
    EXPECT_TRUE(
        VariantSelectionList::getFontVariantSelectionList().getSelectionList().contains(QStringLiteral("Arial")));
}
