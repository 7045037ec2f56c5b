#include "system/task.h"

#include "system/logger/emessage.h"

#include <QMutexLocker>

#include <limits>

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
        QThread::terminate();
        // The subclass part is gone already: only the base hook can run here.
        Task::runTerminated();
        emit sigTerminated(this);
        wait();
    }
}

void Task::initialConnect()
{
    registerTaskMetaTypes();
    // The thread's own signals are private; the string form is the way to relay into them.
    connect(this, SIGNAL(sigStarted()), this, SIGNAL(started()));
    connect(this, SIGNAL(sigFinished()), this, SIGNAL(finished()));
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
    QThread::terminate();
    // runTerminated may tidy up what run used: it must not race a thread that is still unwinding.
    if (QThread::currentThread() != this)
        wait();
    runTerminated();
    emit sigTerminated(this);
}

void Task::cancel()
{
    terminate();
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
    for (int i = 0; i <= 100; ++i) {
        msleep(40);
        if (end.load() != -1)
            position.store(i);
    }
}

void Task::runTerminated() {}

void Task::finishedMethod() {}

void Task::slotFinished()
{
    finishedMethod();
    emit taskFinished(id.load());
}

void Task::slotStarted()
{
    emit taskStarted(this);
}

void Task::slotTerminated()
{
    runTerminated();
    emit sigTerminated(this);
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
