// Shared main of every test executable: each run gets its own HOME, configuration, runtime and
// temporary folders, so no test sees the settings or files of another, and widgets run offscreen.
#include <gtest/gtest.h>

#include <tbb/global_control.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZOK_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZOK_TEST_SANITIZED 1
#endif
#endif

namespace {

/// A test process that dies of a signal names the test and shows its stack on the error stream, so
/// that a crash seen once in a long run can be traced from the run's output alone.
void reportFatalSignal(int signal)
{
    const char head[] = "\n*** fatal signal in test ";
    ssize_t ignored = write(STDERR_FILENO, head, sizeof head - 1);
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        ignored = write(STDERR_FILENO, test->test_suite_name(), std::strlen(test->test_suite_name()));
        ignored = write(STDERR_FILENO, ".", 1);
        ignored = write(STDERR_FILENO, test->name(), std::strlen(test->name()));
    }
    const char* name = strsignal(signal);
    ignored = write(STDERR_FILENO, ": ", 2);
    ignored = write(STDERR_FILENO, name, std::strlen(name));
    ignored = write(STDERR_FILENO, "\n", 1);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    (void)ignored;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void traceFatalSignals()
{
    // A write to a pipe or socket whose reader is gone fails with EPIPE, which the writing code sees and
    // reports, instead of ending the test process without a word.
    std::signal(SIGPIPE, SIG_IGN);
#ifndef ZOK_TEST_SANITIZED
    // Load the unwinder now: the first backtrace() call may allocate, which a signal handler must not.
    void* warm[1];
    backtrace(warm, 1);
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, reportFatalSignal);
#endif
}

std::string makeSandbox()
{
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/zok2-test-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        tmpl = "/tmp/zok2-test-XXXXXX";
        if (!mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
    }
    return tmpl;
}

void makeFolder(const std::string& path, const char* env)
{
    mkdir(path.c_str(), 0700);
    setenv(env, path.c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // Test discovery only lists names: no sandbox, no application object. InitGoogleTest has taken
    // its own options out of argv by now, so the flag is asked for, not looked for in argv.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    traceFatalSignals();
    const std::string root = makeSandbox();
    setenv("ZOK2_TEST_SANDBOX", root.c_str(), 1);
    makeFolder(root + "/home", "HOME");
    makeFolder(root + "/config", "XDG_CONFIG_HOME");
    makeFolder(root + "/runtime", "XDG_RUNTIME_DIR");
    makeFolder(root + "/tmp", "TMPDIR");
    makeFolder(root + "/data", "XDG_DATA_HOME");
    makeFolder(root + "/cache", "XDG_CACHE_HOME");
    makeFolder(root + "/state", "XDG_STATE_HOME");
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No test reaches the maker's web service: pages and posts of the program go to a closed port
    // unless a test names its own stand-in.
    setenv("ZOK2_SERVICE_URL", "http://127.0.0.1:9", 0);
    // Web views (the welcome page's news) share OpenGL contexts with the widgets, which the toolkit
    // must know before the application object exists; as root the web engine's sandbox cannot start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

    // ctest runs as many test processes as there are cores. The kernel's parallel loops (meshing) would
    // start a TBB worker per core in each of them, and idle workers spin (sched_yield) before they sleep,
    // taking processor time from the other test processes. One thread per test process unless
    // ZOK2_TEST_KERNEL_THREADS asks for more (0: the kernel's own choice).
    const char* kernelThreads = std::getenv("ZOK2_TEST_KERNEL_THREADS");
    const long threads = kernelThreads && *kernelThreads ? std::strtol(kernelThreads, nullptr, 10) : 1;
    std::unique_ptr<tbb::global_control> threadCap;
    if (threads > 0)
        threadCap = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                          static_cast<size_t>(threads));

    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("KORVAN"));
        QApplication::setApplicationName(QStringLiteral("ZOK2"));
        result = RUN_ALL_TESTS();
    }
    // A run whose every case skipped (no display, a missing outside program) tells ctest so by its
    // exit code: one process runs a whole suite, and a text match on "SKIPPED" would also hide a
    // failure of another case in it.
    const auto* unit = ::testing::UnitTest::GetInstance();
    if (result == 0 && unit->skipped_test_count() > 0 && unit->successful_test_count() == 0 &&
        unit->failed_test_count() == 0)
        result = 77;
    if (!std::getenv("ZOK2_KEEP_TEST_SANDBOX"))
        QDir(QString::fromLocal8Bit(root.c_str())).removeRecursively();
    return result;
}
