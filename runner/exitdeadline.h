#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

/// A bound on the rest of the process's life: unless it is destroyed within limitMs of its making, it
/// writes one line on standard error and ends the process at once with exitCode. The kernel then frees
/// what the process held, the single-instance lock among it, so that a thread that never ends (a read
/// stuck in the modelling kernel) cannot keep the program from being started again.
class ExitDeadline
{
public:
    ExitDeadline(int limitMs, int exitCode);
    ~ExitDeadline();

    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread watcher;
};
