/*
 * Launches the external updater as a detached process and learns of its progress only from the
 * status file it writes. A start clears the old status, launches the program and then starts the
 * thread; run() reads the file into statusTable, turns the table into progress, errors and
 * signals, and sleeps until the next poll. The mutex guards what the thread and its owner share.
 * It is not recursive, so a method that takes it must not be called with it held.
 */
#include "io/checkmovrel.h"

#include "io/files/basefile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

QString trUpdater(const char* text)
{
    return QCoreApplication::translate("CheckMovrel", text);
}

QVariant setting(const char* key)
{
    return Settings::getInstance()->getValue(QLatin1String(key));
}

void storeSetting(const char* key, const QVariant& value)
{
    Settings::getInstance()->setValue(QLatin1String(key), value);
}

// Runs of spaces count as one separator, so " 12  34" gives "12" and "34".
QStringList words(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

CheckMovrel::CheckMovrel(QObject* parent)
    : Task(trUpdater(QT_TRANSLATE_NOOP("CheckMovrel", "Updater")), QString(), -1, parent)
{
    // Remembers the channel in use, so that reloadSettings can tell a real change from a repeated
    // call.
    unstableVersions.store(setting("Update/Using unstable versions").toBool());
}

CheckMovrel::~CheckMovrel()
{
    {
        // The flag is set under the lock, so the loop cannot miss the wake-up between testing the
        // flag and going to sleep. The thread uses this object's fields and must end before they
        // are destroyed.
        QMutexLocker lock(&mutex);
        stopRequested = true;
        wake.wakeAll();
    }
    wait();
}

QString CheckMovrel::getUpdaterProgram()
{
    return QDir::toNativeSeparators(System::getInstance()->getExecuteDirPath() + QStringLiteral("/movrel2"));
}

// ---------------------------------------------------------------------------------------- starting

bool CheckMovrel::canUpdateChecking() const
{
    return canUpdateChecking(QDateTime::currentDateTime());
}

bool CheckMovrel::canUpdateChecking(const QDateTime& now) const
{
    // This flag wins over the frequency, even over -1; checkUpdate clears it, so it forces one
    // check only.
    if (setting("START_AFTER_UPDATED").toBool())
        return true;
    const int days = setting("Update/The frequency of update check").value<SelectionList>().getCurrent();
    // -1 switches the timed checks off. With 0 a check is due on the same day already, as 0 >= 0.
    if (days == -1)
        return false;
    const QDateTime last = setting("UPDATER_LAST_CHECKING_TIME").toDateTime();
    if (!last.isValid())
        return true;
    // Calendar days: midnights passed since the last check.
    return last.toLocalTime().date().daysTo(now.toLocalTime().date()) >= days;
}

void CheckMovrel::checkUpdate(bool force)
{
    // Besides preventing a second updater, this protects mode, which the thread reads without the
    // lock: it may change only while no loop runs.
    if (isRunning() || (!force && !canUpdateChecking()))
        return;
    storeSetting("START_AFTER_UPDATED", false);
    // Stored before the launch, so a check that fails to start counts as done for the day too.
    storeSetting("UPDATER_LAST_CHECKING_TIME", QDateTime::currentDateTime());
    mode = 0;
    userAsked = force;
    // Has to come before the launch, since the command line carries the status path chosen here,
    // and before the loop, which would otherwise read the previous run's lines.
    initStart();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Start movrel: --check"));
    runMovrelScript(true);
    startWatching();
}

void CheckMovrel::runUpdate()
{
    if (isRunning())
        return;
    mode = 1;
    userAsked = true;
    initStart();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Start movrel: --update"));
    runMovrelScript(false);
    startWatching();
}

void CheckMovrel::startUpdater()
{
    // Nobody is waiting for this start, so a missing updater is only logged, not shown.
    userAsked = false;
    runMovrelScript(false);
}

void CheckMovrel::startWatching()
{
    {
        QMutexLocker lock(&mutex);
        // Clears the request left by an earlier cancel(); otherwise the new loop would end at
        // once.
        stopRequested = false;
    }
    start();
}

void CheckMovrel::initStart()
{
    setPos(0);
    setEnd(-1);
    QString path = QDir(System::getTempPath()).absoluteFilePath(QStringLiteral("movrel_status"));
    // An old file that cannot be deleted is given up for another path: a DONE left in it would end
    // the new run on its first poll.
    if (QFile::exists(path) && !QFile::remove(path)) {
        path = BaseFile::createFileName(System::getTempPath());
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można usunąć pliku statusu, wygenerowano losowy"));
    }
    QMutexLocker lock(&mutex);
    statusFilePath = path;
    // A poll that finds no file leaves the table as it is, so old entries have to go here.
    statusTable.clear();
    totalSize = 0;
}

// Each argument is its own list entry, so paths with spaces need no quotes. The channel is read
// from the settings at each launch, not from unstableVersions.
QStringList CheckMovrel::movrelArguments(bool onlyCheck) const
{
    // Paths keep the system's own separators.
    QStringList arguments{
        QStringLiteral("--app_bits=%1").arg(sizeof(void*) == 8 ? 64 : 32),
        QStringLiteral("--statusfile=%1").arg(QDir::toNativeSeparators(getStatusFilePath())),
        QStringLiteral("--lockfile=%1").arg(QDir::toNativeSeparators(getLockFilePath())),
        QStringLiteral("--dbpath=%1").arg(QDir::toNativeSeparators(setting("Library/Data base dir").toString())),
        QStringLiteral("--debug"),
        QStringLiteral("--metascript=%1")
            .arg(setting("Update/Using unstable versions").toBool() ? QStringLiteral("meta-testing")
                                                                    : QStringLiteral("meta")),
    };
    if (onlyCheck)
        arguments << QStringLiteral("--check") << QStringLiteral("--no-gui");
    else
        arguments << QStringLiteral("--update") << QStringLiteral("--no-gui") << QStringLiteral("--run");
    return arguments;
}

void CheckMovrel::runMovrelScript(bool onlyCheck)
{
    const QString program = getUpdaterProgram();
    const QStringList arguments = movrelArguments(onlyCheck);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Detached, so the updater goes on when this program closes, as an update may ask it to. The
    // price is that no exit code or output comes back.
    if (process.startDetached()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Uruchomienie skryptu aktualizacji: ") + program);
        ZOK_LOG(EMessage::INFO, QStringLiteral("argumenty: ") + arguments.join(QLatin1Char(' ')));
        setCurrentStatus(STARTED);
        return;
    }
    // The general error text is replaced by a more exact one for the two causes that can be tested
    // here.
    QString reason = process.errorString();
    const QFileInfo info(program);
    if (!info.exists())
        reason = QStringLiteral("No such file or directory");
    else if (!info.isExecutable())
        reason = QStringLiteral("Permission denied");
    const QString text = QStringLiteral("Movrel starts error from path: %1: %2").arg(program, reason);
    if (!info.exists() && !userAsked) {
        // A program installed without its updater (a distribution's package, a build tree) meets this
        // at every start: nothing is broken and nobody asked, so it is noted once and shown to nobody.
        // The error status still ends the watching loop on its first poll.
        noteMissingUpdaterOnce(program);
        // The fields are set directly because setCurrentStatus would show the warning.
        QMutexLocker lock(&mutex);
        errorText = text;
        currentStatus = ERROR_OCCURRED;
        return;
    }
    {
        // The inner block releases the mutex before setCurrentStatus takes it again; holding it
        // would deadlock.
        QMutexLocker lock(&mutex);
        errorText = text;
    }
    ZOK_LOG(EMessage::WARN, text);
    setCurrentStatus(ERROR_OCCURRED);
}

void CheckMovrel::noteMissingUpdaterOnce(const QString& program)
{
    // Static, so the record of noted paths is shared by all objects of the process and needs a
    // mutex of its own.
    static QMutex guard;
    static QSet<QString> noted;
    {
        QMutexLocker lock(&guard);
        if (noted.contains(program))
            return;
        noted.insert(program);
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("No updater installed at %1").arg(program));
}

void CheckMovrel::runGui()
{
    QProcess process;
    process.setProgram(getUpdaterProgram());
    process.setArguments({QStringLiteral("--gui"), QStringLiteral("--statusfile=") + getStatusFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
    ZOK_LOG(EMessage::INFO, process.startDetached() ? QStringLiteral("Run movrel gui successful")
                                                    : QStringLiteral("Run movrel gui failed"));
}

void CheckMovrel::cancel()
{
    QMutexLocker lock(&mutex);
    stopRequested = true;
    wake.wakeAll();
}

// ---------------------------------------------------------------------------------------- status

void CheckMovrel::updateStatusFromFile()
{
    QFile file(getStatusFilePath());
    // Normal until the updater has written its first line; the next poll tries again.
    if (!file.exists()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Plik statusu nie istnieje"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Problem z otwarciem pliku statusu"));
        return;
    }
    // A status file that only grows is read from its end: the newest lines are the ones that count.
    const qint64 size = file.size();
    QByteArray content;
    // A file of 1,500,000 bytes is read from offset 451,424, which leaves the last 1,048,576
    // bytes. If they hold no newline, indexOf gives -1 and nothing is removed.
    if (size > MAX_STATUS_BYTES && file.seek(size - MAX_STATUS_BYTES)) {
        content = file.read(MAX_STATUS_BYTES);
        content.remove(0, content.indexOf('\n') + 1); // a line cut by the seek
    } else {
        content = file.read(MAX_STATUS_BYTES);
    }
    parseStatusContains(content);
}

void CheckMovrel::parseStatusContains(const QByteArray& content)
{
    // No keyword is the start of another ("UPDATED" and "UPDATE_STAT" part at the seventh letter),
    // so the order does not matter now. A new keyword that begins a longer one must stand after
    // it.
    static const char* const order[] = {PROGRESS, CLOSE, UPDATED, DONE, UPDATE_STAT, ERROR, INFO};
    QHash<QString, QString> table;
    // -1 means that no total was found in this content.
    qint64 total = -1;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        for (const char* keyword : order) {
            const QLatin1String key(keyword);
            if (!line.startsWith(key))
                continue;
            const QString rest = line.mid(key.size());
            // A later line replaces an earlier one with the same keyword, so the table ends up
            // with the newest. "PROGRESS 42 Downloading" is stored as " 42 Downloading".
            table.insert(key, rest);
            // The total is kept apart because a later INFO line, such as "INFO DOWNLOADED
            // 3145728", replaces this one in the table.
            if (key == QLatin1String(INFO) && rest.contains(QLatin1String("TOTALSIZE"))) {
                const QStringList parts = words(rest);
                if (parts.size() >= 2)
                    total = parts.at(1).toLongLong();
            }
            break;
        }
    }
    // The table is built without the lock and swapped in whole, so readers never see half of it.
    QMutexLocker lock(&mutex);
    statusTable = table;
    // A total read earlier stays valid when its line is no longer in the part that was read.
    if (total >= 0)
        totalSize = total;
}

void CheckMovrel::updateProgress()
{
    if (hasStatus(ERROR)) {
        // The text is stored before the status changes, because setCurrentStatus shows errorText
        // as it stands.
        const QString text = statusValue(ERROR);
        {
            QMutexLocker lock(&mutex);
            errorText = text;
        }
        setCurrentStatus(ERROR_OCCURRED);
    }
    if (!hasStatus(PROGRESS))
        return;
    QString text = statusValue(PROGRESS).trimmed();
    const QStringList parts = words(text);
    if (!parts.isEmpty()) {
        // "42 Downloading files" gives position 42 and end 100, and leaves "Downloading files" as
        // the description. A first word that is not a number counts as 0 and is cut off as well.
        const int position = parts.first().toInt();
        setPos(position);
        setEnd(position > 0 ? 100 : 0);
        text.remove(0, parts.first().size() + 1);
    }
    if (text.contains(QLatin1String("Downloading"), Qt::CaseInsensitive)) {
        const QStringList info = words(statusValue(INFO));
        if (info.size() >= 2 && info.first() == QLatin1String("DOWNLOADED")) {
            qint64 total;
            {
                QMutexLocker lock(&mutex);
                total = totalSize;
            }
            const auto megabytes = [](qint64 bytes) {
                // 3145728 bytes of 10485760 become " (3.0MB/10.0MB)". Until a total has been read,
                // the second number is 0.0.
                return QString::number(static_cast<float>(bytes) / 1048576.0f, 'f', 1);
            };
            text += QStringLiteral(" (%1MB/%2MB)").arg(megabytes(info.at(1).toLongLong()), megabytes(total));
        }
    }
    setDescription(text);
}

void CheckMovrel::checkCloseZok2Request()
{
    if (hasStatus(CLOSE))
        setCurrentStatus(WAITING_FOR_CLOSE);
}

bool CheckMovrel::hasStatus(const char* keyword) const
{
    QMutexLocker lock(&mutex);
    return statusTable.contains(QLatin1String(keyword));
}

QString CheckMovrel::statusValue(const char* keyword) const
{
    QMutexLocker lock(&mutex);
    return statusTable.value(QLatin1String(keyword));
}

bool CheckMovrel::isMovrelDone() const
{
    return hasStatus(DONE);
}

bool CheckMovrel::errorOccured() const
{
    return hasStatus(ERROR);
}

bool CheckMovrel::isNewVersionAvailable() const
{
    // "False" answers whether the program is up to date. Without an UPDATED line the value is
    // empty and the result is false.
    return statusValue(UPDATED).contains(QLatin1String("False"));
}

qint64 CheckMovrel::getBytesToDownloadCount() const
{
    const QStringList parts = words(statusValue(UPDATE_STAT));
    return parts.isEmpty() ? 0 : parts.first().toLongLong();
}

bool CheckMovrel::isUnstableVersion() const
{
    return unstableVersions.load();
}

bool CheckMovrel::isUpdateWaitingForclose() const
{
    return getCurrentStatus() == WAITING_FOR_CLOSE;
}

CheckMovrel::UpdateStatus CheckMovrel::getCurrentStatus() const
{
    QMutexLocker lock(&mutex);
    return currentStatus;
}

QString CheckMovrel::getErrorText() const
{
    QMutexLocker lock(&mutex);
    return errorText;
}

void CheckMovrel::setCurrentStatus(UpdateStatus status)
{
    QString text;
    {
        QMutexLocker lock(&mutex);
        currentStatus = status;
        // Copied under the lock so that the warning can be raised after its release.
        text = errorText;
    }
    if (status == ERROR_OCCURRED)
        showWarning(text);
}

void CheckMovrel::showWarning(const QString& text)
{
    // Non-blocking, so any thread may raise it; there is nobody to tell before the main window exists.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageWarn(text, QString(), trUpdater(QT_TRANSLATE_NOOP("CheckMovrel", "Updater")));
}

QString CheckMovrel::getStatusFilePath() const
{
    QMutexLocker lock(&mutex);
    return statusFilePath;
}

QString CheckMovrel::getLockFilePath() const
{
    return System::getLockFilePath();
}

// ---------------------------------------------------------------------------------------- settings

void CheckMovrel::reloadSettings()
{
    const bool unstable = setting("Update/Using unstable versions").toBool();
    if (unstable == unstableVersions.load())
        return;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Zmiana wersji programu używanej przez akutalizator (stabilne/testowe)"));
    // QFileInfo::dir() drops the last part of the path: "/a/data" gives "/a", and the updater's
    // files are looked for there.
    QDir folder = QFileInfo(System::getUserAppDataPath()).dir();
    if (!BaseFile::removeDirWithContains(folder.absoluteFilePath(QStringLiteral("scripts"))))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można usunąć skryptów aktualizatora!"));
    const QString registry = folder.absoluteFilePath(QStringLiteral("registry"));
    if (QFile::exists(registry) && !QFile::remove(registry))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można usunąć pliku registry aktualizatora!"));
    const QString scriptRegistry = folder.absoluteFilePath(QStringLiteral("script_registry"));
    if (QFile::exists(scriptRegistry) && !QFile::remove(scriptRegistry))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można usunąć pliku script_registry aktualizatora!"));
    // Taken over even when a deletion failed; failures are only logged and not tried again until
    // the channel changes once more.
    unstableVersions.store(unstable);
}

// ---------------------------------------------------------------------------------------- watching

void CheckMovrel::run()
{
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void CheckMovrel::run()"), [this] {
        int interval = POLL_INTERVAL_MS;
        for (;;) {
            {
                // The flag is tested before the wait as well as after it: a cancel() that came
                // during the polling has already sent its wake-up, and the loop would sleep
                // through a whole interval, up to five minutes.
                QMutexLocker lock(&mutex);
                if (!stopRequested)
                    wake.wait(&mutex, static_cast<unsigned long>(interval));
                if (stopRequested)
                    break; // the owner is going away
            }
            updateStatusFromFile();
            updateProgress();
            checkCloseZok2Request();

            // A finished check ends here before the status is looked at. With an ERROR line and no
            // new version nothing is emitted, as updateProgress has already raised the warning.
            if (mode == 0 && isMovrelDone()) {
                if (isNewVersionAvailable())
                    emit signalNewVersionAvailable();
                else if (!errorOccured())
                    emit signalStatusBarInfo(
                        trUpdater(QT_TRANSLATE_NOOP("CheckMovrel", "Current version is up to date")));
                break;
            }
            const UpdateStatus status = getCurrentStatus();
            if (status == ERROR_OCCURRED)
                break;
            if (status == WAITING_FOR_CLOSE) {
                // Emitted on the watching thread, so receivers living in another thread get it
                // queued. It is repeated on every slow poll while the updater still waits.
                emit signalCloseZok2Request();
                interval = CLOSE_POLL_INTERVAL_MS;
                continue;
            }
            if (isMovrelDone())
                break;
        }
        QMutexLocker lock(&mutex);
        // Every way out of the loop ends in IDLE, an error too; afterwards only getErrorText tells
        // what went wrong.
        currentStatus = IDLE;
    });
}
