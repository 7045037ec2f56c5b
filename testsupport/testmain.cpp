// Shared main of every test executable: each run gets its own HOME, configuration, runtime and
// temporary folders, so no test sees the settings or files of another, and widgets run offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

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

    const std::string root = makeSandbox();
    setenv("ZOK2_TEST_SANDBOX", root.c_str(), 1);
    makeFolder(root + "/home", "HOME");
    makeFolder(root + "/config", "XDG_CONFIG_HOME");
    makeFolder(root + "/runtime", "XDG_RUNTIME_DIR");
    makeFolder(root + "/tmp", "TMPDIR");
    makeFolder(root + "/data", "XDG_DATA_HOME");
    makeFolder(root + "/cache", "XDG_CACHE_HOME");
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("KORVAN"));
        QApplication::setApplicationName(QStringLiteral("ZOK2"));
        result = RUN_ALL_TESTS();
    }
    if (!std::getenv("ZOK2_KEEP_TEST_SANDBOX"))
        QDir(QString::fromLocal8Bit(root.c_str())).removeRecursively();
    return result;
}
