#pragma once

#include "foundation_export.h"

#include <QString>

#include <functional>

class BaseException;

/// The orderly end after an exception nobody could handle: logs it and the memory in use, writes an
/// error report, starts the error-report program "ZOK2_er" from the program's folder with the report
/// and ends the process with exit code 1 at once (an unattended run only tells the reason on standard
/// error, see signals_setUnattended). Runs once per process: a call that arrives while
/// another one (of any thread) is under way returns at once.
FOUNDATION_EXPORT void closeAppAfterException(BaseException exception);

/// Installs sig_sigint for the interrupt signal. The handler itself only hands the interrupt over;
/// logging and closing the windows happen on the user-interface thread once an application object
/// exists (it may be created after this call).
FOUNDATION_EXPORT void signals_init();

/// The interrupt handler: the first interrupt closes every top-level window, the second is logged as
/// "Forcing application terminate" and the third ends the process by the default action.
/// Async-signal-safe.
FOUNDATION_EXPORT void sig_sigint(int signal);

/// The handler of SIGTERM and SIGHUP (a log-out, a shut-down, a service manager) while a termination
/// handler is set: an orderly end, not a crash. It only hands the signal over (through the interrupt's
/// channel, so signals_init must have run); on the user-interface thread the first one is logged
/// ("SIGNAL 15: Terminate", "SIGNAL 1: Hangup") and runs the termination handler, later ones are only
/// logged. Async-signal-safe.
FOUNDATION_EXPORT void sig_sigterm(int signal);

/// Sets what a termination request runs on the user-interface thread, given the signal number, and
/// installs sig_sigterm for SIGTERM and SIGHUP; an empty handler gives both signals their default
/// action back (the process ends at once, as before a handler was set).
FOUNDATION_EXPORT void signals_setTerminationHandler(std::function<void(int)> handler);

/// Installs the process-wide crash handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT. It runs
/// on an alternate signal stack, writes a text dump "<uuid>.dmp" into the private temporary folder,
/// starts "ZOK2_er" from the program's folder with the dump path when error reports are on (else it
/// writes "Error raport sending is OFF" to standard error and to the program's log file through a
/// descriptor opened by this call), and ends the process with exit code 1. Everything it needs (paths,
/// arguments) is prepared by this call, so call it again after the program's folder is known; a later
/// call also installs the handlers again.
FOUNDATION_EXPORT void signals_installCrashHandler();

/// Replaces the program a crash starts with the dump's path; an empty path restores "ZOK2_er" in the
/// program's folder. Takes effect at once when the handler is installed.
FOUNDATION_EXPORT void signals_setCrashReportProgram(const QString& program);

/// Whether a crash starts the error-report program; true at start. The main window clears it when
/// the user forces the program to quit.
FOUNDATION_EXPORT void signals_setErrorReportSending(bool on);
FOUNDATION_EXPORT bool signals_isErrorReportSending();

/// An unattended run (the command line's batch modes) has nobody to read an error report: while it is
/// set, the end after an unhandled exception and the crash handler write the reason as one line
/// "ZOK2: <reason>" to standard error, start no error-report program and end with exit code 1 (the
/// crash handler still writes its dump). False at start.
FOUNDATION_EXPORT void signals_setUnattended(bool on);
FOUNDATION_EXPORT bool signals_isUnattended();
