#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// The application object goes while a command's thread still runs and holds the command's last
// reference: the command is stopped, handed back and destroyed on the main thread before the object
// is gone. Before, the hand-back could arrive after the application's last delivery and was deleted
// under Qt's event-queue lock, where destroying the command took that lock again and hung the exit.
TEST(CommandShutdown, aCommandStillRunningAtTheEndIsStoppedAndDestroyedBeforeTheApplicationGoes)
{
    for (int round = 0; round < 5; ++round) {
        QProcess probe;
        probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        probe.start(QStringLiteral(ZOK_EXIT_PROBE), QStringList());
        ASSERT_TRUE(probe.waitForStarted(60000));
        ASSERT_TRUE(probe.waitForFinished(120000)) << "the program hung at its end";
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.join(QStringLiteral(" | ")).toStdString(),
                  "application closing | command destroyed on the main thread | application gone")
            << qPrintable(QString::fromUtf8(probe.readAllStandardError()));
    }
}
