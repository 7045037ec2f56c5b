// The entry of ZOK2: the running-instance query, the updater's lock, the process set-up, the command
// line, the single-instance lock with the hand-over of files, the previous-session check, the
// translations and then one of the modes (updater, settings, preview, batch export, hidden run or the
// interactive main window). Every top-level object lives in main's scope and is destroyed in a fixed
// order when the mode ends.

#include "core/model/projects/projectmanager.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/settingsframe.h"
#include "io/checkmovrel.h"
#include "runner/exitdeadline.h"
#include "runner/init.h"
#include "runner/openlaterwatcher.h"
#include "runner/programarguments.h"
#include "runner/splash/frameprogramstart.h"
#include "runner/unattendedanswers.h"
#include "system/application.h"
#include "system/errraportmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/lazyresourceicons.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/sharedglcontext.h"
#include "system/signals.h"
#include "system/system.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <memory>
#include <unistd.h>

namespace {

constexpr int REVISION = 5322;
const char* const VERSION_TEXT = "2.2.5322_64-bit";

const QString SESSION_CLOSE_OK = QStringLiteral("System.Last session close ok");
const QString SESSION_ERROR_REPORT = QStringLiteral("System.Last session ended with error report");
const QString RESTART_AFTER_UPDATE = QStringLiteral("MOVREL_PROGRAM_RESTART");
/// How long the teardown after the end of a mode may take before the process ends at once.
constexpr int TEARDOWN_LIMIT_MS = 30000;

// The process-wide objects of main, destroyed in the order the program needs: the window, the project
// list, the updater launcher, the translators, the watcher and last the application (which releases
// the single-instance lock).
struct TopLevel
{
    std::unique_ptr<Application> application;
    std::unique_ptr<OpenLaterWatcher> watcher;
    std::unique_ptr<QTranslator> qtTranslator;
    std::unique_ptr<QTranslator> interfaceTranslator;
    std::unique_ptr<CheckMovrel> updater;
    std::unique_ptr<ProjectManager> projects;
    std::unique_ptr<MainFrame> window;
    QPointer<FrameProgramStart> splash; // the preview closes it; a later deletion may have run already

    ~TopLevel() { release(); }

    void release()
    {
        signals_setTerminationHandler(nullptr); // the window it names goes now
        window.reset();
        delete splash.data();
        projects.reset();
        updater.reset();
        interfaceTranslator.reset();
        qtTranslator.reset();
        watcher.reset();
        application.reset();
    }
};

void log(EMessage::Level level, const QString& text, const char* function = "main")
{
    zokLog(EMessage(level, __LINE__, QStringLiteral(__FILE__), QString::fromLatin1(function), text));
}

// The level filter of every output of the program log: the setting, unless a switch overrides it.
void applyLogLevel(const ProgramArguments& arguments)
{
    std::shared_ptr<Logger> logger = System::getInstance()->getLogger(0);
    if (!logger)
        return;
    int level =
        Settings::getInstance()->getValue(QStringLiteral("System/Log level")).value<SelectionList>().getCurrent();
    if (arguments.hasOption(QStringLiteral("-q")) || arguments.hasOption(QStringLiteral("--quiet")))
        level = EMessage::ERR;
    else if (arguments.hasOption(QStringLiteral("-v")) || arguments.hasOption(QStringLiteral("--verbose")))
        level = EMessage::INFO;
    else if (arguments.hasOption(QStringLiteral("-d")) || arguments.hasOption(QStringLiteral("--debug")))
        level = EMessage::DEBUG;
    if (level >= 0)
        logger->setLogTypeFilter(static_cast<quint16>(level));
}

// One line for the user of a batch run on standard error.
void tellError(const QString& text)
{
    const QByteArray line = QByteArray("ZOK2: ") + text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

// Whether the previous session neither closed in order nor left an error report, so that it gets the
// report program; the flag then always speaks of the one session before.
bool previousSessionNeedsReport()
{
    Settings* settings = Settings::getInstance();
    const bool needed =
        !settings->getValue(SESSION_CLOSE_OK).toBool() && !settings->getValue(SESSION_ERROR_REPORT).toBool();
    settings->setValue(SESSION_ERROR_REPORT, false);
    return needed;
}

// The report program of the previous session, once at most.
class PreviousSessionReport
{
public:
    explicit PreviousSessionReport(bool due) : due(due) {}
    void start()
    {
        if (!due)
            return;
        due = false;
        const QString program =
            QDir::toNativeSeparators(System::getInstance()->getExecuteDirPath() + QStringLiteral("/ZOK2_er"));
        QProcess::startDetached(program, QStringList());
    }

private:
    bool due;
};

int run(int& argc, char** argv, TopLevel& top)
{
    init();

    top.application = std::make_unique<Application>(argc, argv);
    // The shared OpenGL context is made on a worker from here on; the modes wait for it before they draw. The
    // driver's load on the worker holds the dynamic loader's lock for tens of milliseconds, which a new thread
    // or a plugin's load then waits for: what the splash's first label and pictures would start (the
    // accessibility bus's thread, the image plugins) is started before it.
    QAccessible::isActive();
    QImageReader::supportedImageFormats();
    SharedGLContext::startMaking();
    top.watcher = std::make_unique<OpenLaterWatcher>();

    QStringList argumentList = QCoreApplication::arguments();
    if (!argumentList.isEmpty())
        argumentList.removeFirst();
    std::unique_ptr<ProgramArguments> arguments;
    try {
        arguments = std::make_unique<ProgramArguments>(
            QStringLiteral("dhvVq"),
            QStringList{QStringLiteral("help"), QStringLiteral("version"), QStringLiteral("quiet"),
                        QStringLiteral("verbose"), QStringLiteral("debug"), QStringLiteral("check-updates"),
                        QStringLiteral("settings"), QStringLiteral("check-running"), QStringLiteral("run-after-update"),
                        QStringLiteral("preview"), QStringLiteral("exportToDxf")},
            argumentList);
    } catch (const BaseException&) {
        return 1; // the parser printed the reason
    }

    System* system = System::getInstance();
    system->setZokVersion(REVISION);
    system->setZOKStringVersion(QString::fromLatin1(VERSION_TEXT));

    std::shared_ptr<Logger> logger = system->getLogger(0);
    if (logger)
        logger->addLogOutput(Logger::RAPORT, QString());
    applyLogLevel(*arguments);

    // The batch modes have nobody to answer a box or read an error report: a failure is a line on
    // standard error and a non-zero exit code (the modes that show a window win over them).
    const bool windowMode = arguments->hasOption(QStringLiteral("--check-updates")) ||
                            arguments->hasOption(QStringLiteral("--settings")) ||
                            arguments->hasOption(QStringLiteral("--preview"));
    const bool batchExport = !windowMode && arguments->hasOption(QStringLiteral("--exportToDxf"));
    if (batchExport || (!windowMode && arguments->hasOption(QStringLiteral("--check-running"))))
        signals_setUnattended(true);
    if (batchExport && !arguments->hasOption(QStringLiteral("-V")) &&
        !arguments->hasOption(QStringLiteral("--version")) && !arguments->hasOption(QStringLiteral("-h")) &&
        !arguments->hasOption(QStringLiteral("--help"))) {
        const QString problem = arguments->checkFiles();
        if (!problem.isEmpty()) {
            tellError(problem);
            return 1;
        }
    }
    int infoExitCode = 0;
    if (arguments->processInfoOptions(&infoExitCode))
        return infoExitCode;

    const QStringList files = arguments->getFiles();

    // The preview and the batch export are runs of their own beside the user's window: they neither take
    // the single-instance lock nor hand their files to the window, and they leave what belongs to the
    // user's session (its flags, its session files, its report, the temporary files) alone.
    const bool standAlone = !arguments->hasOption(QStringLiteral("--check-updates")) &&
                            !arguments->hasOption(QStringLiteral("--settings")) &&
                            (arguments->hasOption(QStringLiteral("--preview")) || batchExport);
    if (!standAlone) {
        for (const QString& file : files)
            top.watcher->addFile(file);
        try {
            top.application->lockapp();
        } catch (const BaseException& refused) {
            // Another instance is no fault of this one: the dump the refusal wrote goes.
            const QString dump = refused.getCallStack();
            if (dump.endsWith(QLatin1String(".dmp")))
                QFile::remove(dump);
            log(EMessage::WARN, QStringLiteral("Could not run several application instances"));
            return handOverFiles([&top] { return top.watcher->save(); });
        }
        // Only the instance that holds the lock cleans: a running report program keeps its files locked.
        ErrRaportManager::clearReportFiles();
    }

    PreviousSessionReport report(!standAlone && previousSessionNeedsReport());
    // The report program opens a window of its own. Where the main window's welcome page asks whether
    // to restore the crashed session, the report starts once that question is answered, so that
    // neither window opens over the other; every other mode starts it at once.
    if (arguments->hasOption(QStringLiteral("--check-updates")) || arguments->hasOption(QStringLiteral("--settings")) ||
        arguments->hasOption(QStringLiteral("--preview")))
        report.start();

    top.qtTranslator = std::make_unique<QTranslator>();
    top.interfaceTranslator = std::make_unique<QTranslator>();
    initTranslations(*top.qtTranslator, *top.interfaceTranslator);

    top.updater = std::make_unique<CheckMovrel>();

    if (arguments->hasOption(QStringLiteral("--check-updates"))) {
        top.updater->startUpdater();
        return 0;
    }
    if (arguments->hasOption(QStringLiteral("--settings"))) {
        SharedGLContext::waitUntilMade();
        auto* settingsFrame = new SettingsFrame(QList<QAction*>(), nullptr); // kept until the process ends
        return settingsFrame->exec() == QDialog::Accepted ? 1 : 0;
    }

    bool hidden = arguments->hasOption(QStringLiteral("--check-running"));
    if (arguments->hasOption(QStringLiteral("--run-after-update"))) {
        Settings* settings = Settings::getInstance();
        if (settings->getValue(RESTART_AFTER_UPDATE).toBool())
            settings->setValue(RESTART_AFTER_UPDATE, false); // closed for an update: start normally
        else
            hidden = true;
    }
    if (hidden)
        signals_setUnattended(true);

    // The window the user works in is built while the worker makes the shared OpenGL context; every other mode
    // waits for it before it starts.
    const bool preview = arguments->hasOption(QStringLiteral("--preview"));
    const bool exportToDxf = arguments->hasOption(QStringLiteral("--exportToDxf"));
    const bool interactive = !hidden && !preview && !exportToDxf;
    if (!interactive)
        SharedGLContext::waitUntilMade();

    auto* splash = new FrameProgramStart(nullptr);
    top.splash = splash;
    // The batch export opens no window, the splash neither.
    if (!hidden && !batchExport) {
        // The splash draws nothing with OpenGL: as a plain raster window it needs no OpenGL visual, so that
        // showing it does not load the OpenGL driver, which the worker loads meanwhile.
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
        splash->show();
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    }

    log(EMessage::INFO, QStringLiteral("ZOK2 rev version: %1").arg(REVISION));

    top.projects = std::make_unique<ProjectManager>();

    if (preview) {
        top.window = std::make_unique<MainFrame>(splash, top.updater.get(), hidden, true, nullptr);
        top.window->setStandAloneRun(true);
        top.window->setProjectManager(top.projects.get(), false);
        const int type = ProgramArguments::previewDesignerType(arguments->getOption(QStringLiteral("--preview")));
        const QString file = files.isEmpty() ? QString() : files.first();
        return top.window->preview(file, type, splash);
    }

    // The window the user works in maps first and reads the library files once it is painted; the batch
    // export reads them before it starts, and a hidden run never does.
    const bool librariesAfterShow = !hidden && !exportToDxf;
    // A box that nobody answers would stop the batch export for good: whatever would ask is told on
    // standard error and takes its default answer. The export checks no updates either.
    std::unique_ptr<UnattendedAnswers> answers;
    if (exportToDxf)
        answers = std::make_unique<UnattendedAnswers>(top.application.get());
    top.window = std::make_unique<MainFrame>(splash, exportToDxf ? nullptr : top.updater.get(),
                                             hidden || librariesAfterShow, false, nullptr);
    top.window->setStandAloneRun(standAlone);
    if (librariesAfterShow)
        top.window->loadLibrariesAfterShow();
    // The session to restore is the user's window's business.
    top.window->setProjectManager(top.projects.get(), !exportToDxf);
    // A batch run starts no window of another program, the previous session's report among them.
    if (!signals_isUnattended())
        report.start();
    splash->close();
    splash->deleteLater();

    if (exportToDxf) {
        log(EMessage::INFO, QStringLiteral("Export to dxf"));
        // A build server may bound each file's read and loads more tightly than the defaults do.
        bool limitGiven = false;
        const int fileLimitSeconds = qEnvironmentVariableIntValue("ZOK2_BATCH_FILE_LIMIT_S", &limitGiven);
        if (limitGiven && fileLimitSeconds > 0 && fileLimitSeconds <= 24 * 3600) {
            top.window->setReadWaitLimit(fileLimitSeconds * 1000);
            top.window->setEntryWaitLimit(fileLimitSeconds * 1000);
        }
        const QStringList problems = top.window->exportToDxf(files);
        for (const QString& problem : problems)
            tellError(problem);
        return problems.isEmpty() && answers->answeredCount() == 0 ? 0 : 1;
    }
    if (hidden)
        return 0;

    // Before the window's OpenGL children and web views can make contexts that share with it.
    SharedGLContext::waitUntilMade();
    // A log-out or a shut-down (SIGTERM, SIGHUP) ends the session in order, without questions: from before
    // the window maps, since whoever sees it may end the program at once. A signal that comes before the
    // event loop runs waits in the pipe until the loop reads it.
    MainFrame* window = top.window.get();
    signals_setTerminationHandler([window](int signal) { window->endOnTerminationSignal(signal); });
    top.window->show();
    log(EMessage::INFO, QStringLiteral("Main window shown"));
    // Mapped by now; the library files load once the window's first paint, which the event loop brings, is on
    // the screen.
    top.window->loadLibrariesAfterFirstPaint();
    top.watcher->setMainFrame(top.window.get());
    Settings::getInstance()->setValue(SESSION_CLOSE_OK, false);
    const int result = QCoreApplication::exec();
    if (logger) {
        if (std::shared_ptr<ErrorRaportLog> collector = logger->getRaportLog())
            collector->stop();
    }
    return result;
}

// Ends the process through the error-report path; returns only if that path does.
int fail(const BaseException& exception)
{
    try {
        zokLog(EMessage(&exception));
    } catch (...) {
    }
    closeAppAfterException(exception);
    return 1;
}

BaseException wrapped(const QString& message)
{
    return BaseException(static_cast<int>(0xc0000000), 0xc000000, 0, message, __LINE__, QStringLiteral(__FILE__),
                         QStringLiteral("main"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && argv[1][0] == 'r')
        return Application::isRunning() ? 1 : 0;
    if (Application::isLockFromFile())
        return 3;

    QCoreApplication::setApplicationName(QStringLiteral("ZOK2"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VERSION_TEXT));
    QCoreApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("korvan.example"));
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // Web views of the welcome page share their context with the designers' views. The shared context is
    // made on a worker while the main window is built (in the other modes before they start), not by the
    // application object while it starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    SharedGLContext::reserve();
    // The forms' few hundred action icons are read when first drawn, not while the window is built.
    LazyResourceIcons::install();
    // While the application object starts on this thread, the splash's pictures are read on another.
    FrameProgramStart::startReadingPictures();

    installCrashHandler();
    System::getInstance()->initialize(argv[0]);
    installCrashHandler(); // again, now that the program's folder is known

    if (::geteuid() == 0) {
        // The web engine's sandbox refuses to run as root (containers, continuous integration).
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        log(EMessage::INFO, QStringLiteral("Running as root: QTWEBENGINE_DISABLE_SANDBOX=1"));
    }

    TopLevel top;
    int result = 1;
    try {
        result = run(argc, argv, top);
    } catch (const BaseException& exception) {
        return fail(exception);
    } catch (const BaseException* exception) {
        return exception ? fail(*exception) : fail(wrapped(QStringLiteral("unknown type exception")));
    } catch (const char* text) {
        return fail(wrapped(QString::fromLocal8Bit(text)));
    } catch (const std::exception& exception) {
        return fail(wrapped(QString::fromLocal8Bit(exception.what())));
    } catch (...) {
        bool known = false;
        const QString message = Application::describeCurrentException(&known); // the kernel's failures
        return fail(wrapped(known ? message : QStringLiteral("unknown type exception")));
    }
    // The teardown waits for the program's threads; one stuck in a read or in the modelling kernel would
    // keep the process (and the single-instance lock) for good, so that the next start shows nothing.
    ExitDeadline deadline(TEARDOWN_LIMIT_MS, result);
    top.release();
    return result;
}
