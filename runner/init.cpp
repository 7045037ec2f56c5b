/*
 * Sets up process-wide state for a start of the program: crash reporting, the environment
 * variables for Open CASCADE, the route of Qt's messages into the program's logger, and the
 * translations. init() covers the signals, the variables and the message handler, while the crash
 * handler, the report program and the translators are set by calls of their own. A variable or
 * translation that fails is logged and does not stop the start. handOverFiles serves a start that
 * passes its files to an instance already running, and yields an exit code.
 */
#include "runner/init.h"

#include "runner/openlaterwatcher.h"

#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/signals.h"
#include "system/system.h"

#include <OSD_Environment.hxx>
#include <TCollection_AsciiString.hxx>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTranslator>

#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <ctime>

void installCrashHandler()
{
    signals_installCrashHandler();
}

void setCrashReportFunction(const QString& program)
{
    signals_setCrashReportProgram(program);
}

// The message handler goes in last, so what Qt reports during the earlier steps still reaches the
// handler set before.
void init()
{
    signals_init();
    _initOCC();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Qt 5's xcb platform initialises the X library's threads itself; the attribute for it is a no-op.
    qInstallMessageHandler(customMessageHandler);
}

void _initOCC()
{
    OSD_Environment("CALL_OPENGL_ANTIALIASING_MODE", "1").Build();
    OSD_Environment("MMGT_OPT", "0").Build();

    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Ustawienie zmiennej środowiskowej CSF_UnitsDefinition"));
    if (!qputenv("CSF_UnitsDefinition", "Units.dat"))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z ustawieniem zmiennej środowiskowej CSF_UnitsDefinition!"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Ustawienie zmiennej środowiskowej CSF_UnitsLexicon"));
    if (!qputenv("CSF_UnitsLexicon", "Lexi_Expr.dat"))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z ustawieniem zmiennej środowiskowej CSF_UnitsLexicon!"));

    // The path is made absolute from the program's folder, so it does not depend on the working
    // directory.
    const QString shaders =
        QDir(System::getInstance()->getExecuteDirPath()).absoluteFilePath(QStringLiteral("Shaders"));
    OSD_Environment environment("CSF_ShadersDirectory", TCollection_AsciiString(shaders.toUtf8().constData()));
    environment.Build();
    if (environment.Failed())
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("CSF_ShadersDirectory environment failed! Error number %1").arg(environment.Error()));
}

void customMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    try {
        const char* format = nullptr;
        EMessage::Level level = EMessage::DEBUG;
        switch (type) {
        case QtDebugMsg:
            format = "Debug: %1 (%2:%3, %4)";
            level = EMessage::DEBUG;
            break;
        case QtWarningMsg:
            format = "Warning: %1 (%2:%3, %4)";
            level = EMessage::WARN;
            break;
        case QtCriticalMsg:
            format = "Critical: %1 (%2:%3, %4)";
            level = EMessage::CRIT;
            break;
        case QtFatalMsg:
            format = "Fatal: %1 (%2:%3, %4)";
            level = EMessage::CRIT;
            break;
        case QtInfoMsg:
            format = "Info: %1 (%2:%3, %4)";
            level = EMessage::INFO;
            break;
        }
        // A type outside the switch leaves format null, and its message is dropped.
        if (format) {
            // The text stays a QString all the way: an 8-bit round trip would mangle non-Latin letters.
            // One multi-argument arg: a "%1" inside the message must not be replaced again.
            const QString file = context.file ? QString::fromUtf8(context.file) : QString();
            const QString function = context.function ? QString::fromUtf8(context.function) : QString();
            const QString text =
                QString::fromLatin1(format).arg(message, file, QString::number(context.line), function);
            if (auto logger = System::getInstance()->getLogger(0))
                logger->log(EMessage(level, context.line, file, QStringLiteral("customMessageHandler"), text));
        }
    } catch (...) {
        // A message must never take the program down.
    }
    // This stands outside the try block, so a fatal message ends the process even when logging it
    // has thrown.
    if (type == QtFatalMsg)
        std::abort();
}

// Qt keeps pointers to the installed translators, so the caller must keep both objects alive for
// as long as their texts are needed.
void initTranslations(QTranslator& qtTranslator, QTranslator& interfaceTranslator)
{
    System* system = System::getInstance();
    system->initLocale();
    const QLocale locale = system->getLocale();
    ZOK_LOG(EMessage::INFO, QStringLiteral("lang names: %1").arg(locale.uiLanguages().join(QStringLiteral(", "))));

    if (locale.language() != QLocale::English) {
        QDir dir(system->getExecuteDirPath());
        if (!dir.cd(QStringLiteral("lang")))
            dir = QDir(system->getExecuteDirPath());
        const QString folder = dir.absolutePath();

        // For the locale pl_PL this tries qtbase_pl_PL first and then, cut at the underscore,
        // qtbase_pl.
        if (qtTranslator.load(QStringLiteral("qtbase_") + locale.name(), folder)) {
            QCoreApplication::installTranslator(&qtTranslator);
            ZOK_LOG(EMessage::INFO, QStringLiteral("interface Qt language load: OK"));
        } else {
            ZOK_LOG(EMessage::INFO, QStringLiteral("interface Qt language load: FAILED"));
        }
        if (interfaceTranslator.load(locale, QString(), QString(), folder))
            ZOK_LOG(EMessage::INFO, QStringLiteral("interface language load: OK"));
        else
            ZOK_LOG(EMessage::INFO, QStringLiteral("interface language load: FAIL"));
    }

    ZOK_LOG(EMessage::INFO, QStringLiteral("Library translate loading"));
    // This runs for English too, as does the installation below; an interface translator with
    // nothing loaded finds no text, and the source texts stay.
    system->loadLibraryLanguage();
    // Installed last, so it is asked before the toolkit's translator.
    QCoreApplication::installTranslator(&interfaceTranslator);
}

// Calls save until it succeeds, at most tries times, and blocks the calling thread between
// attempts: 3 tries with a pause of 100 ms sleep at most twice, 200 ms in all. The result is 2
// either way, so a failure shows only in the log and on standard error. With tries at 0, save is
// never called and the failure is reported. pauseMs must not be negative, as the cast would turn
// it into a huge wait.
int handOverFiles(const std::function<bool()>& save, int tries, int pauseMs)
{
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (save())
            return 2;
        if (attempt < tries)
            QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    const QString text = QStringLiteral("Could not hand the files over to the running instance: %1")
                             .arg(QDir::toNativeSeparators(OpenLaterWatcher::getHandOverPath()));
    ZOK_LOG(EMessage::ERR, text);
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    return 2;
}
