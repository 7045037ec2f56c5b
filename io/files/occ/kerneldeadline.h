#pragma once

#include "datavault_export.h"

#include <functional>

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

    /// Runs work and waits for it at most limitMs. True when it ended in time.
    static bool run(int limitMs, std::function<void()> work);
    /// How many threads overran their bound and have not ended yet.
    static int overrunThreads();
};
