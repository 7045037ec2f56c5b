#pragma once

#include "datavault_export.h"

#include "system/task.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

/// Starts the maker's updater "movrel2" from the program's folder and follows its work: the updater
/// gets a command line, writes status lines into a status file, and this task polls that file on a
/// thread of its own (every 200 ms, every 5 minutes once the updater waits for the program to close).
class DATAVAULT_EXPORT CheckMovrel : public Task
{
    Q_OBJECT

public:
    enum UpdateStatus { IDLE = 0, STARTED = 1, WAITING_FOR_CLOSE = 2, ERROR_OCCURRED = 4 };

    /// The status keywords: a status line begins with one of them.
    static constexpr const char* PROGRESS = "PROGRESS";
    static constexpr const char* INFO = "INFO";
    static constexpr const char* DONE = "DONE";
    static constexpr const char* UPDATED = "UPDATED";
    static constexpr const char* UPDATE_STAT = "UPDATE_STAT";
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* CLOSE = "CLOSE";

    /// Only this much of the end of a status file is read on a poll.
    static constexpr qint64 MAX_STATUS_BYTES = 1024 * 1024;
    static constexpr int POLL_INTERVAL_MS = 200;
    static constexpr int CLOSE_POLL_INTERVAL_MS = 300000;

    explicit CheckMovrel(QObject* parent = nullptr);
    /// Stops the watching loop and waits for it.
    ~CheckMovrel() override;

    /// Starts a check when one is due (or when forced) and the watching loop is not running.
    void checkUpdate(bool force);
    /// Starts an update and its watching loop, unless the loop is running.
    void runUpdate();
    /// Starts the updater for an update alone: no status file, no watching.
    void startUpdater();
    /// Starts the updater's own window over the current status file.
    void runGui();
    /// Asks the watching loop to end at its next safe point (at once while it waits); the updater
    /// program itself keeps running. Does not wait: wait() for the thread.
    void cancel() override;

    /// True when the "UPDATED" status says "False" (a newer version exists).
    bool isNewVersionAvailable() const;
    /// The first number of the "UPDATE_STAT" status; 0 when there is none.
    qint64 getBytesToDownloadCount() const;
    bool isUnstableVersion() const;
    bool isUpdateWaitingForclose() const;
    UpdateStatus getCurrentStatus() const;
    /// The last error reported by or about the updater.
    QString getErrorText() const;

    /// "<program folder>/movrel2".
    static QString getUpdaterProgram();

public slots:
    /// Takes a changed "Update/Using unstable versions": the updater's scripts and registries of the
    /// other channel are deleted.
    void reloadSettings();

signals:
    void signalUpdateError(QString text);
    void signalStatusBarInfo(QString text);
    void signalNewVersionAvailable();
    void signalCloseZok2Request();

protected:
    /// Whether a check is due now (by "START_AFTER_UPDATED", the check frequency in days and the
    /// calendar day of the last check).
    bool canUpdateChecking() const;
    bool canUpdateChecking(const QDateTime& now) const;
    void initStart();
    void updateStatusFromFile();
    void parseStatusContains(const QByteArray& content);
    void updateProgress();
    void checkCloseZok2Request();
    bool isMovrelDone() const;
    bool errorOccured() const;
    void setCurrentStatus(UpdateStatus status);
    QString getStatusFilePath() const;
    QString getLockFilePath() const;
    /// The updater's command line for a check or an update.
    QStringList movrelArguments(bool onlyCheck) const;
    bool hasStatus(const char* keyword) const;
    QString statusValue(const char* keyword) const;

    void run() override;

protected slots:
    void runMovrelScript(bool onlyCheck);

private:
    void startWatching();
    void showWarning(const QString& text);
    /// One INFO record per updater path and process: the updater is not installed.
    static void noteMissingUpdaterOnce(const QString& program);

    std::atomic<bool> unstableVersions{false};
    int mode = 0; // 0 check, 1 update
    /// The current start was asked for by the user: a forced check or an update.
    bool userAsked = false;
    mutable QMutex mutex; // guards the fields below, shared by the watching thread and the owner
    QString statusFilePath;
    UpdateStatus currentStatus = IDLE;
    QString errorText;
    qint64 totalSize = 0;
    QHash<QString, QString> statusTable;
    QWaitCondition wake;
    bool stopRequested = false;
};
