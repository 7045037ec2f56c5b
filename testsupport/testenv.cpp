/*
 * Helpers that tests share: they wait on the event loop, bring a window to the front, read files
 * and find the sandbox and neighbouring programs. The macros worked out at the top carry the
 * sanitizer of the build into the code: the one for AddressSanitizer picks the memory allowance,
 * and the wider one, set for ThreadSanitizer too, stretches each wait. activateWindow waits
 * through waitUntil, so its timeout is stretched as well.
 */
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QWindow>

#if defined(__SANITIZE_ADDRESS__)
#define ZOK_TEST_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOK_TEST_ADDRESS_SANITIZED 1
#endif
#endif
#if defined(ZOK_TEST_ADDRESS_SANITIZED) || defined(__SANITIZE_THREAD__)
#define ZOK_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOK_TEST_SANITIZED 1
#endif
#endif

namespace zoktest {

QString sandboxRoot()
{
    return QString::fromLocal8Bit(qgetenv("ZOK2_TEST_SANDBOX"));
}

QString siblingExecutable(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
#ifdef ZOK_TEST_SANITIZED
    // A sanitized build runs several times slower, and a run of the whole suite under a sanitizer keeps
    // every processor busy besides: the bound grows with it, so that only an event that never comes fails.
    const qint64 limitMs = qint64(timeoutMs) * 4;
#else
    const qint64 limitMs = timeoutMs;
#endif
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0 and without running any events.
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool activateWindow(QWidget* window, int timeoutMs)
{
    if (!window)
        return false;
    window->show();
    window->activateWindow();
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    return waitUntil(
        [&] {
            if (window->isActiveWindow() && window->windowHandle() && window->windowHandle()->isExposed())
                return true;
            // Asking again on each pass would flood the window system, so a repeat waits until 250
            // ms have gone by.
            if (sinceRequest.elapsed() > 250) {
                window->raise();
                window->activateWindow();
                sinceRequest.restart();
            }
            return false;
        },
        timeoutMs);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 residentAllowanceKiB(qint64 kib)
{
#ifdef ZOK_TEST_ADDRESS_SANITIZED
    // For 1000 KiB this gives 4000 + 262144 = 266144 KiB.
    return 4 * kib + 256 * 1024;
#else
    return kib;
#endif
}

bool builtWithAddressSanitizer()
{
#ifdef ZOK_TEST_ADDRESS_SANITIZED
    return true;
#else
    return false;
#endif
}

} // namespace zoktest
