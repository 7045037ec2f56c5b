// The settings' defaults as the start makes them, on the user-interface thread before the main window:
//  - defaultsTable: the defaults table, each time on a new thread, which has loaded no font yet as the
//    user-interface thread at start has not;
//  - settingsConstruction: the settings object's construction in a new process, after its application
//    object as in the program. Each iteration runs this bench again as a child, which times its own
//    construction; the child's first read of a font default is the counter firstFontRead (seconds).
//    Argument 0: nothing asked the font database before; 1: its families were asked before.
// Run it on the X platform, as the program runs: there the application object resolves its font when it is
// made. Offscreen, the first font of the table costs each child some 4 ms more, in every build alike.
//   cmake --build build --target settings_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 3 build/bin/settings_bench
// (The bench sets a configuration folder of its own, which its children share.)
#include "system/settings/settings.h"
#include "system/settings/settingsdefaults.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

const char* const childSwitch = "--settings-construction-child";

void defaultsTable(benchmark::State& state)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString userDir = QDir::tempPath();
    size_t entries = 0;
    for (auto _ : state) {
        qint64 nanoseconds = 0;
        std::thread([&] {
            QElapsedTimer clock;
            clock.start();
            const std::vector<SettingsDefaults::Entry> table = SettingsDefaults::table(programDir, userDir);
            nanoseconds = clock.nsecsElapsed();
            entries = table.size();
        }).join();
        state.SetIterationTime(double(nanoseconds) * 1e-9);
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(defaultsTable)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void settingsConstruction(benchmark::State& state)
{
    const QString database = state.range(0) ? QStringLiteral("filled") : QStringLiteral("cold");
    double readSeconds = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch), database});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not end in order");
            return;
        }
        qint64 construct = -1;
        qint64 read = -1;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld", &construct, &read) != 2) {
            state.SkipWithError("the child wrote no times");
            return;
        }
        state.SetIterationTime(double(construct) * 1e-9);
        readSeconds += double(read) * 1e-9;
    }
    state.counters["firstFontRead"] = benchmark::Counter(readSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(settingsConstruction)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    System::getInstance()->initialize(argv[0]);
    if (argc > 2 && std::strcmp(argv[2], "filled") == 0)
        QFontDatabase().families();
    QElapsedTimer clock;
    clock.start();
    Settings* settings = Settings::getInstance();
    const qint64 construct = clock.nsecsElapsed();
    clock.restart();
    settings->getValue(QStringLiteral("Project/Default font"));
    const qint64 read = clock.nsecsElapsed();
    std::printf("%lld %lld\n", static_cast<long long>(construct), static_cast<long long>(read));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);

    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QApplication app(argc, argv);
    // The first construction writes the library paths; the measured ones find a store, as at a user's start.
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch), QStringLiteral("cold")});
    first.waitForFinished(60000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
