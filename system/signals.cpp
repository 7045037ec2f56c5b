#include "system/signals.h"

#include "system/debug/signalsafe.h"

#include "system/debug/dumpwriter.h"
#include "system/errraportmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/syscall.h>
#include <unistd.h>

extern char** environ;

namespace {

// ------------------------------------------------------------------------------------ fatal error

std::atomic_flag fatalEntered = ATOMIC_FLAG_INIT;

// A program set in place of the error-report program (tests); empty for "ZOK2_er" beside the program.
QString& replacedReportProgram()
{
    static QString program;
    return program;
}

QString defaultErrorReportProgram()
{
    return QDir::toNativeSeparators(System::getInstance()->getExecuteDirPath() + QStringLiteral("/ZOK2_er"));
}

QString crashReportProgram()
{
    const QString& replaced = replacedReportProgram();
    return replaced.isEmpty() ? defaultErrorReportProgram() : replaced;
}

// ------------------------------------------------------------------------------------ interrupts

// Set by the first interrupt; the next one forces the end.
std::atomic<bool> interruptFlag{false};
// The handlers write one byte per signal: the signal number, with 0x80 for a forced end.
int interruptPipe[2] = {-1, -1};
constexpr unsigned char FORCED_BIT = 0x80;

// What a termination request runs on the user-interface thread; empty: the event loop ends.
std::function<void(int)>& terminationHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

void installHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void installInterruptHandler()
{
    installHandler(SIGINT, sig_sigint);
}

void writeSignalByte(unsigned char byte)
{
    if (interruptPipe[1] < 0)
        return;
    ssize_t written;
    do {
        written = ::write(interruptPipe[1], &byte, 1);
    } while (written < 0 && errno == EINTR);
}

void requestTermination(int number)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("SIGNAL %1: %2").arg(number).arg(number == SIGHUP ? "Hangup" : "Terminate"));
    // A second request while the first one ends the program is the same request.
    static bool requested = false;
    if (requested)
        return;
    requested = true;
    const std::function<void(int)> handler = terminationHandler();
    if (handler) {
        handler(number);
        return;
    }
    // Taken away meanwhile: the signal does what it did before a handler was set.
    installHandler(number, SIG_DFL);
    ::raise(number);
}

void readInterrupts()
{
    unsigned char bytes[64];
    for (;;) {
        const ssize_t n = ::read(interruptPipe[0], bytes, sizeof(bytes));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i) {
            const int number = bytes[i] & 0x7f;
            if (number == SIGTERM || number == SIGHUP) {
                requestTermination(number);
                continue;
            }
            ZOK_LOG(EMessage::INFO, QStringLiteral("SIGNAL %1: Interrupt").arg(number));
            if (bytes[i] & FORCED_BIT) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Forcing application terminate"));
            } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
                // Each window gets a close request as if the user closed it (with its questions).
                QApplication::closeAllWindows();
            }
        }
    }
}

// Runs when an application object exists: the interrupt reaches the event loop through the pipe.
void attachInterruptNotifier()
{
    static std::atomic<bool> attached{false};
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || interruptPipe[0] < 0)
        return;
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, &attachInterruptNotifier, Qt::QueuedConnection);
        return;
    }
    if (attached.exchange(true))
        return;
    auto* notifier = new QSocketNotifier(interruptPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { readInterrupts(); });
    QObject::connect(app, &QObject::destroyed, [] { attached.store(false); });
}

// ------------------------------------------------------------------------------------ crashes

// Everything the crash handler uses is prepared here, outside any signal handler.
struct CrashState
{
    char dumpPath[4096] = {};
    char programPath[4096] = {};
    char* argv[3] = {};
    int logFd = -1;            // the program's log file, opened in advance for the crash path
    long utcOffsetSeconds = 0; // local time of the log lines, taken at installation
    bool installed = false;
};
CrashState crashState;
std::atomic<bool> errorReportSending{true};
std::atomic<bool> unattendedRun{false};
std::atomic_flag crashEntered = ATOMIC_FLAG_INIT;
std::atomic<long> crashingThread{0};

const char* crashReason(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV: Segmentation violation";
    case SIGBUS:
        return "SIGBUS: Bus error";
    case SIGILL:
        return "SIGILL: Program crash or Illegal instruction";
    case SIGFPE:
        return "SIGFPE: Floating point exception: \"erroneous arithmetic operation\"";
    case SIGABRT:
        return "SIGABRT: Process aborted";
    default:
        return "fatal signal";
    }
}

// "[yyyy/MM/dd hh:mm:ss.zzz] DEBUG crashHandler: <text>\n", the layout of the program log's lines.
void writeCrashLogLine(int fd, const char* text)
{
    if (fd < 0)
        return;
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const signalsafe::CivilTime t =
        signalsafe::civilTime(static_cast<long long>(now.tv_sec) + crashState.utcOffsetSeconds);
    using signalsafe::writeNumber;
    using signalsafe::writeText;
    // A failed write ends the line; nothing else can be done in a crash.
    static_cast<void>(writeText(fd, "[") && writeNumber(fd, t.year, 4) && writeText(fd, "/") &&
                      writeNumber(fd, t.month, 2) && writeText(fd, "/") && writeNumber(fd, t.day, 2) &&
                      writeText(fd, " ") && writeNumber(fd, t.secondsOfDay / 3600, 2) && writeText(fd, ":") &&
                      writeNumber(fd, t.secondsOfDay / 60 % 60, 2) && writeText(fd, ":") &&
                      writeNumber(fd, t.secondsOfDay % 60, 2) && writeText(fd, ".") &&
                      writeNumber(fd, now.tv_nsec / 1000000, 3) && writeText(fd, "] DEBUG crashHandler: ") &&
                      writeText(fd, text) && writeText(fd, "\n"));
}

void crashHandler(int signal, siginfo_t*, void*)
{
    const long thread = ::syscall(SYS_gettid);
    if (crashEntered.test_and_set()) {
        // A fault inside this handler ends the process at once; another thread that crashed as well
        // waits for the first one to end it.
        if (crashingThread.load() == thread)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    crashingThread.store(thread);
    const int fd = ::open(crashState.dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        DumpWriter::writeDumpTo(fd, crashReason(signal));
        ::close(fd);
    }
    if (unattendedRun.load()) {
        // Nobody is there to read a report: the reason goes to standard error.
        signalsafe::writeText(STDERR_FILENO, "ZOK2: ");
        signalsafe::writeText(STDERR_FILENO, crashReason(signal));
        signalsafe::writeText(STDERR_FILENO, "\n");
        writeCrashLogLine(crashState.logFd, crashReason(signal));
    } else if (errorReportSending.load() && crashState.programPath[0] != '\0') {
        // A raw fork: the C library's fork runs fork handlers and takes locks that the crashed
        // thread may hold.
        const long pid = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
        if (pid == 0) {
            sigset_t all;
            sigemptyset(&all);
            sigprocmask(SIG_SETMASK, &all, nullptr); // the handler's blocked signal must not be inherited
            ::execve(crashState.programPath, crashState.argv, environ);
            ::_exit(127);
        }
    } else if (!errorReportSending.load()) {
        static const char off[] = "Error raport sending is OFF";
        signalsafe::writeText(STDERR_FILENO, off);
        signalsafe::writeText(STDERR_FILENO, "\n");
        writeCrashLogLine(crashState.logFd, off);
    }
    ::_exit(1);
}

bool copyInto(char* target, size_t size, const QByteArray& text)
{
    if (text.isEmpty() || static_cast<size_t>(text.size()) >= size || text.contains('\0'))
        return false;
    std::memcpy(target, text.constData(), static_cast<size_t>(text.size()));
    target[text.size()] = '\0';
    return true;
}

// The program and its arguments for the crash path; the handler reads them without locking, so they are
// rewritten only from the user-interface thread during start-up or from tests.
void prepareReportProgram()
{
    const QString replaced = replacedReportProgram();
    const bool known = !replaced.isEmpty() || !System::getInstance()->getExecuteDirPath().isEmpty();
    if (!known ||
        !copyInto(crashState.programPath, sizeof(crashState.programPath), QFile::encodeName(crashReportProgram())))
        crashState.programPath[0] = '\0';
    crashState.argv[0] = crashState.programPath;
    crashState.argv[1] = crashState.dumpPath;
    crashState.argv[2] = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------- fatal error

void closeAppAfterException(BaseException exception)
{
    if (fatalEntered.test_and_set())
        return;

    zokLog(EMessage(EMessage::INFO, __LINE__, QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO),
                    QStringLiteral("Obsługa programu po wystąpieniu błędu: system/signals")));
    if (unattendedRun.load()) {
        // Nobody is there to read a report: one line on standard error and the exit code say it.
        const QByteArray line = QByteArray("ZOK2: ") + exception.getMessage().toLocal8Bit() + "\n";
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(nullptr);
        ::_exit(1);
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Memory used by program: %1 MB").arg(System::getMemoryUse()));

    QString reportPath;
    try {
        auto* manager = new ErrRaportManager(nullptr, nullptr); // never freed: the process ends below
        manager->addMessage(EMessage(&exception));
        reportPath = manager->forceSave();
    } catch (...) {
        // The report is best effort; the program still ends below.
    }

    const QString program = defaultErrorReportProgram();
    const QByteArray lines =
        QByteArray("Running ER! ") + program.toLocal8Bit() + "\nPath: " + reportPath.toLocal8Bit() + "\n";
    std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stdout);
    std::fflush(stdout); // _exit below does not flush

    if (QProcess::startDetached(program, {reportPath})) {
        try {
            Settings* settings = Settings::getInstance();
            settings->setValue(QStringLiteral("System.Last session ended with error report"), true);
            settings->sync(); // written before the process ends itself
        } catch (...) {
        }
    }
    std::fflush(nullptr);
    ::_exit(1);
}

// ---------------------------------------------------------------------------------------- interrupts

void signals_init()
{
    if (interruptPipe[0] < 0) {
        if (::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            interruptPipe[0] = interruptPipe[1] = -1;
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Interrupt pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    installInterruptHandler();
    // Called at once when an application object exists, else when it is created.
    qAddPreRoutine(attachInterruptNotifier);
}

void sig_sigint(int signal)
{
    const int savedErrno = errno;
    const bool forced = interruptFlag.exchange(true);
    if (forced) {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr); // the next interrupt ends the process at once
    }
    writeSignalByte(static_cast<unsigned char>((signal & 0x7f) | (forced ? FORCED_BIT : 0)));
    errno = savedErrno;
}

void sig_sigterm(int signal)
{
    const int savedErrno = errno;
    writeSignalByte(static_cast<unsigned char>(signal & 0x7f));
    errno = savedErrno;
}

void signals_setTerminationHandler(std::function<void(int)> handler)
{
    terminationHandler() = std::move(handler);
    // Without the pipe nothing would reach the handler: the signals keep their default action then.
    const bool handled = terminationHandler() && interruptPipe[1] >= 0;
    for (int signal : {SIGTERM, SIGHUP})
        installHandler(signal, handled ? sig_sigterm : SIG_DFL);
}

// ---------------------------------------------------------------------------------------- crashes

void signals_installCrashHandler()
{
    DumpWriter::prepare();

    const QString dump = QDir(System::getTempPath()).absoluteFilePath(DumpWriter::newDumpName());
    copyInto(crashState.dumpPath, sizeof(crashState.dumpPath), QFile::encodeName(dump));
    prepareReportProgram();

    if (crashState.logFd < 0) {
        const QByteArray log =
            QFile::encodeName(QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log")));
        crashState.logFd = ::open(log.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    const time_t now = ::time(nullptr);
    struct tm local = {};
    if (::localtime_r(&now, &local))
        crashState.utcOffsetSeconds = local.tm_gmtoff;

    // The handler must run even when the stack itself is what overflowed. A later call installs the
    // handlers again (someone may have replaced them) but keeps the one alternate stack.
    static const size_t stackSize = 256 * 1024;
    static void* stackMemory = std::malloc(stackSize);
    if (stackMemory && !crashState.installed) {
        stack_t stack = {};
        stack.ss_sp = stackMemory;
        stack.ss_size = stackSize;
        sigaltstack(&stack, nullptr);
    }
    crashState.installed = true;

    struct sigaction action = {};
    action.sa_sigaction = crashHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        sigaction(signal, &action, nullptr);
}

void signals_setCrashReportProgram(const QString& program)
{
    replacedReportProgram() = program;
    prepareReportProgram();
}

void signals_setErrorReportSending(bool on)
{
    errorReportSending.store(on);
}

bool signals_isErrorReportSending()
{
    return errorReportSending.load();
}

void signals_setUnattended(bool on)
{
    unattendedRun.store(on);
}

bool signals_isUnattended()
{
    return unattendedRun.load();
}
