// The project document: its id registry, its copies and the free names of pasted compositions.
//  - n compositions (half of them from library 0) registered and each found again by its ZOKID,
//    against a QHash keyed by a plain number, and against the same reads and writes of the
//    compositions without any registry (their own memory leaving the caches sets the floor of the
//    growth), and against the registry alone with ids that name no composition: the time per
//    composition must stay flat as n grows;
//  - clone of a project of 2,000 compositions with two sub-compositions each (the copy that the
//    session writer asks of the user-interface thread): time, and the memory the copy holds;
//  - free names for pasted compositions in a project whose names are all taken variants of the
//    pasted name: one namer for the whole paste (as paste and duplicate name their copies), one
//    fixedCompositionName call per copy, and a scan of a name list per candidate counter.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_project_bench
//   build-bench/bin/corpus_project_bench
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionnames.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/projects/zokidregistry.h"

#include "bench/benchgrowth.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <malloc.h>

namespace {

CompositionPtr makeComposition(const QString& name, int libraryKey = -1)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    if (libraryKey >= 0) {
        CUID cuid = c->getCUID();
        cuid.setLibraryKey(libraryKey);
        c->setCUID(cuid);
    }
    return c;
}

/// Bytes the heap has handed out and not taken back (the resident size hides freed blocks reused).
qint64 heapInUseKiB()
{
    return qint64(mallinfo2().uordblks) / 1024;
}

/// n compositions, the even ones from library 0.
std::vector<CompositionPtr> halfFromLibrary(int n)
{
    std::vector<CompositionPtr> compositions;
    for (int i = 0; i < n; ++i)
        compositions.push_back(makeComposition(QStringLiteral("c"), i % 2 == 0 ? 0 : -1));
    return compositions;
}

/// Every composition back to one id of number 0, as before it entered a project.
void unnumber(const std::vector<CompositionPtr>& compositions)
{
    static const ZOKID empty;
    for (const auto& c : compositions)
        c->setZOKId(empty);
}

void registerAndFind(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<CompositionPtr> compositions = halfFromLibrary(n);
    for (auto _ : state) {
        state.PauseTiming();
        unnumber(compositions);
        auto project = std::make_shared<SwitchboardProject>();
        state.ResumeTiming();
        for (const auto& c : compositions)
            project->registerZOKID(c);
        for (const auto& c : compositions)
            benchmark::DoNotOptimize(project->getCompositionByZOKIDfromAll(c->getZOKID()));
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void plainNumberHash(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<CompositionPtr> compositions;
    for (int i = 0; i < n; ++i)
        compositions.push_back(makeComposition(QStringLiteral("c")));
    for (auto _ : state) {
        QHash<quint64, CompositionPtr> registry;
        quint64 next = 1;
        for (const auto& c : compositions)
            registry.insert(next++, c);
        for (quint64 id = 1; id < next; ++id)
            benchmark::DoNotOptimize(registry.value(id));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

/// What registerAndFind reads and writes of each composition (its pointer taken, its identity read
/// and numbered, its children listed, then its number read through a new pointer), with no registry.
void sameReadsWithoutRegistry(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<CompositionPtr> compositions = halfFromLibrary(n);
    for (auto _ : state) {
        state.PauseTiming();
        unnumber(compositions);
        quint64 next = 1;
        state.ResumeTiming();
        for (const auto& c : compositions) {
            const std::shared_ptr<Object3D> object = c;
            c->setZOKId(ZOKID(c->getCUID(), next++));
            benchmark::DoNotOptimize(c->getCompositions(false));
            benchmark::DoNotOptimize(object);
        }
        for (const auto& c : compositions) {
            const CompositionPtr copy = c;
            benchmark::DoNotOptimize(copy->getZOKID().getNumId());
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

/// The registry alone: n ids (half of them from library 0, each with an identity of its own) entered
/// and found again, the compositions they name never read (one composition stands for all).
void registryAlone(benchmark::State& state)
{
    const int n = int(state.range(0));
    const CompositionPtr shared = makeComposition(QStringLiteral("c"));
    std::vector<ZOKID> ids;
    ids.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        CUID cuid;
        cuid.setLibraryKey(i % 2 == 0 ? 0 : -1);
        ids.emplace_back(cuid, quint64(i + 1));
    }
    for (auto _ : state) {
        auto registry = std::make_unique<ZOKIDRegistry>();
        for (const ZOKID& id : ids)
            registry->insert(id, shared);
        for (const ZOKID& id : ids)
            benchmark::DoNotOptimize(registry->value(id));
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void cloneProject(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto project = std::make_shared<SwitchboardProject>();
    for (int i = 0; i < n; ++i) {
        auto top = makeComposition(QStringLiteral("top %1").arg(i));
        top->addComposition(makeComposition(QStringLiteral("left")), false, true);
        top->addComposition(makeComposition(QStringLiteral("right"), 3), false, true);
        project->addComposition(top, false);
    }
    qint64 heldKiB = 0;
    for (auto _ : state) {
        const qint64 before = heapInUseKiB();
        ProjectPtr copy = project->clone();
        state.PauseTiming();
        heldKiB += heapInUseKiB() - before;
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["held_KiB"] = double(heldKiB) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * n);
}

/// A project holding "Plate", "Plate (1)", ... "Plate (n-1)".
std::shared_ptr<SwitchboardProject> plates(int n)
{
    auto project = std::make_shared<SwitchboardProject>();
    project->addComposition(makeComposition(QStringLiteral("Plate")), false);
    for (int i = 1; i < n; ++i)
        project->addComposition(makeComposition(QStringLiteral("Plate (%1)").arg(i)), false);
    return project;
}

/// range(0) copies named "Plate" pasted into plates(range(1)), each named through name(project, copy,
/// names) with one list of names for the paste.
template <class Name> void namePastedPlates(benchmark::State& state, Name name)
{
    const int pasted = int(state.range(0));
    auto project = plates(int(state.range(1)));
    std::vector<CompositionPtr> copies;
    for (int i = 0; i < pasted; ++i)
        copies.push_back(makeComposition(QStringLiteral("Plate")));
    for (auto _ : state) {
        QStringList names;
        std::optional<CompositionNamer> namer;
        for (const auto& c : copies) {
            c->setCompositionName(QStringLiteral("Plate"));
            name(*project, namer, c, names);
        }
        benchmark::DoNotOptimize(names.size());
    }
    state.SetItemsProcessed(state.iterations() * pasted);
}

/// As a paste or a duplicate names its copies: one namer for all of them.
void pastedNames(benchmark::State& state)
{
    namePastedPlates(state, [](const Project& project, std::optional<CompositionNamer>& namer, const CompositionPtr& c,
                               QStringList& names) {
        if (!namer)
            namer.emplace(project);
        namer->fix(c, &names);
    });
}

/// One fixedCompositionName call for each copy: the project's names gathered for every one.
void pastedNamesOneCallEach(benchmark::State& state)
{
    namePastedPlates(state, [](const Project& project, std::optional<CompositionNamer>&, const CompositionPtr& c,
                               QStringList& names) { project.fixedCompositionName(c, &names); });
}

/// The same names found by scanning the taken names for every candidate counter.
void pastedNamesByListScan(benchmark::State& state)
{
    const int pasted = int(state.range(0));
    auto project = plates(int(state.range(1)));
    const QRegularExpression counter(QStringLiteral("\\s*[(]\\d{1,}[)]$"));
    for (auto _ : state) {
        QStringList names;
        for (int i = 0; i < pasted; ++i) {
            const QStringList taken = project->getAllCompositionNames() + names;
            QString base = QStringLiteral("Plate");
            base.remove(counter);
            QString candidate = base;
            for (int k = 1; taken.contains(candidate); ++k)
                candidate = QStringLiteral("%1 (%2)").arg(base).arg(k);
            names.append(candidate);
        }
        benchmark::DoNotOptimize(names.size());
    }
    state.SetItemsProcessed(state.iterations() * pasted);
}

} // namespace

BENCHMARK(registerAndFind)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(plainNumberHash)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(sameReadsWithoutRegistry)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(registryAlone)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(cloneProject)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(pastedNames)->Args({100, 200})->Args({200, 400})->Args({1000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(pastedNamesOneCallEach)->Args({100, 200})->Args({1000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(pastedNamesByListScan)->Args({100, 200})->Args({200, 400})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    return 0;
}
