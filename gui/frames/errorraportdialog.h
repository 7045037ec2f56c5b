#pragma once

#include "workbench_export.h"

#include "system/errraportmanager.h"

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui {
class ErrorRaportDialog;
}

/// The window in which the user sees, comments and sends the error report of a session that ended
/// badly, and from which the main program can be started again. It owns the report manager that
/// holds the report. While the dialog lives, the files of its report can be held locked, so that a
/// main program starting meanwhile does not delete them while they are shown or sent.
class WORKBENCH_EXPORT ErrorRaportDialog : public QDialog
{
    Q_OBJECT

public:
    /// The longest time the automatic sending waits for the service before the restart question.
    static constexpr int AUTOMATIC_SENDING_WAIT_MS = 30000;

    explicit ErrorRaportDialog(QWidget* parent = nullptr);
    ~ErrorRaportDialog() override;

    ErrRaportManager* getErrReportManager() const { return reportManager; }
    /// The case of a previous session that ended without a report: its text, no restart button, and
    /// the application quits once the report has been sent.
    void setForPreviousSessionMode();
    /// Shows what a send posts (ErrRaportManager::getSentContents) and empties the comment.
    void updateReportContents();
    /// Applies "System/Error handle/Sending raports": 1 sends without showing the dialog, waits for
    /// the end of the sending (at most AUTOMATIC_SENDING_WAIT_MS) and asks whether to restart; 2 only
    /// asks that; both return false. Any other value shows the dialog and returns true: the caller
    /// runs the event loop, which the dialog ends.
    bool runSettingOptions();
    QString takeUserComments() const;

    /// Keeps the file open with an exclusive lock until releaseHeldFiles or the dialog's end. A file
    /// that cannot be opened or is locked by another process is logged and not held.
    bool holdFile(const QString& path);
    void releaseHeldFiles();
    QStringList heldFiles() const;

    /// Whether the end of a sending has been reported.
    bool isSendingFinished() const { return sendingFinished; }

public slots:
    void setReportContents(QString text);
    void uploadRaportProgressChange(qlonglong bytesSend, qlonglong bytesTotal);
    void finishedSending(ErrRaportManager::SendingResulteportStatus result, int reportID, int fixedRevision);

protected:
    void send();
    /// Asks "Restart program?" and starts the main program on Yes.
    void askAndRun();
    /// Starts "<program folder>/ZOK2" as a detached process, without a shell.
    void restartApp();

private slots:
    void cancel();
    void on_pushButtonRestart_released();
    void on_pushButtonSend_released();
    void on_pushButtonClose_released();
    void on_pushButtonCancel_released();

private:
    struct HeldFile
    {
        QString path;
        int descriptor;
    };

    Ui::ErrorRaportDialog* form;
    ErrRaportManager* reportManager;
    int previousSessionMode = 0;
    bool sendingFinished = false;
    QList<HeldFile> held;
};
