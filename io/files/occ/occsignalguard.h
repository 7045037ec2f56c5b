#pragma once

#include "datavault_export.h"

/// While an object lives on a thread, a crash signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE) on that thread
/// is handed to the modelling kernel's own handler, which turns it into a Standard_Failure at the
/// nearest OCC_CATCH_SIGNALS: a damaged file that makes the kernel fault becomes a read error. Other
/// threads keep the handlers the process had (the crash handler, or the default action).
class DATAVAULT_EXPORT OCCSignalGuard
{
public:
    OCCSignalGuard();
    ~OCCSignalGuard();
    OCCSignalGuard(const OCCSignalGuard&) = delete;
    OCCSignalGuard& operator=(const OCCSignalGuard&) = delete;

    /// Puts the dispatching handler in place again after something else took the signals over
    /// (a crash handler installed later); the handlers found now become the ones it hands over to.
    static void install();
};
