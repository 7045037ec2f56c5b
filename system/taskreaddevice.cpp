#include "system/taskreaddevice.h"

#include "system/task.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 WINDOW_BYTES = 64 * 1024;

} // namespace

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
    // The source is placed when the next read needs bytes outside the window.
    return QIODevice::seek(position);
}

qint64 TaskReadDevice::readData(char* data, qint64 maxSize)
{
    if (task && task->isCancelRequested())
        return -1;
    // A stream takes a read shorter than asked as the end of the data: the request is served whole, from
    // as many windows as it spans.
    qint64 done = 0;
    while (done < maxSize) {
        const qint64 at = pos() + done;
        if (at < windowStart || at >= windowStart + window.size()) {
            window.clear();
            windowStart = at;
            if (!source->seek(at))
                return done > 0 ? done : -1;
            window = source->read(WINDOW_BYTES);
            if (window.isEmpty())
                return done > 0 || source->atEnd() ? done : -1;
            if (task)
                task->setPos(at + window.size());
        }
        const qint64 count = std::min<qint64>(maxSize - done, windowStart + window.size() - at);
        std::memcpy(data + done, window.constData() + (at - windowStart), size_t(count));
        done += count;
    }
    return done;
}

qint64 TaskReadDevice::writeData(const char*, qint64)
{
    return -1;
}
