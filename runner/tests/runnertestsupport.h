#pragma once

// Settings and files that the tests of the program's start-up share.

#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/zokfile_testutil.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QVariant>

#include <sys/resource.h>
#include <sys/time.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZOK_RUNNER_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZOK_RUNNER_TEST_SANITIZED 1
#endif
#endif

namespace runnertest {

/// Whether the tests, and so the programs they start, were built with a sanitizer: such a program
/// maps terabytes of shadow memory and runs several times slower.
constexpr bool builtWithSanitizer()
{
#ifdef ZOK_RUNNER_TEST_SANITIZED
    return true;
#else
    return false;
#endif
}

/// A library data base file whose header gives the library version.
inline QByteArray libraryWithVersion(int version)
{
    LibraryHeaderData record;
    record.name = QStringLiteral("lib%1").arg(version);
    record.version = version;
    zokfiletest::ContainerBytes container;
    container.tag = 0x44415441;
    container.formatVersion = 105;
    container.signatureBlock = zokfiletest::int32(0) + zokfiletest::byteArray(QByteArray());
    container.hasRecord = true;
    container.record = record.serialize();
    container.rawBody = QByteArray(16, '\0');
    return container.bytes();
}

/// "Update/The frequency of update check" set to no check at all: a program started by a test then runs
/// no update task, which would make its window ask before an interrupt closes it.
inline QVariant updateCheckNever()
{
    SelectionList never = Settings::getInstance()
                              ->getValue(QStringLiteral("Update/The frequency of update check"))
                              .value<SelectionList>();
    never.setCurrent(-1);
    return QVariant::fromValue(never);
}

/// A child process whose address space is capped as `ulimit -v` caps it: an allocation past the cap
/// fails in the child, so that a read that would take memory in proportion to a damaged count fails
/// there instead of taking the machine's.
class CappedProcess : public QProcess
{
public:
    /// No cap for 0, nor in a sanitized build, whose shadow memory alone is far larger than any cap.
    void capAddressSpace(qint64 bytes) { capBytes = builtWithSanitizer() ? 0 : bytes; }

protected:
    void setupChildProcess() override
    {
        if (capBytes <= 0)
            return;
        rlimit cap{};
        cap.rlim_cur = rlim_t(capBytes);
        cap.rlim_max = rlim_t(capBytes);
        setrlimit(RLIMIT_AS, &cap);
    }

private:
    qint64 capBytes = 0;
};

/// The processor time, of all their threads, of this process's children that have ended and been
/// waited for, in seconds.
inline double endedChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace runnertest
