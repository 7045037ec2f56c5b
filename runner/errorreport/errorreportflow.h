#pragma once

#include <QStringList>

class QTranslator;

/// The flow of the error-report program after its application object exists: prepares the report
/// file for the arguments (the program's arguments without its own name: none, a dump path ending
/// with ".dmp", or a report file), fills the dialog and applies the sending setting. The report file
/// and the dump stay locked against the main program's cleaning while the flow runs. Returns the
/// program's exit code: the event loop's result when the dialog was shown, else 0.
int runErrorReportFlow(const QStringList& arguments);

/// Loads the interface translation of the program's locale from the folder "lang" beside the
/// program (none for English) and installs the translator in any case.
void installErrorReportTranslator(QTranslator* translator);
