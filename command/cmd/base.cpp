#include "command/cmd/base.h"

#include "command/commandmanager.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMutexLocker>
#include <QSet>

#include <Standard_Failure.hxx>

#include <cxxabi.h>
#include <exception>

// Life of a command: constructed with status 0x08 on the user-interface thread, handed to the
// CommandManager, prepared, run (status 0x10, commandExecuted), finished (status 0x20 OR the result,
// commandFinished), recorded and disposed. A command with exec time 0 runs execute on its own thread
// and reaches the user-interface thread through synchronize; a stop request (terminateCommand, or the
// program shutting down) makes synchronize and shouldStop answer at once, and the thread then ends
// with status 0x48 and commandTerminated instead of being killed mid-step.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOK_EDITKIT_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZOK_EDITKIT_TSAN 1
#endif
#ifdef ZOK_EDITKIT_TSAN
#include <sanitizer/tsan_interface.h>
#define ZOK_HAND_OVER(address) __tsan_release(address)
#define ZOK_TAKE_OVER(address) __tsan_acquire(address)
#else
#define ZOK_HAND_OVER(address) ((void)(address))
#define ZOK_TAKE_OVER(address) ((void)(address))
#endif

namespace cmd {

namespace {

/// Every command object alive, so that the application's end can stop and collect the ones whose
/// threads still run. Inserted by the constructor, erased first thing in the destructor.
struct LiveCommands
{
    QMutex lock;
    QSet<Base*> commands;
};

LiveCommands& liveCommands()
{
    static LiveCommands* live = new LiveCommands; // outlives every static destructor
    return *live;
}

/// Carries a command's last reference from its own thread back to the thread it belongs to.
class HandBackEvent : public QEvent
{
public:
    // Qt's event queue hands the event over under locks the thread sanitizer does not see.
    explicit HandBackEvent(std::shared_ptr<Base> command) : QEvent(eventType()), held(std::move(command))
    {
        ZOK_HAND_OVER(this);
    }
    ~HandBackEvent() override { ZOK_TAKE_OVER(this); }

    static QEvent::Type eventType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    /// Runs when the application object goes. Qt deletes the events still queued after this with
    /// its event-queue lock held, and a command destroyed there takes that lock again (a deadlock
    /// at exit); a command thread may also post its hand-back only after this has run. So the
    /// threads still running are asked to stop and waited for (a command reaches its next
    /// checkpoint quickly), and every hand-back is delivered here, while destroying is safe.
    static void deliverPending()
    {
        QCoreApplication::sendPostedEvents(nullptr, eventType());
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            bool running = false;
            {
                QMutexLocker lock(&liveCommands().lock);
                for (Base* command : qAsConst(liveCommands().commands)) {
                    if (command->isRunning()) {
                        command->terminateCommand();
                        running = true;
                    }
                }
            }
            // A command that ignores the stop request for this long is left to Qt's own teardown.
            if (!running || waited.elapsed() > shutdownWaitMs)
                break;
            // A stopping thread may still wait for one call on this thread (a blocking hand-over).
            QCoreApplication::sendPostedEvents();
            QThread::msleep(1);
        }
        QCoreApplication::sendPostedEvents(nullptr, eventType());
    }

private:
    static constexpr qint64 shutdownWaitMs = 30000;
    std::shared_ptr<Base> held;
};

/// The text of the exception being handled.
QString currentExceptionText()
{
    try {
        throw;
    } catch (const BaseException& exception) {
        return exception.getMessage();
    } catch (const BaseException* exception) {
        return exception ? exception->getMessage() : QString();
    } catch (const char* text) {
        return QString::fromUtf8(text);
    } catch (const Standard_Failure& failure) {
        return QString::fromUtf8(failure.GetMessageString());
    } catch (const std::exception& exception) {
        return QString::fromLocal8Bit(exception.what());
    } catch (...) {
        return QStringLiteral(ZOK_TASK_UNKNOWN_EXCEPTION("void Base::run()"));
    }
}

} // namespace

Base::Base() : Task(nullptr)
{
    registerMetaTypes();
    {
        QMutexLocker lock(&liveCommands().lock);
        liveCommands().commands.insert(this);
    }
    connect(this, &Base::rendezvousRequested, this, &Base::serveRendezvous, Qt::QueuedConnection);
}

Base::Base(Designer* designer) : Task(nullptr), designer(designer)
{
    registerMetaTypes();
    {
        QMutexLocker lock(&liveCommands().lock);
        liveCommands().commands.insert(this);
    }
    connect(this, &Base::rendezvousRequested, this, &Base::serveRendezvous, Qt::QueuedConnection);
}

Base::~Base()
{
    {
        QMutexLocker lock(&liveCommands().lock);
        liveCommands().commands.remove(this);
    }
    if (isRunning()) {
        // Never kill the thread: ask it to stop and let it reach its next checkpoint.
        stopRequested.store(true);
        {
            QMutexLocker lock(&syncMutex);
            syncDone.wakeAll();
        }
        if (QThread::currentThread() != this)
            wait();
    } else if (QThread::currentThread() != this) {
        // A finished thread is joined too (at once): its end is then ordered before what this frees for
        // every observer, the thread checker included, and not only for Qt's own hand-over.
        wait();
    }
}

void Base::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<std::shared_ptr<cmd::Base>>("std::shared_ptr<Base>");
        qRegisterMetaType<std::shared_ptr<cmd::Base>>("std::shared_ptr<cmd::Base>");
        qRegisterMetaType<BasePtr>("BasePtr");
        qAddPostRoutine(&HandBackEvent::deliverPending);
        return true;
    }();
    Q_UNUSED(registered);
}

// ------------------------------------------------------------------------------------ virtual hooks

void Base::dispose()
{
    disposed.store(true);
}

void Base::prepare()
{
    prepared.store(true);
}

std::shared_ptr<Base> Base::compensation(std::shared_ptr<Base> following)
{
    Q_UNUSED(following);
    return {};
}

void Base::setCommandManager(CommandManager* manager)
{
    if (commandManager)
        disconnectCommandManagerSignals();
    commandManager = manager;
    if (finishedCommand)
        finishedCommand->setCommandManager(manager);
    if (manager)
        connectCommandManagerSignals();
}

namespace {

std::atomic<quint64> allEditRuns{0};
thread_local quint64 threadEditRuns = 0;

} // namespace

quint64 Base::editRuns()
{
    return allEditRuns.load();
}

quint64 Base::editRunsOnThisThread()
{
    return threadEditRuns;
}

void Base::countEditRun() const
{
    if (notesItsChanges())
        return;
    ++threadEditRuns;
    ++allEditRuns;
}

ExecutionStatus Base::executeNow()
{
    countEditRun();
    struct CheckOff
    {
        std::atomic<bool>& flag;
        ~CheckOff() { flag.store(true); }
    } restore{activityCheck};
    activityCheck.store(false);
    prepare();
    const ExecutionStatus result = execute();
    dispose();
    return result;
}

bool Base::isEmpty()
{
    return false;
}

void Base::connectCommandManagerSignals() {}

void Base::disconnectCommandManagerSignals() {}

// ------------------------------------------------------------------------------------------ running

std::shared_ptr<Base> Base::self()
{
    return weak_from_this().lock();
}

void Base::_excecute_pre()
{
    executionMutex.lock();
    if (!prepared.load() || disposed.load()) {
        executionMutex.unlock();
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 2,
                  QStringLiteral("Could not run unprepared or disposed command."));
    }
    if (status.load() & (STATUS_RUNNING | STATUS_FINISHED)) {
        executionMutex.unlock();
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 3,
                  QStringLiteral("Command already executed."));
    }
    status.store((status.load() & ~STATUS_NOT_EXECUTED) | STATUS_RUNNING);
    emit commandExecuted(self());
}

void Base::executePost(ExecutionStatus result)
{
    status.store(((status.load() | result) & ~STATUS_RUNNING) | STATUS_FINISHED);
    emit commandFinished(self());
    executionMutex.unlock();
}

void Base::endThrown(const QString& text)
{
    setErrorString(text);
    thrown.store(true);
    status.store(((status.load() & ~(STATUS_RUNNING | STATUS_NOT_EXECUTED)) | STATUS_FAILED) | STATUS_FINISHED);
}

void Base::synchronizeStart()
{
    countEditRun();
    _excecute_pre();
    ExecutionStatus result = NOT_EXECUTED;
    try {
        result = execute();
    } catch (abi::__forced_unwind&) {
        executionMutex.unlock();
        throw;
    } catch (...) {
        endThrown(currentExceptionText());
        executionMutex.unlock();
        throw;
    }
    if (stopRequested.load() && QThread::currentThread() == this) {
        status.store(STATUS_TERMINATED | STATUS_NOT_EXECUTED);
        executionMutex.unlock();
        runTerminated();
        return;
    }
    executePost(result);
}

void Base::run()
{
    // The last owner must not let go of the command on its own thread (a thread cannot wait for
    // itself): the reference taken here is handed back to the owner's thread at the end.
    std::shared_ptr<Base> keep = self();
    try {
        synchronizeStart();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        const QString text = currentExceptionText();
        if (!thrown.load()) // the start step refused: the command never ran
            endThrown(text);
        ZOK_LOG(EMessage::ERR, QStringLiteral("Wyjątek w poleceniu %1: %2").arg(getName(), text));
        emit commandFinished(keep);
    }
    // The event owns the reference from here on and is destroyed on the owner's thread; nothing on
    // this thread holds the command afterwards.
    if (keep)
        QCoreApplication::postEvent(this, new HandBackEvent(std::move(keep)));
}

void Base::runTerminated()
{
    Task::runTerminated();
    emit commandTerminated(self());
}

bool Base::shouldStop() const
{
    return stopRequested.load() || !System::isProgramRunning();
}

void Base::synchronize(BasePtr method)
{
    synchronize([this, method]() { _synchronizedCall(method); });
}

void Base::_synchronizedCall(BasePtr method)
{
    if (method)
        (this->*method)();
}

void Base::synchronize(const std::function<void()>& work)
{
    if (shouldStop())
        return;
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    // The work is handed over through members under the rendezvous lock and a queued signal without
    // arguments: nothing of it travels inside the event.
    QMutexLocker lock(&syncMutex);
    const quint64 ticket = ++syncTicket;
    syncWork = work;
    syncAbandoned = false;
    emit rendezvousRequested();
    while (syncServed < ticket) {
        // A call the user-interface thread has begun is waited for: it may use the worker's stack.
        if (shouldStop() && syncRunning != ticket) {
            syncAbandoned = true;
            syncWork = nullptr;
            return;
        }
        syncDone.wait(&syncMutex, 100);
    }
}

void Base::serveRendezvous()
{
    std::function<void()> work;
    quint64 ticket = 0;
    {
        QMutexLocker lock(&syncMutex);
        if (syncAbandoned || !syncWork || syncServed >= syncTicket)
            return; // the worker stopped waiting: its stack is gone
        ticket = syncTicket;
        work = syncWork;
        syncRunning = ticket;
    }
    work();
    QMutexLocker lock(&syncMutex);
    syncRunning = 0;
    syncServed = ticket;
    syncWork = nullptr;
    syncDone.wakeAll();
}

void Base::confirm()
{
    if (status.load() < STATUS_FINISHED) {
        QEventLoop loop;
        const auto finished = connect(this, &Base::commandFinished, &loop, &QEventLoop::quit);
        const auto terminated = connect(this, &Base::commandTerminated, &loop, &QEventLoop::quit);
        if (status.load() < STATUS_FINISHED)
            loop.exec();
        disconnect(finished);
        disconnect(terminated);
    }
    temporary.store(false);
}

void Base::onCancelRequested()
{
    terminateCommand();
}

void Base::terminateCommand()
{
    if (!isRunning())
        return;
    stopRequested.store(true);
    QMutexLocker lock(&syncMutex);
    syncDone.wakeAll();
}

void Base::block()
{
    executionMutex.lock();
    executionMutex.unlock();
}

// -------------------------------------------------------------------------------------------- state

void Base::setTemporary(bool value)
{
    temporary.store(value);
    if (finishedCommand)
        finishedCommand->setTemporary(value);
}

QString Base::getErrorString() const
{
    QMutexLocker lock(&errorMutex);
    return errorString;
}

void Base::setErrorString(const QString& text)
{
    QMutexLocker lock(&errorMutex);
    errorString = text;
}

void Base::setFinishedCommand(std::shared_ptr<Base> command)
{
    finishedCommand = std::move(command);
    if (finishedCommand) {
        finishedCommand->parentCommand = weak_from_this();
        finishedCommand->setCommandManager(commandManager);
    }
}

bool Base::isActive(Designer* target) const
{
    if (!activityCheck.load())
        return true;
    return target && commandManager && commandManager->isActive(target);
}

void Base::refreshProjectTree()
{
    if (commandManager)
        commandManager->emitRefreshProjectTree();
}

void Base::executePreRelationCommands()
{
    for (const auto& command : preRelationCommands) {
        command->executeNow();
        markProjectChanged(command->getChangeBits());
    }
}

void Base::executePostRelationCommands()
{
    for (const auto& command : postRelationCommands) {
        command->executeNow();
        markProjectChanged(command->getChangeBits());
    }
}

void Base::makeReversedRelationalCommands(std::shared_ptr<Base> target)
{
    if (!target)
        return;
    for (const auto& command : preRelationCommands)
        if (auto reversed = command->getReversed())
            target->postRelationCommands.prepend(reversed);
    for (const auto& command : postRelationCommands)
        if (auto reversed = command->getReversed())
            target->preRelationCommands.prepend(reversed);
}

uint qHash(const std::shared_ptr<Base>& command, uint seed)
{
    return ::qHash(static_cast<const void*>(command.get()), seed);
}

} // namespace cmd

DesignerContainerWidget::~DesignerContainerWidget() = default;
