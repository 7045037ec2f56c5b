#pragma once

// The programs (runner/): ZOK2, whose main() sets up the process (crash handler, instance lock,
// command line, translations) and starts the main window or one of its other modes, and ZOK2_er
// (runner/errorreport/), which shows and sends the report of a session that crashed.

#include <QString>
#include <QtGlobal>

#include <functional>

class QTranslator;

/// The process set-up of the main program around the creation of its application object.

/// Installs the crash handler (a text dump in the private temporary folder and the error-report
/// program started with it). Call again once System knows the program's folder.
void installCrashHandler();
/// Replaces the program that a crash starts with the dump's path.
void setCrashReportFunction(const QString& program);
/// The interrupt handler, the modelling kernel's environment, the random seed and the toolkit's message
/// handler; before the application object exists.
void init();
/// The modelling kernel's environment variables.
void _initOCC();
/// Routes the toolkit's messages into the program log.
void customMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
/// Loads the toolkit's and the interface's translations for the interface language from the folder
/// "lang" beside the program, and the library texts' translation; installs both translators.
void initTranslations(QTranslator& qtTranslator, QTranslator& interfaceTranslator);

/// The second instance's hand-over: calls save (the watcher's OpenLaterWatcher::save) until it
/// succeeds, pausing pauseMs after a failure, at most tries times. When every try failed, logs an ERR
/// record and writes a line on standard error. Returns the second instance's exit code, 2.
int handOverFiles(const std::function<bool()>& save, int tries = 30, int pauseMs = 1000);
