// The scheme searches of ElectricComponentTools on drawn schemes of 1,000, 5,000 and 20,000
// components, looked up in buckets against the plain loops over the whole scheme: the nodes that split
// each wire (the pass after drawing asks this for every wire) and the clusters of overlapping nodes.

#include "benchdrawing.h"
#include "benchwidgetmain.h"

#include "tools/electriccomponenttools.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

const benchdrawing::Drawing& drawing(int count)
{
    static std::map<int, benchdrawing::Drawing> made;
    auto it = made.find(count);
    if (it == made.end())
        it = made.emplace(count, benchdrawing::randomDrawing(4711u, count)).first;
    return it->second;
}

ElectricComponentTools::SearchMode modeOf(const benchmark::State& state)
{
    return state.range(1) ? ElectricComponentTools::PLAIN_LOOPS : ElectricComponentTools::INDEXED;
}

void BM_NodesOnEveryWire(benchmark::State& state)
{
    const auto scheme = drawing(int(state.range(0))).scheme;
    const auto wires = scheme->getElectricWires();
    int found = 0;
    for (auto _ : state) {
        ElectricComponentTools tools(scheme, modeOf(state));
        found = 0;
        QList<std::shared_ptr<ElectricNode>> nodes;
        for (const auto& wire : wires)
            if (tools.findNodesOnWire(wire, nodes))
                found += nodes.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["split points"] = found;
    state.SetLabel(state.range(1) ? "plain loops" : "buckets");
}

void BM_OverlappingNodes(benchmark::State& state)
{
    const auto scheme = drawing(int(state.range(0))).scheme;
    int groups = 0;
    for (auto _ : state) {
        ElectricComponentTools tools(scheme, modeOf(state));
        groups = tools.findOverlapingNodes(nullptr).size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = groups;
    state.SetLabel(state.range(1) ? "plain loops" : "buckets");
}

BENCHMARK(BM_NodesOnEveryWire)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlappingNodes)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
