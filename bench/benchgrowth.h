#pragma once

// The console output of a benchmark run followed by the growth of each benchmark between its sizes:
// for runs of one function that differ only in their first argument, the time of each size against the
// one before it, the ratio and the exponent log(t2 / t1) / log(n2 / n1). One run gives both sizes and
// the ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchgrowth {

class GrowthReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            const std::string& args = run.run_name.args;
            const size_t cut = args.find('/');
            char* end = nullptr;
            const std::string first = args.substr(0, cut);
            const double size = std::strtod(first.c_str(), &end);
            if (first.empty() || !end || *end != '\0' || !(size > 0))
                continue;
            const std::string rest = cut == std::string::npos ? std::string() : args.substr(cut);
            std::string key = run.run_name.function_name;
            if (!rest.empty())
                key += " */" + rest.substr(1);
            if (!run.run_name.threads.empty())
                key += " " + run.run_name.threads;
            Series& series = bySeries[key];
            if (series.points.empty())
                order.push_back(key);
            series.points.push_back({size, run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                                     benchmark::GetTimeUnitString(run.time_unit)});
        }
    }

    void Finalize() override
    {
        bool header = false;
        for (const std::string& key : order) {
            const Series& series = bySeries[key];
            for (size_t i = 1; i < series.points.size(); ++i) {
                const Point& a = series.points[i - 1];
                const Point& b = series.points[i];
                if (!header) {
                    std::printf("\nGrowth between sizes (real time; CPU time in brackets):\n");
                    header = true;
                }
                const double ratio = a.time > 0 ? b.time / a.time : 0.0;
                const double cpuRatio = a.cpu > 0 ? b.cpu / a.cpu : 0.0;
                std::printf(
                    "  %-44s %g -> %g (x%g): %.3f -> %.3f %s [%.3f -> %.3f]  x%.2f [x%.2f]  exponent %.2f [%.2f]\n",
                    key.c_str(), a.size, b.size, b.size / a.size, a.time, b.time, a.unit, a.cpu, b.cpu, ratio, cpuRatio,
                    exponentOf(ratio, a.size, b.size), exponentOf(cpuRatio, a.size, b.size));
            }
        }
        std::fflush(stdout);
        ConsoleReporter::Finalize();
    }

private:
    static double exponentOf(double ratio, double from, double to)
    {
        return from != to && ratio > 0 ? std::log(ratio) / std::log(to / from) : 0.0;
    }

    struct Point
    {
        double size;
        double time;
        double cpu;
        const char* unit;
    };
    struct Series
    {
        std::vector<Point> points;
    };
    std::map<std::string, Series> bySeries;
    std::vector<std::string> order;
};

/// Runs the registered benchmarks with the growth lines at the end.
inline void runWithGrowth()
{
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace benchgrowth
