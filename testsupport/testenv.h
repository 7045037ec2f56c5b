#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace zoktest {

/// Root of the private folder that this test process got from the shared test main.
/// HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR all live below it.
QString sandboxRoot();

/// Path of an executable built next to the running test executable.
QString siblingExecutable(const QString& name);

/// Runs the event loop until the condition holds, so that queued work and signals arrive. False
/// when it still does not hold after timeoutMs (four times that in a sanitized build): the deadline
/// only keeps a broken build from hanging the run.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

/// Shows the window and waits until the window system has made it the active, exposed window. The
/// activation is asked for again while waiting: a busy X server may drop a request.
bool activateWindow(QWidget* window, int timeoutMs = 30000);

/// The whole content of the file; empty when it cannot be read.
QByteArray readFile(const QString& path);

/// The growth of the peak resident size (KiB) that a test allows for work that needs kib of it. Under
/// AddressSanitizer the same work takes several times as much (red zones around every block, shadow
/// memory) and freed blocks stay resident in its quarantine (256 MiB by default): the allowance
/// grows by both, so that the bound still catches an unbounded allocation but not the sanitizer.
qint64 residentAllowanceKiB(qint64 kib);

/// Whether the tests were built with AddressSanitizer (and so the programs they start).
bool builtWithAddressSanitizer();

} // namespace zoktest

/// Waits (running the event loop and the deferred deletions) until the condition holds and fails the
/// running test when it still does not after timeoutMs. Qt's QTRY_ macros report to QTest's own
/// result, which a GoogleTest test never reads, so their failures would pass unseen.
#define ZOK_TRY_VERIFY(condition, timeoutMs)                                                                           \
    ASSERT_TRUE(zoktest::waitUntil(                                                                                    \
        [&] {                                                                                                          \
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);                                       \
            return bool(condition);                                                                                    \
        },                                                                                                             \
        (timeoutMs)))                                                                                                  \
        << "still false after " << (timeoutMs) << " ms: " #condition
