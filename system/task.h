#pragma once

#include "foundation_export.h"

#include "system/exceptions/baseexception.h"

#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QThread>

#include <QDeadlineTimer>

#include <atomic>
#include <cxxabi.h>
#include <exception>
#include <functional>

/// Text a task body reports when it throws something that is neither a BaseException nor a text.
/// The signature must be a string literal: the text travels as a bare pointer and needs static lifetime.
#define ZOK_TASK_UNKNOWN_EXCEPTION(signature) "Unknown exception in Thread: " signature

/// Base of every piece of background work: a thread of its own with a name, a description, a
/// progress position and end, an id and a queue type. The object lives on the thread that created it
/// (normally the user-interface thread); run executes on the new thread and hands everything back
/// through queued signals. A failure inside run travels back through signalException and is thrown
/// again on the owner's thread, inside its event dispatch.
///
/// A task is never stopped by force (a thread killed while it holds a lock, the allocator's or the
/// kernel's, leaves the process stuck): cancel, terminate and the destructor ask the body to stop,
/// and the body ends at its next check of isCancelRequested (or of its own flag, woken through
/// onCancelRequested). A subclass that is destroyed while its thread runs must stop the thread in its
/// own destructor: by the time ~Task waits for it, the subclass part that run uses is already gone.
class FOUNDATION_EXPORT Task : public QThread
{
    Q_OBJECT

public:
    explicit Task(QObject* parent = nullptr);
    Task(const QString& name, const QString& description, int end, QObject* parent = nullptr);
    ~Task() override;

    /// Number given by the task registry once the task has started; carried by taskFinished.
    quint32 getID() const { return id.load(); }
    void setID(quint32 value) { id.store(value); }

    QString getName() const;
    QString getDescripton() const;

    qint32 getPos() const { return position.load(); }
    qint32 getEnd() const { return end.load(); }
    /// -1 when the end is -1 (no known range), 0 when the end is 0, else position * 100 / end
    /// (integer division, truncating).
    int getProgress() const;

    int getType() const { return type.load(); }
    void setType(int value) { type.store(value); }

    /// Asks the body to stop and waits until it has (serving the work it hands to the user-interface
    /// thread meanwhile), then calls runTerminated and emits sigTerminated(this).
    void terminate();
    /// Asks the body to stop at its next check and returns at once. When the thread has ended,
    /// runTerminated runs and sigTerminated(this) is emitted on the owner's thread, before
    /// finishedMethod and taskFinished. A task with a stop of its own overrides this.
    virtual void cancel();
    /// True once cancel, terminate or the destructor asked the body to stop; any thread may ask.
    bool isCancelRequested() const { return cancelAsked.load(); }

    /// Waits for the thread like QThread::wait; on the user-interface thread it also runs the work that
    /// the body hands to that thread (runOnUserInterfaceThread), so waiting there cannot dead-lock.
    bool wait(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    bool wait(unsigned long milliseconds);

    /// Runs work on the user-interface thread and returns once it has run there (at once when called
    /// there). The work is served by that thread's event loop, or by its wait for the calling task.
    static void runOnUserInterfaceThread(std::function<void()> work);

public slots:
    void setDescription(const QString& text);
    void setName(const QString& text);
    /// Keeps the low 32 bits.
    void setEnd(qint64 value);
    /// Keeps the low 32 bits.
    void setPos(qint64 value);
    virtual void slotProgressChanged(double change);

signals:
    void sigStarted();
    void sigFinished();
    void taskFinished(quint32 id);
    void taskStarted(Task* task);
    void sigTerminated(Task* task);
    void signalException(BaseException exception);
    /// The text must have static lifetime (a string literal): it travels as a bare pointer.
    void signalException(const char* text);
    void descriptionChange(QString description);

protected:
    /// The thread body. The base body is a demonstration loop of about four seconds.
    void run() override;
    /// Called after the body was stopped on request; a subclass marks its state as cancelled here (and
    /// calls this base, which notes that the hook has run).
    virtual void runTerminated();
    /// Called on the asking thread when a stop is asked: a body that blocks in something of its own (an
    /// event loop, a kernel transfer, a reply) is woken here. Empty in Task.
    virtual void onCancelRequested();
    /// Called on the thread where the task object lives once the thread has finished.
    virtual void finishedMethod();

    /// Runs body inside the catch ladder that every thread body stands in: a BaseException (thrown by
    /// value or by pointer) and a thrown text leave through signalException; anything else leaves as
    /// unknownExceptionText (see ZOK_TASK_UNKNOWN_EXCEPTION). Nothing escapes the thread, except an
    /// unwinding of the thread library (pthread_exit), which must pass through. Returns true when body
    /// ended normally.
    template <typename Body> bool runGuarded(const char* unknownExceptionText, Body&& body);

private slots:
    virtual void slotFinished();
    void slotStarted();
    void slotTerminated();
    void slotBaseEXception(BaseException exception);
    void slotEXception(const char* text);

private:
    void initialConnect();
    void reportStdException(const std::exception& exception);
    /// Sets the request flags and wakes the body; false when a stop was asked before.
    bool askToStop();
    /// runTerminated and sigTerminated once for a stop that was asked.
    void reportTerminated();

    std::atomic<quint32> id{0};
    // Written by run while the registry's polling thread reads getProgress.
    std::atomic<qint32> position{0};
    std::atomic<qint32> end{-1};
    std::atomic<qint32> type{0};
    std::atomic<bool> cancelAsked{false};
    std::atomic<bool> terminatedReported{false};
    std::atomic<bool> terminatedHookRan{false}; // set by Task's own runTerminated
    std::atomic<quint32> endings{0};            // counted by the ending thread, read by slotFinished
    mutable QMutex textMutex;                   // guards name and description
    QString name;
    QString description;
};

Q_DECLARE_METATYPE(const char*)

// The null check is off here alone: GCC's undefined-behaviour sanitizer binds the handler's reference
// to the object of the caught exception and reports "reference binding to null pointer of type
// 'struct __forced_unwind'" when a thread unwinding passes, because that unwinding carries no C++ object.
// The reference is never used, nothing is undefined; clang does not check handler parameters.
template <typename Body>
__attribute__((no_sanitize("null"))) bool Task::runGuarded(const char* unknownExceptionText, Body&& body)
{
    try {
        body();
        return true;
    } catch (abi::__forced_unwind&) {
        // The thread library unwinds an exiting thread with this; swallowing it aborts the process.
        throw;
    } catch (const BaseException& exception) {
        emit signalException(exception);
    } catch (const BaseException* exception) {
        if (exception)
            emit signalException(BaseException(*exception));
        else
            emit signalException(unknownExceptionText);
    } catch (const char* text) {
        emit signalException(text);
    } catch (const std::exception& exception) {
        reportStdException(exception);
        emit signalException(unknownExceptionText);
    } catch (...) {
        emit signalException(unknownExceptionText);
    }
    return false;
}
