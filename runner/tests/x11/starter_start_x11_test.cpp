// The program as a new user first meets it: ZOK2 started with a home folder of its own (no settings,
// no log, no session) on the starter library that the build wrote beside it. The main window maps alone
// (no error box, no question), its library dock lists every family of the starter table with its count
// (as the run's log records the dock's pages), and the log holds no warning or error about the
// libraries.

#include "x11windows.h"

#include "starterkit/starterlibrary.h"
#include "starterkit/startertable.h"

#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A named namespace: the unity batches put this file together with the other start tests.
namespace starterstarttest {

using x11test::colourCount;
using x11test::describe;

constexpr int CHILD_TIMEOUT_MS = 120000;
const QString MAIN_WINDOW_TITLE = QStringLiteral("ZOK 2");

QString programDir()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR);
}

/// A home of the child's own: HOME and the XDG folders below one temporary folder.
class FreshHome
{
public:
    FreshHome()
    {
        for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp"}) {
            QDir().mkpath(path(sub));
            QFile::setPermissions(path(sub), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    QString path(const char* sub) const { return QDir(root.path()).filePath(QString::fromLatin1(sub)); }
    void applyTo(QProcessEnvironment& environment) const
    {
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("TMPDIR"), path("tmp"));
    }
    /// The program's log of the run.
    QString log() const
    {
        return QString::fromUtf8(
            zoktest::readFile(QDir(path("config")).filePath(QStringLiteral("KORVAN/ZOK2/logger.log"))));
    }
    bool isValid() const { return root.isValid(); }

private:
    QTemporaryDir root;
};

class StarterStartX11 : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(CHILD_TIMEOUT_MS);
        }
    }

    void start(const QStringList& arguments, const QString& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("XAUTHORITY"));
        home.applyTo(environment);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(programDir() + QStringLiteral("/ZOK2"), arguments);
        ASSERT_TRUE(child.waitForStarted(CHILD_TIMEOUT_MS)) << child.errorString().toStdString();
    }

    std::string outputTail() { return output.right(3000).toStdString(); }

    FreshHome home;
    QProcess child;
    QByteArray output;
};

TEST_F(StarterStartX11, versionNamesTheStarterLibrary)
{
    ASSERT_TRUE(home.isValid());
    start({QStringLiteral("--version")}, QString());
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << outputTail();
    EXPECT_TRUE(output.contains(QByteArray("Library: ") + QByteArray::number(starterkit::STARTER_LIBRARY_VERSION)))
        << outputTail();
}

TEST_F(StarterStartX11, aFreshStartShowsTheMainWindowAloneAndLogsNoLibraryWarning)
{
    ASSERT_TRUE(home.isValid());
    x11test::PrivateDisplay display;
    ASSERT_TRUE(display.isReady()) << "Xvfb did not start";
    const QImage empty = x11test::grabRoot(display.name());
    ASSERT_FALSE(empty.isNull());

    start({}, display.name());
    x11test::TopLevel mainWindow;
    const bool mapped = zoktest::waitUntil(
        [&] {
            for (const auto& w : x11test::viewableTopLevels(display.name()))
                if (w.title == MAIN_WINDOW_TITLE && !w.geometry.isEmpty()) {
                    mainWindow = w;
                    return true;
                }
            return child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    output += child.readAll();
    ASSERT_TRUE(mapped && mainWindow.window != 0)
        << "no main window; mapped: " << describe(x11test::viewableTopLevels(display.name())).toStdString() << "; exit "
        << child.exitCode() << "; output:\n"
        << outputTail();

    // Painted, and alone: no error box about the libraries, no question waits.
    const QRect area = mainWindow.geometry.intersected(empty.rect());
    ASSERT_FALSE(area.isEmpty());
    QImage shown;
    EXPECT_TRUE(zoktest::waitUntil(
        [&] {
            shown = x11test::grabRoot(display.name()).copy(area);
            return colourCount(shown, 16) >= 16;
        },
        CHILD_TIMEOUT_MS));
    // The libraries load once the window is painted; the load ends with a build of the dock, whose last
    // page is the one of other parts. What start-up logged is on disk (every record is flushed).
    const QString loadedLine = QString::fromUtf8("Zakończono ładowanie bibliotek");
    const auto dockBuiltAfterLoad = [&] {
        const QString log = home.log();
        const int loaded = log.indexOf(loadedLine);
        return loaded >= 0 && log.indexOf(QStringLiteral("Library page other: "), loaded) > loaded;
    };
    // An error box about the libraries would come with the load and hold it.
    QList<x11test::TopLevel> others;
    const auto otherWindows = [&] {
        others.clear();
        for (const auto& w : x11test::viewableTopLevels(display.name()))
            if (w.window != mainWindow.window)
                others << w;
        return !others.isEmpty();
    };
    EXPECT_TRUE(zoktest::waitUntil(
        [&] { return dockBuiltAfterLoad() || otherWindows() || child.state() == QProcess::NotRunning; },
        CHILD_TIMEOUT_MS));
    otherWindows();
    EXPECT_TRUE(others.isEmpty()) << "other windows: " << describe(others).toStdString();
    EXPECT_TRUE(dockBuiltAfterLoad()) << "the libraries did not load; output:\n" << outputTail();
    // A fresh profile asks before it quits, so the run ends here.
    child.kill();
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    output += child.readAll();

    const QString log = home.log();
    ASSERT_FALSE(log.isEmpty()) << "no log written; output:\n" << outputTail();
    // Every family's data base of the folder was read.
    const QStringList bases = QDir(programDir() + QStringLiteral("/db")).entryList({QStringLiteral("*.ydb")});
    EXPECT_GE(bases.size(), 5);
    for (const QString& base : bases)
        EXPECT_TRUE(log.contains(QStringLiteral("Loading library: ") + base)) << base.toStdString();
    // Every library of the folder was read, and nothing about the libraries was worse than information.
    const QRegularExpression level(QStringLiteral("\\b(WARN|ERR|CRIT)\\b"));
    const QRegularExpression aboutLibraries(
        QStringLiteral("librar|\\.ydb|\\.ycb|\\.ydi|\\.ysy|prices\\.csv|symbol|bond"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList complaints;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (level.match(line).hasMatch() && aboutLibraries.match(line).hasMatch())
            complaints << line;
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();

    // The dock's pages hold every line of the starter table on its family's pages.
    QList<starterkit::TablePart> parts;
    QString tableError;
    ASSERT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &tableError))
        << tableError.toStdString();
    QMap<starterkit::Family, int> lines;
    for (const starterkit::TablePart& part : parts)
        ++lines[part.family];
    using starterkit::Family;
    const int withSymbols = lines.value(Family::Equipment) + lines.value(Family::Symbols);
    const QMap<QString, int> expected{{QStringLiteral("cabinets"), lines.value(Family::Cabinets)},
                                      {QStringLiteral("accessories"), lines.value(Family::Accessories)},
                                      {QStringLiteral("electricalEquipment"), withSymbols},
                                      {QStringLiteral("electricalSymbols"), withSymbols},
                                      {QStringLiteral("electricalBaseSymbols"), lines.value(Family::BaseSymbols)}};
    QMap<QString, int> listed;
    const QRegularExpression pageLine(QStringLiteral("Library page (\\w+): (\\d+) entries"));
    for (auto match = pageLine.globalMatch(log); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        listed.insert(m.captured(1), m.captured(2).toInt()); // the last build of the dock counts
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_GT(it.value(), 0) << it.key().toStdString();
        EXPECT_EQ(listed.value(it.key(), -1), it.value()) << it.key().toStdString();
    }
}

} // namespace starterstarttest
