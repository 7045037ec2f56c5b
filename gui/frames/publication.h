#pragma once

#include "workbench_export.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/widgets/dialoggettext.h"
#include "system/networkmanager.h"
#include "system/task.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class BaseFile;
class Project;
class ProjectGUI;
class QEventLoop;
class QIODevice;

/// Publishes one drawing sheet of a project to the maker's web service, or updates a solution that
/// was published from it before. One background task per publication: its thread asks the service
/// for a catalogue number (or takes the saved one for an update), has the user-interface thread write
/// the sheet's pictures, DXF, PDF and a project file holding only this sheet, and posts them as one
/// multipart form. Widgets, the sheet and the network are touched on the user-interface thread only;
/// the thread polls the shared state every 250 ms and hands work over through queued signals.
///
/// Only one publication runs in the whole program at a time (isAnyPublicationSending). Each request
/// has a reply time limit (60 s); a request that outlives it ends the publication as Terminated.
/// A failed update gives the sheet back its saved publication address, number and edition mode.
/// Once its thread has ended, the task deletes itself (deleteLater); a task that was never started
/// belongs to its parent.
class WORKBENCH_EXPORT Publication : public Task
{
    Q_OBJECT

public:
    enum PublicationState {
        Idle = 0,            ///< constructed, not started
        NumberRequested = 1, ///< the number request was sent; waiting for its reply
        NumberKnown = 2,     ///< number, address and token are known
        WritingFiles = 3,    ///< the user-interface thread writes the temporary files
        FilesWritten = 4,    ///< the temporary project file has been written
        Uploading = 5,       ///< the publication form was sent; waiting for its reply
        Finished = 6,        ///< the service answered the publication (success or refusal)
        Terminated = 7       ///< abandoned after an error or a cancelled dialog
    };
    Q_ENUM(PublicationState)

    /// Time the service has for each reply.
    static constexpr int DEFAULT_REPLY_TIMEOUT_MS = 60000;
    /// Interval at which the thread looks at the state.
    static constexpr int POLL_INTERVAL_MS = 250;

    Publication(ProjectGUI* projectGui, QObject* parent);
    ~Publication() override;

    /// Starts publishing the sheet; false (and nothing done) while this task runs or any publication
    /// is being sent.
    bool publish(std::shared_ptr<Sheet> sheet);
    /// Starts updating the sheet's publication; false while this task runs.
    bool updatePublication(std::shared_ptr<Sheet> sheet);
    /// Ends the publication at its next step (Terminated), also while it waits for the service or
    /// the address dialog; nothing more is sent.
    void cancel() override;
    /// True while any publication's thread runs.
    static bool isAnyPublicationSending();

    /// The lines of a key, "=" and a value that the service answers with (ServiceReply).
    static QHash<QString, QString> parseArguments(QIODevice* device);

    /// Reply time limit of publications made from now on (milliseconds, above 0); tests lower it.
    static void setReplyTimeout(int milliseconds);
    static int replyTimeout();

    PublicationState getState() const { return static_cast<PublicationState>(state.load()); }
    bool isUpdate() const { return update; }
    QString getCatalogNumber() const;
    QString getSheetNumber() const;
    QString getPublicationAddress() const;
    QString getAddressText() const;
    QString getToken() const;
    /// The six temporary paths: project file, 3D picture, scheme picture, sheet picture, PDF, DXF.
    QStringList getTemporaryPaths() const;
    /// True when the service accepted the publication or the update.
    bool isSucceeded() const { return succeeded.load(); }
    DialogGetText* getAddressDialog() const { return addressDialog; }
    NetworkManager* getNetworkManager() const { return networkManager; }

signals:
    void postRequest();
    void finishedPost();
    void showWarnMessage(QString mess);
    void startwriteTemporaryFile();
    void showUserUrlDialogRequest();

public slots:
    void networkReplyError(QNetworkReply::NetworkError error);
    void finishedPostTask();
    void post();
    void downloadSheetNumber();
    void setSheetNumberFromPreviousVersion();
    void writeTemporaryFile();
    void finishedWriteTempProjectFile();
    void uploadPublication();
    void uploadProgressChange(qint64 sentBytes, qint64 totalBytes);
    void showUserUrlDialog();

protected:
    void run() override;
    void runTerminated() override;
    /// User-interface thread, once the thread has ended: gives a failed update its saved data back
    /// and schedules the task's deletion.
    void finishedMethod() override;

private:
    /// Takes the address as the service gave it (or as the sheet saved it). A bare path becomes a page
    /// below "<base>/solution"; a full address must be an https address (or one of the service's own scheme) on the
    /// service's own host. False (with a warning, and nothing changed) for a full address of another host or scheme.
    bool setUrl(const QString& address);
    /// A new empty file "<UUID><extension>" in the temporary folder, created exclusively; empty when
    /// none could be made.
    static QString generateFileName(const QString& extension);
    void clearProjectPublicData();
    void initializeNetworkManager();
    /// Hands the filled form to the user-interface thread (post) and waits until it is on its way.
    void sendFromWorker();
    /// Ends the run with state Terminated and the message shown to the user (worker thread).
    void terminateWithError(const QString& message, const QString& title);
    /// Moves the state from one value to another; false when it was not at the first.
    bool moveState(PublicationState from, PublicationState to);
    /// Worker thread: runs the local event loop (registered as currentLoop) until it quits, unless
    /// the task is being destroyed; then forgets it.
    void waitInLocalLoop(QEventLoop& loop);
    /// Writing failed: the warning, then Terminated (which resets the sheet's publication data).
    void failWriting(const QString& logText, const QString& warning);
    void removeTemporaryFiles();
    /// Worker thread: the limit of the request sent at requestStart is over.
    bool replyOverdue() const;

    std::atomic<int> state{Idle};
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<Project> project;
    QPointer<NetworkManager> networkManager;
    QPointer<ProjectGUI> projectGui;
    QPointer<DialogGetText> addressDialog;
    int imageWidth = 640;
    int imageHeight = 480;

    mutable QMutex dataMutex; // guards the texts below, shared by both threads
    QString catalogNumber;
    QString sheetNumber;
    QString publicationAddress;
    QString addressText;
    QString token;
    QString previousCatalogNumber;
    QString projectFilePath;
    QString thumb3dPath;
    QString electricThumbPath;
    QString sheetThumbPath;
    QString pdfPath;
    QString dxfPath;
    QString projectName;
    bool update = false;

    // User-interface thread: what the sheet held before an update touched it.
    struct SheetRecord
    {
        bool published = false;
        QString address;
        QString catalogNumber;
        bool editionMode = false;
        PublicationData saved;
    };
    SheetRecord sheetBefore;
    bool sheetTouched = false;
    bool publicDataCleared = false;
    bool serializationBlocked = false;
    int projectType = 0;
    QMap<QString, QString> compositionsData; // taken on the user-interface thread for the upload
    std::shared_ptr<BaseFile> projectFileTask;
    // The address dialog's outcome, stored on the user-interface thread when it closes.
    bool dialogAccepted = false;
    QString dialogText;

    std::atomic<bool> succeeded{false};
    std::atomic<bool> stopping{false};
    std::atomic<qint64> requestStart{0};
    // The worker fills the network manager's request and the user-interface thread sends it (post), then
    // hands it back (finishedPost): each side counts its hand-over here and reads the count first, so the
    // request is ordered between them by this flag as well as by the toolkit's event queue, which thread
    // checkers cannot see.
    std::atomic<quint32> postHandOver{0};
    int timeoutMs;
    QMutex loopMutex; // guards currentLoop
    QEventLoop* currentLoop = nullptr;

    static std::atomic<bool> sending;
    static std::atomic<int> defaultReplyTimeoutMs;
};
