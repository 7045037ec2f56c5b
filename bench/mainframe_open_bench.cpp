// Opening a switchboard project of 500 to 10,000 compositions in the main window (one that is never
// shown, so its 3D view never draws), until the window reports the project ready in its tab, and the
// stages of that road measured apart: the container read, the deserialisation, the library loads (the
// loading manager's round trip on the loader threads), the check of the stored dimensions after the loads
// (every composition walked, none differs), and what is left for the tab (the whole open less the other
// stages); and the sample project the starter kit puts beside the program, opened in a shown window with
// the starter library loaded, as a user first opens it. A case whose answer does not come within the cap
// (two minutes) fails. From 2,000 to 10,000 compositions each stage should grow about fivefold.
// The project tab holds a 3D designer, so the benchmark needs a display:
// xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/mainframe_open_bench

#include "benchboxcomposition.h"
#include "benchwidgetmain.h"
#include "stallprobe.h"

#include "command/historymanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/mainframe.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

/// One project file of n box compositions, written once per size for the run.
struct ProjectFile
{
    explicit ProjectFile(int count)
    {
        auto project = std::make_shared<SwitchboardProject>(true);
        project->setProjectName(QStringLiteral("Bench %1").arg(count));
        for (int i = 0; i < count; ++i)
            project->addComposition(benchsupport::BoxComposition::make(gp_Pnt(20.0 * (i % 50), 20.0 * (i / 50), 0.0)),
                                    false);
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        project->serialize(stream);
        path = dir.filePath(QStringLiteral("bench%1.ykp").arg(count));
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    }

    static ProjectFile& of(int count)
    {
        static std::map<int, std::unique_ptr<ProjectFile>> files;
        auto& slot = files[count];
        if (!slot)
            slot = std::make_unique<ProjectFile>(count);
        return *slot;
    }

    QTemporaryDir dir;
    QString path;
    QByteArray body;
};

std::shared_ptr<SwitchboardProject> deserialised(const QByteArray& body)
{
    auto project = std::make_shared<SwitchboardProject>(true);
    project->initProject();
    QDataStream stream(body);
    project->deserialize(stream, ZOKFile::typeFormatVersion(ZOKFile::ProjectFile));
    return project;
}

/// How long an open may take before its case fails.
constexpr qint64 WAIT_CAP_MS = 120000;

/// Runs the event loop until the flag is set, at most WAIT_CAP_MS; whether it was set.
bool waitFor(const bool& flag)
{
    QElapsedTimer timer;
    timer.start();
    while (!flag && timer.elapsed() < WAIT_CAP_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return flag;
}

/// Fails the case of an answer that did not come within the cap, rather than recording the cap as its time.
bool failedToArrive(benchmark::State& state, bool arrived, const char* what)
{
    if (arrived)
        return false;
    state.SkipWithError(
        QStringLiteral("%1 not within %2 s").arg(QLatin1String(what)).arg(WAIT_CAP_MS / 1000).toUtf8().constData());
    return true;
}

void BM_OpenRead(benchmark::State& state)
{
    ProjectFile& source = ProjectFile::of(int(state.range(0)));
    for (auto _ : state) {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->read(source.path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        benchmark::DoNotOptimize(file->getDataSize());
    }
}

void BM_OpenDeserialise(benchmark::State& state)
{
    ProjectFile& source = ProjectFile::of(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(deserialised(source.body));
}

void BM_OpenLoads(benchmark::State& state)
{
    ProjectFile& source = ProjectFile::of(int(state.range(0)));
    MainFrame window(nullptr, nullptr, true, true);
    CompositionLoadingManager* loader = window.getCompositionLoadingManager();
    for (auto _ : state) {
        state.PauseTiming();
        const auto project = deserialised(source.body);
        bool answered = false;
        QMetaObject::Connection connection =
            QObject::connect(loader, &CompositionLoadingManager::signalfinishedProjectCompositionLoad, &window,
                             [&answered](QList<CompositionPtr>, ProjectPtr, bool) { answered = true; });
        state.ResumeTiming();
        loader->loadComposition(project->getCompositions(true), project, nullptr, LOAD_PROJECT, true, QPoint());
        const bool arrived = waitFor(answered);
        state.PauseTiming();
        QObject::disconnect(connection);
        if (failedToArrive(state, arrived, "the loads' answer"))
            break;
        state.ResumeTiming();
    }
}

/// The walk over every composition and its descendants that compares the stored dimensions with the
/// library ones after the loads (here none differs, as after most opens).
void BM_OpenResizeCheck(benchmark::State& state)
{
    ProjectFile& source = ProjectFile::of(int(state.range(0)));
    const auto project = deserialised(source.body);
    for (auto _ : state) {
        int differing = 0;
        for (const CompositionPtr& composition : project->getCompositions(true)) {
            QList<CompositionPtr> levels = composition->getAllLevelsCompositions(false);
            levels.prepend(composition);
            for (int i = levels.size() - 1; i >= 0; --i) {
                const CompositionPtr& e = levels.at(i);
                if (e->isXmutable() && e->getXdimension() > 0 &&
                    std::fabs(double(e->getXdimension() - e->getOriginalXdimension())) > 0.05)
                    ++differing;
            }
        }
        benchmark::DoNotOptimize(differing);
    }
}

/// The whole open, from the request to the project standing in its tab; the longest pause of it, the
/// longest until the end of the turn that takes the read project (the read and the build of the project
/// included), and the longest after that turn (the loads, the tab and its scene).
/// Closes every open project as a user's close would: the tab first, then the project.
void closeAll(MainFrame& window, ProjectManager& manager)
{
    for (const ProjectPtr& project : manager.getAllProjects()) {
        delete project->getGUI();
        project->setGUI(nullptr);
        window.getHistoryManager()->removeProjectHistory(project);
        manager.close(project);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenUntilProjectIsReady(benchmark::State& state)
{
    ProjectFile& source = ProjectFile::of(int(state.range(0)));
    ProjectManager manager;
    MainFrame window(nullptr, nullptr, true, true);
    window.setProjectManager(&manager, false);
    double pause = 0;
    double pauseUntilRead = 0;
    double pauseAfterRead = 0;
    for (auto _ : state) {
        bool ready = false;
        QMetaObject::Connection connection = QObject::connect(&window, &MainFrame::signalProjectIsReady, &window,
                                                              [&ready](ProjectPtr) { ready = true; });
        // A second probe from the end of the turn that read the project (its deserialisation) on.
        benchsupport::StallProbe afterRead;
        benchsupport::StallProbe probe;
        QMetaObject::Connection read = QObject::connect(&window, &MainFrame::projectReaded, &window, [&](ProjectPtr) {
            pauseUntilRead = std::max(pauseUntilRead, probe.longestWithCurrentMs());
            afterRead.start();
        });
        probe.start();
        window.open(source.path, false, false, false, false);
        const bool arrived = waitFor(ready);
        QCoreApplication::processEvents();
        pause = std::max(pause, probe.stop());
        pauseAfterRead = std::max(pauseAfterRead, afterRead.stop());
        state.PauseTiming();
        QObject::disconnect(connection);
        QObject::disconnect(read);
        closeAll(window, manager);
        if (failedToArrive(state, arrived, "the project ready"))
            break;
        state.ResumeTiming();
    }
    state.counters["ui_pause_ms"] = pause;
    state.counters["ui_pause_until_read_ms"] = pauseUntilRead;
    state.counters["ui_pause_after_read_ms"] = pauseAfterRead;
}

/// The sample project in a shown window with the starter library, from the request to the project standing
/// in its tab and its first paints: the longest pause of every open (the first open of the program's run
/// draws its first 3D view, with the kernel's programs to make besides), of the first alone, and the
/// longest after the turn that read the project.
void BM_OpenSample(benchmark::State& state)
{
    const QString program = QStringLiteral(ZOK2_PROGRAM_DIR);
    const QString sample = program + QStringLiteral("/solutions/distribution-board-3x400V/project.ykp");
    if (!QFile::exists(sample)) {
        state.SkipWithError("no sample project beside the program (the starter_content target writes it)");
        return;
    }
    Settings* settings = Settings::getInstance();
    const QString db = program + QStringLiteral("/db");
    settings->setValue(QStringLiteral("Library/Data base dir"), db);
    settings->setValue(QStringLiteral("Library/Bonds type file path"), db + QStringLiteral("/bonds.ycb"));
    settings->setValue(QStringLiteral("Library/Price list file"), db + QStringLiteral("/prices.csv"));
    settings->setValue(QStringLiteral("System/Memory/Use memory system"), false);
    settings->setValue(QStringLiteral("Project/Work with 3D view"), true);
    ProjectManager manager;
    MainFrame window(nullptr, nullptr, false, false);
    window.setProjectManager(&manager, false);
    window._initTaskCompositionLoad();
    if (window.getLibraryManager()->getStatus() != LibraryManager::StatusOk) {
        state.SkipWithError("the starter library did not load");
        return;
    }
    window.resize(1600, 1000);
    window.show();
    window.activateWindow();
    benchsupport::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    double pause = 0;
    double pauseAfterRead = 0;
    double first = -1;
    for (auto _ : state) {
        bool ready = false;
        QMetaObject::Connection connection = QObject::connect(&window, &MainFrame::signalProjectIsReady, &window,
                                                              [&ready](ProjectPtr) { ready = true; });
        benchsupport::StallProbe probe;
        // From the end of the turn that read the project on: the loads, the tab and its scene.
        benchsupport::StallProbe afterRead;
        QMetaObject::Connection read =
            QObject::connect(&window, &MainFrame::projectReaded, &window, [&](ProjectPtr) { afterRead.start(); });
        probe.start();
        window.open(sample, false, false, false, false);
        const bool arrived = waitFor(ready);
        // The tab's first paints come after the signal.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double open = probe.stop();
        pauseAfterRead = std::max(pauseAfterRead, afterRead.stop());
        QObject::disconnect(read);
        pause = std::max(pause, open);
        if (first < 0)
            first = open;
        state.PauseTiming();
        QObject::disconnect(connection);
        closeAll(window, manager);
        if (failedToArrive(state, arrived, "the sample ready"))
            break;
        state.ResumeTiming();
    }
    state.counters["ui_pause_ms"] = pause;
    state.counters["ui_pause_first_ms"] = first;
    state.counters["ui_pause_after_read_ms"] = pauseAfterRead;
}

// The sizes: the step from 2,000 to 10,000 shows whether a stage grows with the project alone.
void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {500, 2000, 6000, 10000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenRead)->Apply(sizes);
BENCHMARK(BM_OpenDeserialise)->Apply(sizes);
BENCHMARK(BM_OpenLoads)->Apply(sizes);
BENCHMARK(BM_OpenResizeCheck)->Apply(sizes);
BENCHMARK(BM_OpenUntilProjectIsReady)->Apply(sizes);
BENCHMARK(BM_OpenSample)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window reads and writes the program's settings: keep them in a folder of the run.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    // As the program sets up its application: the welcome page's web view shares OpenGL contexts with the
    // widgets, and its browser process refuses to run as root inside its sandbox. No page of the maker's
    // web service is reached: a closed port stands for it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("ZOK2_SERVICE_URL"))
        qputenv("ZOK2_SERVICE_URL", "http://127.0.0.1:9");
    return runKernelQuietBenchmarks(argc, argv);
}
