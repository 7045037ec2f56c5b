#pragma once

#include <QString>

namespace zoktest {

/// Root of the private folder that this test process got from the shared test main.
/// HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR all live below it.
QString sandboxRoot();

/// Path of an executable built next to the running test executable.
QString siblingExecutable(const QString& name);

} // namespace zoktest
