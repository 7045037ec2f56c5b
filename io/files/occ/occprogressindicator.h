#pragma once

#include "datavault_export.h"

#include <Message_ProgressIndicator.hxx>

#include <atomic>

class Task;

/// Hands the modelling kernel's progress of a transfer to a task's position (0 to 100) and lets
/// the task's owner break the transfer off.
class DATAVAULT_EXPORT OCCProgressIndicator : public Message_ProgressIndicator
{
public:
    /// Sets the task's position to 0 and its end to 100. The task is not owned.
    explicit OCCProgressIndicator(Task* task);
    ~OCCProgressIndicator() override;

    /// Asks the kernel to stop the transfer at its next check.
    void requestBreak();

protected:
    void Show(const Message_ProgressScope& scope, const Standard_Boolean isForce) override;
    Standard_Boolean UserBreak() override;

private:
    Task* task;
    std::atomic<bool> breakRequested{false};
};
