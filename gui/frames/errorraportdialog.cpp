#include "gui/frames/errorraportdialog.h"

#include "ui_errorraportdialog.h"

#include "gui/frames/mainframe/choicesetting.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const SENDING_SETTING = "System/Error handle/Sending raports";

} // namespace

ErrorRaportDialog::ErrorRaportDialog(QWidget* parent)
    : QDialog(parent), form(new Ui::ErrorRaportDialog), reportManager(new ErrRaportManager(nullptr, nullptr))
{
    form->setupUi(this);
    form->progressBar->hide();
    form->pushButtonClose->hide();
    reportManager->createLoggerNote();
    connect(reportManager->getNetworkManager(), &NetworkManager::signalUploadProgressChange, this,
            &ErrorRaportDialog::uploadRaportProgressChange);
    connect(reportManager, &ErrRaportManager::signalFinishedSending, this, &ErrorRaportDialog::finishedSending);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    form->textBrowserRaportContents->hide();
    setWindowTitle(tr("Sending errors report..."));
    connect(this, &QDialog::rejected, this, &ErrorRaportDialog::cancel);
}

ErrorRaportDialog::~ErrorRaportDialog()
{
    releaseHeldFiles();
    delete reportManager;
    delete form;
}

void ErrorRaportDialog::setForPreviousSessionMode()
{
    previousSessionMode = 1;
    form->pushButtonRestart->hide();
    form->label->setText(
        tr("Previous session finished with an error. Please send this error report to help us improve application. "
           "Any of your private data, such as projects contents, address nor contact data, won't be sent.\n\n"
           "Please also fill in additional comment to provide extra informations, which you think could be usefull."));
}

void ErrorRaportDialog::updateReportContents()
{
    // Exactly what a send posts (private data replaced), not the raw report.
    setReportContents(reportManager->getSentContents());
}

void ErrorRaportDialog::setReportContents(QString text)
{
    form->textBrowserRaportContents->setPlainText(text);
    form->textEditUserComment->clear();
}

bool ErrorRaportDialog::runSettingOptions()
{
    switch (currentChoice(QLatin1String(SENDING_SETTING))) {
    case 1: {
        // The upload needs the event loop; without this wait the program could end before it is done.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(reportManager, &ErrRaportManager::signalFinishedSending, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        send();
        if (!sendingFinished) {
            limit.start(AUTOMATIC_SENDING_WAIT_MS);
            loop.exec();
        }
        if (!sendingFinished)
            ZOK_LOG(EMessage::WARN, QStringLiteral("Error report sending did not end in time; the report stays"));
        askAndRun();
        return false;
    }
    case 2:
        askAndRun();
        return false;
    default:
        show();
        return true;
    }
}

QString ErrorRaportDialog::takeUserComments() const
{
    return form->textEditUserComment->toPlainText();
}

void ErrorRaportDialog::send()
{
    form->progressBar->setRange(0, 0);
    form->progressBar->show();
    reportManager->appendUserComment(takeUserComments());
    if (reportManager->getReportData().isEmpty()) {
        // The manager sends nothing for an empty report and would never report an end.
        finishedSending(ErrRaportManager::NOT_ACCEPTED, -1, -1);
        return;
    }
    reportManager->sendErrorRaport();
}

void ErrorRaportDialog::uploadRaportProgressChange(qlonglong bytesSend, qlonglong bytesTotal)
{
    // The bar counts in int: large totals are scaled down to stay in range.
    int shift = 0;
    while ((bytesTotal >> shift) > std::numeric_limits<int>::max())
        ++shift;
    form->progressBar->setRange(0, static_cast<int>(bytesTotal >> shift));
    form->progressBar->setValue(static_cast<int>(bytesSend >> shift));
}

void ErrorRaportDialog::finishedSending(ErrRaportManager::SendingResulteportStatus result, int, int fixedRevision)
{
    sendingFinished = true;
    form->stackedWidget->setCurrentIndex(1);
    form->pushButtonCancel->hide();
    form->pushButtonSend->hide();
    form->pushButtonClose->show();
    form->progressBar->hide();
    // Only a shown dialog runs under the application's event loop. The automatic sending waits in a
    // loop of its own, and a quit then would also end the restart question's loop before it opens.
    if (previousSessionMode && isVisible())
        QCoreApplication::quit();
    switch (result) {
    case ErrRaportManager::NOT_ACCEPTED:
        form->labelSendedInfo->setText(tr("Your error report cannot be sent at this moment."));
        break;
    case ErrRaportManager::ALREADY_FIXED:
        form->labelSendedInfo->setText(
            tr("We have received your error report. This error has been already fixed in version %1.")
                .arg(fixedRevision));
        break;
    case ErrRaportManager::NEW_REPORT:
    case ErrRaportManager::ALREADY_REJECTED:
        break;
    }
    if (result != ErrRaportManager::NOT_ACCEPTED) {
        // The manager has cleared the delivered report's files, but not those this dialog holds.
        releaseHeldFiles();
        ErrRaportManager::clearReportFiles();
    }
}

void ErrorRaportDialog::askAndRun()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Restart program?"), tr("Do you want to restart application now?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        restartApp();
}

void ErrorRaportDialog::restartApp()
{
    form->pushButtonRestart->setEnabled(false);
    const QString program = QDir::toNativeSeparators(System::getInstance()->getExecuteDirPath() + QLatin1Char('/') +
                                                     QStringLiteral("ZOK2"));
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Restart ZOK2 from path: ") + program);
    // The path goes to the process as it is: no shell, so blanks and quotes in it need no escaping.
    if (!QProcess::startDetached(program, QStringList()))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot start ") + program);
}

void ErrorRaportDialog::cancel()
{
    // Locks of this process's own descriptors would keep the cleaning from its own files.
    releaseHeldFiles();
    ErrRaportManager::clearReportFiles();
    QCoreApplication::quit();
}

void ErrorRaportDialog::on_pushButtonRestart_released()
{
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("on_pushButtonRestart_released"));
    restartApp();
    if (form->stackedWidget->currentIndex() == 1)
        QCoreApplication::quit();
}

void ErrorRaportDialog::on_pushButtonSend_released()
{
    form->pushButtonSend->setEnabled(false);
    send();
}

void ErrorRaportDialog::on_pushButtonClose_released()
{
    QCoreApplication::quit();
}

void ErrorRaportDialog::on_pushButtonCancel_released()
{
    cancel();
}

// ------------------------------------------------------------------------------------ held files

bool ErrorRaportDialog::holdFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const HeldFile& file : held) {
        if (file.path == absolute)
            return true;
    }
    // Non-blocking, so that a pipe in place of a file cannot stop the program here.
    const int descriptor =
        ::open(QFile::encodeName(absolute).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Cannot open %1: %2").arg(absolute, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("%1 is not a regular file").arg(absolute));
        ::close(descriptor);
        return false;
    }
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("%1 is held by another process").arg(absolute));
        ::close(descriptor);
        return false;
    }
    held.append({absolute, descriptor});
    return true;
}

void ErrorRaportDialog::releaseHeldFiles()
{
    for (const HeldFile& file : held)
        ::close(file.descriptor); // closing the only descriptor of the open file ends its lock
    held.clear();
}

QStringList ErrorRaportDialog::heldFiles() const
{
    QStringList paths;
    for (const HeldFile& file : held)
        paths.append(file.path);
    return paths;
}
