#pragma once

#include "foundation_export.h"

#include "system/logger/emessage.h"
#include "system/task.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

class QTemporaryFile;

class ErrorRaportLog;
class NetworkManager;
class QNetworkReply;

/// Gathers what is known about a failure into a report (field name to bytes), keeps it in a report
/// file "ZOK2_er_*" in the private temporary folder and sends it to the maker's web service. Given a
/// collector, it can run as a task that moves the collected records into its report every second.
class FOUNDATION_EXPORT ErrRaportManager : public Task
{
    Q_OBJECT

public:
    enum SendingResulteportStatus {
        NOT_ACCEPTED = 0,     ///< the reply's status is not "ok"
        NEW_REPORT = 1,       ///< received as a new report
        ALREADY_REJECTED = 2, ///< received; this error was already rejected
        ALREADY_FIXED = 3,    ///< received; this error was already fixed (the revision is passed along)
    };
    Q_ENUM(SendingResulteportStatus)

    using ReportData = QMap<QString, QByteArray>;

    /// Path of the reporting service below the service's base address.
    static constexpr const char* REPORT_PATH = "/reporting/report";
    /// Name prefix of report files in the temporary folder.
    static constexpr const char* FILE_PREFIX = "ZOK2_er_";
    /// Report files above this size are refused when loading.
    static constexpr qint64 MAX_REPORT_FILE_SIZE = 16 * 1024 * 1024;
    /// Report files with more fields than this are refused when loading.
    static constexpr qint32 MAX_REPORT_FIELDS = 4096;

    explicit ErrRaportManager(ErrorRaportLog* collector = nullptr, QObject* parent = nullptr);
    ~ErrRaportManager() override;

    /// Replaces the report's fields with those of this one record.
    void addMessage(EMessage message);
    /// Takes the collected records into the report (when there is a collector), writes the report
    /// to a new file in the temporary folder and returns its path.
    QString forceSave();
    /// Reads a report file into the report data. A file that cannot be read, ends early or is
    /// damaged leaves the report data empty; returns whether the file was read whole.
    bool loadRaportFile(const QString& path);
    /// Builds the note of the program log's newest lines and the system information.
    void createLoggerNote();
    /// Appends the logger note to "exceptionMsg".
    void appenLoggerNote();
    void appendMinidump(const QString& path);
    void appendUserComment(const QString& comment);

    ReportData getReportData() const;
    /// The fields as they are posted: the home folder and the user's name are replaced in every field
    /// but the user's own comment.
    ReportData getSentData() const;
    /// Exactly what a send posts, for the user to read: one "name=value" line per posted field, then the
    /// text of the attached dump file (with the same replacements) when one goes with the report.
    QString getSentContents() const;
    /// The text with the home folder replaced by "~" and the user's name, as a whole word, by "<user>".
    static QByteArray hidePrivateData(const QByteArray& text);
    QString getLoggerNote() const;
    NetworkManager* getNetworkManager() const { return networkManager; }

    /// Creates an empty file "ZOK2_er_*" in the temporary folder (kept) and returns its path.
    static QString getTemporaryName();
    /// Deletes the report files ("ZOK2_er_*") and dumps ("*.dmp") of the temporary folder, except those
    /// on which an exclusive lock (flock) is held: an error-report program at work keeps its files
    /// locked. A lock this process holds through another descriptor counts too: release it first.
    static void clearReportFiles();
    /// The service's answer: outcome, report number and revision from the reply's body.
    static SendingResulteportStatus parseReply(const QByteArray& body, int* reportId, int* revision);
    /// The back-trace file that may be sent: a regular dump file "*.dmp" directly inside the private
    /// temporary folder, by its canonical path; else the empty text.
    static QString sendableBackTrace(const QString& path);

    /// Clears the running flag; run ends at its next pass.
    void forceFinish();

public slots:
    /// Posts the report to the reporting service; an empty report sends nothing.
    void sendErrorRaport();
    /// Reads the service's reply and emits the outcome. Report files are deleted only when the
    /// service has accepted the report.
    void finishedSending(QNetworkReply* reply);

signals:
    void signalSendPost(QString address, QHash<QString, QByteArray> values, QString filePath);
    void signalFinishedSending(ErrRaportManager::SendingResulteportStatus status, int reportId, int revision);

protected:
    void createReportFile(const QString& path);
    void serializeReports(const QList<EMessage>& records);
    void run() override;
    /// Ends the collecting loop at its next slice.
    void onCancelRequested() override { forceFinish(); }

private:
    void serializeReportsLocked(const QList<EMessage>& records);

    ErrorRaportLog* collector;
    NetworkManager* networkManager;
    const int updaterVersion = -1;
    int programVersion;
    std::atomic<int> busy{0};
    mutable QMutex mutex; // guards the report data, the logger note and the running flag
    bool running = false;
    ReportData reportData;
    QString loggerNote;
    /// The dump as it is posted (private data replaced); kept until the post has been answered.
    std::unique_ptr<QTemporaryFile> sentBackTrace;
};

Q_DECLARE_METATYPE(ErrRaportManager::SendingResulteportStatus)
