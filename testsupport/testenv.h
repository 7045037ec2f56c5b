#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace zoktest {

/// Root of the private folder that this test process got from the shared test main.
/// HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR all live below it.
QString sandboxRoot();

/// Path of an executable built next to the running test executable.
QString siblingExecutable(const QString& name);

/// Runs the event loop until the condition holds, so that queued work and signals arrive. False
/// when it still does not hold after timeoutMs: the deadline only keeps a broken build from
/// hanging the run.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

/// The whole content of the file; empty when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace zoktest
