// Session saves of 1, 5 and 20 open projects (200 box compositions, two schemes, two valuations and
// two export definitions each):
//  - sessionSaveUiPause: a real PMSession::save on a writer thread; the measured time is the longest
//    pause of the user-interface thread's event loop (bench/stallprobe.h), which serves the copy (each
//    project's stored record as bytes). The counters give the whole save ("save_ms");
//    The first save of new projects is reported apart ("first_pause_ms", "first_save_ms"): it also
//    pays what the records compute once;
//  - sessionCloneUiPause: the pause a copy through Project::clone of the same projects costs (the
//    bench's box compositions clone without their shapes, so this is a lower bound);
//  - sessionLoad: reading the newest session file back into projects.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_session_bench
//   build-bench/bin/corpus_session_bench
#include "bench/benchboxcomposition.h"
#include "bench/stallprobe.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/projects/valuation.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>

namespace {

using benchsupport::BoxComposition;

std::shared_ptr<ElectricScheme> scheme(const QString& name)
{
    auto s = std::make_shared<ElectricScheme>();
    s->setElectricSchemeName(name);
    return s;
}

QList<ProjectPtr> sessionProjects(int count)
{
    QList<ProjectPtr> projects;
    for (int p = 0; p < count; ++p) {
        auto project = std::make_shared<SwitchboardProject>(true);
        for (int i = 0; i < 200; ++i) {
            auto c = BoxComposition::make(gp_Pnt(i * 20.0, 0, 0));
            c->setCompositionName(QStringLiteral("composition %1").arg(i));
            project->addComposition(c, false);
        }
        project->addElectricScheme(scheme(QStringLiteral("power")));
        project->addElectricScheme(scheme(QStringLiteral("control")));
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
            auto valuation = std::make_shared<Valuation>();
            valuation->setName(name);
            project->addValuation(valuation);
            auto definition = std::make_shared<BaseExport>(name);
            definition->addOrdinalColumn();
            definition->addCompositionNameColumnToExport(QStringLiteral("Name"));
            project->addExport(definition);
        }
        projects.append(project);
    }
    return projects;
}

QTemporaryDir* folder = nullptr;

void removeSessionFiles()
{
    for (const QString& name :
         QDir(folder->path()).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden))
        QFile::remove(QDir(folder->path()).filePath(name));
}

/// One save on a writer thread while this thread runs its event loop, which serves the copy: the longest
/// pause of this thread's event loop and the whole save, in seconds.
std::pair<double, double> saveOnce(const std::shared_ptr<PMSession>& session)
{
    std::atomic<bool> done{false};
    QElapsedTimer whole;
    whole.start();
    std::unique_ptr<QThread> writer(QThread::create([&] {
        if (session->save().isEmpty())
            std::abort();
        done = true;
    }));
    benchsupport::StallProbe probe;
    probe.start();
    writer->start();
    benchsupport::waitUntil([&] { return done.load(); }, 600000);
    const double pause = probe.stop() / 1000.0;
    writer->wait();
    const double save = whole.nsecsElapsed() / 1e9;
    QCoreApplication::processEvents(); // the queued copy request, already served
    removeSessionFiles();
    return {pause, save};
}

void sessionSaveUiPause(benchmark::State& state)
{
    const auto projects = sessionProjects(int(state.range(0)));
    auto session = std::make_shared<PMSession>();
    session->setFolder(folder->path());
    session->setProjects(projects);
    // The first save of new projects also pays what their records compute once (shapes): apart.
    const auto first = saveOnce(session);
    double saveMs = 0;
    for (auto _ : state) {
        const auto [pause, save] = saveOnce(session);
        state.SetIterationTime(pause);
        saveMs += save * 1000;
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["first_pause_ms"] = first.first * 1000;
    state.counters["first_save_ms"] = first.second * 1000;
}

void sessionCloneUiPause(benchmark::State& state)
{
    const auto projects = sessionProjects(int(state.range(0)));
    for (auto _ : state) {
        QList<ProjectPtr> copies;
        for (const auto& project : projects)
            copies.append(project->clone());
        benchmark::DoNotOptimize(copies);
    }
}

void sessionLoad(benchmark::State& state)
{
    auto session = std::make_shared<PMSession>();
    session->setFolder(folder->path());
    session->setProjects(sessionProjects(int(state.range(0))));
    if (session->save().isEmpty())
        std::abort();
    for (auto _ : state) {
        PMSession reader;
        reader.setFolder(folder->path());
        if (!reader.load(false) || reader.getProjects().size() != int(state.range(0)))
            std::abort();
    }
    removeSessionFiles();
}

} // namespace

BENCHMARK(sessionSaveUiPause)->Arg(1)->Arg(5)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sessionCloneUiPause)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(sessionLoad)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Message::DefaultMessenger()->ChangePrinters().Clear();
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
