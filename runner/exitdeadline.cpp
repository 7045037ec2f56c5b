#include "runner/exitdeadline.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

ExitDeadline::ExitDeadline(int limitMs, int exitCode)
{
    watcher = std::thread([this, limitMs, exitCode] {
        std::unique_lock<std::mutex> lock(mutex);
        if (wake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return done; }))
            return;
        // Nothing here may wait for the thread that is stuck: no log, no settings, no destructors. Every
        // setting the end writes has been synced by its writer already.
        char line[160];
        const int length =
            std::snprintf(line, sizeof line,
                          "ZOK2: the program did not end within %d s of its close; it ends at once\n", limitMs / 1000);
        if (length > 0 && ::write(STDERR_FILENO, line, static_cast<size_t>(length)) < 0) {
            // Nobody to tell.
        }
        ::_exit(exitCode);
    });
}

ExitDeadline::~ExitDeadline()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    wake.notify_all();
    watcher.join();
}
