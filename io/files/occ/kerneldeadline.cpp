#include "io/files/occ/kerneldeadline.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> overrunCount{0};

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

int KernelDeadline::overrunThreads()
{
    return overrunCount.load();
}
