// A program of its own for what must end a process: the application object with its single-instance
// lock, exceptions that escape event handlers, interrupts and crashes. foundation_tests starts it with
// a mode; ZOK2_HELPER_PROGRAM_DIR, when set, is taken as the program's folder (where "ZOK2_er" lives),
// and ZOK2_HELPER_UNATTENDED, when set, makes the run unattended as the program's batch modes are.
#include "system/application.h"
#include "system/exceptions/baseexception.h"
#include "system/signals.h"
#include "system/system.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

class ClosingWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent* event) override
    {
        say("window closed");
        event->accept();
    }
};

struct UnknownThing
{
    int value = 0;
};

[[noreturn]] void throwKind(const QByteArray& kind)
{
    if (kind == "base")
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 7, QStringLiteral("base failure"));
    if (kind == "base-pointer") {
        static const BaseException exception(BaseException::LEVEL_WARNING, BaseException::TYPE_REPORT, 9,
                                             QStringLiteral("pointer failure"), 1, QStringLiteral("h.cpp"),
                                             QStringLiteral("f"));
        throw &exception;
    }
    if (kind == "text")
        throw "text failure";
    if (kind == "std")
        throw std::runtime_error("std failure");
    throw UnknownThing();
}

// Stays alive until the parent ends it (or a minute passes, so that no helper outlives a broken test).
int waitForTheEnd(QApplication& app)
{
    QTimer::singleShot(60000, &app, [] { std::_Exit(3); });
    return app.exec();
}

volatile int* nowhere = nullptr;

int recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == (1 << 30)) // never reached: the stack runs out long before
        return frame[0];
    return recurse(depth + 1) + frame[0];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QByteArray mode = argv[1];
    const QByteArray arg = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const QByteArray programDir = qgetenv("ZOK2_HELPER_PROGRAM_DIR");
    const QByteArray self = programDir.isEmpty() ? QByteArray(argv[0]) : programDir + "/zok2_failure_helper";
    System::getInstance()->initialize(self.constData());
    if (!qEnvironmentVariableIsEmpty("ZOK2_HELPER_UNATTENDED"))
        signals_setUnattended(true);

    if (mode == "crash") {
        signals_installCrashHandler();
        say("ready");
        if (arg == "segv")
            *nowhere = 1;
        else if (arg == "abort")
            std::abort();
        else if (arg == "overflow")
            return recurse(0);
        else if (arg == "thread")
            std::thread([] { *nowhere = 2; }).join();
        return 4;
    }
    if (mode == "is-running") {
        say(Application::isRunning() ? "running" : "not running");
        return 0;
    }

    if (mode == "interrupt" || mode == "terminate") {
        signals_installCrashHandler();
        signals_init(); // as the program does: before the application object exists
    }

    Application app(argc, argv);
    if (mode == "hold-lock") {
        app.lockapp();
        say("locked");
        return waitForTheEnd(app);
    }
    if (mode == "second-instance") {
        say(Application::isRunning() ? "running" : "not running");
        try {
            app.lockapp();
            say("locked");
        } catch (const BaseException& e) {
            say(e.getMessage().toUtf8().constData());
        }
        return 0;
    }
    if (mode == "throw") {
        QTimer::singleShot(0, &app, [arg] { throwKind(arg); });
        return waitForTheEnd(app);
    }
    if (mode == "fatal-race") {
        // Several threads reach the fatal-error path at once: one report, one start, one end.
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([i] {
                closeAppAfterException(BaseException(BaseException::LEVEL_CRITICAL, BaseException::TYPE_REPORT, i,
                                                     QStringLiteral("race %1").arg(i), i, QStringLiteral("race.cpp"),
                                                     QStringLiteral("race")));
            });
        }
        for (auto& thread : threads)
            thread.join();
        return 5; // not reached: the first call ends the process
    }
    if (mode == "terminate") {
        // With a handler the request is the handler's, which ends the loop itself; without one the
        // signal keeps its default action.
        if (arg == "handler")
            signals_setTerminationHandler([](int number) {
                std::printf("terminating %d\n", number);
                std::fflush(stdout);
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            });
        say("ready");
        const int result = waitForTheEnd(app);
        say("loop ended");
        return result;
    }
    if (mode == "interrupt") {
        app.setQuitOnLastWindowClosed(false);
        ClosingWindow window;
        window.show();
        say("ready");
        return waitForTheEnd(app);
    }
    return 2;
}
