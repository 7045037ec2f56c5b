/*
 * Turns the kernel's progress into a task's position and answers its break checks from an atomic
 * flag, so another thread may ask for the stop.
 */
#include "io/files/occ/occprogressindicator.h"

#include "system/task.h"

OCCProgressIndicator::OCCProgressIndicator(Task* task) : task(task)
{
    if (task) {
        task->setPos(0);
        task->setEnd(100);
    }
}

OCCProgressIndicator::~OCCProgressIndicator() = default;

void OCCProgressIndicator::requestBreak()
{
    breakRequested.store(true);
}

void OCCProgressIndicator::Show(const Message_ProgressScope&, const Standard_Boolean)
{
    // GetPosition runs from 0 to 1: 0.425 becomes 42, the fraction cut off.
    if (task)
        task->setPos(static_cast<int>(static_cast<float>(GetPosition()) * 100.0f));
}

Standard_Boolean OCCProgressIndicator::UserBreak()
{
    return breakRequested.load();
}
