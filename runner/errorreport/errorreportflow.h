#pragma once

#include <QStringList>

/// The flow of the error-report program after its application object exists: prepares the report
/// file for the arguments (none, a dump path, a report file), fills the dialog and applies the sending
/// setting. Returns the program's exit code.
int runErrorReportFlow(const QStringList& arguments);
