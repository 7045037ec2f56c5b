#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace startertest {

/// Runs a program to its end; its standard output and error, or the reason it did not run.
inline QString runProgram(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    *ok = process.waitForStarted(30000) && process.waitForFinished(120000) &&
          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString output = QString::fromUtf8(process.readAll());
    return *ok ? output : QStringLiteral("%1 failed: %2 %3").arg(program, process.errorString(), output);
}

} // namespace startertest
