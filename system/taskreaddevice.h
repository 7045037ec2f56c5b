#pragma once

#include "foundation_export.h"

#include <QByteArray>
#include <QIODevice>

class Task;

/// A read-only view of another device for a reader that runs inside a task: what is read through it
/// moves the task's progress (the position against the size), and once the task is asked to stop the
/// view reads nothing more, so that a stream on it fails at its next check and the reader ends there.
/// The source must stay open and unused by others while the view is read.
class FOUNDATION_EXPORT TaskReadDevice : public QIODevice
{
public:
    /// Without a task the view only passes the bytes on.
    TaskReadDevice(QIODevice* source, Task* task);

    /// Opens the view read-only and unbuffered at the start of the source; sets the task's progress end.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* source;
    Task* task;
    /// The bytes of the source from windowStart on, read in one piece: a reader's many small reads are
    /// served from here.
    QByteArray window;
    qint64 windowStart = 0;
};
