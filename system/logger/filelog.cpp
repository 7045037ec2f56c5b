/*
 * Appends lines to a log file that is opened by init() or by the first write. Each opening notes
 * where its part of the file begins, and getFileLogContains() later reads from there through a
 * separate handle. The methods ending in Locked expect the caller to hold the mutex.
 */
#include "system/logger/filelog.h"

#include "system/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::atomic<qint64> FileLog::startPosition{0};

FileLog::FileLog(const QString& fileName, quint16 filter) : LogOutput(filter), fileName(fileName)
{
    type = FILE_LOG;
}

FileLog::~FileLog()
{
    QMutexLocker lock(&mutex);
    deinitLocked();
}

bool FileLog::init()
{
    QMutexLocker lock(&mutex);
    return initLocked();
}

bool FileLog::initLocked()
{
    if (open)
        return false;
    const QString path = QDir(System::getUserAppDataPath()).absoluteFilePath(fileName);
    file.setFileName(path);
    const QFileInfo info(path);
    // Size is checked only at opening: a file of exactly 8388608 bytes is still appended to, and
    // one byte more empties it.
    const bool truncate = info.exists() && info.size() > MAX_SIZE;
    const QIODevice::OpenMode mode =
        truncate ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append);
    if (!file.open(mode))
        return false;
    open = true;
    // Taken before the banner is written, so the banner belongs to this run's part. Appending to a
    // 5000-byte file stores 5000; a truncated file stores 0.
    startPosition.store(file.pos());
    file.write("\nLog file open for program run ID = \n");
    file.flush();
    return true;
}

bool FileLog::deinit()
{
    QMutexLocker lock(&mutex);
    return deinitLocked();
}

bool FileLog::deinitLocked()
{
    if (!open || !file.isOpen())
        return false;
    file.write("Log file close\n");
    file.close();
    open = false;
    return true;
}

void FileLog::write(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    QMutexLocker lock(&mutex);
    // A failed opening is tried again at every later line.
    if (!open && !initLocked())
        return;
    file.write(bytes);
    // Flushing each line lets getFileLogContains() see it while this handle stays open.
    file.flush();
}

QString FileLog::logFilePath()
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
}

qint64 FileLog::runStartPosition()
{
    return startPosition.load();
}

QString FileLog::openErrorText()
{
    return QCoreApplication::translate("Application", "Log open error");
}

QString FileLog::getFileLogContains()
{
    QFile log(logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return openErrorText();
    log.seek(runStartPosition());
    return QString::fromUtf8(log.readAll());
}
