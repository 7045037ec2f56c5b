#pragma once

#include "datavault_export.h"

#include <functional>
#include <string>

/// Runs modelling-kernel work on data read from a file under a time bound. Some of the kernel's
/// algorithms loop without end on values that pass every check made before them; the work runs on a
/// thread of its own, and a caller whose work does not end in time goes on without it. A thread that
/// overran is left to end (or not) on its own: the work must own everything it touches, and its result
/// is never read. Once a few threads have overrun, further work is refused at once, so that a run of
/// damaged files does not take every processor.
class DATAVAULT_EXPORT KernelDeadline
{
public:
    /// How long one kernel call on a shape read from a file may take. Far above what the kernel needs
    /// for the largest sound parts (it checks and reads them in well under a second).
    static constexpr int READ_LIMIT_MS = 20000;
    /// Overrun threads beyond which work is refused without being started.
    static constexpr int MAX_OVERRUN_THREADS = 4;

    /// The kinds of kernel work bounded, so that a test can make one of them stall.
    enum Kind { READ, PROJECTION, HOLE_CUT, DISPLAY_MESH };

    /// How kernel work run by runKernel ended.
    struct Outcome
    {
        bool inTime = false;
        std::string failure; ///< the kernel's complaint (a fault included); empty when it succeeded
    };

    /// Runs work and waits for it at most limitMs. True when it ended in time.
    static bool run(int limitMs, std::function<void()> work);
    static bool run(Kind kind, int limitMs, std::function<void()> work);
    /// Runs kernel work as run does, with the kernel's failures and faults on its thread caught and
    /// given back as the outcome's failure.
    static Outcome runKernel(Kind kind, int limitMs, std::function<void()> work);
    /// Test builds only: work of the kind first runs stall on its thread, and waits at most limitMs,
    /// so that a test can show what the callers do about work that never ends. An empty stall ends it.
    static void stallForTest(Kind kind, int limitMs, std::function<void()> stall);
    /// How many threads overran their bound and have not ended yet.
    static int overrunThreads();
};
