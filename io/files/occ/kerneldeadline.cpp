#include "io/files/occ/kerneldeadline.h"

#include "io/files/occ/occsignalguard.h"

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> overrunCount{0};

/// What a test made stall: one kind of work at a time.
struct TestStall
{
    std::mutex mutex;
    bool set = false;
    KernelDeadline::Kind kind = KernelDeadline::READ;
    int limitMs = 0;
    std::function<void()> stall;
};

TestStall& testStall()
{
    static TestStall stall;
    return stall;
}

/// What the caller and the work's thread share; it lives as long as either of them needs it.
struct DeadlineState
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;
};

} // namespace

bool KernelDeadline::run(int limitMs, std::function<void()> work)
{
    return run(READ, limitMs, std::move(work));
}

void KernelDeadline::stallForTest(Kind kind, int limitMs, std::function<void()> stall)
{
    TestStall& test = testStall();
    std::lock_guard<std::mutex> lock(test.mutex);
    test.set = bool(stall);
    test.kind = kind;
    test.limitMs = limitMs;
    test.stall = std::move(stall);
}

bool KernelDeadline::run(Kind kind, int limitMs, std::function<void()> work)
{
    {
        TestStall& test = testStall();
        std::lock_guard<std::mutex> lock(test.mutex);
        if (test.set && test.kind == kind) {
            limitMs = test.limitMs;
            work = [stall = test.stall, work = std::move(work)] {
                stall();
                work();
            };
        }
    }
    if (overrunCount.load() >= MAX_OVERRUN_THREADS)
        return false;
    auto shared = std::make_shared<DeadlineState>();
    std::thread thread([shared, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            // The work reports its own outcome; an escape is the same as no result.
        }
        work = nullptr; // what it owned goes before the caller learns of the end
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->done = true;
        if (shared->abandoned)
            overrunCount.fetch_sub(1);
        shared->ended.notify_all();
    });
    std::unique_lock<std::mutex> lock(shared->mutex);
    const bool inTime = shared->ended.wait_for(lock, std::chrono::milliseconds(limitMs < 0 ? 0 : limitMs),
                                               [&shared] { return shared->done; });
    if (inTime) {
        lock.unlock();
        thread.join();
        return true;
    }
    shared->abandoned = true;
    overrunCount.fetch_add(1);
    lock.unlock();
    thread.detach();
    return false;
}

KernelDeadline::Outcome KernelDeadline::runKernel(Kind kind, int limitMs, std::function<void()> work)
{
    auto failure = std::make_shared<std::string>();
    Outcome outcome;
    outcome.inTime = run(kind, limitMs, [failure, work = std::move(work)] {
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            work();
        } catch (const Standard_Failure& error) {
            *failure = error.GetMessageString() && *error.GetMessageString() ? error.GetMessageString()
                                                                             : error.DynamicType()->Name();
        } catch (const std::exception& error) {
            *failure = error.what();
        } catch (...) {
            *failure = "unknown failure";
        }
    });
    // A thread that overran may still write its failure: only one that ended is read.
    if (outcome.inTime)
        outcome.failure = *failure;
    return outcome;
}

int KernelDeadline::overrunThreads()
{
    return overrunCount.load();
}
