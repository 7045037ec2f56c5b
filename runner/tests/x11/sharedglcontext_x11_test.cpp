// The program's shared OpenGL context, reserved before the application object and made on a worker or in
// place: what a program then finds, read from a probe program started on the test display.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

// Runs the probe program with the mode as its one argument and returns its non-empty output lines,
// then its exit status as a last line.
QStringList probe(const QString& mode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZOK2_SHAREDGL_PROBE), {mode});
    // A probe that cannot be started also gets here at once, since the wait returns false when no
    // process runs.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {QStringLiteral("the probe did not end")};
    }
    // Only standard output counts; messages on standard error stay in their own channel and cannot
    // upset the comparison.
    QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The newline ending the output leaves an empty last piece: "a=1\n" splits into "a=1" and "".
    lines.removeAll(QString());
    // A crash has no meaningful exit code, so it becomes exit=-1, which never matches the expected
    // exit=0.
    lines << QStringLiteral("exit=%1").arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1);
    return lines;
}

class SharedGLContextX11 : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SharedGLContextX11, isTheToolkitsSharedContextMadeOnceSharedByOtherContextsAndWidgetsAndDeletedAtTheEnd)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    const QStringList expected{
        QStringLiteral("reserved=1"),
        QStringLiteral("kept=1"),
        QStringLiteral("made=1"),
        QStringLiteral("context on the user-interface thread=1"),
        QStringLiteral("group on the user-interface thread=1"),
        QStringLiteral("sharing=1"),
        QStringLiteral("shared texture=1"),
        QStringLiteral("widget draws=1"),
        QStringLiteral("widget shares=1"),
        QStringLiteral("released=1"),
        QStringLiteral("exit=0"),
    };
    // Joined into one text, the lines must match in number and order, and a failure prints both
    // sides readably.
    EXPECT_EQ(probe(QString::fromLatin1(GetParam())).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(MadeOnAWorkerOrInPlace, SharedGLContextX11, ::testing::Values("worker", "here"));

} // namespace
