// Commands through the CommandManager and the undo history against calling them directly: 10,000
// trivial commands of each exec time per iteration. The queue runs as a loop, so the stack depth
// at which the queued commands start stays flat however long the queue is: "stack spread" is the
// distance in bytes between the deepest and the shallowest start of a queued command.

#include "bench/benchwidgetmain.h"
#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/projects/switchboardproject.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr int COMMANDS = 10000;

std::atomic<quintptr> lowest{~quintptr(0)};
std::atomic<quintptr> highest{0};

class Trivial : public cmd::Base
{
public:
    Trivial(int* counter, cmd::CommandExecTime execTime) : counter(counter)
    {
        setExecTime(execTime);
        setGroup(cmd::GROUP_EDIT);
        setName(QStringLiteral("trivial"));
    }
    std::shared_ptr<cmd::Base> getReversed() override
    {
        return std::make_shared<Trivial>(counter, getCommandExecTime());
    }
    void prepare() override
    {
        setPrepared(true);
        setDisposed(false);
    }
    cmd::ExecutionStatus execute() override
    {
        int marker = 0;
        const auto here = reinterpret_cast<quintptr>(&marker);
        lowest.store(std::min(lowest.load(), here));
        highest.store(std::max(highest.load(), here));
        ++*counter;
        return cmd::EXECUTED;
    }

private:
    int* counter;
};

void waitIdle(CommandManager& manager)
{
    while (manager.runningCount() != 0 || manager.waitingCount() != 0)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_DirectExecuteNow(benchmark::State& state)
{
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < COMMANDS; ++i) {
            auto command = std::make_shared<Trivial>(&counter, cmd::EXEC_CALLER_THREAD);
            command->executeNow();
        }
    }
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}

void BM_ThroughManagerAndHistory(benchmark::State& state)
{
    const auto execTime = state.range(0) == 0 ? cmd::EXEC_OWN_THREAD : cmd::EXEC_CALLER_THREAD;
    auto project = std::make_shared<SwitchboardProject>(false);
    CommandManager manager;
    HistoryManager history(&manager);
    manager.setHistoryManager(&history);
    history.createProjectHistory(project);
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < COMMANDS; ++i)
            manager.execute(std::make_shared<Trivial>(&counter, execTime));
        waitIdle(manager);
    }
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}

/// A long queue behind a running command: every queued command starts from the loop, not from the
/// end of the one before it.
void BM_QueuedBehindARunningCommand(benchmark::State& state)
{
    CommandManager manager;
    int counter = 0;
    for (auto _ : state) {
        lowest = ~quintptr(0);
        highest = 0;
        // The first command hands over all the others while it runs: they queue behind it.
        struct Feeder : Trivial
        {
            Feeder(int* c, CommandManager* m) : Trivial(c, cmd::EXEC_CALLER_THREAD), manager(m) {}
            cmd::ExecutionStatus execute() override
            {
                for (int i = 0; i < COMMANDS; ++i)
                    manager->execute(std::make_shared<Trivial>(&count, cmd::EXEC_CALLER_THREAD));
                return cmd::EXECUTED;
            }
            CommandManager* manager;
            int count = 0;
        };
        auto feeder = std::make_shared<Feeder>(&counter, &manager);
        manager.execute(feeder);
        waitIdle(manager);
        benchmark::DoNotOptimize(feeder->count);
    }
    state.counters["stack spread"] = double(highest.load() - lowest.load());
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}

BENCHMARK(BM_DirectExecuteNow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThroughManagerAndHistory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueuedBehindARunningCommand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietOffscreenBenchmarks(argc, argv);
}
