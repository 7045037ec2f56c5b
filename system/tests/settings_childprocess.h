#pragma once

// Runs a scenario of this test executable in a child process. The settings store reads its file
// once per process, so what a later run or another program instance sees can only be shown by
// another process. The child is this executable again, filtered to one disabled test, told its
// role and the settings folder to use through the environment (the shared test main gives every
// process a fresh configuration folder of its own).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace childprocess {

constexpr const char* roleVariable = "ZOK2_TEST_CHILD_ROLE";
constexpr const char* configVariable = "ZOK2_TEST_CHILD_CONFIG";
// A filter that matches no test also exits with 0; the marker tells that the scenario ran.
constexpr const char* doneMarker = "ZOK2-CHILD-SCENARIO-DONE";

struct Result
{
    int exitCode = -1;
    bool crashed = false;
    QString output;

    bool succeeded() const { return !crashed && exitCode == 0 && output.contains(QLatin1String(doneMarker)); }
};

/// Starts the disabled test `testName` of this executable with the role and the settings folder;
/// `extraEnvironment` holds "NAME=value" pairs.
inline std::unique_ptr<QProcess> start(const QString& testName, const QString& role, const QString& configHome,
                                       const QStringList& extraEnvironment = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(roleVariable), role);
    environment.insert(QString::fromLatin1(configVariable), configHome);
    for (const QString& pair : extraEnvironment)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + testName});
    return process;
}

inline Result finish(QProcess& process)
{
    Result result;
    process.waitForFinished(-1);
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

inline Result run(const QString& testName, const QString& role, const QString& configHome,
                  const QStringList& extraEnvironment = {})
{
    auto process = start(testName, role, configHome, extraEnvironment);
    return finish(*process);
}

/// In a child: the role the parent asked for, or an empty text when the test runs on its own.
inline QString role()
{
    return qEnvironmentVariable(roleVariable);
}

/// In a child: makes the settings live in the parent's folder. Must come before the first
/// Settings::getInstance of the process.
inline void useParentConfigFolder()
{
    qputenv("XDG_CONFIG_HOME", qgetenv(configVariable));
}

inline QString configFolder()
{
    return qEnvironmentVariable(configVariable);
}

/// In a child: the settings file of the store.
inline QString settingsFile(const QString& configHome)
{
    return QDir(configHome).absoluteFilePath(QStringLiteral("KORVAN/ZOK2.conf"));
}

/// In a child: tells the parent that the scenario ran to its end.
inline void reportDone()
{
    std::printf("%s\n", doneMarker);
    std::fflush(stdout);
}

} // namespace childprocess

namespace childprocess {

inline ::testing::AssertionResult succeeded(const Result& result)
{
    if (result.succeeded())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "child " << (result.crashed ? "crashed" : "failed") << ", exit code "
                                         << result.exitCode << ", output:\n"
                                         << result.output.toStdString();
}

} // namespace childprocess

#define EXPECT_CHILD_SUCCEEDED(result) EXPECT_TRUE(::childprocess::succeeded(result))
