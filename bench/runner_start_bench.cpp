// Cold start of ZOK2 to its mapped main window on the X display (run under xvfb-run), over the starter
// library that the build writes beside the program and over a store holding a fixture library of
// 20,000 entries, against a bare application that maps an empty main window. Each iteration starts a new process; the
// time ends when the X server reports the window viewable. ZOK2 is then ended by an interrupt (an orderly session end),
// the bare one by SIGTERM.
//
//   xvfb-run -a -s "-ac -noreset -screen 0 1280x1024x24" build/bin/runner_start_bench
//
// (-ac: the children run with the bench's own home folder, where the display's cookie is not found;
// -noreset: without it the server resets whenever its last client goes, as between two polls before a
// child has connected, and the child's window is then never seen.)

#include "runner/tests/runnertestsupport.h"
#include "runner/tests/x11/x11windows.h"

#include "gui/frames/tests/librarydocksupport.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include "benchwidgetmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

constexpr int ENTRIES = 20000;
constexpr int TIMEOUT_MS = 120000;

/// The folder of the programs started; ZOK2_BENCH_PROGRAM_DIR names another one (a copy of an earlier build,
/// run with its libraries on LD_LIBRARY_PATH) to compare two builds in one sitting.
QString programDir()
{
    return qEnvironmentVariableIsSet("ZOK2_BENCH_PROGRAM_DIR") ? qEnvironmentVariable("ZOK2_BENCH_PROGRAM_DIR")
                                                               : QStringLiteral(ZOK2_PROGRAM_DIR);
}

/// The library store and the settings the program starts with, written once for the run.
struct Store
{
    Store() : big(ENTRIES)
    {
        Settings* settings = Settings::getInstance();
        settings->setValue(QStringLiteral("Confirmation messages showing/Quit"), false);
        // No update check: a running task makes the window ask before the interrupt closes it.
        settings->setValue(QStringLiteral("Update/The frequency of update check"), runnertest::updateCheckNever());
        settings->sync();
    }
    docktest::BigLibrary big;
};

void prepareSession()
{
    // A session that did not end in order would start the error-report program.
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("System.Last session close ok"), true);
    settings->setValue(QStringLiteral("System.Last session ended with error report"), false);
    settings->sync();
}

/// Starts the program and returns the seconds until a viewable top-level window of that title exists;
/// a negative value when it did not come. With painted, the time runs on until the window's area on the
/// screen shows a painted window (16 colours at least) rather than an empty one.
double timeToMappedWindow(QProcess& process, const QString& program, const QStringList& arguments, const QString& title,
                          bool painted = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    // ZOK2_BENCH_CHILD_OUTPUT names a file for the children's output, to see why a window did not come.
    process.setStandardOutputFile(qEnvironmentVariableIsSet("ZOK2_BENCH_CHILD_OUTPUT")
                                      ? qEnvironmentVariable("ZOK2_BENCH_CHILD_OUTPUT")
                                      : QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(TIMEOUT_MS))
        return -1;
    while (timer.elapsed() < TIMEOUT_MS && process.state() == QProcess::Running) {
        for (const auto& window : x11test::viewableTopLevels())
            if (window.title == title) {
                if (!painted)
                    return timer.nsecsElapsed() / 1e9;
                const QImage screen = x11test::grabRoot();
                const QRect area = window.geometry.intersected(screen.rect());
                if (!area.isEmpty() && x11test::colourCount(screen.copy(area), 16) >= 16)
                    return timer.nsecsElapsed() / 1e9;
            }
        QThread::usleep(2000);
    }
    // Say what was there instead.
    QStringList seen;
    for (const auto& window : x11test::viewableTopLevels())
        seen << QStringLiteral("\"%1\"").arg(window.title);
    std::fprintf(stderr, "%s: exit state %d, code %d, windows: %s\n", qPrintable(program), int(process.state()),
                 process.exitCode(), qPrintable(seen.join(QStringLiteral(", "))));
    return -1;
}

void endProcess(QProcess& process, int signal)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process.processId()), signal);
    if (!process.waitForFinished(TIMEOUT_MS)) {
        process.kill();
        process.waitForFinished(TIMEOUT_MS);
    }
}

/// Iterations of ZOK2's cold start to its mapped (or painted) main window, each ended by an interrupt.
void timeZok2Starts(benchmark::State& state, bool painted = false)
{
    for (auto _ : state) {
        prepareSession();
        QProcess process;
        const double seconds =
            timeToMappedWindow(process, programDir() + "/ZOK2", {}, QStringLiteral("ZOK 2"), painted);
        endProcess(process, SIGINT);
        if (seconds < 0) {
            state.SkipWithError("the main window did not map");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

/// The starts over the defaults of a fresh installation: the library folder "db" beside the program.
void timeStartsOnTheStarterLibrary(benchmark::State& state, bool painted)
{
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("Confirmation messages showing/Quit"), false);
    settings->setValue(QStringLiteral("Update/The frequency of update check"), runnertest::updateCheckNever());
    settings->setValue(QStringLiteral("Library/Data base dir"), programDir() + QStringLiteral("/db"));
    settings->sync();
    timeZok2Starts(state, painted);
    settings->restoreValue(QStringLiteral("Library/Data base dir"));
    settings->sync();
}

void BM_Zok2ColdStartOnTheStarterLibrary(benchmark::State& state)
{
    timeStartsOnTheStarterLibrary(state, false);
}
BENCHMARK(BM_Zok2ColdStartOnTheStarterLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// To the window's first picture on the screen rather than its mapping.
void BM_Zok2ColdStartToPaintedWindowOnTheStarterLibrary(benchmark::State& state)
{
    timeStartsOnTheStarterLibrary(state, true);
}
BENCHMARK(BM_Zok2ColdStartToPaintedWindowOnTheStarterLibrary)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_Zok2ColdStartToMappedMainWindow(benchmark::State& state)
{
    static Store store;
    timeZok2Starts(state);
    state.counters["entries"] = ENTRIES;
}
BENCHMARK(BM_Zok2ColdStartToMappedMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareWindowColdStartToMappedWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess process;
        const double seconds =
            timeToMappedWindow(process, programDir() + "/runner_bare_window", {}, QStringLiteral("bare window"));
        endProcess(process, SIGTERM);
        if (seconds < 0) {
            state.SkipWithError("the bare window did not map");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_BareWindowColdStartToMappedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void makeFolder(const QString& path, const char* variable)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

int main(int argc, char** argv)
{
    // The run's own home, settings, runtime and temporary folders: the children share them, the user's
    // own settings and sessions stay untouched.
    QTemporaryDir sandbox;
    makeFolder(sandbox.path() + "/home", "HOME");
    makeFolder(sandbox.path() + "/config", "XDG_CONFIG_HOME");
    makeFolder(sandbox.path() + "/runtime", "XDG_RUNTIME_DIR");
    makeFolder(sandbox.path() + "/tmp", "TMPDIR");
    makeFolder(sandbox.path() + "/data", "XDG_DATA_HOME");
    return runProgramNamedBenchmarks(argc, argv); // the benchmark itself shows nothing
}
