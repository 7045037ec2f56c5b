/*
 * Writes failure dumps as plain text in two layers. writeDumpTo puts the content onto a descriptor
 * through system calls and stack buffers, while writeDump and writeDumpOnce add Qt strings, locks
 * and file names and so belong outside signal handlers. prepare has to run before a handler uses
 * writeDumpTo. writeDumpOnce remembers recent dumps in a mutex-guarded table shared by the whole
 * process.
 */
#include "system/debug/dumpwriter.h"

#include "system/debug/signalsafe.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace {

using signalsafe::writeAll;
using signalsafe::writeNumber;
using signalsafe::writeText;

// UTC date and time from seconds since the epoch.
bool writeUtcTime(int fd, long long seconds)
{
    const signalsafe::CivilTime t = signalsafe::civilTime(seconds);
    const long long rest = t.secondsOfDay;
    // For 86399 seconds into the day: 86399 / 3600 = 23, 1439 % 60 = 59 and 86399 % 60 = 59, so
    // 23:59:59.
    return writeNumber(fd, t.year, 4) && writeText(fd, "-") && writeNumber(fd, t.month, 2) && writeText(fd, "-") &&
           writeNumber(fd, t.day, 2) && writeText(fd, "T") && writeNumber(fd, rest / 3600, 2) && writeText(fd, ":") &&
           writeNumber(fd, rest / 60 % 60, 2) && writeText(fd, ":") && writeNumber(fd, rest % 60, 2) &&
           writeText(fd, "Z");
}

bool copyFile(int fd, const char* path)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (!writeAll(fd, buffer, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok;
}

} // namespace

void DumpWriter::prepare()
{
    // The frames are thrown away; the call matters because the first backtrace may load a library
    // and allocate.
    void* frames[2];
    backtrace(frames, 2);
}

QString DumpWriter::newDumpName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".dmp");
}

bool DumpWriter::writeDumpTo(int fd, const char* reason)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    bool ok = writeText(fd, HEADER) && writeText(fd, "\npid: ") && writeNumber(fd, getpid()) &&
              writeText(fd, "\ntid: ") && writeNumber(fd, static_cast<long long>(syscall(SYS_gettid))) &&
              writeText(fd, "\ntime: ") && writeUtcTime(fd, now.tv_sec) && writeText(fd, "\nreason: ") &&
              writeText(fd, reason ? reason : "") && writeText(fd, "\nframes:\n");
    void* frames[128];
    const int count = backtrace(frames, 128);
    backtrace_symbols_fd(frames, count, fd);
    ok = ok && writeText(fd, "maps:\n") && copyFile(fd, "/proc/self/maps") && writeText(fd, "end\n");
    return ok;
}

QString DumpWriter::writeDump(const QString& folder, const QString& reason)
{
    const QString path = QDir(folder).absoluteFilePath(newDumpName());
    const QByteArray nativePath = QFile::encodeName(path);
    // O_EXCL refuses a file or link that already has this name, and mode 0600 keeps the dump to
    // its user.
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return path;
    QByteArray oneLineReason = reason.toUtf8();
    // The reason takes one line of the dump; a line break inside it would read as the next field.
    oneLineReason.replace('\n', ' ');
    writeDumpTo(fd, oneLineReason.constData());
    ::close(fd);
    return path;
}

namespace {

struct RecentDump
{
    QString path;
    qint64 writtenMs = 0;
};

QMutex recentDumpsMutex;
QHash<QString, RecentDump> recentDumps; // by folder and failure site

} // namespace

QString DumpWriter::writeDumpOnce(const QString& folder, const QString& site, const QString& reason, qint64 nowMs)
{
    const QString key = folder + QLatin1Char('\n') + site;
    // Held while the dump is written too, so two threads failing at one site produce one file.
    QMutexLocker lock(&recentDumpsMutex);
    const auto found = recentDumps.constFind(key);
    // A clock set back ends the window. A dump written at 1000 ms stands until 60999 ms; at 61000
    // a new one is written, and repeats in between do not extend the time.
    if (found != recentDumps.constEnd() && nowMs >= found->writtenMs && nowMs - found->writtenMs < REPEAT_WINDOW_MS &&
        QFile::exists(found->path))
        return found->path;
    const QString path = writeDump(folder, reason);
    recentDumps.insert(key, RecentDump{path, nowMs});
    return path;
}
