// The composition assistant's build on 500 library entries four levels deep, every route to every
// entry enumerated (flat list and tree list), against a plain walk of the same connections through
// the library manager and against a walk over an adjacency table built beforehand.

#include "assistantlibrarysupport.h"

#include "gui/frames/compositionAssistant/assistantwidget.h"

#include "benchwidgetmain.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QThread>
#include <QTreeWidget>

#include <memory>

namespace {

/// Entries per level below the root (1 + 8 + 40 + 150 + 301 = 500); each entry links to LINKS
/// entries of the next level, so that most entries are reached along several routes.
constexpr int LEVELS[] = {8, 40, 150, 301};
constexpr int LINKS = 4;

struct Graph
{
    Graph()
    {
        QRandomGenerator random(75);
        root = folder.add(assisttest::OBUDOWY, QStringLiteral("Enclosure"), {QStringLiteral("Szafy")},
                          assisttest::size(800, 2000, 300), false);
        QList<int> previous{root};
        for (int level = 0; level < 4; ++level) {
            QList<int> current;
            for (int i = 0; i < LEVELS[level]; ++i)
                current << folder.add(assisttest::PARTS, QStringLiteral("Level %1 item %2").arg(level + 1).arg(i), {},
                                      assisttest::size(100, 100, 10), false);
            for (int from : previous) {
                const int links = from == root ? current.size() : LINKS;
                for (int k = 0; k < links; ++k)
                    folder.connect(from, from == root ? current.at(k) : current.at(random.bounded(current.size())));
            }
            previous = current;
        }
        folder.write();
        manager = folder.manager();
        dock = std::make_unique<assisttest::Dock>(manager.get());
        dock->showAll();
    }

    assisttest::Folder folder;
    std::unique_ptr<LibraryManager> manager;
    std::unique_ptr<assisttest::Dock> dock;
    int root = -1;
};

Graph& graph()
{
    static Graph instance;
    return instance;
}

bool waitIdle(const AssistantWidget& pane)
{
    QDeadlineTimer deadline(600000);
    while (pane.isBuilding() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::yieldCurrentThread();
    }
    return !pane.isBuilding();
}

/// The pane's whole rebuild: the build thread's walk and the items placed on this thread.
void BM_AssistantBuild(benchmark::State& state)
{
    AssistantWidget pane(graph().manager.get(), graph().dock.get());
    pane.show();
    waitIdle(pane);
    pane.findChild<QCheckBox*>(QStringLiteral("checkBoxFlatList"))->setChecked(state.range(0) != 0);
    waitIdle(pane);
    auto selected = std::make_shared<Composition>();
    selected->setCUID(graph().folder.cuid(graph().root));
    for (auto _ : state) {
        pane.setCurrent({selected}, true);
        if (!waitIdle(pane))
            state.SkipWithError("build did not end");
    }
    state.counters["items"] = pane.findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->topLevelItemCount();
    state.counters["routes"] = AssistantWidget::parentHierarchy.size();
}
BENCHMARK(BM_AssistantBuild)->ArgName("flat")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every route, as the plain walk a developer would write: the library manager's connections,
/// depth first, nothing else.
int walk(LibraryManager* manager, const CUID& entry, int depth)
{
    int routes = 0;
    for (const auto& next : manager->getCompositionsConnections(entry)) {
        ++routes;
        if (depth < 8)
            routes += walk(manager, next->getCUID(), depth + 1);
    }
    return routes;
}

void BM_PlainWalkThroughManager(benchmark::State& state)
{
    int routes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(routes = walk(graph().manager.get(), graph().folder.cuid(graph().root), 0));
    state.counters["routes"] = routes;
}
BENCHMARK(BM_PlainWalkThroughManager)->Unit(benchmark::kMillisecond);

int walkTable(const QHash<CUID, QList<CUID>>& table, const CUID& entry)
{
    int routes = 0;
    for (const CUID& next : table.value(entry))
        routes += 1 + walkTable(table, next);
    return routes;
}

void BM_PlainWalkOverTable(benchmark::State& state)
{
    QHash<CUID, QList<CUID>> table;
    for (const auto& library : *graph().manager->getlibraries()) {
        const QHash<CUID, QSet<CUID>> connections = library->getCompositionsConnections();
        for (auto it = connections.cbegin(); it != connections.cend(); ++it)
            table.insert(it.key(), it.value().values());
    }
    int routes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(routes = walkTable(table, graph().folder.cuid(graph().root)));
    state.counters["routes"] = routes;
}
BENCHMARK(BM_PlainWalkOverTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
