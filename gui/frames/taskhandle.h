#pragma once

#include "system/task.h"

#include <QVariant>

/// A task that runs a member operation of its owner on its own thread and calls another member
/// operation of the owner on the task object's thread once the thread has ended. The owner's run
/// operation must reach an end by itself: the handle's destructor waits for it.
///
/// An exception that escapes the run operation leaves through signalException (the program's
/// exception as a copy, a text unchanged, anything else as "Unknown exception in Thread: void
/// TaskHandle::run()"); the finishing operation is called all the same.
template <class T> class TaskHandle : public Task
{
public:
    using Method = void (T::*)();

    TaskHandle(T* owner, Method runMethod, Method finishMethod, QObject* parent = nullptr)
        : Task(parent), owner(owner), runMethod(runMethod), finishMethod(finishMethod)
    {
    }

    ~TaskHandle() override
    {
        // The run operation belongs to the owner, which outlives this object only until its own
        // destructor ends: the thread must be over before then.
        if (isRunning())
            wait();
    }

    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;

    T* getOwner() const { return owner; }
    /// A free record for the owner; the handle does not read it.
    QVariant getData() const { return data; }
    void setData(const QVariant& value) { data = value; }

protected:
    void run() override
    {
        runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void TaskHandle::run()"), [this] {
            if (owner && runMethod)
                (owner->*runMethod)();
        });
    }

    void finishedMethod() override
    {
        if (owner && finishMethod)
            (owner->*finishMethod)();
    }

private:
    T* owner = nullptr;
    Method runMethod = nullptr;
    Method finishMethod = nullptr;
    QVariant data;
};
