/*
 * Sends one sheet of an open project to the web service, as a new publication or as an update of
 * an earlier one. A worker thread polls an atomic state that goes from Idle through
 * NumberRequested, NumberKnown, WritingFiles, FilesWritten and Uploading to Finished or
 * Terminated; an update skips NumberRequested. The user-interface thread does the dialogs, file
 * writing and network traffic. Texts used by both threads sit behind dataMutex and are stored
 * before the state moves on. The sheet carries its new publication data while the files are
 * written, so a failure has to give the old data back.
 */
#include "gui/frames/publication.h"

#include "gui/frames/clientidentifier.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/servicereply.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectwriter.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"
#include "gui/widgets/dialoggettext.h"
#include "io/exportmetadata.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUuid>

#include <chrono>

std::atomic<bool> Publication::sending{false};
std::atomic<int> Publication::defaultReplyTimeoutMs{Publication::DEFAULT_REPLY_TIMEOUT_MS};

namespace {

const char* const UNKNOWN_EXCEPTION = ZOK_TASK_UNKNOWN_EXCEPTION("void Publication::run()");

// A steady clock, so a change of the system time during a request can neither cut the reply time
// limit short nor stretch it.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Accepts a TypeInt as well as a value Qt can turn into a number: the text "800" gives 800, while
// "wide" or an invalid value gives the fallback.
int integerSetting(const char* key, int fallback)
{
    const QVariant value = Settings::getInstance()->getValue(QString::fromLatin1(key));
    if (value.userType() == qMetaTypeId<TypeInt>())
        return value.value<TypeInt>().getValue();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

void showError(const QString& message, const QString& title = QString())
{
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageError(message, QString(), title);
}

void showWarning(const QString& message, const QString& title = QString())
{
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageWarn(message, QString(), title);
}

void showInformation(const QString& message)
{
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageInfo(message);
}

bool savePicture(const QImage& image, const QString& path)
{
    return !path.isEmpty() && !image.isNull() && image.save(path, "PNG");
}

} // namespace

// Must run on the user-interface thread, since it builds a dialog. The reply time limit is copied
// here, so a later setReplyTimeout leaves this publication's limit as it is.
Publication::Publication(ProjectGUI* projectGui, QObject* parent)
    : Task(parent), projectGui(projectGui), timeoutMs(defaultReplyTimeoutMs.load())
{
    // Keeps both sides between 1 and 8192 pixels whatever the settings hold: 0 becomes 1 and 10000
    // becomes 8192.
    imageWidth = qBound(1, integerSetting("Publish.Image width", 640), 8192);
    imageHeight = qBound(1, integerSetting("Publish.Image height", 480), 8192);
    if (projectGui)
        project = projectGui->getProject();

    addressDialog = new DialogGetText(projectGui);
    addressDialog->setTextInfo(tr("Enter the address of the publication"));
    addressDialog->setWindowTitle(tr("Project publication update"));
    // Stored here, on the user-interface thread, before the waiting thread learns that it closed.
    connect(addressDialog.data(), &QDialog::finished, this, [this](int result) {
        QMutexLocker lock(&dataMutex);
        dialogAccepted = result == QDialog::Accepted;
        dialogText = addressDialog ? addressDialog->getUserText() : QString();
    });

    // The worker emits these signals while this object belongs to the user-interface thread, so Qt
    // queues the slots there. A direct connection would run dialogs and file writing on the
    // worker.
    connect(this, SIGNAL(showUserUrlDialogRequest()), this, SLOT(showUserUrlDialog()));
    connect(this, SIGNAL(postRequest()), this, SLOT(post()));
    connect(this, SIGNAL(startwriteTemporaryFile()), this, SLOT(writeTemporaryFile()));

    initializeNetworkManager();
}

Publication::~Publication()
{
    // The worker uses the members of this object, so it must have ended before they are torn down.
    // cancel() comes first because wait() would otherwise hang on a worker sitting in its local
    // event loop.
    if (isRunning()) {
        cancel();
        wait();
    }
    // A project file still being written keeps the other sheets out of the stored data: let them in.
    clearProjectPublicData();
    // run() removes the files too, but writing may still have been going on when the worker ended;
    // this second pass takes what was made after it.
    removeTemporaryFiles();
    if (addressDialog && !addressDialog->parent())
        delete addressDialog;
    sheet.reset();
    project.reset();
}

// ------------------------------------------------------------------------------------------- start

bool Publication::publish(std::shared_ptr<Sheet> sheet)
{
    if (isRunning() || sending.load() || !sheet || !project)
        return false;
    update = false;
    {
        QMutexLocker lock(&dataMutex);
        projectName =
            sheet->getParentProject() ? sheet->getParentProject()->getProjectName() : project->getProjectName();
    }
    setName(tr("Publish a project: %1").arg(projectName));
    this->sheet = std::move(sheet);
    start(QThread::InheritPriority);
    return true;
}

bool Publication::updatePublication(std::shared_ptr<Sheet> sheet)
{
    if (isRunning() || !sheet || !project)
        return false;
    update = true;
    {
        QMutexLocker lock(&dataMutex);
        projectName =
            sheet->getParentProject() ? sheet->getParentProject()->getProjectName() : project->getProjectName();
        // The thread works from this copy: the sheet itself is touched on this thread only.
        const PublicationData saved = sheet->getSavedPublicationData();
        addressText = saved.address;
        catalogNumber = saved.catalogNumber;
    }
    setName(tr("Publish a project: %1").arg(projectName));
    this->sheet = std::move(sheet);
    start(QThread::InheritPriority);
    return true;
}

bool Publication::isAnyPublicationSending()
{
    return sending.load();
}

QHash<QString, QString> Publication::parseArguments(QIODevice* device)
{
    return ServiceReply::parseArguments(device);
}

void Publication::setReplyTimeout(int milliseconds)
{
    if (milliseconds > 0)
        defaultReplyTimeoutMs.store(milliseconds);
}

int Publication::replyTimeout()
{
    return defaultReplyTimeoutMs.load();
}

QString Publication::getCatalogNumber() const
{
    QMutexLocker lock(&dataMutex);
    return catalogNumber;
}

QString Publication::getSheetNumber() const
{
    QMutexLocker lock(&dataMutex);
    return sheetNumber;
}

QString Publication::getPublicationAddress() const
{
    QMutexLocker lock(&dataMutex);
    return publicationAddress;
}

QString Publication::getAddressText() const
{
    QMutexLocker lock(&dataMutex);
    return addressText;
}

QString Publication::getToken() const
{
    QMutexLocker lock(&dataMutex);
    return token;
}

QStringList Publication::getTemporaryPaths() const
{
    QMutexLocker lock(&dataMutex);
    // uploadPublication and finishedWriteTempProjectFile pick entries by index, so this order is
    // fixed: 0 project file, 1 3D picture, 2 electric scheme, 3 sheet picture, 4 PDF, 5 DXF. A
    // file not yet made has an empty path.
    return {projectFilePath, thumb3dPath, electricThumbPath, sheetThumbPath, pdfPath, dxfPath};
}

// ------------------------------------------------------------------------------------------ worker

void Publication::run()
{
    bool expected = false;
    // Swaps false for true in one step, so of two threads starting together one wins and the other
    // leaves without having sent anything. Release is built after this point, so the loser does
    // not clear the winner's flag.
    if (!sending.compare_exchange_strong(expected, true))
        return;
    // Also when the thread is stopped by force, which unwinds past the end of this body.
    struct Release
    {
        Publication* publication;
        ~Release()
        {
            publication->removeTemporaryFiles();
            sending.store(false);
        }
    } release{this};
    runGuarded(UNKNOWN_EXCEPTION, [this] {
        setPos(-1);
        setEnd(-1);
        if (update)
            setSheetNumberFromPreviousVersion();
        else
            downloadSheetNumber();
        // Replies and written files show up here as a changed state, because sendFromWorker
        // returns once the request has been sent and not when it is answered. The loop takes the
        // steps due to the worker; the rest happens on the user-interface thread.
        for (;;) {
            msleep(POLL_INTERVAL_MS);
            // A stop overrides whatever state was reached. Sheets still blocked or changed at that
            // moment are put right later, when finishedMethod or the destructor calls
            // clearProjectPublicData.
            if (stopping.load())
                state.store(Terminated);
            const int current = state.load();
            if (current == Finished)
                break;
            if (current == Terminated) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (networkManager)
                            networkManager->terminateNetworkTask();
                    },
                    Qt::QueuedConnection);
                break;
            }
            // The time limit applies while an answer is awaited. A reply can arrive at the same
            // moment, so moveState decides: if the reply moved the state first, no warning is
            // shown and the next pass sees the new state.
            if ((current == NumberRequested || current == Uploading) && replyOverdue()) {
                if (moveState(static_cast<PublicationState>(current), Terminated)) {
                    ZOK_LOG(
                        EMessage::ERR,
                        QStringLiteral("Serwis nie odpowiedział w ciągu %1 ms; publikacja przerwana").arg(timeoutMs));
                    emit showWarnMessage(tr("The web service did not answer within %1 s").arg(timeoutMs / 1000.0));
                }
                continue;
            }
            // Moved on before the request leaves, so that the files are asked for once, however long
            // the user-interface thread takes to answer.
            if (current == NumberKnown && moveState(NumberKnown, WritingFiles))
                emit startwriteTemporaryFile();
            else if (current == FilesWritten && moveState(FilesWritten, Uploading))
                uploadPublication();
        }
    });
}

void Publication::cancel()
{
    // The flag is set before the loop is looked up: a worker that has not yet entered its loop
    // sees the flag, and one already in it gets the queued quit. The mutex keeps the loop alive
    // during the call, since waitInLocalLoop needs it to clear the pointer before the loop goes
    // out of scope.
    stopping.store(true);
    QMutexLocker lock(&loopMutex);
    if (currentLoop)
        QMetaObject::invokeMethod(currentLoop, "quit", Qt::QueuedConnection);
}

// Changes the state if it is still the one the caller acted on. The time limit, a reply and a
// failure can compete, and one of them wins: once a timeout has stored Terminated,
// moveState(NumberRequested, NumberKnown) returns false and changes nothing.
bool Publication::moveState(PublicationState from, PublicationState to)
{
    int expected = from;
    return state.compare_exchange_strong(expected, to);
}

bool Publication::replyOverdue() const
{
    return nowMs() - requestStart.load() > timeoutMs;
}

void Publication::waitInLocalLoop(QEventLoop& loop)
{
    // A quit queued between this test and exec() is not lost: it is an event for the loop's own
    // thread and is handled once exec() runs.
    if (!stopping.load())
        loop.exec();
    QMutexLocker lock(&loopMutex);
    currentLoop = nullptr;
}

void Publication::sendFromWorker()
{
    QEventLoop loop;
    // The loop is connected and registered before postRequest is emitted; otherwise post() could
    // finish first and the worker would wait for a signal already gone.
    connect(this, &Publication::finishedPost, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    requestStart.store(nowMs());
    {
        QMutexLocker lock(&loopMutex);
        currentLoop = &loop;
    }
    // The release here pairs with the acquire in post(), so the parameters set on the worker are
    // visible there; the pair in the other direction does the same for what post() changed.
    postHandOver.fetch_add(1, std::memory_order_release);
    emit postRequest();
    waitInLocalLoop(loop);
    postHandOver.load(std::memory_order_acquire);
}

void Publication::terminateWithError(const QString& message, const QString& title)
{
    showError(message, title);
    runTerminated();
}

void Publication::downloadSheetNumber()
{
    // Set before the request leaves, because finishedPostTask drops a reply that finds neither
    // NumberRequested nor Uploading.
    state.store(NumberRequested);
    setDescription(tr("Downloading sheet number"));
    if (!networkManager) {
        runTerminated();
        return;
    }
    QString name;
    {
        QMutexLocker lock(&dataMutex);
        name = projectName;
    }
    networkManager->clearPostParameters();
    networkManager->setUrlAddress(ServiceAddress::resolve(QStringLiteral("/solutions/get_number")));
    networkManager->addPostValue(QStringLiteral("reg_id"), ClientIdentifier::value());
    networkManager->addPostValue(QStringLiteral("project_name"), name);
    sendFromWorker();
}

// Does for an update what the number request does for a new publication: ends in NumberKnown with
// number and address filled, or in Terminated. It runs on the worker and blocks in a local loop
// while the user types an address.
void Publication::setSheetNumberFromPreviousVersion()
{
    QString address;
    QString number;
    {
        QMutexLocker lock(&dataMutex);
        address = addressText;
        number = catalogNumber;
    }
    const QString title = tr("Project publication update");
    // The number sent is the third dot-separated part: a shorter number has none to send.
    const QStringList parts = number.split(QLatin1Char('.'));
    // "12.7.345" yields the sheet number 345, while "12.7" has two parts and ends the update.
    if (number.isEmpty() || parts.size() < 3) {
        if (!number.isEmpty())
            ZOK_LOG(EMessage::ERR, QStringLiteral("Numer publikacji bez trzech części: %1").arg(number));
        terminateWithError(tr("Sheet doesn't have publication number"), title);
        return;
    }
    // An accepted but empty text repeats the question, so the loop ends with an address, a refusal
    // or a stop.
    while (address.isEmpty()) {
        qDebug() << "Dać możliwość podania adresu";
        showWarning(tr("Sheet doesn't have publication url address"), title);
        if (!addressDialog) {
            runTerminated();
            return;
        }
        QEventLoop loop;
        connect(addressDialog.data(), &QDialog::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        {
            QMutexLocker lock(&loopMutex);
            currentLoop = &loop;
        }
        emit showUserUrlDialogRequest();
        waitInLocalLoop(loop);
        QMutexLocker lock(&dataMutex);
        if (stopping.load() || !dialogAccepted) {
            lock.unlock();
            runTerminated();
            return;
        }
        address = dialogText;
    }
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Adres aktualizowanej publikacji: %1").arg(address));
    QString path = address;
    // The pattern is greedy and drops everything up to the last "/solution/": an address ending in
    // "/solution/panel-7" leaves "panel-7", which setUrl joins to the configured service. Text
    // without that part passes unchanged.
    path.remove(QRegularExpression(QStringLiteral(".*/solution/")));
    if (!setUrl(path)) {
        runTerminated();
        return;
    }
    {
        QMutexLocker lock(&dataMutex);
        catalogNumber = number;
        sheetNumber = parts.at(2);
        token.clear();
    }
    moveState(Idle, NumberKnown);
}

void Publication::uploadPublication()
{
    state.store(Uploading);
    setDescription(tr("Uploading data"));
    if (!networkManager) {
        runTerminated();
        return;
    }
    QString name, text, number, tokenValue;
    QStringList paths;
    {
        QMutexLocker lock(&dataMutex);
        name = projectName;
        text = addressText;
        number = sheetNumber;
        tokenValue = token;
    }
    paths = getTemporaryPaths();
    NetworkManager* manager = networkManager;
    manager->clearPostParameters();
    manager->setUrlAddress(ServiceAddress::resolve(QStringLiteral("/solutions/publish")));
    manager->addPostValue(QStringLiteral("reg_id"), ClientIdentifier::value());
    manager->addPostValue(QStringLiteral("project_name"), name);
    if (update) {
        manager->addPostValue(QStringLiteral("replace_url"), text);
        manager->addPostValue(QStringLiteral("sheet_number"), number);
    } else {
        manager->addPostValue(QStringLiteral("token"), tokenValue);
        manager->addPostValue(QStringLiteral("url"), text);
    }
    // Filled on the user-interface thread before it moves the state to FilesWritten, and read here
    // after that state was seen, so no lock is needed.
    for (auto it = compositionsData.cbegin(); it != compositionsData.cend(); ++it)
        manager->addPostValue(it.key(), it.value());

    auto addFile = [manager](const QString& field, const char* type, const QString& path, const char* missing) {
        if (!path.isEmpty() && QFileInfo::exists(path))
            manager->addPostFile(field, QString::fromLatin1(type), path);
        else
            ZOK_LOG(EMessage::ERR, QString::fromLatin1(missing));
    };
    addFile(QStringLiteral("project_file"), projectType == Project::COMPLEX_PROJECT ? "file/ydp" : "file/ykp", paths[0],
            "Temporary project file not exist");
    addFile(QStringLiteral("3d_thumb"), "image/png", paths[1], "Temporary 3D thumb file not exist");
    if (!paths[2].isEmpty())
        addFile(QStringLiteral("electric_thumb"), "image/png", paths[2], "Temporary electric thumb file not exist");
    addFile(QStringLiteral("sheet_thumb"), "image/png", paths[3], "Temporary sheet thumb file not exist");
    addFile(QStringLiteral("sheet_file"), "file/pdf", paths[4], "Temporary pdf file not exist");
    addFile(QStringLiteral("sheet_dxf"), "file/dxf", paths[5], "Temporary dxf file not exist");
    sendFromWorker();
}

void Publication::runTerminated()
{
    // Giving up during file writing has to undo the sheet changes, and sheets are touched on the
    // user-interface thread, so a call from elsewhere is queued there. The test comes before the
    // store, which overwrites the state it depends on.
    if (state.load() == WritingFiles) {
        if (QThread::currentThread() == thread())
            clearProjectPublicData();
        else
            QMetaObject::invokeMethod(
                this, [this] { clearProjectPublicData(); }, Qt::QueuedConnection);
    }
    state.store(Terminated);
}

// ---------------------------------------------------------------------------- user-interface thread

void Publication::post()
{
    postHandOver.load(std::memory_order_acquire); // see sendFromWorker
    QNetworkReply* reply = networkManager ? networkManager->sendPost() : nullptr;
    if (reply) {
        connect(reply, &QNetworkReply::errorOccurred, this, &Publication::networkReplyError);
        connect(reply, &QNetworkReply::finished, this, &Publication::finishedPostTask);
    } else {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie wysłano żądania publikacji"));
        runTerminated();
    }
    postHandOver.fetch_add(1, std::memory_order_release);
    // Emitted for a failed send as well, since the worker waits in sendFromWorker for it. It means
    // sent, not answered.
    emit finishedPost();
}

// Handles the answers of both requests; the state tells which one is due. An answer arriving after
// a timeout or an error finds Terminated and is dropped.
void Publication::finishedPostTask()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const int current = state.load();
    if (current == NumberRequested) {
        const QHash<QString, QString> values = parseArguments(reply);
        const QString code = values.value(QStringLiteral("code"));
        const QString desc = values.value(QStringLiteral("desc"));
        if (values.value(QStringLiteral("status")) != QLatin1String("ok")) {
            if (!moveState(NumberRequested, Terminated))
                return;
            showError(tr("Post comunication error while getting NUMBER. Reason: ") + desc + tr("\nError code: ") +
                      code);
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd publikacji (pobieranie numeru): %1 \n%2").arg(code, desc));
            return;
        }
        const QString name = values.value(QStringLiteral("name"));
        if (name.isEmpty()) {
            if (!moveState(NumberRequested, Terminated))
                return;
            showError(tr("The web service's answer holds no publication number"));
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd publikacji (pobieranie numeru): odpowiedź bez numeru"));
            return;
        }
        // setUrl has warned the user when it returns false, so there is just the state to end. An
        // empty url is accepted and leaves the address empty.
        if (!setUrl(values.value(QStringLiteral("url")))) {
            moveState(NumberRequested, Terminated);
            return;
        }
        {
            QMutexLocker lock(&dataMutex);
            catalogNumber = name;
            token = values.value(QStringLiteral("token"));
        }
        // Comes last, because the worker reacts to NumberKnown and the number, address and token
        // must be in place by then.
        moveState(NumberRequested, NumberKnown);
        return;
    }
    if (current != Uploading)
        return;

    const QHash<QString, QString> values = parseArguments(reply);
    if (values.value(QStringLiteral("status")) != QLatin1String("ok")) {
        // A refused upload also ends in Finished; succeeded stays false, and finishedMethod tells
        // the two outcomes apart by it.
        if (!moveState(Uploading, Finished))
            return;
        const QString code = values.value(QStringLiteral("code"));
        const QString desc = values.value(QStringLiteral("desc"));
        ZOK_LOG(EMessage::DEBUG,
                QStringLiteral("Publication error. Reason: ") + desc + QStringLiteral("\nError code: ") + code);
        showError(tr("Publication error. Reason: ") + desc + tr("\nError code: ") + code);
        return;
    }
    if (!moveState(Uploading, Finished))
        return;
    // The number step's address stays when the answer names none (or one that is not the service's).
    const QString url = values.value(QStringLiteral("url"));
    if (!url.isEmpty())
        setUrl(url);
    const QString number = getCatalogNumber();
    if (update)
        showInformation(tr("Update publication number %1 finished successfully.").arg(number));
    else
        showInformation(tr("Publication successful. Assigned number: ") + number);
    // clearProjectPublicData took the new data off the sheet once the files were written, so a new
    // publication gets its address and number set again here. An update keeps its catalog number.
    if (sheet) {
        sheet->setPublished(true, getPublicationAddress());
        if (!update)
            sheet->setPublishCatalogNumber(number);
    }
    succeeded.store(true);
}

void Publication::networkReplyError(QNetworkReply::NetworkError error)
{
    if (!sender()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Network reply is null"));
        return;
    }
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    ZOK_LOG(EMessage::ERR, QStringLiteral("Network error: %1 code: %2")
                               .arg(reply ? reply->errorString() : QString())
                               .arg(static_cast<int>(error)));
    // A request cancelled after the publication ended (time limit, another failure) says nothing more.
    const int current = state.load();
    if (current == Terminated || current == Finished)
        return;
    emit showWarnMessage(tr("Network error: %1").arg(static_cast<int>(error)));
    // Ends the publication before the reply's finished signal is handled, so finishedPostTask
    // ignores the broken answer.
    runTerminated();
}

void Publication::showUserUrlDialog()
{
    if (!addressDialog)
        return;
    addressDialog->setUserText(QString());
    addressDialog->exec();
}

void Publication::uploadProgressChange(qint64 sentBytes, qint64 totalBytes)
{
    if (state.load() != Uploading)
        return;
    setPos(sentBytes);
    setEnd(totalBytes);
}

// Stores an address in two forms: addressText as given, for the service, and publicationAddress in
// full, for the sheet. "panel-7" becomes the configured base plus "/solution/panel-7"; a full
// address must name the service's host; an empty one empties both. On false neither field has
// changed.
bool Publication::setUrl(const QString& address)
{
    QString full;
    const QUrl parsed(address);
    if (address.isEmpty()) {
        full = address;
    } else if (parsed.scheme().isEmpty() && parsed.host().isEmpty()) {
        full = QStringLiteral("%1/%2").arg(ServiceAddress::baseAddress() + QStringLiteral("/solution"), address);
    } else {
        const QUrl base = ServiceAddress::baseUrl();
        const QString scheme = parsed.scheme();
        // https only: the address is printed in the sheet's QR code, and a reply must not downgrade it to
        // plain http. A service configured on plain http (a stand-in on this machine) has nothing to lose.
        const bool web = scheme == QLatin1String("https") || scheme == base.scheme();
        if (!web || parsed.host().isEmpty() || parsed.host().compare(base.host(), Qt::CaseInsensitive) != 0) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Adres publikacji spoza serwisu: %1").arg(address));
            emit showWarnMessage(tr("The web service named an address outside the service: %1").arg(address));
            return false;
        }
        full = address;
    }
    QMutexLocker lock(&dataMutex);
    addressText = address;
    publicationAddress = full;
    return true;
}

// Returns the path of a new empty file in the temporary folder, or an empty string on failure. The
// writers fill the file later, and the caller has to store the path so that removeTemporaryFiles
// finds it.
QString Publication::generateFileName(const QString& extension)
{
    const QDir folder(System::getTempPath());
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path = folder.absoluteFilePath(QUuid::createUuid().toString() + extension);
        QFile file(path);
        // Made here and now, so that nobody else can have placed a file (or a link) of that name.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            return path;
        }
        // If opening failed although no such file exists, the cause is not a name already taken
        // but, for instance, a folder that cannot be written, and more names would not help.
        if (!file.exists())
            break;
    }
    ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można utworzyć pliku tymczasowego w %1").arg(folder.path()));
    return QString();
}

void Publication::failWriting(const QString& logText, const QString& warning)
{
    ZOK_LOG(EMessage::INFO, logText);
    emit showWarnMessage(warning);
    runTerminated();
}

void Publication::writeTemporaryFile()
{
    // The thread moved the state on before asking: only that request is served, and only once.
    if (state.load() != WritingFiles || sheetTouched)
        return;
    setDescription(tr("Writing temporary files"));
    if (!project || !sheet || !projectGui) {
        failWriting(QStringLiteral("Brak projektu lub arkusza do publikacji"), tr("Suitable sheed was not found"));
        return;
    }

    projectType = project->getProjectType();
    const bool complex = projectType == Project::COMPLEX_PROJECT;
    ProjectWriter writer(project);
    const std::shared_ptr<ZOKFile> container = writer.getFile();

    const QString number = getCatalogNumber();
    const QString address = getPublicationAddress();
    // What the next lines change is noted first; clearProjectPublicData restores a new
    // publication's sheet from it and finishedMethod that of a failed update.
    sheetBefore.published = sheet->isPublished();
    sheetBefore.address = sheet->getPublicationAddress();
    sheetBefore.catalogNumber = sheet->getCatalogNumber();
    sheetBefore.editionMode = sheet->isEditionPublicationMode();
    sheetBefore.saved = sheet->getSavedPublicationData();
    previousCatalogNumber = sheetBefore.catalogNumber;
    // Set before the first change, so a failure from here on restores the sheet, while one above
    // leaves it alone.
    sheetTouched = true;
    if (!update)
        sheet->setPublishCatalogNumber(number);
    // The sheet must carry its number and address before the pictures, DXF, PDF and project file
    // are made, since the address is printed in its QR code.
    sheet->setPublished(true, address);

    if (!complex) {
        const QString path = generateFileName(QStringLiteral(".png"));
        {
            // The path is stored before the picture is written, so a failed or half-written file
            // is still removed; the files below follow the same order.
            QMutexLocker lock(&dataMutex);
            thumb3dPath = path;
        }
        Designer* designer = projectGui->getDesigner(0);
        if (!designer || !savePicture(designer->generateImage(imageWidth, imageHeight), path)) {
            failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku 3d png"), tr("Writing 3D image error"));
            return;
        }
    }

    const auto schemes = sheet->getElectricSchemesFromProjections();
    if (schemes.isEmpty()) {
        QMutexLocker lock(&dataMutex);
        electricThumbPath.clear();
    } else {
        Designer* schemeDesigner = nullptr;
        for (Designer* designer : projectGui->getDesigners()) {
            const auto type = designer->getDesignerType();
            if ((type == Designer::DESIGNER_ELECTRIC || type == Designer::DESIGNER_COMPLEX) &&
                designer->getElectricScheme() == schemes.first()) {
                schemeDesigner = designer;
                break;
            }
        }
        if (!schemeDesigner) {
            failWriting(QStringLiteral("Nie znaleziono projektanta dla schematu elektrycznego"),
                        tr("Suitable electric scheme was not found"));
            return;
        }
        const QString path = generateFileName(QStringLiteral(".png"));
        {
            QMutexLocker lock(&dataMutex);
            electricThumbPath = path;
        }
        if (!savePicture(schemeDesigner->generateImage(imageWidth, imageHeight), path)) {
            failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku schematu png"),
                        tr("Writing electric scheme image error"));
            return;
        }
    }

    ExportMetadata metadata;
    metadata.title = sheet->getSheetName();
    metadata.creator = QStringLiteral("Korvan Panel Studio 2");
    metadata.producer = QStringLiteral("ZOK2 + QT5");
    metadata.author = System::getUserName();
    metadata.keywords = QStringLiteral("Korvan, Korvan Panel Studio, Rozdzielnice, Obudowy, ZOK2");
    {
        QMutexLocker lock(&dataMutex);
        metadata.projectName = projectName;
    }

    DesignerSheet* sheetDesigner = nullptr;
    for (Designer* designer : projectGui->getDesigners()) {
        if (designer->getDesignerType() == Designer::DESIGNER_SHEET && designer->getSheet() == sheet) {
            sheetDesigner = dynamic_cast<DesignerSheet*>(designer);
            if (sheetDesigner)
                break;
        }
    }
    if (!sheetDesigner) {
        failWriting(QStringLiteral("Nie znaleziono projektanta dla arkusza wydruku"),
                    tr("Suitable sheed was not found"));
        return;
    }
    const QString sheetPicture = generateFileName(QStringLiteral(".png"));
    {
        QMutexLocker lock(&dataMutex);
        sheetThumbPath = sheetPicture;
    }
    if (!savePicture(sheetDesigner->generateImage(imageWidth, imageHeight), sheetPicture)) {
        failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku sheet png"),
                    tr("Writing sheet image error"));
        return;
    }

    const QString dxf = generateFileName(QStringLiteral(".dxf"));
    {
        QMutexLocker lock(&dataMutex);
        dxfPath = dxf;
    }
    if (dxf.isEmpty() || !sheetDesigner->exportSheetToDxf(dxf, metadata)) {
        failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku sheet dxf"), tr("Writing dxf file error"));
        return;
    }

    const QString pdf = generateFileName(QStringLiteral(".pdf"));
    {
        QMutexLocker lock(&dataMutex);
        pdfPath = pdf;
    }
    if (pdf.isEmpty() || !sheet->exportToPDF(pdf, 1, metadata)) {
        failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku sheet pdf"), tr("Writing sheet pdf error"));
        return;
    }

    const QString projectPath =
        generateFileName(complex ? ZOKFile::getComplexProjectExtension() : ZOKFile::getProjectExtension());
    {
        QMutexLocker lock(&dataMutex);
        projectFilePath = projectPath;
    }
    if (projectPath.isEmpty()) {
        failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku projektu"),
                    tr("Writing project file error"));
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Blokowanie serializacji arkuszy wydruku"));
    // Keeps the other sheets out of the project file, so just the published one is stored in it.
    // The block must last until the writing has ended, so clearProjectPublicData lifts it and not
    // the normal end of this method.
    for (const auto& other : *project->getSheets())
        if (other && other != sheet)
            other->blockSerialization();
    serializationBlocked = true;
    // Keeps the file object alive after writer goes out of scope, and is set before start() so
    // that the finish slot can read the status even if it is called during the start.
    projectFileTask = container;
    const int started = writer.start(projectPath, this, SLOT(finishedWriteTempProjectFile()));
    // A failure the finish slot has already reported has moved the state on, so it is not reported
    // twice.
    if (started != 0 && state.load() == WritingFiles) {
        failWriting(
            QStringLiteral("Błąd podczas zapisu tymczasowego pliku projektu: %1").arg(container->getErrorString()),
            tr("Writing project file error"));
    }
}

void Publication::finishedWriteTempProjectFile()
{
    if (state.load() != WritingFiles)
        return;
    // generateFileName already made an empty file, so its existence proves nothing: the status
    // must be complete and the size above zero.
    const bool written = projectFileTask && (projectFileTask->getStatus() & BaseFile::STATUS_COMPLETE) &&
                         QFileInfo(getTemporaryPaths().at(0)).size() > 0;
    if (!written) {
        // Nothing is sent: a publication without its project file would be a broken solution.
        failWriting(QStringLiteral("Błąd podczas zapisu tymczasowego pliku projektu: %1")
                        .arg(projectFileTask ? projectFileTask->getErrorString() : QString()),
                    tr("Writing project file error"));
        projectFileTask.reset();
        return;
    }
    projectFileTask.reset();
    // The block on the other sheets is lifted as soon as the file is complete, so it does not last
    // through the upload.
    clearProjectPublicData();
    if (project) {
        project->updateChangedFlag(Project::CHANGED_PROJECT_INFORMATION);
        compositionsData = project->getCompositionsData();
    }
    initializeNetworkManager();
    moveState(WritingFiles, FilesWritten);
}

// Several ways out lead here, and the flags make a repeated call do nothing. publicDataCleared
// matters after a success: finishedMethod calls this again and would otherwise take off the sheet
// the publication that finishedPostTask has just set. An update's own sheet is left to
// finishedMethod.
void Publication::clearProjectPublicData()
{
    if (!update && sheetTouched && sheet && !publicDataCleared) {
        // Unpublished again until the service accepts; a sheet published before keeps that publication.
        sheet->setPublished(sheetBefore.published, sheetBefore.published ? sheetBefore.address : QString());
        sheet->setPublishCatalogNumber(previousCatalogNumber);
        publicDataCleared = true;
    }
    if (serializationBlocked) {
        if (project)
            for (const auto& other : *project->getSheets())
                if (other)
                    other->unblockSerialization();
        serializationBlocked = false;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Wszystkie arkusze wydruku przywrócone do serializacji"));
    }
}

void Publication::initializeNetworkManager()
{
    if (networkManager)
        networkManager->deleteLater();
    networkManager = new NetworkManager(this);
    connect(networkManager.data(), &NetworkManager::signalUploadProgressChange, this,
            &Publication::uploadProgressChange);
}

// Puts the sheet back after a failed update and then deletes this object, so the object must have
// been made with new and a caller cannot rely on its pointer afterwards.
void Publication::finishedMethod()
{
    clearProjectPublicData();
    // An update unpublished nothing while it ran but left edition mode; a failed one gives it back.
    if (update && sheetTouched && sheet && !succeeded.load()) {
        sheet->setPublished(sheetBefore.published, sheetBefore.address);
        // The mode and the saved data go back together: updatePublication reads its number and
        // address from the saved data, so a second try needs them.
        if (sheetBefore.editionMode) {
            sheet->setEditionPublicationMode(true);
            sheet->setSavedPublicationData(sheetBefore.saved);
        }
        if (sheet->getCatalogNumber() != sheetBefore.catalogNumber)
            sheet->setPublishCatalogNumber(sheetBefore.catalogNumber);
        ZOK_LOG(EMessage::INFO, QStringLiteral("Przywrócono dane publikacji arkusza po nieudanej aktualizacji"));
    }
    sheetTouched = false;
    deleteLater();
}

void Publication::removeTemporaryFiles()
{
    for (const QString& path : getTemporaryPaths())
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
}
