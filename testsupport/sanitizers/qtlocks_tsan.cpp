// Linked into the test programs of the ThreadSanitizer build only (-DZOK2_SANITIZE=thread).
//
// Qt is not built with ThreadSanitizer, and its locks take and hand over ownership inside libQt5Core
// (atomics and futex calls there), where the sanitizer sees nothing: every field that our code guards
// with a QMutex, QReadWriteLock, QWaitCondition or QSemaphore would be reported as a race. These definitions
// stand in front of Qt's own (the test programs export them, so the dynamic linker binds every call
// from our libraries here), call Qt's, and tell the sanitizer what the call did: a lock acquires, an
// unlock releases, a wait releases its lock and acquires it again. The inline fast paths of
// QBasicMutex are atomics in our own code and need no help; their slow paths come through here.
// Locking done inside Qt itself (its event queues) stays invisible; ignore_noninstrumented_modules
// (tsan.options, built into each program by tsan_default_options.cpp) covers that side.
//
// The end of a QThread is made visible the same way: a wait that saw the thread finish (QThread::wait,
// QThread::isFinished) acquires what the thread released when it finished, so what its body wrote is
// ordered before what the waiter reads next (Qt's own hand-over, inside libQt5Core, is not seen).
#include <QDeadlineTimer>
#include <QThread>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template <typename Function> Function qtFunction(const char* name)
{
    void* function = dlsym(RTLD_NEXT, name);
    if (!function)
        __builtin_trap(); // a Qt without this function would leave the lock untaken
    return reinterpret_cast<Function>(function);
}

using Plain = void (*)(void*);

#define ZOK_EXPORTED __attribute__((visibility("default")))
using Try = bool (*)(void*);
using TryTimed = bool (*)(void*, int);

} // namespace

#define ZOK_QT_LOCK(symbol)                                                                                            \
    extern "C" ZOK_EXPORTED void symbol(void* lock)                                                                    \
    {                                                                                                                  \
        static const Plain real = qtFunction<Plain>(#symbol);                                                          \
        real(lock);                                                                                                    \
        __tsan_acquire(lock);                                                                                          \
    }
#define ZOK_QT_UNLOCK(symbol)                                                                                          \
    extern "C" ZOK_EXPORTED void symbol(void* lock)                                                                    \
    {                                                                                                                  \
        static const Plain real = qtFunction<Plain>(#symbol);                                                          \
        __tsan_release(lock);                                                                                          \
        real(lock);                                                                                                    \
    }
#define ZOK_QT_TRY(symbol)                                                                                             \
    extern "C" ZOK_EXPORTED bool symbol(void* lock)                                                                    \
    {                                                                                                                  \
        static const Try real = qtFunction<Try>(#symbol);                                                              \
        const bool taken = real(lock);                                                                                 \
        if (taken)                                                                                                     \
            __tsan_acquire(lock);                                                                                      \
        return taken;                                                                                                  \
    }
#define ZOK_QT_TRY_TIMED(symbol)                                                                                       \
    extern "C" ZOK_EXPORTED bool symbol(void* lock, int timeout)                                                       \
    {                                                                                                                  \
        static const TryTimed real = qtFunction<TryTimed>(#symbol);                                                    \
        const bool taken = real(lock, timeout);                                                                        \
        if (taken)                                                                                                     \
            __tsan_acquire(lock);                                                                                      \
        return taken;                                                                                                  \
    }

#define ZOK_QT_UNLOCK_N(symbol)                                                                                        \
    extern "C" ZOK_EXPORTED void symbol(void* semaphore, int count)                                                    \
    {                                                                                                                  \
        using Counted = void (*)(void*, int);                                                                          \
        static const Counted real = qtFunction<Counted>(#symbol);                                                      \
        __tsan_release(semaphore);                                                                                     \
        real(semaphore, count);                                                                                        \
    }
#define ZOK_QT_ACQUIRE_N(symbol)                                                                                       \
    extern "C" ZOK_EXPORTED void symbol(void* semaphore, int count)                                                    \
    {                                                                                                                  \
        using Counted = void (*)(void*, int);                                                                          \
        static const Counted real = qtFunction<Counted>(#symbol);                                                      \
        real(semaphore, count);                                                                                        \
        __tsan_acquire(semaphore);                                                                                     \
    }
#define ZOK_QT_TRY_N(symbol)                                                                                           \
    extern "C" ZOK_EXPORTED bool symbol(void* semaphore, int count)                                                    \
    {                                                                                                                  \
        using Counted = bool (*)(void*, int);                                                                          \
        static const Counted real = qtFunction<Counted>(#symbol);                                                      \
        const bool taken = real(semaphore, count);                                                                     \
        if (taken)                                                                                                     \
            __tsan_acquire(semaphore);                                                                                 \
        return taken;                                                                                                  \
    }
#define ZOK_QT_TRY_N_TIMED(symbol)                                                                                     \
    extern "C" ZOK_EXPORTED bool symbol(void* semaphore, int count, int timeout)                                       \
    {                                                                                                                  \
        using Counted = bool (*)(void*, int, int);                                                                     \
        static const Counted real = qtFunction<Counted>(#symbol);                                                      \
        const bool taken = real(semaphore, count, timeout);                                                            \
        if (taken)                                                                                                     \
            __tsan_acquire(semaphore);                                                                                 \
        return taken;                                                                                                  \
    }

// QMutex
ZOK_QT_LOCK(_ZN6QMutex4lockEv)
ZOK_QT_UNLOCK(_ZN6QMutex6unlockEv)
ZOK_QT_TRY_TIMED(_ZN6QMutex7tryLockEi)
// QBasicMutex slow paths (the inline lock and unlock fall back on them when contended)
ZOK_QT_LOCK(_ZN11QBasicMutex12lockInternalEv)
ZOK_QT_TRY_TIMED(_ZN11QBasicMutex12lockInternalEi)
ZOK_QT_UNLOCK(_ZN11QBasicMutex14unlockInternalEv)
// QReadWriteLock: a reader acquires what the last unlock released, and releases on its own unlock
ZOK_QT_LOCK(_ZN14QReadWriteLock11lockForReadEv)
ZOK_QT_LOCK(_ZN14QReadWriteLock12lockForWriteEv)
ZOK_QT_TRY(_ZN14QReadWriteLock14tryLockForReadEv)
ZOK_QT_TRY(_ZN14QReadWriteLock15tryLockForWriteEv)
ZOK_QT_TRY_TIMED(_ZN14QReadWriteLock14tryLockForReadEi)
ZOK_QT_TRY_TIMED(_ZN14QReadWriteLock15tryLockForWriteEi)
ZOK_QT_UNLOCK(_ZN14QReadWriteLock6unlockEv)

// QSemaphore: a release releases on the semaphore, an acquire that got its count acquires
ZOK_QT_UNLOCK_N(_ZN10QSemaphore7releaseEi)
ZOK_QT_ACQUIRE_N(_ZN10QSemaphore7acquireEi)
ZOK_QT_TRY_N(_ZN10QSemaphore10tryAcquireEi)
ZOK_QT_TRY_N_TIMED(_ZN10QSemaphore10tryAcquireEii)

// QWaitCondition: waking releases on the condition; a wait gives its lock up, and on return
// acquires both the condition and the lock again.
ZOK_QT_UNLOCK(_ZN14QWaitCondition7wakeOneEv)
ZOK_QT_UNLOCK(_ZN14QWaitCondition7wakeAllEv)

#define ZOK_QT_WAIT(symbol, Timeout)                                                                                   \
    extern "C" ZOK_EXPORTED bool symbol(void* condition, void* lock, Timeout timeout)                                  \
    {                                                                                                                  \
        using Wait = bool (*)(void*, void*, Timeout);                                                                  \
        static const Wait real = qtFunction<Wait>(#symbol);                                                            \
        __tsan_release(lock);                                                                                          \
        const bool woken = real(condition, lock, timeout);                                                             \
        __tsan_acquire(condition);                                                                                     \
        __tsan_acquire(lock);                                                                                          \
        return woken;                                                                                                  \
    }
ZOK_QT_WAIT(_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer, QDeadlineTimer)
ZOK_QT_WAIT(_ZN14QWaitCondition4waitEP6QMutexm, unsigned long)
ZOK_QT_WAIT(_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer, QDeadlineTimer)
ZOK_QT_WAIT(_ZN14QWaitCondition4waitEP14QReadWriteLockm, unsigned long)

// QThread: started from our code, the thread releases itself as its first reaction to its own finished
// signal (a direct connection, on the thread, before Qt wakes those waiting for it). Connections made
// before the start run earlier and are covered too.
extern "C" ZOK_EXPORTED void _ZN7QThread5startENS_8PriorityE(QThread* thread, QThread::Priority priority)
{
    using Start = void (*)(QThread*, QThread::Priority);
    static const Start real = qtFunction<Start>("_ZN7QThread5startENS_8PriorityE");
    if (!thread->isRunning())
        QObject::connect(
            thread, &QThread::finished, thread, [thread] { __tsan_release(thread); }, Qt::DirectConnection);
    real(thread, priority);
}

#define ZOK_QT_THREAD_WAIT(symbol, Timeout)                                                                            \
    extern "C" ZOK_EXPORTED bool symbol(QThread* thread, Timeout timeout)                                              \
    {                                                                                                                  \
        using Wait = bool (*)(QThread*, Timeout);                                                                      \
        static const Wait real = qtFunction<Wait>(#symbol);                                                            \
        const bool ended = real(thread, timeout);                                                                      \
        if (ended)                                                                                                     \
            __tsan_acquire(thread);                                                                                    \
        return ended;                                                                                                  \
    }
ZOK_QT_THREAD_WAIT(_ZN7QThread4waitE14QDeadlineTimer, QDeadlineTimer)
ZOK_QT_THREAD_WAIT(_ZN7QThread4waitEm, unsigned long)

extern "C" ZOK_EXPORTED bool _ZNK7QThread10isFinishedEv(const QThread* thread)
{
    using Finished = bool (*)(const QThread*);
    static const Finished real = qtFunction<Finished>("_ZNK7QThread10isFinishedEv");
    const bool finished = real(thread);
    if (finished)
        __tsan_acquire(const_cast<QThread*>(thread));
    return finished;
}
