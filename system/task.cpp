#include "system/task.h"

#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>

namespace {

void registerTaskMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<BaseException>("BaseException");
        qRegisterMetaType<const char*>("const char*");
        return true;
    }();
    Q_UNUSED(registered);
}

/// Work a task's thread waits for on the user-interface thread. It runs once: from that thread's event
/// loop, or from its wait for a task, whichever comes first. The standard primitives keep the hand-over
/// visible to the thread checkers.
struct InterfaceWork
{
    explicit InterfaceWork(std::function<void()> work) : work(std::move(work)) {}
    std::function<void()> work;
    std::atomic<bool> taken{false};
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
};

struct InterfaceWorkQueue
{
    QMutex mutex;
    QList<std::shared_ptr<InterfaceWork>> items;
};

InterfaceWorkQueue& interfaceWork()
{
    static InterfaceWorkQueue queue;
    return queue;
}

void runInterfaceWork(const std::shared_ptr<InterfaceWork>& item)
{
    if (item->taken.exchange(true))
        return;
    {
        QMutexLocker lock(&interfaceWork().mutex);
        interfaceWork().items.removeOne(item);
    }
    item->work();
    std::lock_guard<std::mutex> lock(item->mutex);
    item->done = true;
    item->doneSignal.notify_all();
}

void serveInterfaceWork()
{
    QList<std::shared_ptr<InterfaceWork>> items;
    {
        QMutexLocker lock(&interfaceWork().mutex);
        items = interfaceWork().items;
    }
    for (const auto& item : qAsConst(items))
        runInterfaceWork(item);
}

bool onInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

Task::Task(QObject* parent) : QThread(parent)
{
    initialConnect();
}

Task::Task(const QString& name, const QString& description, int end, QObject* parent)
    : QThread(parent), end(end), name(name), description(description)
{
    initialConnect();
}

Task::~Task()
{
    if (isRunning()) {
        askToStop();
        // The subclass part is gone already: only the base hook can run here.
        if (QThread::currentThread() != this)
            wait();
        if (!terminatedReported.exchange(true)) {
            if (!terminatedHookRan.load())
                Task::runTerminated();
            emit sigTerminated(this);
        }
    } else if (QThread::currentThread() != this) {
        // A finished thread is joined too (at once), so that its end is ordered before what this frees.
        wait();
    }
}

void Task::initialConnect()
{
    registerTaskMetaTypes();
    // The thread's own signals are private; the string form is the way to relay into them.
    connect(this, SIGNAL(sigStarted()), this, SIGNAL(started()));
    connect(this, SIGNAL(sigFinished()), this, SIGNAL(finished()));
    // Connected first, so that it runs on the ending thread before the owner's reaction is queued: the
    // owner's handling of the end (slotFinished) reads what the body left behind, and this pair orders
    // that reading after the body by a flag of ours, which thread checkers see (the toolkit's own
    // hand-over of the finished signal happens where they cannot look).
    connect(
        this, &QThread::finished, this, [this] { endings.fetch_add(1, std::memory_order_release); },
        Qt::DirectConnection);
    connect(this, &QThread::finished, this, &Task::slotFinished);
    connect(this, &QThread::started, this, &Task::slotStarted);
    connect(this, QOverload<BaseException>::of(&Task::signalException), this, &Task::slotBaseEXception);
    connect(this, QOverload<const char*>::of(&Task::signalException), this, &Task::slotEXception);
}

QString Task::getName() const
{
    QMutexLocker lock(&textMutex);
    return name;
}

QString Task::getDescripton() const
{
    QMutexLocker lock(&textMutex);
    return description;
}

int Task::getProgress() const
{
    const qint64 last = end.load();
    if (last == -1)
        return -1;
    if (last == 0)
        return 0;
    const qint64 percent = static_cast<qint64>(position.load()) * 100 / last;
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), percent, std::numeric_limits<int>::max()));
}

void Task::terminate()
{
    askToStop();
    // runTerminated may tidy up what run used: it must not race a thread that is still in its body.
    if (QThread::currentThread() != this)
        wait();
    reportTerminated();
}

void Task::cancel()
{
    if (isRunning())
        askToStop();
}

bool Task::askToStop()
{
    requestInterruption();
    if (cancelAsked.exchange(true))
        return false;
    onCancelRequested();
    return true;
}

void Task::reportTerminated()
{
    if (terminatedReported.exchange(true))
        return;
    // A body that stopped on its own request (a command) may have run the hook already.
    if (!terminatedHookRan.load())
        runTerminated();
    emit sigTerminated(this);
}

bool Task::wait(QDeadlineTimer deadline)
{
    if (!onInterfaceThread() || QThread::currentThread() == this)
        return QThread::wait(deadline);
    // The body may wait for this thread (runOnUserInterfaceThread): serve it while waiting.
    for (;;) {
        serveInterfaceWork();
        const qint64 slice = deadline.isForever() ? 10 : std::min<qint64>(deadline.remainingTime(), 10);
        if (QThread::wait(QDeadlineTimer(std::max<qint64>(slice, 0))))
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

bool Task::wait(unsigned long milliseconds)
{
    if (milliseconds == std::numeric_limits<unsigned long>::max())
        return wait(QDeadlineTimer(QDeadlineTimer::Forever));
    return wait(QDeadlineTimer(static_cast<qint64>(milliseconds)));
}

void Task::runOnUserInterfaceThread(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    auto item = std::make_shared<InterfaceWork>(std::move(work));
    {
        QMutexLocker lock(&interfaceWork().mutex);
        interfaceWork().items.append(item);
    }
    // Addressed to the application object: the caller may free whatever it used (a task, a projector)
    // as soon as the work is done, while that thread is still inside the delivery. The call carries
    // nothing: that thread takes the work from the queue under its lock, so the hand-over is ordered by
    // a lock of ours and not only by the toolkit's event queue, which the thread checkers cannot see.
    QMetaObject::invokeMethod(
        application, [] { serveInterfaceWork(); }, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(item->mutex);
    item->doneSignal.wait(lock, [&item] { return item->done; });
}

void Task::setDescription(const QString& text)
{
    {
        QMutexLocker lock(&textMutex);
        description = text;
    }
    emit descriptionChange(text);
}

void Task::setName(const QString& text)
{
    QMutexLocker lock(&textMutex);
    name = text;
}

void Task::setEnd(qint64 value)
{
    end.store(static_cast<qint32>(static_cast<quint32>(value)));
}

void Task::setPos(qint64 value)
{
    position.store(static_cast<qint32>(static_cast<quint32>(value)));
}

void Task::slotProgressChanged(double change)
{
    Q_UNUSED(change);
}

void Task::run()
{
    for (int i = 0; i <= 100 && !isCancelRequested(); ++i) {
        msleep(40);
        if (end.load() != -1)
            position.store(i);
    }
}

void Task::runTerminated()
{
    terminatedHookRan.store(true);
}

void Task::onCancelRequested() {}

void Task::finishedMethod() {}

void Task::slotFinished()
{
    endings.load(std::memory_order_acquire); // see initialConnect
    // A body that ended on request is reported as stopped first, as a forced stop was.
    if (cancelAsked.load())
        reportTerminated();
    finishedMethod();
    emit taskFinished(id.load());
}

void Task::slotStarted()
{
    emit taskStarted(this);
}

void Task::slotTerminated()
{
    reportTerminated();
}

void Task::slotBaseEXception(BaseException exception)
{
    throw BaseException(exception);
}

void Task::slotEXception(const char* text)
{
    throw text;
}

void Task::reportStdException(const std::exception& exception)
{
    ZOK_LOG(EMessage::ERR, QStringLiteral("Exception in thread: %1").arg(QString::fromLocal8Bit(exception.what())));
}
