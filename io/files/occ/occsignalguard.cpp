#include "io/files/occ/occsignalguard.h"

#include <OSD.hxx>

#include <QMutex>

#include <csignal>
#include <cstring>
#include <pthread.h>

namespace {

constexpr int guardedSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

// Filled before the dispatcher is installed and not changed while it is.
struct sigaction kernelActions[NSIG];
struct sigaction previousActions[NSIG];

thread_local int guardDepth = 0;

void dispatch(int signal, siginfo_t* info, void* context)
{
    if (guardDepth > 0) {
        const struct sigaction& kernel = kernelActions[signal];
        // The kernel's handler leaves by a long jump: the signal must not stay blocked after it.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, signal);
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        if ((kernel.sa_flags & SA_SIGINFO) && kernel.sa_sigaction) {
            kernel.sa_sigaction(signal, info, context);
        } else if (kernel.sa_handler != SIG_DFL && kernel.sa_handler != SIG_IGN) {
            kernel.sa_handler(signal);
        }
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
    }
    // Not in the kernel's care: what the process had before takes it.
    const struct sigaction& previous = previousActions[signal];
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    // The default action: delivered again as soon as this handler returns.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

QMutex installMutex;
bool kernelHandlersKnown = false;

} // namespace

void OCCSignalGuard::install()
{
    QMutexLocker lock(&installMutex);
    if (!kernelHandlersKnown) {
        // OSD::SetSignal takes over many signals (the interrupt among them): learn its handlers and
        // give every signal back what it had.
        static struct sigaction saved[NSIG];
        for (int s = 1; s < NSIG; ++s)
            sigaction(s, nullptr, &saved[s]);
        OSD::SetSignal(OSD_SignalMode_Set, false);
        for (int s : guardedSignals)
            sigaction(s, nullptr, &kernelActions[s]);
        for (int s = 1; s < NSIG; ++s) {
            if (s != SIGKILL && s != SIGSTOP)
                sigaction(s, &saved[s], nullptr);
        }
        kernelHandlersKnown = true;
    }
    for (int s : guardedSignals) {
        struct sigaction current = {};
        sigaction(s, nullptr, &current);
        if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == dispatch)
            continue;
        previousActions[s] = current;
        struct sigaction action = {};
        action.sa_sigaction = dispatch;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(s, &action, nullptr);
    }
}

OCCSignalGuard::OCCSignalGuard()
{
    install();
    ++guardDepth;
}

OCCSignalGuard::~OCCSignalGuard()
{
    --guardDepth;
}
