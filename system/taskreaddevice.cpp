#include "system/taskreaddevice.h"

#include "system/task.h"

TaskReadDevice::TaskReadDevice(QIODevice* source, Task* task) : source(source), task(task) {}

bool TaskReadDevice::open(OpenMode mode)
{
    if (!source || !source->isReadable() || (mode & WriteOnly) || !source->seek(0))
        return false;
    if (!QIODevice::open(ReadOnly | Unbuffered))
        return false;
    if (task) {
        task->setEnd(size());
        task->setPos(0);
    }
    return true;
}

qint64 TaskReadDevice::size() const
{
    return source ? source->size() : 0;
}

bool TaskReadDevice::seek(qint64 position)
{
    return QIODevice::seek(position) && source->seek(position);
}

qint64 TaskReadDevice::readData(char* data, qint64 maxSize)
{
    if (task && task->isCancelRequested())
        return -1;
    const qint64 read = source->read(data, maxSize);
    if (task && read > 0)
        task->setPos(source->pos());
    return read;
}

qint64 TaskReadDevice::writeData(const char*, qint64)
{
    return -1;
}
