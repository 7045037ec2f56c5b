#pragma once

#include "system/logger/logoutput.h"

#include <QFile>

/// Log output appended to a file in the per-user data folder. A file larger than 8 MiB is emptied
/// when the output opens. While the file cannot be opened, records are dropped (never written to
/// a closed file, which would make the toolkit warn into the program log again).
class FOUNDATION_EXPORT FileLog : public LogOutput
{
public:
    /// Files larger than this are emptied when an output opens them.
    static constexpr qint64 MAX_SIZE = 8388608;

    explicit FileLog(const QString& fileName = QStringLiteral("logger.log"), quint16 filter = 0);
    ~FileLog() override;

    bool init() override;
    bool deinit() override;
    using LogOutput::write;
    void write(const QString& line) override;

    QString getFileName() const { return fileName; }

    /// What this run wrote to "logger.log": from the position where the last file output opened it.
    static QString getFileLogContains();
    /// The path of "logger.log" in the per-user data folder.
    static QString logFilePath();
    /// Where this run's part of "logger.log" begins: the position where the last file output opened it.
    static qint64 runStartPosition();
    /// The translated text shown in place of the log when the file cannot be read: "Log open error".
    static QString openErrorText();

private:
    bool initLocked();
    bool deinitLocked();

    QFile file;
    QString fileName;
    static std::atomic<qint64> startPosition;
};
