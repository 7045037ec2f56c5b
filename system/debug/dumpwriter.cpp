#include "system/debug/dumpwriter.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace {

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool writeText(int fd, const char* text)
{
    return writeAll(fd, text, std::strlen(text));
}

// Decimal text of a number, without the C library's locale-aware formatting.
bool writeNumber(int fd, long long value, int minWidth = 1)
{
    char buffer[32];
    int pos = sizeof(buffer);
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        buffer[--pos] = static_cast<char>('0' + v % 10);
        v /= 10;
        --minWidth;
    } while (v != 0 || minWidth > 0);
    if (negative)
        buffer[--pos] = '-';
    return writeAll(fd, buffer + pos, sizeof(buffer) - pos);
}

// UTC date and time from seconds since the epoch (days-to-civil conversion).
bool writeUtcTime(int fd, long long seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return writeNumber(fd, year, 4) && writeText(fd, "-") && writeNumber(fd, month, 2) && writeText(fd, "-") &&
           writeNumber(fd, day, 2) && writeText(fd, "T") && writeNumber(fd, rest / 3600, 2) && writeText(fd, ":") &&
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
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return path;
    QByteArray oneLineReason = reason.toUtf8();
    oneLineReason.replace('\n', ' ');
    writeDumpTo(fd, oneLineReason.constData());
    ::close(fd);
    return path;
}
