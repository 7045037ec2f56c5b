#pragma once

// Text output for signal handlers: async-signal-safe (no allocation, no locale, no stdio). Internal to
// the foundation library.

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace signalsafe {

inline bool writeAll(int fd, const char* data, size_t size)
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

inline bool writeText(int fd, const char* text)
{
    return writeAll(fd, text, std::strlen(text));
}

/// Decimal text of a number, at least minWidth digits (zero-padded).
inline bool writeNumber(int fd, long long value, int minWidth = 1)
{
    char buffer[32];
    int pos = sizeof(buffer);
    const bool negative = value < 0;
    unsigned long long v =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        buffer[--pos] = static_cast<char>('0' + v % 10);
        v /= 10;
        --minWidth;
    } while (v != 0 || minWidth > 0);
    if (negative)
        buffer[--pos] = '-';
    return writeAll(fd, buffer + pos, sizeof(buffer) - pos);
}

/// A calendar date and the seconds into its day.
struct CivilTime
{
    long long year = 0;
    long long month = 0;
    long long day = 0;
    long long secondsOfDay = 0;
};

/// The date and time of seconds since the epoch (days-to-civil conversion, proleptic Gregorian).
inline CivilTime civilTime(long long seconds)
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
    CivilTime time;
    time.day = doy - (153 * mp + 2) / 5 + 1;
    time.month = mp < 10 ? mp + 3 : mp - 9;
    time.year = yoe + era * 400 + (time.month <= 2 ? 1 : 0);
    time.secondsOfDay = rest;
    return time;
}

} // namespace signalsafe
