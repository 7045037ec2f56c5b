// LibraryManager::MemoryViewer: the thread that releases cached library compositions when memory
// runs short, and the gate through which loaders keep it out while they load.

#include "library/libraries/librarymanager.h"

#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <algorithm>

namespace {

// Negative settings become 0, as a plain cast would turn -1 into a huge unsigned value.
unsigned intSetting(const char* key)
{
    const int value = Settings::getInstance()->getValue(QString::fromLatin1(key)).value<TypeInt>().getValue();
    return value < 0 ? 0u : unsigned(value);
}

} // namespace

LibraryManager::MemoryViewer::MemoryViewer(LibraryManager* manager, bool enabled)
    : QThread(manager), manager(manager), maximumMemory(System::getMaxMemoryAvailable())
{
    Q_UNUSED(enabled);
    // The sources must be set before settingsChange, which may start the thread that reads them.
    source.freeMemory = [] { return System::getSystemMemoryCurrentlyAvailable(); };
    source.memoryUse = [] { return System::getMemoryUse(); };
    settingsChange();
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Max memory can use: %1MB").arg(maximumMemory));
    ZOK_LOG(EMessage::DEBUG,
            QStringLiteral("System memory currently available: %1MB").arg(System::getSystemMemoryCurrentlyAvailable()));
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Programm memory use: %1MB").arg(System::getMemoryUse()));
}

LibraryManager::MemoryViewer::~MemoryViewer()
{
    // The thread uses this object's members, so it must have ended before they are destroyed.
    stop();
}

void LibraryManager::MemoryViewer::setMemorySource(const MemorySource& value)
{
    // checkTaken copies the source under the same mutex, so a check sees either the old pair of
    // functions or the new one.
    QMutexLocker lock(&gateMutex);
    source = value;
}

qint64 LibraryManager::MemoryViewer::pauseMs(unsigned intervalSeconds)
{
    // Widening before the multiplication avoids overflow: 5,000,000 s is 5,000,000,000 ms, too
    // much for 32 bits. The lower bound keeps an interval of 0 from making the loop spin.
    return std::max<qint64>(qint64(intervalSeconds) * 1000, MINIMUM_PAUSE_MS);
}

bool LibraryManager::MemoryViewer::shouldRelease(unsigned freeMemory, unsigned memoryUse, unsigned maximum,
                                                 unsigned minimum)
{
    // Guards the unsigned subtraction: a use of 900 against a maximum of 800 gives room 0 instead
    // of wrapping. With maximum 1000, use 700 and minimum 500, room is 300, so memory is released
    // however much is free. A minimum of 0 never releases.
    const unsigned room = memoryUse >= maximum ? 0u : maximum - memoryUse;
    return freeMemory < minimum || room < minimum;
}

void LibraryManager::MemoryViewer::settingsChange()
{
    intervalSeconds = intSetting("System/Memory/Interval time [s]");
    minimumFreeMemory = intSetting("System/Memory/Minimum free memory size [MB]");
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Min memory size to start memory free: %1MB").arg(minimumFreeMemory));
    const bool use = Settings::getInstance()->getValue(QStringLiteral("System/Memory/Use memory system")).toBool();
    if (isRunning() && !use) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Przerwanie pracy działania wątku monitorującego pamięć"));
        stop();
    } else if (!isRunning() && use) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("uruchomienie wątku monitorującego pamięć"));
        {
            QMutexLocker lock(&gateMutex);
            // A flag left over from an earlier stop would make run return at once, so it is
            // cleared before the start.
            stopRequested = false;
        }
        start(QThread::InheritPriority);
    }
}

void LibraryManager::MemoryViewer::stop()
{
    {
        QMutexLocker lock(&gateMutex);
        stopRequested = true;
        gateChanged.wakeAll();
    }
    // A thread cannot wait for its own end. For other callers, a check already under way finishes
    // first.
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

// False takes a loader's place and may block; true gives one back. Calls must be paired, which
// ClearBlocker does.
void LibraryManager::MemoryViewer::setClearEnabled(bool enabled)
{
    QMutexLocker lock(&gateMutex);
    if (enabled) {
        if (placesTaken > 0)
            --placesTaken;
        gateChanged.wakeAll();
        return;
    }
    // Announced before waiting, so that takeGate lets this loader go first.
    ++loadersWaiting;
    while (checking || placesTaken >= tokenCount)
        gateChanged.wait(&gateMutex);
    // No wake-up is needed, since the place taken next keeps checks out just as the waiting count
    // did.
    --loadersWaiting;
    ++placesTaken;
}

int LibraryManager::MemoryViewer::waitingChecks() const
{
    QMutexLocker lock(&gateMutex);
    return waiting;
}

// Returns false only when a stoppable caller is told to stop; the gate is then not held and must
// not be released.
bool LibraryManager::MemoryViewer::takeGate(bool stoppable)
{
    QMutexLocker lock(&gateMutex);
    ++waiting;
    gateChanged.wakeAll();
    // A loader that waits goes first, so back-to-back checks never starve the loaders.
    while ((checking || placesTaken > 0 || loadersWaiting > 0) && !(stoppable && stopRequested))
        gateChanged.wait(&gateMutex);
    --waiting;
    if (stoppable && stopRequested)
        return false;
    checking = true;
    return true;
}

void LibraryManager::MemoryViewer::releaseGate()
{
    QMutexLocker lock(&gateMutex);
    checking = false;
    gateChanged.wakeAll();
}

// The caller must hold the gate, so that no loader is at work while the cache is cleared.
void LibraryManager::MemoryViewer::checkTaken()
{
    MemorySource figures;
    {
        QMutexLocker lock(&gateMutex);
        // Working on a copy lets the memory queries run without the mutex.
        figures = source;
    }
    const unsigned freeMemory = figures.freeMemory ? figures.freeMemory() : 0u;
    const unsigned memoryUse = figures.memoryUse ? figures.memoryUse() : 0u;
    if (shouldRelease(freeMemory, memoryUse, maximumMemory, minimumFreeMemory))
        manager->clearLoadedCompositions();
}

// Checks on the calling thread, which must not hold a loader's place itself, or it would wait for
// its own release.
void LibraryManager::MemoryViewer::checkMemory()
{
    takeGate(false);
    checkTaken();
    releaseGate();
}

void LibraryManager::MemoryViewer::run()
{
    for (;;) {
        {
            QMutexLocker lock(&gateMutex);
            // One deadline covers the whole pause, so wake-ups meant for loaders do not prolong
            // it. The block then frees the mutex, which takeGate locks again.
            QDeadlineTimer deadline(pauseMs(intervalSeconds));
            while (!stopRequested && !deadline.hasExpired())
                gateChanged.wait(&gateMutex, deadline);
            if (stopRequested)
                return;
        }
        if (!takeGate(true))
            return;
        checkTaken();
        releaseGate();
    }
}

// Holds a loader's place for its lifetime, so the place is returned even when loading throws. A
// null viewer makes it do nothing.
LibraryManager::ClearBlocker::ClearBlocker(MemoryViewer* viewer) : viewer(viewer)
{
    if (viewer)
        viewer->setClearEnabled(false);
}

LibraryManager::ClearBlocker::~ClearBlocker()
{
    if (viewer)
        viewer->setClearEnabled(true);
}
