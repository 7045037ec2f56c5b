/*
 * Prints log lines to standard output, opening itself at the first line, so a call to init()
 * beforehand is optional. After deinit() the next line opens it again, with a new banner.
 */
#include "system/logger/consolelog.h"

#include <cstdio>

ConsoleLog::ConsoleLog(quint16 filter) : LogOutput(filter)
{
    type = CONSOLE_LOG;
}

ConsoleLog::~ConsoleLog() = default;

bool ConsoleLog::init()
{
    QMutexLocker lock(&mutex);
    return initLocked();
}

// The caller must hold the mutex, which is not recursive: write() therefore calls this and not
// init().
bool ConsoleLog::initLocked()
{
    if (open)
        return false;
    std::fputs("\nLog console open\n", stdout);
    std::fflush(stdout);
    open = true;
    return true;
}

bool ConsoleLog::deinit()
{
    QMutexLocker lock(&mutex);
    if (!open)
        return false;
    std::fputs("Log console close\n", stdout);
    std::fflush(stdout);
    open = false;
    return true;
}

void ConsoleLog::write(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    QMutexLocker lock(&mutex);
    if (!open)
        initLocked();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}
