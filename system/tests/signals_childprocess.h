#pragma once

// Child processes for the failure-path tests: the helper program zok2_failure_helper, and a program
// folder holding a stub "ZOK2_er" that records how it was started.
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace childprocess {

/// A program folder; with a stub "ZOK2_er" unless asked otherwise.
class ProgramFolder
{
public:
    explicit ProgramFolder(bool withErrorReportProgram = true)
        : dir(zoktest::sandboxRoot() + QStringLiteral("/program-XXXXXX"))
    {
        if (withErrorReportProgram) {
            QFile::copy(QStringLiteral(ZOK_TEST_DATA_DIR "/stub_program.sh"), errorReportProgram());
            QFile::setPermissions(errorReportProgram(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString path() const { return dir.path(); }
    QString errorReportProgram() const { return dir.filePath(QStringLiteral("ZOK2_er")); }

    /// The argument lists of every start of the stub so far.
    QList<QStringList> starts() const
    {
        QList<QStringList> result;
        const QStringList files =
            QDir(dir.path()).entryList({QStringLiteral("ZOK2_er.args.*")}, QDir::Files, QDir::Name);
        for (const QString& name : files) {
            if (name.endsWith(QLatin1String(".tmp")))
                continue;
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            result << lines;
        }
        return result;
    }

    /// Whether the stub was never started: no file of a start, and no stub still running. A program that
    /// starts the stub has executed it before it ends, so once the starter has ended this is final.
    bool neverStarted() const
    {
        if (!QDir(dir.path()).entryList({QStringLiteral("ZOK2_er.args.*")}, QDir::Files).isEmpty())
            return false;
        const QByteArray stub = QFile::encodeName(errorReportProgram());
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(stub))
                return false;
        }
        return true;
    }

    /// Waits (bounded) until the stub has been started at least once; the stub runs detached.
    QList<QStringList> waitForStarts(int timeoutMs = 30000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (starts().isEmpty() && clock.elapsed() < timeoutMs)
            QThread::msleep(20);
        return starts();
    }

private:
    QTemporaryDir dir;
};

/// One run of the helper program.
class Helper
{
public:
    Helper(const QStringList& arguments, const QString& programFolder = QString(), bool unattended = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!programFolder.isEmpty())
            environment.insert(QStringLiteral("ZOK2_HELPER_PROGRAM_DIR"), programFolder);
        if (unattended)
            environment.insert(QStringLiteral("ZOK2_HELPER_UNATTENDED"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(zoktest::siblingExecutable(QStringLiteral("zok2_failure_helper")), arguments);
        process.waitForStarted(30000);
    }
    ~Helper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }

    /// Waits (bounded) until the standard output holds the text.
    bool waitForOutput(const QString& text, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!output().contains(text)) {
            if (clock.elapsed() > timeoutMs)
                return false;
            if (process.state() == QProcess::NotRunning) {
                collect();
                return output().contains(text);
            }
            process.waitForReadyRead(100);
        }
        return true;
    }

    bool finish(int timeoutMs = 30000)
    {
        const bool done = process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
        collect();
        return done;
    }

    QString output()
    {
        collect();
        return out;
    }
    QString errors()
    {
        collect();
        return err;
    }
    int exitCode() const { return process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process.exitStatus(); }
    qint64 pid() const { return process.processId(); }
    QProcess& raw() { return process; }

private:
    void collect()
    {
        out += QString::fromUtf8(process.readAllStandardOutput());
        err += QString::fromUtf8(process.readAllStandardError());
    }

    QProcess process;
    QString out;
    QString err;
};

/// The value as another process stored it, read fresh from disk.
inline QVariant storedSetting(const QString& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
    return settings.value(key);
}

inline void storeSetting(const QString& key, const QVariant& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
    settings.setValue(key, value);
    settings.sync();
}

} // namespace childprocess
