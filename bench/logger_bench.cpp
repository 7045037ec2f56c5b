// Records per second into a logger with a file output (console off), from 1 and 8 threads, and
// the same with a level filter that drops every record.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target logger_bench && build-bench/bin/logger_bench
#include "system/logger/emessage.h"
#include "system/logger/logger.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<Logger> sharedLogger;

void setUp(quint16 filter)
{
    sharedLogger = std::make_unique<Logger>(Logger::FILE);
    sharedLogger->setLogTypeFilter(filter);
}

void logRecords(benchmark::State& state)
{
    if (state.thread_index() == 0)
        setUp(static_cast<quint16>(state.range(0)));
    const EMessage record(EMessage::INFO, 42, QStringLiteral("bench.cpp"), QStringLiteral("void logRecords()"),
                          QStringLiteral("a record of ordinary length for the program log"));
    for (auto _ : state)
        sharedLogger->log(record);
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        state.counters["filter"] = static_cast<double>(state.range(0));
}

} // namespace

// Filter 0 writes every record; filter 32 is above every level, so every record is dropped.
BENCHMARK(logRecords)->Arg(0)->Arg(32)->Threads(1)->Threads(8)->UseRealTime();

int main(int argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    sharedLogger.reset();
    return 0;
}
